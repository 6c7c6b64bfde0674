/*
 * Drives layout, buttons, toggles, sliders, text fields, scrolling and hints with injected
 * fingers, keys and wheel turns, the way a player would. OnCanvas builds a control from text on a
 * fresh canvas and hands it back; positions are then screen pixels, with the origin at the bottom
 * left. Input acts as frames are stepped, so the order of presses, steps and checks is part of
 * what is tested.
 */
#include "engine/ui/hints.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/fingers.h"

namespace dawdle {
namespace {

using namespace test;

constexpr Vec2 kMiddle{540, 960};

template <class T>
Ref<T> OnCanvas(const std::string& element) {
    // Returns the first T on the canvas or below it, so an element may bring children of its own.
    return Spawn("{use: ui/canvas, children: [" + element + "]}")->GetInChildren<T>();
}

/// 800 high, over 3000 of content that is one button.
Ref<ScrollArea> LongList() {
    // With 800 of 3000 in view, the content can travel 2200, the far end that the tests below
    // reckon with.
    return OnCanvas<ScrollArea>(R"({UiRect: {size: 800}, UiMask: {}, ScrollArea: {content: "@content"}, children: [
        {name: content, UiRect: {anchor: stretchTop, pivot: [0.5, 1], size: [0, 3000]}, Image: {}, Button: {}},
        {use: ui/scrollbar}]})");
}

TEST(UiLayout, RectanglesFollowTheirAnchorsAndCopiesStayPut) {
    const Ref<UiRect> corner =
        OnCanvas<Button>("{position: [-100, -50], UiRect: {anchor: topRight, size: [80, 40]}, Button: {}}")
            ->object->Get<UiRect>();
    // The anchor puts the centre at (1080 - 100, 1920 - 50) = (980, 1870); half of 80 by 40 off
    // that gives the corner.
    EXPECT_EQ(corner->ScreenRect(), (Rect{940, 1850, 80, 40}));
    Screen::SetHeight(2400);
    Step();
    EXPECT_EQ(corner->ScreenRect(), (Rect{940, 2330, 80, 40}));
    EXPECT_EQ(corner->AnchoredPosition(), Vec2(-100, -50));
    EXPECT_EQ(Instantiate(corner, corner->object->Parent())->ScreenRect(), corner->ScreenRect());

    const Ref<Object> box = Object::Create("box", corner->object->Parent());
    RectOf(*box).size = {300, 300};
    // Under a new parent of another size the offsets must be reckoned anew, so that the rectangle
    // stays where it was on the screen.
    corner->object->SetParent(box);
    Step();
    EXPECT_EQ(corner->ScreenRect(), (Rect{940, 2330, 80, 40}));
}

TEST(UiLayout, ARowSkipsInactiveChildrenAndFitsItsWidth) {
    const Ref<Object> row =
        OnCanvas<Button>(R"({Button: {}, HorizontalLayout: {spacing: 10, padding: 5, fitWidth: true},
        children: [{UiRect: {size: 100}}, {active: false, UiRect: {size: 70}}, {UiRect: {size: 40, pivot: 0}}]})")
            ->object;
    Step();
    // 5 + 100 + 10 + 40 + 5; the inactive child takes up neither its width nor a gap.
    EXPECT_EQ(RectOf(*row).Size().x, 160);
    // The row starts at 540 - 80 = 460, so this child begins at 460 + 5 + 100 + 10 = 575. Its
    // pivot of 0 must not shift it.
    EXPECT_EQ(RectOf(*row->Child(2)).ScreenRect(), (Rect{575, 940, 40, 40}));
}

TEST(UiControls, AButtonSinksSpringsBackAndTakesAClickAtItsVeryEdge) {
    const Ref<Button> button = OnCanvas<Button>("{use: ui/text_button, with: {width: 600}}");
    int clicks = 0;
    button->onClick.Subscribe(button, [&] { ++clicks; });
    // Pressed 298 from the centre, just inside the half width of 300. Sunk below 0.96, the button
    // reaches less than 288, so the finger is now outside what is drawn, and lifting it must still
    // click.
    PressAt(kMiddle + Vec2(298, 0));
    Step(30);
    EXPECT_LT(button->object->LocalScale().x, 0.96f);
    LiftFinger();
    Step(60);
    EXPECT_EQ(button->object->LocalScale(), kOne);
    // Switching off a group above the button makes it ignore the next tap, so the count stays at
    // one.
    button->object->Parent()->Add<CanvasGroup>()->interactable = false;
    TapAt(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST(UiControls, AGroupKeepsExactlyOneToggleOn) {
    const Ref<Object> group = OnCanvas<ToggleGroup>(R"({name: group, ToggleGroup: {}, children: [
        {use: ui/check_box, with: {isOn: true}, Toggle: {group: "@group"}},
        {use: ui/toggle, position: [300, 0], Toggle: {group: "@group"}}]})")
                                  ->object;
    const auto toggles = group->GetAllInChildren<Toggle>();
    // The second tap hits the toggle that is already on, which must not leave the group with none.
    for (int tap = 0; tap < 2; ++tap) {
        TapAt(kMiddle + Vec2(300, 0));
        EXPECT_FALSE(toggles[0]->isOn || toggles[0]->onMark->ActiveSelf());
        EXPECT_TRUE(toggles[1]->isOn);
    }
}

TEST(UiControls, ASliderFollowsTheFingerWithinItsRange) {
    const Ref<Slider> slider = OnCanvas<Slider>("{use: ui/slider, with: {width: 448}, Slider: {maxValue: 8}}");
    PressAt(kMiddle + Vec2(100, 0));
    // 6 of 8 at 100 right of the middle means that the handle travels 400 pixels, from 340 to 740,
    // and not the whole width of 448.
    EXPECT_FLOAT_EQ(slider->value, 6);
    EXPECT_FLOAT_EQ(slider->handle->object->Position().x, 640);
    SlideTo({0, 0});
    EXPECT_EQ(slider->value, 0);
}

TEST(UiControls, AnInputFieldFiltersAndErasesWholeCharacters) {
    const Ref<InputField> field = OnCanvas<InputField>("{use: ui/input_field, InputField: {characterLimit: 4}}");
    std::vector<std::string> ended;
    field->onEndEdit.Subscribe(field, [&](std::string text) { ended.push_back(text); });
    Inject::Type("unfocused");
    Step();
    TapAt(kMiddle);
    // The backspace removes a whole character of several bytes. With "b" and "c" the limit of 4 is
    // reached, so the next character is dropped; the newline ends the edit, and what follows goes
    // nowhere.
    Inject::Type("a池塘\bbc水\nlate");
    Step(2);
    field->SetText("");
    field->content = InputContent::Decimal;
    TapAt(kMiddle);
    // A decimal keeps a minus only at the front and a single point, which leaves -1.5.
    Inject::Type("-1x-..5");
    Step();
    TapAt({0, 0});
    EXPECT_EQ(ended, (std::vector<std::string>{"a池bc", "-1.5"}));
}

TEST(UiControls, AFocusedInputFieldKeepsTheKeysToItself) {
    const Ref<InputField> field = OnCanvas<InputField>("{use: ui/input_field}");
    // As the window sends it: the key and the letter it types.
    const auto typeS = [] {
        Inject::KeyDown(Key::S);
        Inject::Type("s");
        Step();
        // Read in the frame the key goes down. The frames after it are watched because the same
        // key also shakes the device, which shows as acceleration above the resting 1.
        const bool pressed = Input::KeyPressed(Key::S);
        Inject::KeyUp(Key::S);
        float peak = 0;
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            peak = std::max(peak, Length(Input::Acceleration()));
        }
        return pressed || peak > 2;
    };
    TapAt(kMiddle);
    EXPECT_FALSE(typeS());
    Inject::KeyDown(Key::Left);
    Step(30);
    // The arrow key would tilt the device; while the field has the focus, gravity must go on
    // pointing straight down.
    EXPECT_EQ(Input::Acceleration(), Vec3(0, -1, 0));
    Inject::KeyUp(Key::Left);
    EXPECT_EQ(field->text, "s");
    TapAt({0, 0});
    EXPECT_TRUE(typeS());
    EXPECT_EQ(field->text, "s");
}

TEST(UiScrolling, AFlingCoastsAndATapOnlyStopsIt) {
    const Ref<ScrollArea> list = LongList();
    int clicks = 0;
    list->content->object->Get<Button>()->onClick.Subscribe(list, [&] { ++clicks; });
    PressAt(kMiddle);
    SlideTo(kMiddle + Vec2(90, 300), 10);
    // The list scrolls only up and down, so the sideways part of the slide is lost.
    EXPECT_EQ(list->content->AnchoredPosition(), Vec2(0, 300));
    LiftFinger();
    Step(10);
    // This tap catches the moving list and must not reach the button under it; only the next one,
    // with the list at rest, clicks.
    TapAt(kMiddle);
    const float stoppedAt = list->content->AnchoredPosition().y;
    EXPECT_GT(stoppedAt, 500);
    Step(10);
    EXPECT_EQ(list->content->AnchoredPosition().y, stoppedAt);
    EXPECT_EQ(clicks, 0);
    TapAt(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST(UiScrolling, ItStretchesPastAnEndAndSpringsBack) {
    const Ref<ScrollArea> list = LongList();
    PressAt(kMiddle);
    SlideTo(kMiddle - Vec2(0, 300), 10);
    // Pulled 300 past the end, the content gives way by less than the finger moves, but it does
    // give way.
    EXPECT_LT(list->content->AnchoredPosition().y, -50);
    EXPECT_GT(list->content->AnchoredPosition().y, -200);
    LiftFinger();
    StepSeconds(1.5f);
    EXPECT_EQ(list->content->AnchoredPosition().y, 0);
    EXPECT_EQ(list->NormalizedPosition().y, 1);
}

TEST(UiScrolling, TheWheelAndTheBarStopAtTheEnds) {
    const Ref<ScrollArea> list = LongList();
    Inject::MouseMove(kMiddle);
    // Two notches scroll 440, so 50 would scroll 11000, far past the end at 2200.
    for (const auto& [notches, offset] : {std::pair{-2, 440}, {-50, 2200}, {50, 0}}) {
        Inject::Wheel(Vec2(0, notches));
        StepSeconds(1);
        EXPECT_NEAR(list->content->AnchoredPosition().y, offset, 0.01);
    }
    const Ref<UiRect> handle = list->object->GetInChildren<Scrollbar>()->handle;
    // Taking hold of the handle alone must not make the list jump.
    PressAt(handle->ScreenRect().Center());
    EXPECT_NEAR(list->content->AnchoredPosition().y, 0, 0.01);
    SlideTo({920, 0}, 5);
    EXPECT_NEAR(list->content->AnchoredPosition().y, 2200, 0.01);
}

TEST(UiHints, EachStaysUntilItsOwnInputIsUsed) {
    const Ref<Object> hand = Spawn("use: ui/hint_hand"), tilt = Spawn("use: ui/tilt_hint"),
                      shake = Spawn("use: ui/shake_hint");
    const auto showing = [&] {
        // Long enough for a hint whose input was used to go away.
        StepSeconds(1.5f);
        return fmt::format("{:d}{:d}{:d}", hand->ActiveSelf(), tilt->ActiveSelf(), shake->ActiveSelf());
    };
    EXPECT_EQ(showing(), "111");
    // Hints lie over the game without catching its touches.
    EXPECT_EQ(Ui::TopHitAt(kMiddle), nullptr);
    // The key shakes the device, so it dismisses the third hint only.
    Inject::KeyDown(Key::S);
    EXPECT_EQ(showing(), "110");
    TapAt(kMiddle);
    EXPECT_EQ(showing(), "010");
    Inject::KeyDown(Key::Right);
    EXPECT_EQ(showing(), "000");
}

} // namespace
} // namespace dawdle
