/*
 * Follows the start of the box in its editions: language, test switches, bundles read from files
 * and bundles fetched from a server. The Start tests set switches and then boot. The WebStart
 * tests share a local HTTP server that hands out the real bundles, or altered ones when a test
 * sets the fixture's fields. Downloads there move only when AwaitDownloads is called, so a test
 * can look at the box before and after they arrive.
 */
#include <atomic>

#include "engine/audio/listener.h"
#include "engine/core/files.h"
#include "engine/net/http_server.h"
#include "publisher/services.h"
#include "shell/booted_box.h"
#include "support/log_lines.h"

namespace dawdle {
using namespace test;
namespace {

/// The web build, with its content server on the loopback interface.
class WebStart : public testing::Test {
protected:
    // The slash at the end must not make the paths start with two.
    WebStart() { Edition::Set("shell.contentServer", fmt::format("http://127.0.0.1:{}/", server.Port())); }

    static void AwaitDownloads() {
        // An answer can lead to another request, as the list of bundles does to a bundle, so
        // waiting and stepping take turns. Two frames after each wait let the box act on what
        // came.
        for (int round = 0; round < 3; ++round) {
            Http::WaitForAnswers();
            Step(2);
        }
    }

    std::atomic<bool> tampered = false;
    std::atomic<int> gameBundleAsked = 0;
    std::optional<std::string> manifest; ///< in place of the real one
    // Declared last, so the fields the handler reads exist before the server does and outlive it.
    // The constructor's body runs later still, when the port is known.
    HttpServer server{[this](const HttpServer::Request& request) {
        EXPECT_TRUE(request.path.starts_with("/test/wechat/Zemblorix/v110/")) << request.path;
        const auto name = std::filesystem::path(request.path).filename();
        if (name == "games_bundle_1") ++gameBundleAsked;
        if (manifest && name == BundleManifest::kFileName) return HttpServer::Reply{*manifest};
        Bytes file = ReadFile(Bundle::Folder() / name).value();
        // One flipped bit in the middle leaves the size as listed, so only a check of the content
        // can notice it. The list of bundles itself stays intact.
        if (tampered && name != BundleManifest::kFileName) file[file.size() / 2] ^= 1;
        return HttpServer::Reply{file};
    }};
};

} // namespace

TEST(Start, TheLanguageIsEnglishOnlyForEnglishAndUnknownDevices) {
    const std::pair<const char*, const char*> titles[] = {
        {"en_GB.UTF-8", "title_en"}, {"ja_JP", "title_MirsoVenda"}, {"C", "title_en"}, {"zh_TW", "title_MirsoVenda"}};
    for (const auto [locale, title] : titles) {
        // Set before the boot, because the title is chosen as the box starts.
        Device::SetLocale(locale);
        BootBox();
        EXPECT_TRUE(FindObject(title)) << locale;
        // The titles not chosen must be gone, not just hidden behind the right one.
        EXPECT_EQ(FindObject("titles")->GetAllInChildren<Text>().size(), 1u);
    }
}

TEST(Start, ComingBackToTheBoxStartsItAfreshWithOnePublisher) {
    ProvideTemplate("scenes/Loading", "children: [{name: Canvas}]");
    Edition::Set("isRemoveDorIriZidu", "false");
    BootBox("android-home");
    const auto publisher = NqUtils::instance;
    const auto objects = AllObjects(Inactive::Include).size();
    Tap("enterGame_dorIriZidu");
    EXPECT_TRUE(StepUntil([] { return Scenes::Current() == "Loading"; }));
    // Leaves time stopped and the sound paused, as another scene might. Coming back has to undo
    // both.
    Time::SetScale(0);
    Listener::SetPaused(true);
    Scenes::Load(MyGameManager::curMainSceneName());
    Step(4);
    EXPECT_FALSE(Listener::Paused());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(publisher && FindObject("MainUI"));
    // The same count as before the trip: neither a second publisher nor anything from the other
    // scene has stayed.
    EXPECT_EQ(AllObjects(Inactive::Include).size(), objects);

    bool rewarded = false;
    MyGameManager::ShowVideoAd(publisher, [&] { rewarded = true; }, "", "");
    // The publisher that lived through the change of scenes must still be able to play a video and
    // pay its reward.
    EXPECT_TRUE(StepUntil([&] { return rewarded; }));
}

TEST(Start, TheTestSwitchesWipeTheSavesAndGoStraightIntoAPartyGame) {
    ProvideGame("squid_enterGame_baHe");
    // A saved value that the wipe must remove: sound counts as on again afterwards.
    Settings::SetString("IsOpenSound", "off");
    for (const char* each : {"isClearGameData=true", "isTest_DirectEnterSmallGame_YouYu=true",
                             "testDirEnterYouYuGameName=6", "youYuGame_hardLevel=2", "isHideNewUI_Logo=true"}) {
        Edition::SetFromArgument(each);
    }
    BootBox();
    EXPECT_TRUE(MyGameManager::IsOpenSound());
    EXPECT_TRUE(FindObject("/squid_enterGame_baHe(Clone)") && FindObject("target_3"));
    Tap("MyGameUI_Home");
    // The direct entry happens once. Leaving the game leads to the menu and does not start it
    // again.
    EXPECT_TRUE(FindObject("enterGame_baHe") && !FindObject("title_en") && !newUI_mainUI::game);
}

TEST(Start, OnlyTheDevelopmentEditionHasTheTestKeys) {
    const std::pair<const char*, bool> editions[] = {
        {"desktop", false}, {"android-home", false}, {"android-overseas", false}, {"wechat", false}, {"editor", true}};
    for (const auto& [edition, testKeys] : editions) {
        // Both are switched on before each round, so a false afterwards can only come from
        // ApplyEdition and not from the edition before.
        MyGameManager::OpenQuickClearance_youYuGame = MyGameManager::openKeyBoardPauseGame = true; // as built
        ASSERT_TRUE(Edition::Select(edition));
        MyGameManager::ApplyEdition();
        EXPECT_EQ(MyGameManager::OpenQuickClearance_youYuGame, testKeys) << edition;
        EXPECT_EQ(MyGameManager::openKeyBoardPauseGame, testKeys) << edition;
    }
}

TEST(Start, AnEnumeratedSwitchTakesOnlyItsValuesAndListsThem) {
    const std::pair<const char*, const char*> refused[] = {
        {"loadAssestMode", "2"}, {"loadAssestMode", "-1"},      {"curLogoName", "2"},
        {"language", "9"},       {"debugTestRunPlatform", "5"}, {"testDirEnterYouYuGameName", "7"}};
    const LogLines log;
    AllowError("cannot be");
    for (const auto& [name, text] : refused) {
        Edition::Set(name, text);
        MyGameManager::ApplyEdition();
        // A refused value does not stop the start: the switch falls back to its default.
        EXPECT_EQ(MyGameManager::loadAssestMode, LoadAssestMode::DirectByResource);
        EXPECT_EQ(MyGameManager::testDirEnterYouYuGameName, TestYouYuGame::酷跑);
        // Put back to a valid value, or the next rounds would complain about this switch again and
        // the total below would exceed six.
        Edition::Set(name, "0");
    }
    EXPECT_EQ(log.Holding("The switch loadAssestMode cannot be \"2\": it is one of 0 (DirectByResource), 1 "
                          "(LoadByAssestBundle)"),
              1);
    EXPECT_EQ(log.Holding("The switch loadAssestMode cannot be \"-1\""), 1);
    EXPECT_EQ(log.Holding("4 (Null)"), 1);
    EXPECT_EQ(log.Holding("6 (拔河)"), 1);
    EXPECT_EQ(log.Holding("cannot be"), 6);
    // Static fields outlive the test, and the zeros set in the loop may have reached them, so both
    // are set by hand.
    MyGameManager::curLogoName = LogoName::MirsoVenda;
    MyGameManager::testDirEnterYouYuGameName = TestYouYuGame::酷跑;
}

TEST(Start, APhoneOpensItsBundlesFromFiles) {
    // Mode 1 is LoadByAssestBundle, so the menu and the games now come out of bundles.
    Edition::Set("loadAssestMode", "1");
    // Leaves the squid bundle out, which is why both ways of asking for its content below must
    // report an error and return to a usable menu.
    Edition::Set("isRemoveSquidGame", "true");
    BootBox();
    EXPECT_TRUE(FindObject("/game_scene_root_par/game_scene_root/GameRoot/MyCanvas/MainUI"));
    EXPECT_TRUE(AssestBundleManager::games_bundle_3);

    ExpectError("squid_assetbundle==null");
    EXPECT_FALSE(AssestBundleManager::LoadSquicAbRes<Object>("PAA_8"));
    ExpectError("ab: squid_assetbundle == null");
    Menu().loadAndEnterGame("squid_enterGame_baHe");
    EXPECT_TRUE(FindObject("MainUI") && !FindObject("ProjectLoadingUI"));
}

TEST_F(WebStart, WaitsForBothTheBundleAndTheAd) {
    Edition::Set("shell.loadPageAdUnit", "unit");
    // Both orders are tried. With the ad first, it is closed before the downloads are awaited.
    // Otherwise the bundle is there and the loading screen must still wait for the ad.
    for (const bool adFirst : {true, false}) {
        BootBox("wechat");
        if (!adFirst) AwaitDownloads();
        EXPECT_TRUE(FindObject("ProjectLoadingUI") && !FindObject("MainUI"));
        Tap("ProjectLoadingUI/interstitial(Clone)/BtnClose");
        AwaitDownloads();
        EXPECT_TRUE(FindObject("MainUI") && !FindObject("ProjectLoadingUI"));
        // Changing from the loading screen to the menu must not leave a second manager, not even
        // an inactive one.
        EXPECT_EQ(FindComponents<MyGameManager>(Inactive::Include).size(), 1u);
    }
}

TEST_F(WebStart, ATamperedStartBundleStopsTheStart) {
    // Set before the boot, since the start bundle is fetched during it.
    tampered = true;
    ExpectError("start bundle");
    BootBox("wechat");
    AwaitDownloads();
    EXPECT_FALSE(FindObject("MainUI"));
}

TEST_F(WebStart, SaysWhenTheListOfBundlesCannotBeHad) {
    const std::pair<std::string, const char*> manifests[] = {
        {"<html>not found</html>", "cannot be read"},
        {fmt::format("{}\n{}", BundleManifest::kHeading, std::string(1 << 20, '\n')), "the answer is too long"},
    };
    for (const auto& [text, said] : manifests) {
        manifest = text;
        const LogLines log;
        ExpectError("start bundle");
        BootBox("wechat");
        AwaitDownloads();
        EXPECT_FALSE(FindObject("MainUI"));
        EXPECT_EQ(log.Holding(said), 1) << said;
    }
}

TEST_F(WebStart, ATamperedGameBundleLeavesTheMenuAndCanBeFetchedAgain) {
    BootBox("wechat");
    AwaitDownloads();
    // Only now, with the menu up, so that the start bundle arrives whole and the game's bundle is
    // the one that fails.
    tampered = true;
    ExpectError("ab: games_bundle_1 == null");
    Menu().loadAndEnterGame("ab1_enterGame_pingTu");
    EXPECT_TRUE(FindObject("ProjectLoadingUI"));
    AwaitDownloads();
    EXPECT_TRUE(FindObject("MainUI") && !FindObject("ProjectLoadingUI") && !newUI_mainUI::game);

    // The failure must not be remembered: the next tap asks for the bundle again and gets it.
    tampered = false;
    TapTile("enterGame_pingTu");
    AwaitDownloads();
    // Only the bundle that holds this game is loaded.
    EXPECT_TRUE(AssestBundleManager::games_bundle_1 && !AssestBundleManager::games_bundle_2);
    EXPECT_TRUE(FindObject("/ab1_enterGame_pingTu(Clone)") && !FindObject("ProjectLoadingUI"));
}

TEST_F(WebStart, ABundleListedPastTheBoundIsNeverAskedFor) {
    const std::string real = ReadFile(Bundle::Folder() / BundleManifest::kFileName).value();
    auto listed = BundleManifest::Parse(real).value();
    for (auto& entry : listed.entries) {
        if (entry.name == "games_bundle_1") entry.size = 1'000'000'000'000;
    }
    // The list is the real one but for a single size, so the box starts normally and only this
    // game is refused.
    manifest = listed.ToText();
    BootBox("wechat");
    AwaitDownloads();
    const LogLines log;
    ExpectError("ab: games_bundle_1 == null");
    Menu().loadAndEnterGame("ab1_enterGame_pingTu");
    AwaitDownloads();
    // The refusal rests on the listed size alone, before any request is sent.
    EXPECT_EQ(gameBundleAsked, 0);
    EXPECT_EQ(log.Holding("The bundle games_bundle_1 is refused: the list of bundles gives it 1000000000000 bytes, "
                          "more than the 268435456 that shell.maxBundleBytes allows"),
              1);
    EXPECT_TRUE(FindObject("MainUI") && !FindObject("ProjectLoadingUI"));

    // The bound is a setting; the real size passes the default.
    manifest.reset();
    Edition::Set("shell.maxBundleBytes", "1000");
    // The entry of games_bundle_2 was never altered, so what refuses it here is the bound of 1000
    // bytes.
    ExpectError("ab: games_bundle_2 == null");
    Menu().loadAndEnterGame("ab2_enterGame_geCao");
    AwaitDownloads();
    EXPECT_EQ(log.Holding("The bundle games_bundle_2 is refused"), 1);
}

} // namespace dawdle
