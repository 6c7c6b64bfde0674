/*
 * Runs a loop between the game and its pieces. A drop takes control away and slides the piece
 * towards the pressed column, and the piece's landing calls back for the next one, which returns
 * control. A piece that enters the loss zone sets isDie instead, so landings are ignored until the
 * restart hangs a new first piece.
 */
#include "minigames/taShi/sushi_stack.h"

#include <cmath>

#include "engine/game_kit.h"
#include "publisher/plat_utils.h"
#include "shell/box.h"

namespace dawdle {

void shouSi::OnEnable() {
    if (started) return;
    started = true;
    MyTool::Init_2dWorld_LeftRightSides(leftSide, rightSide, -9.75f, -8.4f, 9.71f, 8.37f);
    BirthDanGao(true);
    const auto [k, b] = MyTool::GetFun_kxb(1.778f, 6.75f, 2.222f, 5.4f);
    const Vec2 screen(Screen::Size());
    // The half width that presses map onto shrinks on a taller screen: 6.75 at a height to width
    // ratio of 1.778, 5.4 at 2.222.
    sideXVal = k * (screen.y / screen.x) + b;
    if (PlatUtils::isWeb()) {
        Delay(allTweens, 0.3f, [this] { canCheckUpdate = true; });
    } else {
        canCheckUpdate = true;
    }
}

void shouSi::BirthDanGao(bool isFirst) {
    const Ref<Object> food = Instantiate(RandomItem(foods), gmaeSpace);
    food->SetPosition(startPoint->Position());
    const Ref<shuoSi_food> piece = food->Get<shuoSi_food>();
    if (isFirst) {
        piece->isFirst = true;
        isDie = false;
        // Counts the pieces landed in this pile: Land adds one each time.
        curDieNum = 0;
        ++attempts;
    }
    curGameAllObjs.push_back(food);
    const float a = RandomFloat(0.7f, 0.9f);
    const float b = RandomFloat(0.85f, 1.15f);
    food->SetLocalScale({a, a * b, 1});
    food->SetActive(true);
    curDanGao = piece;
    canControl = true;
}

void shouSi::OnFrame() {
    if (!canCheckUpdate) return;
    if (Input::PointerPressed()) mousDownPos = Input::PointerPosition();
    if (!Input::PointerReleased() || MyTool::isTouchGameUIBtn(mousDownPos) || !canControl || !curDanGao) return;
    // Cleared before Release, which may land the piece at once and hang the next one; clearing it
    // afterwards would leave that new piece without control.
    canControl = false;
    const float width = Vec2(Screen::Size()).x;
    // Spreads the screen's width over -sideXVal to sideXVal: with 6.75, a press at three quarters
    // gives 3.375. The slide takes a tenth of a second per unit, so 0.3375 seconds from x 0.
    curTargetWorldPosX = sideXVal * 2 * (mousDownPos.x / width) - sideXVal;
    const Ref<Object> piece = curDanGao->object;
    const float seconds = std::abs(piece->Position().x - curTargetWorldPosX) / 5 * 0.5f;
    allTweens.Add(Tween::MoveX(piece, curTargetWorldPosX, seconds));
    curDanGao->Release();
    MyAudios::Instance()->PlaySound(clickClip.Next(), false, 1, 1);
}

void shouSi::Die() {
    // More than one piece may fall in, but only the first schedules a restart.
    if (isDie) return;
    isDie = true;
    canControl = false;
    MyTool::TweenUpdate(
        [this] {
            if (curDanGao) Destroy(curDanGao->object);
        },
        2, allTweens, [this] { RestartGame(); });
}

void shouSi::RestartGame() {
    for (const Ref<Object>& piece : curGameAllObjs) {
        if (piece) Destroy(piece);
    }
    // Emptied before BirthDanGao, which adds the new first piece to this list.
    curGameAllObjs.clear();
    BirthDanGao(true);
}

void shuoSi_food::OnEnable() {
    if (!rb) rb = object->Get<Body2D>();
}

bool shuoSi_food::IsPile(const Object& other) {
    return other.name.find("food_") != std::string::npos || other.name == "table";
}

void shuoSi_food::Release() {
    released = true;
    rb->type = BodyType::Dynamic;
    rb->gravityScale = 1;
    // A touch that began while the piece hung brings no second enter event, so without this the
    // piece would not land and no next one would come.
    if (!touching.empty()) Land();
}

void shuoSi_food::OnContactEnter(const Contact2D& contact) {
    if (!IsPile(*contact.other)) return;
    touching.insert(contact.other.get());
    if (released) Land();
}

void shuoSi_food::OnContactExit(const Contact2D& contact) {
    touching.erase(contact.other.get());
}

void shuoSi_food::Land() {
    // A piece lands once, so its later touches hang no further pieces.
    if (isFinsh || shouSi_1->isDie) return;
    isFinsh = true;
    if (die) {
        die->SetActive(false);
        die->SetActive(true);
    }
    canDrag = false;
    rb->type = BodyType::Dynamic;
    rb->gravityScale = 1;
    ++shouSi_1->curDieNum;
    MyAudios::Instance()->PlaySound(foodDrapClip.Next(), false, 1, 1);
    Box::Vibrate(20);
    shouSi_1->BirthDanGao(false);
}

void shuoSi_food::OnTriggerEnter(const Contact2D& contact) {
    if (contact.other->name != "die") return;
    // A piece that falls past the pile without touching it is lost as well.
    if (isFinsh || released) shouSi_1->Die();
}

REGISTER_COMPONENT(shouSi, foods, gmaeSpace, startPoint, leftSide, rightSide, clickClip, curGameAllObjs, curDanGao,
                   canControl, isDie, curDieNum, attempts, curTargetWorldPosX, sideXVal, canCheckUpdate);
REGISTER_COMPONENT(shuoSi_food, shouSi_1, die, foodDrapClip, rb, isFinsh, isFirst, canDrag, released);

} // namespace dawdle
