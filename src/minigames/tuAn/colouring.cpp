/*
 * Runs a colouring page on three kinds of painting: the live one, an untouched clone of it, and a
 * stack of hidden clones taken before each fill. StartGame drops the old set and copies the next
 * template in. A tap pushes a snapshot and then tints the region, and undo puts the newest
 * snapshot in the live painting's place. Every frame the touch count is read first, because both
 * dragging and filling depend on it, and then the drag and the pinch are handled.
 */
#include "minigames/tuAn/colouring.h"

#include "engine/game_kit.h"
#include "publisher/plat_utils.h"
#include "shell/box.h"

namespace dawdle {
namespace {

// The first four fields are colour bytes and the last two number the panel and the button. The
// panel number equals the key's place counted from 1, so main colour n marks a button in panel n.
constexpr std::array kMainColorKeys{"255_77_77_255_1_1",  "254_255_77_255_2_1", "77_255_78_255_3_1",
                                    "77_253_255_255_4_1", "79_77_255_255_5_1",  "255_77_252_255_6_1",
                                    "233_233_233_255_7_1"};
constexpr Vec3 kPaintStart{0, 400, 0};
constexpr Vec2 kPaintLowest{-400, -280}, kPaintHighest{300, 900};
constexpr float kRegionAlpha = 0.5f; ///< a region takes no taps where it is fainter
constexpr float kDragInterval = 0.01f;
constexpr float kPinchAreaBottom = 741; ///< pixels: the tools lie below, on any screen
constexpr float kPinchStep = 0.03f;

/// Whether a press there lands on the painting, and not on the slider's knob too.
bool GrabsPainting(Vec2 point) {
    // A region is recognised by its grandparent: region, painting, paintPar. Hits nearer the root
    // have no such ancestors, hence the null checks.
    const std::vector<Object*> hits = Ui::HitsAt(point);
    const auto isRegion = [](const Object* hit) {
        const Ref<Object> painting = hit->Parent();
        return painting && painting->Parent() && painting->Parent()->name == "paintPar";
    };
    const auto isKnob = [](const Object* hit) { return hit->name == "Handle"; };
    return std::ranges::any_of(hits, isRegion) && std::ranges::none_of(hits, isKnob);
}

} // namespace

void enterGame_tuAn::OnStart() {
    // Comes before isFirst is cleared, so that choosing the opening colour makes no click.
    Btn_Select_ParColor(1);
    StartGame();
    isFirst = false;
}

void enterGame_tuAn::Click() const {
    if (!isFirst) MyAudios::Instance()->PlayGameBtnCommonSound_1();
}

void enterGame_tuAn::Btn_Select_ParColor(int colorIndex) {
    if (colorIndex >= 1 && colorIndex <= std::ssize(kMainColorKeys)) {
        Btn_Select_Color(kMainColorKeys[colorIndex - 1]); // which clicks
        Btn_SelectColor2(firstColors.at(colorIndex - 1));
    } else {
        Click();
    }
    // An index outside the keys matches no panel and closes them all.
    for (int index = 0; index < std::ssize(sonColors); ++index) sonColors[index]->SetActive(index + 1 == colorIndex);
}

void enterGame_tuAn::Btn_Select_Color(const std::string& str) {
    Click();
    const std::vector<std::string> fields = Split(str, '_');
    // A key with fewer than six fields throws here or at the lookup of the button.
    const auto number = [&](int index) { return ParseInt(fields.at(index)).value(); };
    curColor = Color::FromBytes(number(0), number(1), number(2), number(3));

    // The old button is reset before the new one is marked, so picking the same shade twice leaves
    // it selected.
    if (lastButton) {
        lastButton->Find("select")->SetActive(false);
        lastButton->Find("notSelect")->SetActive(true);
        lastButton->Find("click")->SetPosition(lastButton->Find("notSelect")->Position());
    }
    // Fields 3 and 2 lead to "sonColors_1 (3)/color_1 (2)"; the scene must have that button, as
    // the result is used unchecked.
    lastButton =
        object->Find(fmt::format("GameCanvas/GameUI/sonColors/sonColors_1 ({})/color_1 ({})", number(4), number(5)));
    lastButton->Find("select")->SetActive(true);
    lastButton->Find("notSelect")->SetActive(false);
}

void enterGame_tuAn::Btn_SelectColor2(Ref<Object> btnObj) {
    btnObj->Find("click")->SetPosition(btnObj->Find("select")->Position());
}

void enterGame_tuAn::StartGame() {
    ClearPaint();
    Zoom(0);
    ShowPaint(InstantiateInactive(paintsPar->Child(curPaintIndex), paintPar), kPaintStart);
    // Cloned before any tap can tint a region, so it stays the blank that undo falls back on.
    originPaint = InstantiateInactive(paint, paintPar);
    curPaintIndex = (curPaintIndex + 1) % paintsPar->ChildCount();
}

void enterGame_tuAn::ClearPaint() {
    for (const auto& snapshot : std::exchange(stack, {})) Destroy(snapshot);
    Destroy(originPaint);
    Destroy(paint);
}

void enterGame_tuAn::ShowPaint(Ref<Object> painting, Vec3 position) {
    paint = painting;
    paint->name = "paint";
    paint->SetLocalPosition(position);
    initPaintImg();
    // Comes last, so the painting shows only once it is placed and its tap threshold is set.
    paint->SetActive(true);
}

void enterGame_tuAn::initPaintImg() {
    for (const auto& region : paint->Children()) region->Get<Image>()->alphaThreshold = kRegionAlpha;
}

void enterGame_tuAn::ClickPartOfPaint(Ref<Object> obj) {
    if (isDoubleHandSliding) return;
    Click();
    // Must precede the tint, or the snapshot would already hold the new colour. Filling a region
    // with its own colour adds an undo step as well.
    stack.push_back(InstantiateInactive(paint, paintPar));
    obj->Get<Image>()->color = curColor;
}

void enterGame_tuAn::BtnCanel() {
    Click();
    // A snapshot remembers where the painting lay at its fill; the present position is used
    // instead, so undo doesn't undo a drag.
    const Vec3 position = paint->LocalPosition();
    DestroyNow(paint);
    // With nothing left to undo, a clone of the blank is shown, and the blank itself stays for
    // next time.
    if (stack.empty()) stack.push_back(InstantiateInactive(originPaint, paintPar));
    ShowPaint(stack.back(), position);
    stack.pop_back();
}

void enterGame_tuAn::Btn_NextPaint() {
    Click();
    StartGame();
}

void enterGame_tuAn::OnSlide(float val) {
    slideVal = val;
    paintPar->SetLocalScale(Vec3(1 + val));
}

void enterGame_tuAn::Zoom(float value) {
    slider->value = Clamp01(value);
    OnSlide(slider->value);
}

void enterGame_tuAn::OnFrame() {
    // Zero touches count as well as two: only exactly one leaves this false.
    isDoubleHandSliding = Input::TouchCount() != 1;
    DragPaint();
    Pinch();
}

void enterGame_tuAn::DragPaint() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerPressed()) {
        // Decided at the press alone, so a drag begun on the knob never takes hold of the painting
        // later.
        canDragPaint = GrabsPainting(pointer) && Ui::Selected() != slider->object.get();
        checkDragTime = 0;
    }
    if (!Input::PointerHeld()) canDragPaint = false;
    // What the finger travels during a pinch must not be made up for in one jump afterwards.
    if (Input::PointerPressed() || isDoubleHandSliding) lastDragPaintMousePos = pointer;
    if (!canDragPaint || isDoubleHandSliding) return;

    checkDragTime += Time::Delta();
    // The last position isn't updated while waiting, so no travel is lost: at 4 ms a frame, the
    // third frame applies the movement of all three.
    if (checkDragTime < kDragInterval) return;
    checkDragTime = 0;
    // The canvas's units are the screen's pixels: the painting keeps under the finger on a tall screen too.
    const Vec2 moved = pointer - std::exchange(lastDragPaintMousePos, pointer);
    // The marker takes the move in world space and gives it back in the parent's, where the limits
    // apply whatever the zoom.
    testPoint->SetPosition(paint->Position() + Vec3(moved, 0));
    paint->SetLocalXY(glm::clamp(Vec2(testPoint->LocalPosition()), kPaintLowest, kPaintHighest));
}

void enterGame_tuAn::Pinch() {
    const std::vector<Touch> touches = Input::Touches();
    if (touches.empty()) fingerInPinchArea = {};
    if (touches.size() > fingerInPinchArea.size()) return;
    for (std::size_t finger = 0; finger < touches.size(); ++finger) {
        const Touch& touch = touches[finger];
        if (touch.phase == TouchPhase::Began) {
            // Judged where the finger lands: one that starts at 800 and slides to 600 still
            // counts.
            fingerInPinchArea[finger] = touch.position.y >= kPinchAreaBottom;
        }
        if (touch.Lifted()) fingerInPinchArea[finger] = false;
    }
    if (touches.size() < 2) return;
    // The finger that stays is the first one from the next frame on.
    if (touches[0].Lifted()) fingerInPinchArea = {fingerInPinchArea[1], false};
    if (!fingerInPinchArea[0] || !fingerInPinchArea[1]) return;

    const Vec2 span = touches[1].position - touches[0].position;
    // Taking the deltas off gives the previous span. Fingers at x 100 and 300 that moved by -5 and
    // 5 went from 190 to 200 apart, a growth of 10. Only its sign matters, so each frame of
    // pinching zooms by one step.
    const float growth = Length(span) - Length(span - (touches[1].delta - touches[0].delta));
    if (growth != 0) Zoom(slideVal + Sign(growth) * (PlatUtils::isWeb() ? -kPinchStep : kPinchStep));
}

REGISTER_COMPONENT(enterGame_tuAn, paintsPar, paintPar, sonColors, firstColors, slider, testPoint, curPaintIndex,
                   curColor, slideVal, Btn_Select_ParColor, Btn_Select_Color, Btn_SelectColor2, ClickPartOfPaint,
                   OnSlide, BtnCanel, Btn_NextPaint);

} // namespace dawdle
