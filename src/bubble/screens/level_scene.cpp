#include "bubble/screens/level_scene.h"

#include "bubble/data/data_container.h"
#include "bubble/popups/attendance.h"
#include "bubble/popups/daily_clock.h"
#include "bubble/screens/banner_anchor.h"
#include "bubble/screens/director.h"
#include "bubble/screens/level_info.h"
#include "bubble/screens/setting_overlay.h"
#include "engine/core/registry.h"
#include "engine/device/settings.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "platform/runtime/debugger.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {

constexpr int countForCycle = 18;
constexpr float padY = 20; ///< the height of a cycle
/// The picture "path" is drawn through these.
constexpr Vec2 levelPositions[countForCycle]{
    {-2.47f, 3.13f},  {0.1f, 4.36f},    {3.04f, 5.09f},  {3.64f, 7.36f},  {0.73f, 7.85f},  {-2.47f, 7.57f},
    {-3.78f, 9.52f},  {-1.19f, 10.65f}, {1.95f, 10.93f}, {3.36f, 12.65f}, {0.4f, 13.51f},  {-2.68f, 14.24f},
    {-3.88f, 16.32f}, {-0.93f, 16.67f}, {2.16f, 16},     {3.94f, 17.6f},  {1.68f, 19.15f}, {-1.37f, 20.07f},
};
constexpr float kButtonZ = -2, kLineZ = -1.8f, kLineY = 2.5f;
/// The height of the shelf of feature buttons under the top bar. The map runs on that much further above its last
/// level, so that at the end the sign above it comes out below the shelf rather than beneath it.
constexpr float kShelf = 2.7f;
/// How far the top bar and the shelf under it reach down from the top of the screen: levels show only below that.
constexpr float kHeader = 4.5f;
/// How far a level hidden under the shelf must come out from under it to show again, more than its duckling bobs,
/// so that one resting at the edge does not flicker.
constexpr float kShowAgain = 0.25f;
constexpr float kHeadroom = 9 + kShelf; ///< above the last level
constexpr float kMargins = 6;           ///< the part of the map's length that holds no levels
constexpr float kLeastScroll = 0.0001f;
constexpr int kWindow = 30;
constexpr int kAttendanceLevel = 5;

Vec3 MapPosition(int index) {
    return {levelPositions[index % countForCycle] + Vec2(0, padY * (index / countForCycle)), kButtonZ};
}

std::string_view BackdropName(int index) {
    return Director::spriteNames[index % Director::spriteNames.size()];
}

/// The last package or level of a list that is open; null when none is.
template <class T>
T LastUnlocked(const std::vector<T>& list) {
    const auto found = std::find_if(list.rbegin(), list.rend(), [](const T& each) { return !each->record().locked; });
    return found == list.rend() ? nullptr : *found;
}

/// The top of everything a level's button draws, on the world's y axis.
float TopOf(Object& button) {
    float top = button.Position().y;
    for (const Ref<Renderer>& renderer : button.GetAllInChildren<Renderer>(Inactive::Include)) {
        bool shown = renderer->Enabled();
        for (Ref<Object> part = renderer->object; shown && part.get() != &button; part = part->Parent())
            shown = part->ActiveSelf();
        if (shown) top = std::max(top, renderer->WorldBounds().Max().y);
    }
    return top;
}

} // namespace

Ref<LevelSceneHandler> LevelSceneHandler::Current() {
    const Ref<Object> scene = Scene::CurrentScene();
    return scene ? scene->Get<LevelSceneHandler>() : Ref<LevelSceneHandler>();
}

void LevelSceneHandler::OnCreate() {
    int key = 0;
    for (const Ref<Object>& button : objLevels) levelItems[--key] = button->Get<LevelHandler>();
}

void LevelSceneHandler::OnEnterScene(const std::any&) {
    Scene::ClearHistory();
    levelCurtain->SetActive(false);
    SetLevels();
    const Data::Root& root = *Root::Data();
    if (!root.currentPackage) SetCurrentPackage();
    if (!root.currentLevel) SetCurrentLevel();
    prevPackIndex = -1;
    isEnter = true;
    shelfCheckedAt.reset();
    ChangeBG(root.currentLevel->levelNumber);
    ShowLevel(root.currentLevel->levelNumber);
    if (SettingOverlayHandler::IsNewChallengeDay()) Director::SetDailyChallenge();
    OfferDailyPopups();
    Scene::ShowOverlay("SettingOverlay");
}

void LevelSceneHandler::OnLeaveScene() {
    levelCurtain->SetActive(false);
    Scene::CloseOverlay("SettingOverlay");
}

// The feature buttons stand on the shelf under the top bar, so that a level that reached up there would lie under
// them: it hides until the map brings it down below the shelf again.
void LevelSceneHandler::OnLateFrame() {
    // The buttons move only with the map, and what they show changes seldom: a map at rest looks at them a few times a
    // second, since finding the top of every part of every button is most of what its frame costs.
    constexpr int kCheckEvery = 10;
    const float at = scroll->object->Position().y;
    if (shelfCheckedAt == at && ++sinceShelfCheck < kCheckEvery) return;
    shelfCheckedAt = at;
    sinceShelfCheck = 0;
    const float edge = at + scroll->visibleLength - kHeader;
    for (const auto& [index, item] : levelItems) {
        if (index < 0) continue;
        const Ref<Object>& button = item->object;
        button->SetActive(TopOf(*button) < edge - (button->ActiveSelf() ? 0 : kShowAgain));
    }
}

void LevelSceneHandler::Refresh() {
    Director::InitLevelNumber();
    levels.clear();
    SetLevels();
    SetCurrentPackage();
    SetCurrentLevel();
    isEnter = true;
    shelfCheckedAt.reset();
    ShowLevel(Root::Data()->currentLevel->levelNumber);
}

void LevelSceneHandler::SetLevels() {
    if (!levels.empty()) return;
    bool followsCleared = false;
    for (const PackagePtr& package : Root::Data()->packages) {
        if (followsCleared) LevelInfo::UnlockPackage(*package);
        followsCleared = package->record().isClear;
        levels.insert(levels.end(), package->levels.begin(), package->levels.end());
    }
    scroll->visibleLength = TavryBannerAnchor::GetScreenSize().y;
    scroll->contentLength = MapPosition(std::ssize(levels) - 1).y + kHeadroom;
    comingsoon->SetLocalPosition({0, scroll->contentLength - 4 - kShelf, -5});
}

void LevelSceneHandler::SetCurrentPackage() {
    Data::Root& root = *Root::Data();
    root.currentPackage = LastUnlocked(root.packages);
    Debugger::Assert(root.currentPackage != nullptr, "No package is unlocked");
}

void LevelSceneHandler::SetCurrentLevel() {
    Data::Root& root = *Root::Data();
    if (!root.currentPackage) SetCurrentPackage();
    if (!root.currentPackage) return;
    const LevelPtr last = LastUnlocked(root.currentPackage->levels);
    root.currentLevel = last ? last : root.currentPackage->levels.at(0);
}

void LevelSceneHandler::ShowLevel(int index) {
    const float visible = scroll->visibleLength;
    scroll->SetValue((MapPosition(index).y - visible / 2) / (scroll->contentLength - visible));
    UpdateLevel(index, true);
}

void LevelSceneHandler::OnScroll() {
    const float value = scroll->Value();
    if (isEnter || value == prevScrollValue) return;
    if (std::abs(value - prevScrollValue) > kLeastScroll) Scene::SendMessage<SettingOverlayHandler>("HideOverlay");
    const int count = std::ssize(levels);
    const float share = (scroll->Scrolled() + scroll->visibleLength / 2) / (scroll->contentLength - kMargins);
    const int viewLevel = std::min(static_cast<int>(share * count), count);
    ChangeBG(viewLevel);
    UpdateLevel(viewLevel, false);
    prevScrollValue = value;
}

void LevelSceneHandler::UpdateLevel(int viewLevel, bool isRefresh) {
    const int count = std::ssize(levels);
    const int first = std::max(0, std::min(viewLevel - kWindow / 2, count - kWindow));
    const int end = std::min(first + kWindow, count);
    for (int index = first; index < end; ++index) {
        const bool isNew = !levelItems.contains(index);
        if (isNew) {
            auto spare = levelItems.extract(std::ranges::find_if(
                levelItems, [&](const auto& item) { return item.first < first || item.first >= end; }));
            spare.key() = index;
            spare.mapped()->object->SetLocalPosition(MapPosition(index));
            spare.mapped()->object->SetLocalScale(kOne);
            levelItems.insert(std::move(spare));
        }
        if (isNew || isRefresh) levelItems[index]->SetData(LevelInfo::PackageOf(index + 1), levels[index], count);
    }
    int cycle = first / countForCycle;
    for (const Ref<Object>& line : levelLines) line->SetLocalPosition({0, padY * cycle++ + kLineY, kLineZ});
    isEnter = false;
}

void LevelSceneHandler::ChangeBG(int viewLevel) {
    constexpr int kLevelsPerBackdrop = 40, kHeadStart = 10;
    const int index = (viewLevel + kHeadStart) / kLevelsPerBackdrop;
    if (index == prevPackIndex) return;
    const bool fades = prevPackIndex >= 0;
    Tween::KillOf(bg2);
    if (fades) bg1->SetSpriteName(BackdropName(prevPackIndex));
    bg2->SetSpriteName(BackdropName(index));
    bg1->SetAlpha(fades ? 1 : 0);
    bg2->SetAlpha(fades ? 0 : 1);
    if (fades) Tween::Fade(bg2, 1, 1);
    prevPackIndex = index;
}

void LevelSceneHandler::OnClickLevel(PackagePtr package, LevelPtr level) {
    if (std::exchange(package->record().locked, false)) package->SaveContext();
    if (std::exchange(level->record().locked, false)) level->SaveContext();
    Root::Data()->currentPackage = std::move(package);
    Root::Data()->currentLevel = level;
    ReadyPopup(level);
}

void LevelSceneHandler::ReadyPopup(LevelPtr level) {
    Scene::QueuePopup("ReadyPopup", level, [this, level](const std::any& result) {
        ShowLevel(level->levelNumber);
        const auto* answer = std::any_cast<ReadyResult>(&result);
        if (answer && answer->isPlay) Director::GoToLevel(Root::Data()->currentPackage, level);
    });
}

void LevelSceneHandler::OfferDailyPopups() {
    const bool announces = Director::IsDailyChallengeTime() && !Director::IsCountingDailyChallenge();
    const auto announce = [this, announces] {
        if (announces) ShowDailyChallengePopup();
    };
    IsDailyPopupTime() ? ShowDailyPopup(announce) : announce();
}

void LevelSceneHandler::ShowDailyPopup(std::function<void()> callback) {
    Scene::QueuePopup("DailyPopup", {}, [callback = std::move(callback)](const std::any&) {
        if (callback) callback();
    });
}

void LevelSceneHandler::ShowDailyChallengePopup() {
    Scene::QueuePopup("DailyChallengePopup", DailyChallengeParam{});
}

bool LevelSceneHandler::IsDailyPopupTime() {
    if (!LevelInfo::IsCleared(kAttendanceLevel) || std::ranges::all_of(Attendance::Load(), std::identity()))
        return false;
    const auto last = DailyClock::Stored(DailyClock::kAttendanceTimeKey);
    return !last || *last < DailyClock::StartOfToday();
}

REGISTER_COMPONENT(LevelSceneHandler, scroll, levelCurtain, comingsoon, objLevels, levelLines, bg1, bg2, OnScroll,
                   Refresh);

} // namespace dawdle
