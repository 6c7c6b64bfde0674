#pragma once

#include <array>
#include <functional>
#include <string>

#include "bubble/play/director_state.h"
#include "bubble/popups/text_mesh_ex.h"
#include "bubble/screens/screen_params.h"
#include "platform/runtime/singleton_behaviour.h"
#include "platform/services/wallet/items.h"

namespace dawdle {

/// Boots the bubble shooter, opens its first screen and holds its game-wide state.
class Director : public SingletonBehaviour<Director>, public DirectorState {
public:
    static constexpr std::string_view kEngineScene = "Play";
    static constexpr std::string_view kChallengeDayKey = "CHALLENGE_DAY", kChallengeReachKey = "CHALLENGE_REACH_COUNT",
                                      kChallengeRewardKey = "CHALLENGE_GET_REWARD",
                                      kChallengeShownKey = "CHALLENGE_SHOW_TODAY";
    static constexpr std::array<std::string_view, 2> spriteNames{"bg_play_1", "bg_play_2"}; ///< the backdrops

    static inline Ref<TextMeshEx> textMeshEx;
    static inline int challengeTryLevel = 0; ///< levels counted into the challenge since the app started
    /// Opens the first screen of the next boot, in place of the usual one.
    static inline std::function<void()> firstRoute;

    std::string bgmName = "bg_maintheme";

    /// Starts or stops the music as the player's switch says.
    void BGMSetting() const;

    // The ways between the screens, each with the box's advert.
    static void GoToMap();
    static void GoToLevel(PackagePtr package, LevelPtr level);
    /// Leaves for the box's menu, once a popup that is closed in this frame has given its result.
    static void ReturnToBox();
    /// From that call on; nothing new should be started.
    static bool IsLeaving();

    static void InitLevelNumber();
    static void SetUnlockItem();
    /// The furthest unlocked level, counted from 1; 0 when there is none.
    static int GetLastLevelNumber();
    static int GetPackNumber(int levelCount);
    /// "2_14" for level 14.
    static std::string StageLabel(int number);
    static bool ClearLastLevel();

    /// The local date as it is stored: "2025/06/15".
    static std::string Today();
    static int LocalHour();
    /// Starts a new challenge day.
    static void SetDailyChallenge();
    static bool IsDailyChallengeTime();
    static bool IsChallengeToday();
    /// Whether today's challenge has been announced.
    static bool IsCountingDailyChallenge();
    /// Whether today's reward has been claimed.
    static bool GetDailyChallengeReward();

    static void OnMergeLevels(const Data::Root& target, Data::Root& master);
    void OnChangedItem(const Quillora::InventoryItem& item, int count);

    void Init() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    Routine CoWarmUpLevel();
    Routine CoReturnToBox();
    void OpenFirstScreen();

    bool hasLevels = false;
    bool leaving = false;
};

} // namespace dawdle
