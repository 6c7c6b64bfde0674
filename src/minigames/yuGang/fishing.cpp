/*
 * Runs a fishing game in which fish and bubbles move themselves and taps cast a net. The game
 * spawns the fish, and a fish that leaves its lane asks it for a successor. A tap leads either to
 * a catch or to a miss, and both play as chains of tweens in the game's list. The flag `canBuYu`
 * joins these paths: a tap clears it and the end of the chain sets it again, so a second tap in
 * between does nothing.
 */
#include "minigames/yuGang/fishing.h"

#include "engine/game_kit.h"
#include "shell/box.h"

namespace dawdle {

namespace {

/// Which way each lane swims, counted from lane 1.
constexpr std::array kLaneGoesRight{true, true, false, true, false};

} // namespace

void enterGame_buYu::OnPhysicsStep() {
    // With the default timer of 30 the very first step passes the test and brings a wave; after
    // the reset the next one takes 30 seconds.
    timer += Time::kPhysicsStep;
    if (timer < kWaveSeconds) return;
    timer = 0;
    BirthAPaoPao();
}

Ref<Object> enterGame_buYu::StartPoint(int road) const {
    switch (road) {
        case 1:
            return startPoint_1;
        case 2:
            return startPoint_2;
        case 3:
            return startPoint_3;
        case 4:
            return startPoint_4;
        case 5:
            return startPoint_5;
        default:
            return {};
    }
}

Ref<Object> enterGame_buYu::BirthNewFish(int road) {
    const Ref<Object> fish = Instantiate(MyTool::GetRandomItem(fishTemplates), fishs);
    const auto swimmer = fish->Get<buYu_yu>();
    swimmer->enterGame_BuYu_1 = Ref(this);
    swimmer->road = road;
    swimmer->walkSpeed = MyTool::GetRandomFloatNum(1, 4);
    // A tap handler without a game ignores its taps, so the fish gets the game here together with
    // the water's own net and captions.
    if (const auto tap = fish->Get<buYu_IPoint>(); tap && water) {
        tap->wang = water->wang;
        tap->wangPar = water->wangPar;
        tap->title = water->title;
        tap->enterGame_buYu_1 = Ref(this);
    }
    // A share of the screen's height: at a height of 2000, a fish starts up to 80 above or below
    // its lane's point.
    const float spread = kLaneSpread * static_cast<float>(Screen::Height());
    Vec3 at{0};
    // An unknown road has no start point, which also keeps `road - 1` within the five entries
    // below. Such a fish keeps its template's scale and starts around the origin.
    if (const Ref<Object> start = StartPoint(road)) {
        const bool right = kLaneGoesRight[static_cast<std::size_t>(road - 1)];
        fish->SetLocalScale({right ? 1.f : -1.f, 1, 1});
        swimmer->isWalkForRight = right;
        at = start->LocalPosition();
    }
    fish->SetLocalPosition({at.x, at.y + MyTool::GetRandomFloatNum(-spread, spread), at.z});
    return fish;
}

void enterGame_buYu::BirthAPaoPao() {
    const int count = MyTool::GetRandomIntNum(4, 6);
    for (int i = 0; i < count; ++i) {
        // The delay grows with the index, so the bubbles are strung out: the first has delay 0,
        // the third 2 to 4 seconds, the fourth 3 to 6. Each draws its own factor, so a later
        // bubble may come before an earlier one.
        MyTool::DelayToDo(
            [this] {
                const Ref<Object> bubble = Instantiate(paoPaoTemplate, paoPaoPar);
                const float size = MyTool::GetRandomFloatNum(0.5f, 1.5f);
                bubble->SetLocalScale({size, size, 1});
                const Vec3 start = paoPaoStartPoint->LocalPosition();
                bubble->SetLocalPosition({MyTool::GetRandomFloatNum(-kBubbleSpread, kBubbleSpread), start.y, start.z});
                Destroy(bubble, kBubbleLife);
            },
            MyTool::GetRandomFloatNum(1, 2) * static_cast<float>(i), allTweens);
    }
}

void enterGame_buYu::PlaySaWangSound() {
    MyAudios::Instance()->PlaySound(buYuClip.Next());
}

void buYu_yu::OnPhysicsStep() {
    object->Translate({isWalkForRight ? walkSpeed : -walkSpeed, 0, 0}, Space::Local);
}

void buYu_yu::OnFrame() {
    const float x = object->LocalPosition().x;
    if (x < kLaneEnd && x > -kLaneEnd) return;
    // The successor takes the same road, which keeps the lane populated.
    if (enterGame_BuYu_1) enterGame_BuYu_1->BirthNewFish(road);
    Destroy(object);
    // Switched off as well, so that no further frame can ask for a second successor should the
    // object outlast this call.
    SetEnabled(false);
}

void buYu_IPoint::OnPointerDown(const PointerEvent& event) {
    const Ref<enterGame_buYu> game = enterGame_buYu_1;
    if (!game || !game->canBuYu) return;
    game->canBuYu = false;
    Box::Vibrate(kVibrateMs);
    wang->SetActive(true);
    wang->SetLocalScale({kOpenScale, kOpenScale, 1});
    wangPar->SetPosition({event.position, wangPar->Position().z});
    game->PlaySaWangSound();
    const auto net = wang->Get<Image>();
    // A miss leaves the net active but faded to nothing, so its opacity has to be restored for
    // each cast.
    net->color = {1, 1, 1, 1};
    const auto fish = object->Get<buYu_yu>();
    // Both the name and the component must mark a fish; a tap on anything else goes straight to a
    // miss.
    const bool isFish = object->name.find("fish_") != std::string::npos && fish;
    if (isFish && MyTool::GetRandomIntNum(1, 10) > 3) {
        Catch(fish);
        return;
    }
    // The escaped fish flees: a speed of 2 becomes 10, and a second escape would make it 50.
    if (isFish) fish->walkSpeed *= 5;
    Miss(net);
}

// The net opens for 0.2 seconds and fades for 1, so the next cast is possible about 1.2 seconds
// after the tap. The callbacks hold the game and the net rather than `this`, because the tapped
// fish may leave its lane and be destroyed in the meantime.
void buYu_IPoint::Miss(Ref<Image> net) {
    const Ref<enterGame_buYu> game = enterGame_buYu_1;
    MyAudios::Instance()->PlayOhNoFail();
    ShowCaption("bad");
    game->allTweens.Add(Tween::Scale(wang, {1, 1, 1}, kOpenSeconds)).OnComplete(game->allTweens, [game, net] {
        game->allTweens.Add(Tween::Fade(net, 0, kFadeSeconds)).OnComplete(game->allTweens, [game] {
            game->canBuYu = true;
        });
    });
}

// Two chains run side by side: the fish wriggles for 0.1 + 0.2 + 0.2 + 0.1 = 0.6 seconds while the
// net pulses three times for 0.2.
void buYu_IPoint::Catch(Ref<buYu_yu> fish) {
    const Ref<enterGame_buYu> game = enterGame_buYu_1;
    MyAudios::Instance()->PlayPaiShouSussSoundShort();
    ShowCaption("good_" + std::to_string(MyTool::GetRandomIntNum(1, 3)));
    // A stopped fish does not reach the lane's end, where it would ask for a successor besides the
    // one made below.
    fish->walkSpeed = 0;
    const Ref<Object> caught = fish->object;
    // The wriggle; the fish goes with its last turn, so that none is left behind out of sight.
    game->allTweens.Add(Tween::Sequence(game->allTweens)
                            .Append(Tween::LocalRotateZ(caught, MyTool::GetRandomFloatNum(-30, -20), 0.1f))
                            .Append(Tween::LocalRotateZ(caught, MyTool::GetRandomFloatNum(20, 30), 0.2f))
                            .Append(Tween::LocalRotateZ(caught, MyTool::GetRandomFloatNum(-20, -15), 0.2f))
                            .Append(Tween::LocalRotateZ(caught, 0, 0.1f))
                            .OnComplete(game->allTweens, [caught] { Destroy(caught); }));
    const Ref<Object> net = wang;
    game->allTweens.Add(Tween::Scale(net, {1, 1, 1}, kOpenSeconds)).OnComplete(game->allTweens, [game, net, fish] {
        game->allTweens.Add(Tween::Sequence(game->allTweens)
                                .Append(Tween::Scale(net, {kOpenScale, kOpenScale, 1}, kOpenSeconds))
                                .Append(Tween::Scale(net, {1, 1, 1}, kOpenSeconds))
                                .OnComplete(game->allTweens, [game, net, fish] {
                                    net->SetActive(false);
                                    // The wriggle ends at about the same moment and destroys the
                                    // fish, so the handle is tested before each use.
                                    const int road = fish ? fish->road : 1;
                                    if (fish) fish->object->SetActive(false);
                                    game->BirthNewFish(road);
                                    game->canBuYu = true;
                                }));
    });
}

void buYu_IPoint::ShowCaption(const std::string& name) {
    const Ref<Object> caption = title->Find((Box::IsChinese() ? "cn/" : "en/") + name);
    if (!caption) return;
    caption->SetActive(true);
    MyTool::DelayToDo([caption] { caption->SetActive(false); }, kCaptionSeconds, enterGame_buYu_1->allTweens);
}

void buYu_paoPao::OnStart() {
    startX = object->LocalPosition().x;
    // A random start within a full turn keeps the bubbles from swaying in step.
    phase = MyTool::GetRandomFloatNum(0, 6.28f);
}

void buYu_paoPao::OnFrame() {
    // At two radians a second, one full sway takes about 3.14 seconds.
    phase += Time::Delta() * 2;
    const Vec3 at = object->LocalPosition();
    // The sideways place is worked out from the fixed `startX`, so the sway does not add up to a
    // drift; the height builds on the current one.
    object->SetLocalPosition({startX + std::sin(phase) * sway, at.y + riseSpeed * Time::Delta(), at.z});
}

REGISTER_COMPONENT(enterGame_buYu, fishTemplates, fishs, startPoint_1, startPoint_2, startPoint_3, startPoint_4,
                   startPoint_5, paoPaoTemplate, paoPaoPar, paoPaoStartPoint, water, timer, canBuYu, buYuClip,
                   BirthNewFish, BirthAPaoPao, PlaySaWangSound);
REGISTER_COMPONENT(buYu_yu, road, walkSpeed, isWalkForRight, enterGame_BuYu_1);
REGISTER_COMPONENT(buYu_IPoint, wang, wangPar, title, enterGame_buYu_1);
REGISTER_COMPONENT(buYu_paoPao, riseSpeed, sway);

} // namespace dawdle
