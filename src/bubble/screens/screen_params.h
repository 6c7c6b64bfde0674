#pragma once

#include <memory>
#include <vector>

#include "bubble/board/score_info.h"
#include "bubble/data/level_data.h"
#include "engine/render/camera.h"

// What the shooter's screens and popups are opened and closed with; docs/shooter-screens.md says which takes which.
namespace dawdle {

namespace TutorialInfo {
struct Tutorial;
}

using LevelPtr = std::shared_ptr<Data::Level>;
using PackagePtr = std::shared_ptr<Data::Package>;

/// The level itself is the root's `currentLevel`.
struct PlaySceneParam {
    bool isEdit = false; ///< a play-test from the editor
    int addMoveCount = 0;
};

/// The level's goal.
struct ReadyRibbonParam {
    LevelPtr level;
    int target = 0;
};

/// The answer of the ready popup.
struct ReadyResult {
    bool isPlay = false;
};

/// A won run.
struct ClearPopupParam {
    LevelPtr level;
    ScoreInfo scoreInfo;
    bool isFirstClear = false;
    bool isEdit = false;
    int addedStarCount = 0; ///< stars beyond the level's previous best
};

/// A row of the tutorial table, and what it points at on the screen beneath.
struct TutorialParam {
    const TutorialInfo::Tutorial* tutorial = nullptr;
    Ref<Camera> sceneCamera;
    std::vector<Ref<Object>> targets;
};

/// Which buttons the daily challenge offers.
struct DailyChallengeParam {
    bool onlyClose = false;
    bool ok = false;
};

enum class ClearType { Next, Close };
enum class CONTINUEPOPUP_RESULT { ADDFIVEMOVE, ADDTHREEMOVE, STOP };
enum class OUT_RESULT { ADDFIVEMOVE, ADDTHREEMOVE, QUIT };
enum class FAILPOPUP_RESULT { ADDROCKET, RETRY, STOP };
enum class QUIT_RESULT { STAY, QUIT };
enum class PAUSE_RESULT { STAY, RETRY, QUIT };
enum class CHALLENGEPOPUP_RESULT { CLAIM, PLAY, CLOSE };

} // namespace dawdle
