/*
 * Holds the bodies of small components that work independently, each acting on its own object or
 * on a text near it. The exception is the back key: BackKeyButton::TakePress keeps one frame
 * number for all its callers, so a single press is answered once. The registrations at the end
 * include components whose whole code is in the header.
 */
#include "shell/small_components.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "publisher/utils.h"
#include "shell/game_manager.h"

namespace dawdle {

void Test::OnPointerEnter(const PointerEvent&) {
    constexpr int kBuzzMilliseconds = 25;
    // The flag is set by a press and cleared on leaving, not on release, so a finger must leave
    // before it can buzz here again.
    if (!isClicked) MyGameManager::Vibrate(kBuzzMilliseconds);
}

Color ColorAnimationCtrl::onGetColor(std::string_view t_Hexadecimal) {
    const Color color = Color::Parse(t_Hexadecimal).value_or(kTransparent);
    Log::Error(">>>>>>>>>>>>>>>RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
    return color;
}

void ColorAnimationCtrl::OnStart() {
    constexpr Color kSteps[] = {{1, 0, 0}, {1, 0, 0.55f}, {0.83f, 1, 0}, {1, 0, 0.81f}, {0, 1, 0.15f}, {0, 1, 0.78f}};
    constexpr float kStepSeconds = 0.2f;
    const auto text = object->Get<Text>();
    if (!text) return;
    const Tween cycle = Tween::Sequence(text).Loops(Tween::kForever);
    // Six steps of 0.2 seconds make a round of 1.2 seconds.
    for (const Color step : kSteps) cycle.Append(Tween::Tint(text, step, kStepSeconds));
}

void TextNameItem::OnCreate() {
    textName = object->GetInParents<Text>();
}

void TextNameItem::OnFrame() {
    const auto camera = Camera::Main();
    // Set again in each frame to undo what the parent's turning did. The camera adds at most 1
    // either way beside -180 and -40, so the slant hardly changes.
    if (camera && textName) textName->object->SetRotation(LookRotation({-180, -40, camera->object->Forward().z}));
}

void SetImage::OnEnable() {
    NqUtils::getConfigBooleanValue("showPatternOne", false);
}

void OnClickReturnBtn::OnClickReturn() {
    Log::Error("OnClickReturn");
}

bool BackKeyButton::TakePress(const Ref<Object>& target) {
    // What answers may bring up another like it, which must not take the same press.
    static int takenInFrame = -1;
    if (!Input::KeyPressed(Key::Escape) || takenInFrame == Time::FrameCount()) return false;
    const auto top = Ui::TopHitAt(RectOf(*target).ScreenRect().Center());
    // A hit on a child, such as a label on the button, counts as the button itself.
    if (!top || !top->IsInside(target)) return false;
    // Marked only once the target has passed the test, so a covered button leaves the press to
    // whatever covers it. It also precedes the click, so a button that the click brings up finds
    // the press gone.
    takenInFrame = Time::FrameCount();
    return true;
}

void BackKeyButton::OnFrame() {
    if (TakePress(object)) object->Get<Button>()->Click();
}

REGISTER_COMPONENT(Test, isClicked);
REGISTER_COMPONENT(ColorAnimationCtrl);
REGISTER_COMPONENT(TextNameItem);
REGISTER_COMPONENT(RestPos);
REGISTER_COMPONENT(SetImage);
REGISTER_COMPONENT(OnClickReturnBtn, OnClickReturn);
REGISTER_COMPONENT(BackKeyButton);
REGISTER_COMPONENT(ScrollOffset);
REGISTER_COMPONENT(SetBanner);
REGISTER_COMPONENT(SetPos);
REGISTER_COMPONENT(MyScrollVideContent);

} // namespace dawdle
