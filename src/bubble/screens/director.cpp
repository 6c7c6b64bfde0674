/*
 * Runs the shooter from boot to exit. Init chooses and loads the level data and sets up what
 * depends on it; OnStart then opens the first screen, or goes straight back to the box when the
 * data failed. Movement between screens goes through GoToMap, GoToLevel and ReturnToBox, and once
 * the last has been called the other two do nothing. The remaining functions answer questions
 * about progress and the daily challenge from the saved records and settings.
 */
#include "bubble/screens/director.h"

#include <fmt/ranges.h>

#include "bubble/data/data_container.h"
#include "bubble/popups/reminders.h"
#include "bubble/popups/reward_video_ad.h"
#include "bubble/screens/data_set_loader.h"
#include "bubble/screens/level_info.h"
#include "engine/audio/listener.h"
#include "engine/content/scenes.h"
#include "engine/device/edition.h"
#include "engine/device/settings.h"
#include "engine/input/input.h"
#include "platform/runtime/platform.h"
#include "platform/runtime/pool.h"
#include "platform/runtime/sound/qz_sound.h"
#include "platform/runtime/sound_helper.h"
#include "platform/runtime/toolkit/qz_tool.h"
#include "platform/services/ads/ad_manager.h"
#include "platform/services/analytics/apps_flyer.h"
#include "platform/services/analytics/telvo.h"
#include "platform/services/platform_context.h"
#include "platform/services/stored_text.h"
#include "platform/services/wallet/wallet.h"
#include "shell/game_manager.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {

const Edition::Keys kEditionKeys{"bubble.scoreboardKeySuffix", "bubble.scoreboardUrl"};

constexpr std::string_view kFirstRunKey = "first_run_time";
constexpr int kChallengeLevel = 30;
constexpr int kFewCoins = 100;
constexpr float kAdFreeSeconds = 180;
constexpr float kSceneChangeTime = 0.6f;

constexpr std::pair<std::string_view, int> kChannelCaps[]{
    {"bubble_pop1", 2},    {"bubble_pop2", 2},      {"bubble_pop3", 2},    {"bubble_pop4", 2},    {"bubble_fall1", 1},
    {"bubble_fall2", 1},   {"bubble_fall3", 1},     {"54_common fill", 3}, {"clear_bubbles1", 2}, {"clear_bubbles2", 2},
    {"clear_bubbles3", 2}, {"clear_bubbles4", 2},   {"clear_bubbles5", 2}, {"clear_bubbles6", 2}, {"common_getcoin", 5},
    {"reward_get", 1},     {"bubble_waterbomb", 8},
};

/// The scoreboard's client, which is set up and never asked anything.
struct Playtomic {
    std::string publicKey, privateKey, address;
} scoreboard;

void InitScoreboard() {
    const std::string& appID = Quillora::Context::QZPlatform->appID;
    scoreboard = {appID, appID + Edition::Setting("bubble.scoreboardKeySuffix"),
                  Edition::Setting("bubble.scoreboardUrl")};
}

// Leaves a name in the settings that DataSetLoader knows, so Load, which runs next, finds it and
// does not make a choice of its own.
void ChooseDataSet() {
    std::string name = Settings::GetString(DataSetLoader::DATA_SET_KEY);
    if (name.empty()) {
        constexpr int kShare = 33;
        // The index is cut into three shares of 33: 32 gives the first set, 33 the second and 98
        // the third. An index of 99 or more would make at() throw.
        name = DataSetLoader::dataSetNames.at(QZCommon::QZTool::GetUniqueIndex(3 * kShare) / kShare);
    } else if (name == "B") {
        name = "qotraA";
    } else if (std::ranges::count(DataSetLoader::dataSetNames, name) == 0 && name != DataSetLoader::MASTER_NAME) {
        const std::string first(DataSetLoader::dataSetNames.front());
        Log::Warning("The saved data set \"{}\" is none that the game has ({}); {} is played", name,
                     fmt::join(DataSetLoader::dataSetNames, ", "), first);
        name = first;
    }
    Settings::SetString(DataSetLoader::DATA_SET_KEY, name);
    Root::SetPostfix(name);
}

void ReportDaysSinceFirstRun() {
    // The first run just stores its time, and holds interstitials back for three minutes. Later
    // runs measure from that time.
    if (Quillora::Context::QZPlatform->isFirstRun) {
        Quillora::Context::AdManager->SkipInterstitial(kAdFreeSeconds);
        Settings::SetString(kFirstRunKey, StoredText::DateTime(Calendar::Now()));
        return Settings::Save();
    }
    const auto firstRun = StoredText::ReadDateTime(Settings::GetString(kFirstRunKey));
    if (!firstRun) return;
    // The cast drops the fraction, so 47 hours count as 1 day. Days 1 to 3 are reported, as af_d1
    // to af_d3; a clock set back gives less than 1 and reports nothing.
    const auto days = std::chrono::duration_cast<std::chrono::days>(Calendar::Now() - *firstRun).count();
    if (days < 1 || days > 3) return;
    const std::string event = fmt::format("af_d{}", days);
    AppsFlyer::trackRichEvent(event, {{event, "1"}});
}

void WelcomeNewPlayer(Data::Root& root) {
    // The exchange returns the old value, so the record is saved just when the flag was not yet
    // set.
    if (!std::exchange(root.userdata.record().isFirstPlay, true)) root.userdata.SaveContext();
    LevelInfo::UnlockPackage(*root.packages.front());
}

} // namespace

void Director::Init() {
    Input::SetMultiTouch(false);
    // Load asserts that the merge event has a subscriber, so this must come first.
    DataSetLoader::OnMergeLevels.Subscribe(this, OnMergeLevels);
    ChooseDataSet();
    hasLevels = DataSetLoader::Load();
    // Everything below may rely on level data. Without it the flag stays false, and OnStart,
    // OnPause and OnDestroy test it.
    if (!hasLevels) return;
    Quillora::Platform::Init();
    Scene::SetTransitionName("Delay");
    Scene::SetSceneChangeTime(kSceneChangeTime);
    Scene::SetEnableAndroidEscapeEvent(true);
    InitScoreboard();
    InitLevelNumber();
    RewardVideoAd::Init();
    textMeshEx = object->Get<TextMeshEx>();
    SetUnlockItem();
    isChallengeOpen = [] { return IsDailyChallengeTime() && !GetDailyChallengeReward(); };
}

void Director::OnStart() {
    if (!hasLevels) return ReturnToBox();
    QZSound::Instance().warnOnSkip = false;
    for (const auto& [clip, cap] : kChannelCaps) QZSoundHelper::SetMaxChannelForClip(clip, cap);
    TELVOLight::logEvent("LoadCompleteTime", {fmt::to_string(Time::RealNow()), "OUT"});
    Quillora::Wallet::itemChangedCallback.Subscribe(this, std::bind_front(&Director::OnChangedItem, this));
    StartRoutine(CoWarmUpLevel());
    ReportDaysSinceFirstRun();
    // The first package must be unlocked before a screen opens.
    WelcomeNewPlayer(*Root::Data());
    OpenFirstScreen();
}

void Director::OpenFirstScreen() {
    // The route is emptied before it runs, so it serves one boot and may itself set another.
    if (firstRoute) return std::exchange(firstRoute, {})();
    // Until level 1 is cleared the player goes straight into it, past the map, the menu music and
    // the interstitial.
    if (!LevelInfo::IsCleared(1)) return GoToLevel(LevelInfo::PackageOf(1), LevelInfo::ByNumber(1));
    BGMSetting();
    MyGameManager::ShowAllGameIntersititialAd();
    GoToMap();
}

Routine Director::CoWarmUpLevel() {
    constexpr int kStep = 5, kBubbles = 30;
    // Asks for 5, 10 and so on up to 30 bubbles over six frames, so the cost does not fall on a
    // single one.
    for (int count = kStep; count <= kBubbles; count += kStep) {
        QZPool::WarmUpItem("Bubble", count);
        co_await NextFrame();
    }
}

void Director::OnPause(bool paused) {
    if (paused && hasLevels) TavrixAlarm::RegisterAlarm();
}

void Director::OnQuit() {
    // Quitting counts as a pause, so the alarm is registered on this way out too.
    OnPause(true);
    SingletonBehaviour::OnQuit();
}

// The box goes on in this process, so it gets back what the boot changed.
void Director::OnDestroy() {
    // A Director that is not the current instance must not undo the settings and shared state of
    // the one that is.
    if (instance.get() != this) return;
    Input::SetMultiTouch(true);
    Scene::SetEnableAndroidEscapeEvent(false);
    isChallengeOpen = {};
    firstRoute = {};
    challengeCount = totalChallengeCount = 0;
    // When leaving, ReturnToBox has already stopped the music.
    if (hasLevels && !leaving) QZSoundHelper::StopBGM(0, false);
    QZSound::Instance().ReleaseSources();
}

void Director::BGMSetting() const {
    if (!QZSoundHelper::EnableBGM()) {
        QZSoundHelper::StopBGM();
    } else if (!leaving && !QZSoundHelper::IsPlaying(bgmName)) {
        QZSoundHelper::PlayBGM(bgmName);
    }
}

void Director::GoToMap() {
    if (IsLeaving()) return;
    Scene::ChangeTo("LevelScene");
    MyGameManager::ShowDorIriZiduMainUIAd_NotContaionFirstIntersititial();
}

void Director::GoToLevel(PackagePtr package, LevelPtr level) {
    if (IsLeaving()) return;
    // The chosen level travels in Root's data, as the scene's parameter is passed empty, so it has
    // to be set before the scene changes.
    Root::Data()->currentPackage = std::move(package);
    Root::Data()->currentLevel = std::move(level);
    Scene::ChangeTo("PlayScene", PlaySceneParam{});
    MyGameManager::ShowDorIriZiduGameUIAd();
}

void Director::ReturnToBox() {
    // A second call ends here, so the return is started once. An instance must exist.
    if (std::exchange(instance->leaving, true)) return;
    Listener::SetPaused(true);
    QZSoundHelper::StopBGM();
    instance->StartRoutine(instance->CoReturnToBox());
}

Routine Director::CoReturnToBox() {
    co_await NextFrame();
    co_await WaitUntil([] { return !Scene::IsPopupClosing(); });
    Scenes::Load(MyGameManager::curMainSceneName());
}

bool Director::IsLeaving() {
    return instance && instance->leaving;
}

void Director::OnMergeLevels(const Data::Root& target, Data::Root& master) {
    // Levels are replaced by position, as far as both lists reach. If a set has 3 levels in a
    // package where the master has 5, the first three are replaced and the last two stay the
    // master's.
    for (std::size_t i = 0; i < std::min(target.packages.size(), master.packages.size()); ++i) {
        const auto& from = target.packages[i]->levels;
        auto& to = master.packages[i]->levels;
        std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
    }
}

void Director::OnChangedItem(const Quillora::InventoryItem& item, int count) {
    // A negative count means that coins were spent; gains and other items are ignored.
    if (item.id != "coin" || count >= 0) return;
    Data::Root& root = *Root::Data();
    Data::UserRecord& user = root.userdata.record();
    const int coins = Quillora::Wallet::GetItemCount("coin");
    // The balance is tested first, so the flag is used up just when the event is sent: 90 coins
    // report it, 100 do not.
    if (coins < kFewCoins && std::exchange(user.isFirstCoinPoor, false)) {
        TELVOHelper::logEvent("FirstCoinPoor", {StageLabel(GetLastLevelNumber()), coins});
        root.userdata.SaveContext();
    }
    if (std::exchange(user.isFirstUseCoin, false)) {
        // levelNumber starts at 0 and the label at 1, hence the addition. Outside a level the
        // furthest unlocked one stands in.
        const int number = root.currentLevel ? root.currentLevel->levelNumber + 1 : GetLastLevelNumber();
        TELVOHelper::logEvent("FirstUseCoin", {StageLabel(number)});
        root.userdata.SaveContext();
    }
}

void Director::InitLevelNumber() {
    // The level number runs on through the packages: after a first package of 20 levels the second
    // starts at 20. It has to run after the merge, which puts other level objects into the lists.
    int index = 0, number = 0;
    for (const PackagePtr& package : Root::Data()->packages) {
        package->index = index++;
        for (const LevelPtr& level : package->levels) level->levelNumber = number++;
    }
}

void Director::SetUnlockItem() {
    // These are the levels whose lessons in the tutorial table introduce the same items.
    unlockBombItem = 7;
    unlockRocketItem = 11;
    unlockRainbowItem = 14;
    unlockLightningItem = 19;
}

int Director::GetLastLevelNumber() {
    // Searches from the back, first for the last unlocked package and then for the last unlocked
    // level in it. Earlier packages are not tried if that one has no unlocked level; the result is
    // then 0.
    const auto lastOpen = [](const auto& list) {
        return std::find_if(list.rbegin(), list.rend(), [](const auto& each) { return !each->record().locked; });
    };
    const auto& packages = Root::Data()->packages;
    const auto package = lastOpen(packages);
    if (package == packages.rend()) return 0;
    const auto level = lastOpen((*package)->levels);
    return level == (*package)->levels.rend() ? 0 : (*level)->levelNumber + 1;
}

int Director::GetPackNumber(int levelCount) {
    // The first pack is shorter than the rest: levels 1 to 9 give 1, 10 to 29 give 2, and 30 to 49
    // give 3.
    return (levelCount + 10) / 20 + 1;
}

std::string Director::StageLabel(int number) {
    return fmt::format("{}_{}", GetPackNumber(number), number);
}

bool Director::ClearLastLevel() {
    return LevelInfo::IsCleared(LevelInfo::Count());
}

std::string Director::Today() {
    return Split(StoredText::DateTime(Calendar::LocalNow(), '/'), ' ').front();
}

int Director::LocalHour() {
    using namespace std::chrono;
    // The time is read once, so both parts of the subtraction belong to the same moment. Taking
    // away midnight leaves the time of day, and 13:59 gives 13.
    const auto now = Calendar::LocalNow();
    return static_cast<int>(floor<hours>(now - floor<days>(now)).count());
}

void Director::SetDailyChallenge() {
    Settings::SetString(kChallengeDayKey, Today());
    // Clearing these makes the new day unannounced and its reward unclaimed.
    for (const auto key : {kChallengeReachKey, kChallengeRewardKey, kChallengeShownKey}) Settings::SetInt(key, 0);
    Settings::Save();
    totalChallengeCount = challengeCount = 0;
}

bool Director::IsDailyChallengeTime() {
    // Level 30 must be cleared, and the challenge is closed from midnight until one o'clock, local
    // time.
    return LevelInfo::IsCleared(kChallengeLevel) && LocalHour() != 0 && IsChallengeToday();
}

bool Director::IsChallengeToday() {
    // A readable date other than today's gives false, until SetDailyChallenge stores the new day.
    const std::string day = Settings::GetString(kChallengeDayKey);
    // What is no date counts as none, and none as today.
    return day == Today() || !StoredText::ReadLocalDateTime(day + " 00:00:00", '/');
}

bool Director::IsCountingDailyChallenge() {
    return Settings::GetInt(kChallengeShownKey) == 1;
}

bool Director::GetDailyChallengeReward() {
    return Settings::GetInt(kChallengeRewardKey) == 1;
}

REGISTER_COMPONENT(Director, bgmName, ReturnToBox, GetLastLevelNumber, IsDailyChallengeTime, totalChallengeCount);

} // namespace dawdle
