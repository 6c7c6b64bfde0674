/*
 * Plays the launcher from the outside: games are opened from the main menu or the shelf, left,
 * restarted, won, lost and unlocked. Small components take the place of real games. One upsets
 * global state, one keeps the win and lose callbacks, and one records typed keys. Each test mounts
 * its games and sets stored values before BootBox, then taps or calls the menu and reads the
 * scene, the settings and the SDK calls.
 */
#include "engine/audio/listener.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "publisher/services.h"
#include "shell/booted_box.h"
#include "shell/game_overlay.h"
#include "shell/key_button.h"
#include "shell/toy_shelf.h"

namespace dawdle {
using namespace test;

/// Upsets in every frame whatever a game can upset.
class UnrulyGame : public Component {
public:
    void OnFrame() override {
        Physics2D::SetGravity({5, 5});
        Physics3D::SetGravity({5, 5, 5});
        Input::SetMultiTouch(false);
        Time::SetScale(0.5f);
    }
};
REGISTER_COMPONENT(UnrulyGame);

/// Keeps what the launcher hands over.
class IdleParty : public Component, public PartyGame {
public:
    // Nothing is decided here. The callbacks are kept so that a test can win or lose at the moment
    // it chooses.
    void StartParty(int given, Result onWin, Result onLose) override {
        difficulty = given;
        win = onWin;
        lose = onLose;
    }
    // Stays -1 until StartParty has run, which tells a game that was never started from one at
    // step 0.
    int difficulty = -1;
    Result win, lose;
};
REGISTER_COMPONENT(IdleParty);

/// Notes what its keys type.
class NotingCalculator : public Component, public CalculatorInput {
public:
    void InputStr(const std::string& text) override { typed += text; }
    // The mark goes into the same string as the keys, so their order shows too: 7 and then = give
    // "7!".
    void CalculatorRes() override { typed += "!"; }
    std::string typed;
};
REGISTER_COMPONENT(NotingCalculator);

namespace {

// Compares with the engine's defaults and with an object count that includes inactive objects, so
// a game that is merely hidden also counts as left behind.
void ExpectNothingLeftBehind(std::size_t objectsBefore) {
    EXPECT_EQ(Physics2D::Gravity(), Physics2D::kDefaultGravity);
    EXPECT_EQ(Physics3D::Gravity(), Physics3D::kDefaultGravity);
    EXPECT_TRUE(Input::MultiTouch());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(AllObjects(Inactive::Include).size(), objectsBefore);
}

} // namespace

TEST(Launcher, BothMenusOpenAGameAndTidyUpAfterIt) {
    ProvideGame("ab2_enterGame_qiQiao", "UnrulyGame");
    ProvideGame("enterGame_paoMo", "UnrulyGame");
    // The stray separators are deliberate. At the end of the test the list holds each game once
    // with single separators, and paoMo, stored from the start, still stands before qiQiao
    // although it was opened later.
    Settings::SetString("hasPlayerGames", "++enterGame_paoMo+");
    BootBox();
    const auto objects = AllObjects(Inactive::Include).size();

    // Two seconds of menu music are played first, so a position above 2 after the game proves that
    // the music went on and did not begin again.
    StepSeconds(2);
    TapTile("enterGame_qiQiao");
    EXPECT_FALSE(Menu().mainAudio->IsPlaying());
    EXPECT_TRUE(FindObject("/ab2_enterGame_qiQiao(Clone)"));
    EXPECT_FALSE(FindObject("MainUI") || FindObject("squicGame_gameUI"));
    EXPECT_TRUE(MyTool::isTouchGameUIBtn(FindObject("MyGameUI_Home")->Position()));
    EXPECT_FALSE(MyTool::isTouchGameUIBtn({540, 960}));
    Tap("MyGameUI_Home");
    EXPECT_GT(Menu().mainAudio->Position(), 2);
    ExpectNothingLeftBehind(objects);

    TapTile("shelfEntry");
    TapTile("enterGame_paoMo");
    EXPECT_TRUE(FindObject("/enterGame_paoMo(Clone)"));
    for (const char* button : {"Sound", "Vibrate"})
        EXPECT_TRUE(MyTool::isTouchGameUIBtn(FindObject(button)->Position()));
    Tap("MyGameUI_Home");
    // Leaving a game opened from the shelf leads back to the shelf.
    EXPECT_TRUE(FindObject("ToyShelf"));
    ExpectNothingLeftBehind(objects);
    EXPECT_EQ(Settings::GetString("hasPlayerGames"), "+enterGame_paoMo+enterGame_qiQiao");
}

TEST(Launcher, AMissingTemplateStartsNothing) {
    BootBox();
    ExpectError("no game named");
    Menu().loadAndEnterGame("ab1_enterGame_nothing");
    EXPECT_TRUE(FindObject("MainUI"));
    EXPECT_FALSE(newUI_mainUI::game || FindObject("GameUI"));
}

TEST(Launcher, AToyRestartsOnceUnderEitherMenuUnlessItIsLeft) {
    ProvideGame("ab2_enterGame_qiQiao");
    ProvideGame("enterGame_paoMo");
    BootBox();
    for (const bool shelf : {false, true}) {
        // A reference, not a copy: it follows the launcher's own handle through every restart,
        // while first, second and third below each hold on to one particular game.
        const Ref<Object>& game = shelf ? Controller::game : newUI_mainUI::game;
        const char* button = shelf ? "enterGame_paoMo" : "enterGame_qiQiao";
        if (shelf) TapTile("shelfEntry");
        TapTile(button);
        const Ref<Object> first = game;
        Controller::RestartCurGame();
        StepSeconds(2);
        // The second request comes while time is running from the first. By 4.1 seconds the first
        // game must be replaced. A restart of its own for this request would be due by 6.1, so the
        // game that still lives at 7.1 shows there was none.
        Controller::RestartCurGame();
        StepSeconds(2.1f);
        const Ref<Object> second = game;
        EXPECT_TRUE(!first && second);
        StepSeconds(3);
        EXPECT_TRUE(second);

        // Here the game is left with a restart pending. The one opened next must outlive it, so
        // leaving has to cancel the request.
        Controller::RestartCurGame();
        Tap("MyGameUI_Home");
        TapTile(button);
        const Ref<Object> third = game;
        StepSeconds(5);
        EXPECT_TRUE(third);
        Tap("MyGameUI_Home");
    }
}

TEST(Launcher, PartyGamesClimbWrapAndFail) {
    ProvideGame("squid_enterGame_kuPao", "IdleParty");
    ProvideGame("squid_enterGame_baHe", "IdleParty");
    Settings::SetInt("diff_paoKu", 4);
    Settings::SetInt("diff_baHe", 3);
    BootBox("android-home");
    const auto manager = MyGameManager::GetMyGameManager();
    const auto result = manager->SquicGame_JieSuanUI_1 = Object::Create("result")->Add<PartyResultScreen>();
    const auto revive = manager->squicGame_FuHuoUI_1 = Object::Create("revive")->Add<StaticScenery>();
    // The revive screen starts hidden, so that finding it active after the loss means the launcher
    // has shown it.
    revive->object->SetActive(false);
    // Looks the game up at each call, since every round brings a new one.
    const auto party = [] { return newUI_mainUI::game->Get<IdleParty>(); };

    TapTile("enterGame_kuPao");
    // Steps are stored from 0 and shown from 1: the stored 4 lights green marks up to 5 and only
    // target 5.
    EXPECT_TRUE(FindObject("green_5") && FindObject("target_5") && !FindObject("green_6") && !FindObject("target_4"));
    // Winning step 4 stores 5. Step 5 is the last, so winning it stores 0 again.
    for (const auto [played, next] : {std::pair{4, 5}, {5, 0}}) {
        EXPECT_EQ(party()->difficulty, played);
        party()->win(10);
        Step();
        EXPECT_FALSE(newUI_mainUI::game);
        EXPECT_EQ(LastSdkCall("eventLevel"),
                  (std::vector<std::string>{std::to_string(played + 1), "complete", "酷跑"}));
        EXPECT_EQ(Settings::GetInt("diff_paoKu"), next);
        // The result screen gets the next step counted from 1, so 6 and then 1, while the SDK
        // event above names the step just played, 5 and then 6.
        EXPECT_EQ(std::tie(result->level, result->isWin), std::tuple(next + 1, true));
        Menu().ContinueYouYuGame();
    }
    party()->lose(0);
    Step();
    // A loss in kuPao offers a revival and keeps the game alive.
    EXPECT_TRUE(revive->object->ActiveSelf() && newUI_mainUI::game);

    Menu().loadAndEnterGame("squid_enterGame_baHe");
    party()->lose(0);
    // A loss in baHe goes straight to the result. The step stays at 3, which is reported and shown
    // as 4.
    EXPECT_EQ(LastSdkCall("eventLevel"), (std::vector<std::string>{"4", "fail", "拔河"}));
    EXPECT_EQ(std::tie(result->level, result->isWin), std::tuple(4, false));
    EXPECT_EQ(Settings::GetInt("diff_baHe"), 3);
}

TEST(Launcher, APartyGameWhoseStoredStepIsOffTheLadderStartsAtTheFirst) {
    ProvideGame("squid_enterGame_baHe", "IdleParty");
    BootBox();
    // The values just outside the ladder on both sides, and the two ends of int, where adding or
    // subtracting one would overflow.
    for (const int stored : {kPartyLevels, -1, INT32_MAX, INT32_MIN}) {
        Settings::SetInt("diff_baHe", stored);
        Menu().loadAndEnterGame("squid_enterGame_baHe");
        EXPECT_EQ(newUI_mainUI::game->Get<IdleParty>()->difficulty, 0) << stored;
        const auto overlay = Menu().gameUIObj->Get<newUI_gameUI>();
        EXPECT_TRUE(overlay->squicGamePro_target->Find("target_1")->ActiveSelf()) << stored;
        EXPECT_FALSE(overlay->squicGamePro_green->Find("green_2")->ActiveSelf()) << stored;
        newUI_mainUI::game->Get<IdleParty>()->win(0);
        Step();
        // The win counts from the corrected step 0, not from the stored value, so 1 is stored each
        // time.
        EXPECT_EQ(Settings::GetInt("diff_baHe"), 1) << stored;
    }
}

TEST(Launcher, ALockedGameOpensAfterAWholeVideoAndStaysOpen) {
    ProvideGame("ab2_enterGame_qiQiao");
    std::string played;
    // None of these names is a real game. With two hundred of them stored, qiQiao, which is not in
    // the list, starts locked.
    for (int number = 0; number < 200; ++number) played += fmt::format("+game{}", number);
    Settings::SetString("hasPlayerGames", played);
    Edition::Set("publisher.config", R"({"first_show_ad_time": 999})");
    BootBox("android-overseas");
    const auto locked = [] {
        // True while either sign of the lock is left, so the later check that it is false needs
        // both to be gone.
        return FindObject("enterGame_qiQiao/lockPanel/en") || FindObject("enterGame_qiQiao/videoMark");
    };
    EXPECT_TRUE(locked());
    EXPECT_TRUE(FindObject("enterGame_qiQiao/videoMark"));

    TapTile("enterGame_qiQiao");
    EXPECT_EQ(Listener::Volume(), 0);
    // Closing the video early brings the sound back but does not open the game.
    Tap("sdkVideo/BtnClose");
    EXPECT_EQ(Listener::Volume(), 1);
    EXPECT_FALSE(newUI_mainUI::game);

    StepSeconds(3.1f);
    TapTile("enterGame_qiQiao");
    // This time the video is left to run to its end, and only then does the game open.
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(newUI_mainUI::game); }));
    EXPECT_EQ(FindObject("ToastText")->Get<Text>()->Shown(), "unlock game succeed");
    StepSeconds(3.1f);
    Tap("MyGameUI_Home");
    EXPECT_FALSE(locked());
    TapTile("enterGame_qiQiao");
    // One video was closed and one watched. The third tap opened the game without another.
    EXPECT_EQ(SdkCalls("showVideo"), 2);
    EXPECT_EQ(LastSdkCall("eventLevel"), (std::vector<std::string>{"2", "start", "七巧板"}));
    EXPECT_EQ(LastSdkCall("eventWithName").at(0), "七巧_选择卡片");
}

TEST(Launcher, WithoutAdsALockedGameShowsNoCameraAndOpensAtOnce) {
    ProvideGame("ab2_enterGame_qiQiao");
    std::string played;
    for (int number = 0; number < 200; ++number) played += fmt::format("+game{}", number);
    Settings::SetString("hasPlayerGames", played);
    BootBox();
    EXPECT_TRUE(FindObject("enterGame_qiQiao/lockPanel/en"));
    // The desktop edition shows the lock but no video mark, and a tap is enough to open the game.
    EXPECT_FALSE(FindObject("enterGame_qiQiao/videoMark"));
    TapTile("enterGame_qiQiao");
    EXPECT_TRUE(StepUntil([] { return static_cast<bool>(newUI_mainUI::game); }));
}

TEST(Launcher, CalculatorKeysTypeOnRelease) {
    ProvideGame("ab3_enterGame_jianPan", "NotingCalculator");
    BootBox();
    Menu().loadAndEnterGame("ab3_enterGame_jianPan");
    Spawn(R"(
use: ui/canvas
children:
  - name: btn_$item
    repeat: {each: [7, "="], step: [200, 0]}
    UiRect: {size: 100, touchable: true}
    IPointerButton: {btnDownObj: "@down"}
    children: [{name: down, active: false}]
)");
    Step();
    // The reference points into the running game's component and is good only while that game
    // stays open.
    const std::string& typed = newUI_mainUI::game->Get<NotingCalculator>()->typed;
    PressAt(FindObject("btn_7")->Position());
    // Pressing shows the down picture but types nothing yet. The text comes when the finger lifts.
    EXPECT_TRUE(FindObject("btn_7/down") && typed.empty());
    LiftFinger();
    Tap("btn_=");
    EXPECT_EQ(typed, "7!");
    EXPECT_FALSE(FindObject("down"));
}

} // namespace dawdle
