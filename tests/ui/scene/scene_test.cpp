/*
 * Runs scenes, popups and overlays whose handlers write each callback into one shared list, so the
 * order of a whole change can be checked as one line of text. The fixture loads a made set of
 * screens and enters scene A; a case then calls the static Scene interface, steps frames and reads
 * the list with Heard(), which empties it. Touchable() taps the place of each button and tells
 * through the same list which screens a finger can reach. Entries that are not read or cleared
 * turn up in the next comparison.
 */
#include "ui/scene/scene.h"

#include "engine/content/scenes.h"
#include "engine/device/settings.h"
#include "support/fingers.h"
#include "support/made_content.h"
#include "ui/scene/covers.h"
#include "ui/scene/indicators.h"
#include "ui/scene/widget.h"

namespace dawdle {
namespace {

using namespace test;

// Handlers add "name:event"; hooks, subscriptions and result callbacks add words of their own. The
// entries stand in the order in which the calls ran.
std::vector<std::string> heard;

/// What was heard since the last call.
std::string Heard() {
    return Join(std::exchange(heard, {}), " ");
}

// Common base of the three handlers below. Tapped and Ping are also registered for each of them,
// because the YAML's onClick and SendMessage call them by name.
class Listening : public Component {
public:
    void Tapped() { Note("tap"); }
    void Ping() { Note("ping"); }

protected:
    void Note(std::string_view what) const { heard.push_back(fmt::format("{}:{}", object->name, what)); }
    void NoteEntry(const std::any& param) const {
        // These cases pass an int or nothing, and with nothing given the handler receives its own
        // object. The pointer form of any_cast gives null on another type, whereas the form by
        // value below throws.
        const int* number = std::any_cast<int>(&param);
        if (!number) EXPECT_EQ(std::any_cast<Ref<Object>>(param), object);
        Note(number ? fmt::format("enter({})", *number) : "enter");
    }
};

class ListeningScene : public Listening, public IGameScene {
    void DoDataExchange() override { Note("data"); }
    void OnEnterScene(const std::any& param) override { NoteEntry(param); }
    void OnDidEnterScene() override { Note("entered"); }
    void OnWillLeaveScene() override { Note("leaving"); }
    void OnLeaveScene() override { Note("left"); }
    void OnEscape() override { Note("escape"); }
};

class ListeningPopup : public Listening, public IPopupWnd {
    void DoDataExchange() override { Note("data"); }
    void OnEnterPopup(const std::any& param) override { NoteEntry(param); }
    void OnDidEnterPopup() override { Note("entered"); }
    void OnWillLeavePopup() override { Note("leaving"); }
    void OnLeavePopup() override { Note("left"); }
    void OnEscape() override { Note("escape"); }
};

class ListeningOverlay : public Listening, public IUIOverlay {
    void DoDataExchange() override { Note("data"); }
    void OnEnterUIOveray(const std::any& param) override { NoteEntry(param); }
    void OnLeaveUIOveray() override { Note("left"); }
};

// Does nothing itself: one case uses it as a type that no open screen carries, another as the name
// from which a widget's template is found.
class BadgeHandler : public Component {};

REGISTER_COMPONENT(ListeningScene, Tapped, Ping);
REGISTER_COMPONENT(ListeningPopup, Tapped, Ping);
REGISTER_COMPONENT(ListeningOverlay, Tapped, Ping);
REGISTER_COMPONENT(BadgeHandler);

// Each screen has one button, in a place of its own. The popups have no veil, so only curtains can stop a tap.
constexpr const char* kScreens = R"(
children:
  - name: GameScene
    children:
      - {name: $item, repeat: {each: [A, B]}, use: screens/scene, ListeningScene: {},
         children: [{use: screens/icon_button, position: [0, 8], TouchItem: {onClick: Tapped}}]}
  - name: UIOverlay
    children:
      - {name: O, use: screens/overlay, ListeningOverlay: {},
         children: [{use: screens/icon_button, position: [0, 6], TouchItem: {onClick: Tapped}}]}
  - name: PopupWnd
    children:
      - name: $item
        repeat: {each: [P, Q, R]}
        use: screens/screen
        ListeningPopup: {}
        PopupAnimation: {cam: "@cam", target: "@panel", showDirection: up, closeDirection: left}
        children: [{name: panel, use: screens/icon_button, position: [0, $(-2 * i)], TouchItem: {onClick: Tapped}}]
)";

class Screens : public testing::Test {
protected:
    // The content has to be provided before the load, and the transition and its time set before
    // the first change. Reading the list at the end moves A's entry into firstEntry, so a case
    // starts with an empty list.
    void SetUp() override {
        ProvideTemplate("scenes/Screens", kScreens);
        ProvideTemplate("scenes/Empty", "children: [{name: nothing}]");
        Scenes::LoadNow("Screens");
        Scene::SetTransitionName("Delay");
        Scene::SetSceneChangeTime(0.6f);
        Scene::ChangeTo("A");
        Settle();
        firstEntry = Heard();
    }
    // Twice the change time set above, enough for a scene change or a popup's animation to finish.
    static void Settle() { StepSeconds(1.2f); }
    /// Taps the place of every button.
    static std::string Touchable() {
        // Drops what was heard before, so a case must read pending events before it calls this.
        heard.clear();
        // The heights are those in kScreens: 8 for scenes, 6 for the overlay, 0, -2 and -4 for P,
        // Q and R. A unit is 96 pixels, so 8 is tapped at 960 + 768 = 1728.
        for (const float y : {8, 6, 0, -2, -4}) TapAt({540, 960 + y * 96});
        return Heard();
    }
    static float DepthOf(const std::string& popup) {
        return Scene::GetCamera(FindObject(popup, Inactive::Include))->depth;
    }
    /// Makes an advert due in one zone and direction; `closeAdvert` ends it.
    void OfferAdvert(const std::string& due, bool dueOnEntering) {
        // Captures copies, because the hook is called after this method has returned and its
        // arguments may be gone.
        Scene::Hooks().isPossibleToShowInterstitial = [=](const std::string& zone, bool isEnter) {
            return zone == due && isEnter == dueOnEntering;
        };
        // Keeps onClose without calling it, so a case can check what has or has not happened while
        // the advert is still open.
        Scene::Hooks().showInterstitial = [this](const std::string& zone, bool, std::function<void(bool)> onClose) {
            heard.push_back("advert(" + zone + ")");
            closeAdvert = std::move(onClose);
        };
    }

    std::string firstEntry;
    std::function<void(bool)> closeAdvert;
};

TEST_F(Screens, AChangeRunsItsHalvesInOrderBehindCurtains) {
    EXPECT_EQ(firstEntry, "A:data A:enter A:entered");
    const float bootTime = Settings::GetFloat("boottime");
    // The change takes 0.6 seconds in two halves, and the recorded time is close to one of them.
    EXPECT_NEAR(bootTime, 0.3, 0.04);
    EXPECT_EQ(Touchable(), "A:tap");

    // The subscribers write into the same list, which shows their place: (left) follows A's own
    // left, and (entered) follows B's enter but precedes its entered.
    Scene::onSceneLeaved.Subscribe(Lifetime::Forever(), [] { heard.emplace_back("(left)"); });
    Scene::onSceneEntered.Subscribe(Lifetime::Forever(), [] { heard.emplace_back("(entered)"); });
    Scene::ChangeTo("B", 3);
    // Leaving is told inside the ChangeTo call, before a frame is stepped; the other callbacks
    // wait for the curtains.
    EXPECT_EQ(Heard(), "A:leaving");
    EXPECT_EQ(Touchable(), "");
    StepSeconds(0.2f);
    EXPECT_EQ(Heard(), "A:left (left) B:data B:enter(3) (entered)");
    EXPECT_EQ(Scene::CurrentScene()->name, "B");
    EXPECT_EQ(Touchable(), "");
    Settle();
    EXPECT_EQ(Heard(), "B:entered");
    EXPECT_EQ(Touchable(), "B:tap");
    EXPECT_EQ(Settings::GetFloat("boottime"), bootTime);

    ExpectError("'C'_scene_not_found.");
    // An unknown name reports an error and brings no curtains, so B can be touched at once.
    Scene::ChangeTo("C");
    EXPECT_EQ(Touchable(), "B:tap");
}

TEST_F(Screens, TheHistoryKeepsTenScenesAndGoingBackRecordsNone) {
    Scene::SetSceneChangeTime(0);
    // Eleven changes from A leave the scenes A, B, A and so on up to an eleventh, A. Ten are kept,
    // so the oldest A is lost, and the way back reads ten letters from A to B. With a change time
    // of zero each change is complete without a frame.
    for (int i = 0; i < 11; ++i) Scene::ChangeTo(i % 2 ? "A" : "B");
    std::string way;
    while (Scene::Back()) way += Scene::CurrentScene()->name;
    EXPECT_EQ(way, "ABABABABAB");

    Scene::allowOverLap = false;
    // The way back ended at B, so this asks for the scene that is already current; with
    // allowOverLap off it leaves nothing to go back to.
    Scene::ChangeTo("B");
    EXPECT_FALSE(Scene::Back());
}

TEST_F(Screens, OnlyTheTopPopupCanBeTouched) {
    Scene::ShowOverlay("O");
    EXPECT_EQ(Heard(), "O:data O:enter");
    EXPECT_EQ(Touchable(), "A:tap O:tap");

    Scene::ShowPopup("P", 1);
    Step(5);
    Scene::ShowPopup("Q", {}, [](const std::any& result) {
        heard.push_back(fmt::format("result({})", std::any_cast<int>(result)));
    });
    // Q is still entering, and a popup in mid-animation refuses to close.
    EXPECT_FALSE(Scene::ClosePopup("Q"));
    Settle();
    EXPECT_EQ(Heard(), "P:data P:enter(1) Q:data Q:enter P:entered Q:entered");
    EXPECT_EQ(DepthOf("P"), 6);
    EXPECT_EQ(DepthOf("Q"), 7);
    EXPECT_EQ(Touchable(), "Q:tap");
    // The message goes to the scene, then to the popups from the top down, then to the overlay. It
    // returns false below, where no open screen has the asked type.
    EXPECT_TRUE(Scene::SendMessage<IHandlerBase>("Ping"));
    EXPECT_EQ(Heard(), "A:ping Q:ping P:ping O:ping");
    EXPECT_FALSE(Scene::SendMessage<BadgeHandler>("Ping"));

    EXPECT_TRUE(Scene::ClosePopup("Q", 7));
    EXPECT_EQ(Scene::CurrentPopup()->name, "P");
    // P is already the current popup, but it cannot be closed until Q has finished leaving. Q's
    // result callback comes after its left.
    EXPECT_FALSE(Scene::ClosePopup("P"));
    Settle();
    EXPECT_EQ(Heard(), "Q:leaving Q:left result(7)");
    EXPECT_EQ(Touchable(), "P:tap");

    Scene::ChangeTo("B");
    Settle();
    EXPECT_EQ(Touchable(), "P:tap");
    Scene::ClosePopup("P");
    Settle();
    EXPECT_EQ(Touchable(), "B:tap O:tap");
    Scene::CloseOverlay("O");
    EXPECT_EQ(Heard(), "O:left");
    EXPECT_FALSE(Scene::ClosePopup("P"));
    ExpectError("'Z'_popup_not_found.");
    EXPECT_FALSE(Scene::ShowPopup("Z"));
}

TEST_F(Screens, AQueuedPopupTakesThePlaceEvenAfterOneThatTheCallbackShowed) {
    Scene::QueuePopup("P", {}, [](const std::any&) { Scene::ShowPopup("R"); });
    Scene::QueuePopup("Q", 2);
    Settle();
    EXPECT_FALSE(Scene::IsPopupOpen("Q"));
    Scene::ClosePopup("P");
    // Q counts as open as soon as P is closing, although R, shown by P's callback, comes first.
    // Q's own callbacks start after R has left.
    EXPECT_TRUE(Scene::IsPopupOpen("Q"));
    Settle();
    EXPECT_EQ(Heard(), "P:data P:enter P:entered P:leaving P:left R:data R:enter R:entered");
    EXPECT_EQ(DepthOf("R"), 6);
    Scene::ClosePopup("R");
    Settle();
    EXPECT_EQ(Heard(), "R:leaving R:left Q:data Q:enter(2) Q:entered");
    EXPECT_EQ(DepthOf("Q"), 6);
    EXPECT_EQ(Touchable(), "Q:tap");
}

TEST_F(Screens, ShowingAPopupAgainInMidAnimationNeverJamsTheStack) {
    ExpectError("aleady_shown");
    Scene::ShowPopup("P");
    Step(5);
    Scene::ShowPopup("P");
    // Showing P a second time gave it a second place in the stack, so two closes are needed before
    // A can be touched.
    for (int place = 0; place < 2; ++place) {
        Settle();
        EXPECT_TRUE(Scene::ClosePopup("P"));
    }
    Settle();
    EXPECT_EQ(Touchable(), "A:tap");

    Scene::ShowPopup("Q");
    Settle();
    Scene::ClosePopup("Q");
    // Five frames into its closing Q is shown again, and it must end up open, not finish the old
    // closing.
    Step(5);
    Scene::ShowPopup("Q");
    Settle();
    EXPECT_EQ(Touchable(), "Q:tap");
    EXPECT_TRUE(Scene::ClosePopup("Q"));
}

TEST_F(Screens, AdvertsComeBeforeShowingAndClosingAndReplaceTheAnimation) {
    OfferAdvert("P", true);
    Scene::ShowPopup("P");
    Settle();
    EXPECT_EQ(Heard(), "advert(P)");
    // Until now the popup has had no callback. All three then come within this call, because the
    // advert takes the place of the animation.
    closeAdvert(false);
    EXPECT_EQ(Heard(), "P:data P:enter P:entered");

    OfferAdvert("P", false);
    Scene::ClosePopup("P");
    Settle();
    EXPECT_EQ(Heard(), "advert(P)");
    closeAdvert(false);
    EXPECT_EQ(Heard(), "P:leaving P:left");

    OfferAdvert("A", false);
    Scene::ChangeTo("B");
    EXPECT_FALSE(Scene::IsLocked());
    // Three frames are enough, against 0.6 seconds behind curtains. The change does not wait for
    // closeAdvert, which is not called here.
    Step(3);
    EXPECT_EQ(Heard(), "A:leaving advert(A) A:left B:data B:enter B:entered");
}

TEST_F(Screens, TheLockStopsTapsAndTheBackKeyWhichWorksOnceASecond) {
    // Gives the key two frames to reach a screen and returns what that screen heard.
    const auto back = [] {
        Inject::KeyDown(Key::Escape);
        Inject::KeyUp(Key::Escape);
        Step(2);
        return Heard();
    };
    Scene::SetEnableAndroidEscapeEvent(true);
    Scene::ShowOverlay("O");
    Scene::Lock();
    Scene::Unlock();
    EXPECT_FALSE(IndicatorWithMessage::instance); // only a shown one is made, lest it stay in the unlocking scene
    Scene::Lock();
    Scene::Lock("Wait");
    EXPECT_EQ(IndicatorWithMessage::instance->GetText(), "Wait");
    Settle();
    EXPECT_EQ(Touchable(), "");
    EXPECT_EQ(back(), "");
    // Locks are not counted: this one call ends both locks above. The back key refused under the
    // lock did not start the one-second pause, as the next press is heard at once.
    Scene::Unlock();
    EXPECT_FALSE(IndicatorWithMessage::instance->object->ActiveSelf());
    EXPECT_EQ(back(), "A:escape");
    EXPECT_EQ(back(), "");
    EXPECT_EQ(Touchable(), "A:tap O:tap");

    Scene::ShowPopup("P");
    Settle();
    Heard();
    EXPECT_EQ(back(), "P:escape");
    Scene::Lock();
    EXPECT_EQ(Touchable(), "");
}

TEST_F(Screens, LeavingTheEngineSceneInMidChangeLeavesNothingBehind) {
    Scene::SetTransitionName("Spotlight");
    // Prepares each kind of state that must not outlive the engine scene: a history entry, an open
    // popup, a queued one and a change on its way.
    Scene::AddHistory("B");
    Scene::ShowPopup("P");
    Scene::QueuePopup("Q");
    Scene::ChangeTo("B");
    Step(3);
    Scenes::LoadNow("Empty");
    EXPECT_FALSE(Scene::IsLocked() || Scene::IsPopupShowing() || Scene::IsPopupOpen("P") || Scene::Back());
    Settle();
    EXPECT_EQ(RunningRoutineCount(), 0);
    EXPECT_TRUE(Camera::All().empty());

    Scenes::LoadNow("Screens");
    Scene::ChangeTo("A");
    Settle();
    EXPECT_EQ(Touchable(), "A:tap");
}

TEST_F(Screens, ChangingTheEngineSceneGoesThroughTheLoadingScene) {
    Scene::ShowPopup("P");
    Settle();
    Heard();
    ExpectError("UnClosed_Popup!_P");
    Scene::ChangeEngineScene("Screens", "B", 5, "Empty");
    // The target has the same name as the scene being left, so seeing it unloaded proves that it
    // really went and was loaded anew. The open P is reported as an error and gets no leaving
    // callbacks.
    ASSERT_TRUE(StepUntil([] { return !Scenes::IsLoaded("Screens"); }));
    EXPECT_EQ(Heard(), "A:leaving A:left");
    StepSeconds(0.54f);
    EXPECT_NEAR(Scene::LoadingProgress(), 0.5, 0.05);
    Settle();
    EXPECT_EQ(Heard(), "B:data B:enter(5) B:entered");
    EXPECT_FALSE(Scenes::IsLoaded("Empty"));
    EXPECT_EQ(Touchable(), "B:tap");
}

TEST_F(Screens, AMissingLoadingSceneStillBringsTheTarget) {
    // The same screens under a second name, so the check below can tell the new engine scene from
    // the old one.
    ProvideTemplate("scenes/Again", kScreens);
    ExpectError("nextScene IsValid false");
    Scene::ChangeEngineScene("Again", "B", 5, "Nowhere");
    StepSeconds(3);
    EXPECT_EQ(Heard(), "A:leaving A:left B:data B:enter(5) B:entered");
    EXPECT_FALSE(Scenes::IsLoaded("Screens"));
    EXPECT_EQ(Touchable(), "B:tap");
}

TEST_F(Screens, AMissingEngineSceneEndsTheChangeUncovered) {
    // The fade is chosen because its colour can be read afterwards: an alpha of 0 shows that the
    // cover was lifted. A hears nothing, since it is not left for a target that cannot load.
    Scene::SetTransitionName("Fade");
    ExpectError("nextScene IsValid false");
    Scene::ChangeEngineScene("Nowhere", "B");
    StepSeconds(3);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(GUISceneFader::instance->fadeColor.a, 0);
    EXPECT_EQ(Touchable(), "A:tap");
}

TEST_F(Screens, TheBannerStripSwallowsTouchesAndAMessageBlockFillsTheView) {
    const Ref<Object> button = Scene::CurrentScene()->Child(2);
    // Puts the button's centre at pixel 960 - 816 = 144, so that the taps at 140 and 160 fall on
    // either side of the strip's upper edge.
    button->SetLocalY(-8.5f);
    Scene::BlockBanner(Scene::SceneCamera());
    TapAt({540, 140});
    EXPECT_EQ(Heard(), "");
    TapAt({540, 160});
    EXPECT_EQ(Heard(), "A:tap");

    const Ref<MessageBlock> block = Spawn("use: message_block", "ui")->Get<MessageBlock>();
    block->Show(Scene::SceneCamera());
    Settle();
    // At 96 pixels a unit the view of 1080 by 1920 is 11.25 by 20.
    EXPECT_EQ(Vec2(Scene::GetRenderBound(block->plane).size), Vec2(11.25f, 20));
    block->Hide();
    Settle();
    EXPECT_FALSE(block->object->ActiveSelf());
}

TEST(Widgets, AreFoundByTheirHandlersName) {
    ExpectError("widgets/Badge");
    EXPECT_FALSE(Widget::Create<BadgeHandler>());
    ProvideTemplate("widgets/Badge", "{position: [3, 3], BadgeHandler: {}}");
    // The name BadgeHandler leads to widgets/Badge, and the position in the template gives way to
    // the origin.
    EXPECT_EQ(Widget::Create<BadgeHandler>()->object->Position(), kZero);
}

} // namespace
} // namespace dawdle
