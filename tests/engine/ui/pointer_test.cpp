/*
 * Injects touches and checks which objects hear them, in what order, and what lies under a point.
 * Listen makes an object write its pointer events to a shared log, the touch helpers drive the
 * input, and Heard returns the log as one string. Other tests skip the events and compare the hits
 * at a point, from the topmost down, with the sizes and masks in the scene. Touches injected
 * directly take effect only when a step follows.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/button.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/ui_rect.h"
#include "support/fingers.h"

namespace dawdle {
namespace {

using namespace test;

constexpr Vec2 kMiddle{540, 960};

class Pointer : public testing::Test {
protected:
    // Entries read "name:event", in the order the events fire. Drag events are logged only on
    // request, so a test that leaves them out proves nothing about drags.
    void Listen(const Ref<Object>& object, bool drags = false) {
        const Ref<PointerTrigger> trigger = object->Add<PointerTrigger>();
        const auto note = [&](Event<>& event, const char* what) {
            event.Subscribe(object, [=, this] { heard.push_back(object->name + ":" + what); });
        };
        note(trigger->onEnter, "enter");
        note(trigger->onExit, "exit");
        note(trigger->onDown, "down");
        note(trigger->onUp, "up");
        note(trigger->onClick, "click");
        if (!drags) return;
        note(trigger->onBeginDrag, "begin");
        note(trigger->onDrag, "drag");
        note(trigger->onEndDrag, "end");
    }
    // Taking the log also empties it, so each expectation covers only what happened since the last
    // call. A bare call discards the events of a press.
    std::string Heard() { return Join(std::exchange(heard, {}), " "); }

    std::vector<std::string> heard;
};

std::string NamesAt(Vec2 point) {
    std::vector<std::string> names;
    for (const Object* hit : Ui::HitsAt(point)) names.push_back(hit->name);
    return Join(names, " ");
}

TEST_F(Pointer, EventsComeInOrderAndAClickNeedsBothEndsOnTheObject) {
    const Ref<Object> canvas = Spawn(R"(
Canvas: {}
children:
  - {name: a, children: [{UiRect: {size: 200}, Image: {}}]}
  - {name: b, position: [300, 0], UiRect: {size: 200}, Image: {}})");
    // The object "a" has no rectangle of its own: it hears the touches that land on its unnamed
    // child.
    Listen(canvas->Find("a"));
    Listen(canvas->Find("b"));
    TapAt(kMiddle);
    EXPECT_EQ(Heard(), "a:enter a:down a:up a:click a:exit");

    PressAt(kMiddle);
    SlideTo(kMiddle + Vec2(300, 0));
    EXPECT_TRUE(Ui::IsPointerOver(0));
    EXPECT_FALSE(Ui::IsPointerOver(1));
    LiftFinger();
    // The release goes to the object that was pressed, even with the finger now over "b", and no
    // click follows because the two ends differ.
    EXPECT_EQ(Heard(), "a:enter a:down a:exit b:enter a:up b:exit");

    PressAt(kMiddle);
    // Releasing everything at once ends the press with up and exit but without a click, although
    // the finger never left the object.
    Inject::ReleaseAll();
    Step();
    EXPECT_EQ(Heard(), "a:enter a:down a:up a:exit");
}

TEST_F(Pointer, ADragAboveTakesThePressOnlyPastTheThreshold) {
    const Ref<Object> canvas =
        Spawn("{name: list, Canvas: {}, children: [{name: tile, UiRect: {size: 400}, Image: {}}]}");
    Listen(canvas, true);
    Listen(canvas->Find("tile"));
    PressAt(kMiddle);
    Heard();
    // One unit short of the threshold the press still belongs to the tile, so lifting the finger
    // clicks it and the list hears no drag.
    SlideTo(kMiddle + Vec2(kDragThreshold - 1, 0));
    LiftFinger();
    EXPECT_EQ(Heard(), "tile:up tile:click tile:exit list:exit");

    PressAt(kMiddle);
    Heard();
    SlideTo(kMiddle + Vec2(60, 0), 2);
    LiftFinger();
    // Once the drag begins, the tile gets its up early and loses the click. The exits come last,
    // from the inner object outwards.
    EXPECT_EQ(Heard(), "tile:up list:begin list:drag list:drag list:end tile:exit list:exit");
}

TEST_F(Pointer, HitsRunFromTheTopAndRespectMasksAndGroups) {
    Spawn(R"(
children:
  - {tag: MainCamera, position: [3, 1, -10], Camera: {orthographic: false}}
  - Canvas: {}
    children:
      - {name: first, UiRect: {size: 600}, Image: {}}
      - {name: raised, Canvas: {sortingOrder: 1}, UiRect: {size: 100}, Image: {}}
      - {name: ghost, UiRect: {size: 600}, Image: {touchable: false}}
      - {CanvasGroup: {touchable: false}, children: [{name: faded, UiRect: {size: 600}, Image: {}}]}
      - {UiRect: {size: 200}, UiMask: {}, children: [{name: masked, UiRect: {size: 600}, Image: {}}]}
      - {name: turned, rotation: 45, UiRect: {size: [900, 20]}, Image: {}}
  - Canvas: {mode: camera, sortingOrder: 9}
    children: [{name: behind, UiRect: {size: 800}, Image: {}}])");
    Step();
    // The nested canvas with the higher sorting order comes first, then later siblings before
    // earlier ones. Untouchable elements are skipped, whether set on the image or on a group above
    // it. The camera canvas comes last despite its sorting order of 9.
    EXPECT_EQ(NamesAt(kMiddle), "raised turned masked first behind");
    // The mask is 200 wide and cuts its child off at 100 from the middle, so at 150 "masked" is
    // gone although its own rectangle reaches 300.
    EXPECT_EQ(NamesAt(kMiddle + Vec2(150, 0)), "first behind");
    // This point is about 438 along the turned bar, whose half length is 450, and beyond the 300
    // that "first" reaches. An unrotated test of the bar would miss it.
    EXPECT_EQ(NamesAt(kMiddle + Vec2(310, 310)), "turned behind");
    EXPECT_EQ(NamesAt(kMiddle + Vec2(395, 0)), "behind");
    EXPECT_EQ(NamesAt(kMiddle + Vec2(405, 0)), "");
}

TEST_F(Pointer, AWorldCanvasIsHitWhereItsCameraShowsIt) {
    const Ref<Object> scene = Spawn(R"(
children:
  - {tag: MainCamera, position: [0, 0, -10], Camera: {orthographic: false}}
  - position: [1, 2, 3]
    rotation: [20, 40, 0]
    scale: 0.01
    Canvas: {mode: world}
    children: [{name: sign, UiRect: {size: 200}, Image: {}}])");
    const UiRect& sign = RectOf(*scene->FindDeep("sign"));
    // Goes from the sign's own units through the world to the screen, so the expected edges can be
    // given in local units: the sign of size 200 ends at 100, between 95 and 105.
    const auto onScreen = [&](Vec2 local) { return sign.WorldToScreen(sign.object->ToWorld({local, 0})); };
    EXPECT_EQ(NamesAt(onScreen({95, -95})), "sign");
    EXPECT_EQ(NamesAt(onScreen({105, -95})), "");
    EXPECT_LT(Distance(*sign.ScreenToLocal(onScreen({30, 70})), Vec2(30, 70)), 0.5f);
}

TEST_F(Pointer, CollidersHearWhatTheUiLetsThrough) {
    const Ref<Object> scene = Spawn(R"(
children:
  - {tag: MainCamera, position: [0, 0, -10], Camera: {}}
  - {name: flat, BoxCollider2D: {size: [4, 4]}}
  - {name: solid, position: [1, 0, -3], BoxCollider3D: {}}
  - {Canvas: {}, children: [{position: [0, 200], UiRect: {size: 100}, Image: {}}]})");
    Listen(scene->Find("flat"));
    Listen(scene->Find("solid"));
    TapAt(kMiddle);
    EXPECT_EQ(Heard(), "flat:enter flat:down flat:up flat:click flat:exit");
    EXPECT_FALSE(Ui::IsPointerOver());
    // The flat box is 4 wide and also covers x = 1, where the solid one stands. The solid one
    // hears the tap because z = -3 is nearer the camera at z = -10.
    TapAt(kMiddle + Vec2(192, 0));
    EXPECT_EQ(Heard(), "solid:enter solid:down solid:up solid:click solid:exit");
    // The image lies over the flat box here and has no listener; it still keeps the tap from the
    // collider behind it.
    TapAt(kMiddle + Vec2(0, 200));
    EXPECT_EQ(Heard(), "");
}

TEST_F(Pointer, TheLaunchingClickReachesNeitherTheGameNorASecondButton) {
    const Ref<Object> menu =
        Spawn("{Canvas: {}, children: [{name: tile, UiRect: {size: 400}, Image: {}, Button: {}}]}");
    int launches = 0;
    menu->GetInChildren<Button>()->onClick.Subscribe(menu, [&] {
        ++launches;
        EXPECT_EQ(Ui::Selected(), menu->Find("tile").get());
        // The new canvas appears above the menu in the middle of the click, right under both
        // contacts, so any leftover touch would show up in the log.
        Listen(Spawn("{name: game, Canvas: {sortingOrder: 1}, Image: {}}"));
        Input::SwallowTouches();
    });
    // Both contacts go down and up before the first step, so the second tap is already waiting
    // when the first one launches. It must not launch again.
    for (const int contact : {0, 1}) {
        Inject::TouchDown(contact, kMiddle);
        Inject::TouchUp(contact);
    }
    Step(2);
    EXPECT_FALSE(Input::PointerReleased());
    Step(3);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Pointer, AHandlerMayDestroyItsObject) {
    const Ref<Object> canvas = Spawn("{Canvas: {}, Image: {}, PointerTrigger: {}, Button: {}}");
    // The object goes away between down and up, so the rest of the tap has to cope with a target
    // that no longer exists, and it must not stay selected.
    canvas->Get<PointerTrigger>()->onDown.Subscribe(canvas, [=] { DestroyNow(canvas); });
    TapAt(kMiddle);
    EXPECT_FALSE(canvas);
    EXPECT_EQ(Ui::Selected(), nullptr);
}

} // namespace
} // namespace dawdle
