#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bubble/data/bubble_kinds.h"
#include "bubble/data/context_holder.h"
#include "bubble/data/level_json.h"
#include "engine/core/fields.h"

// The level tree. `FIELDS` lists what is written as JSON, in order; level_data.proto says what is shipped.
namespace dawdle::Data {

/// One cell of a level, and the data of a live bubble.
struct Bubble {
    int x = 0; ///< column
    int y = 0; ///< row, 0 at the top
    int c = 0; ///< a `ColorCode`; for wood and pinatas, the hits they survive
    BubbleType t = BubbleType::Normal;

    bool operator==(const Bubble&) const = default;
    FIELDS(x, y, c, t);
};

/// A level's rules.
struct BoardCondition {
    std::vector<int> color;      ///< the colours in play
    std::vector<int> startColor; ///< the colours of the first shooters
    std::vector<int> starScore;  ///< rising
    int moveCount = 40;

    bool operator==(const BoardCondition&) const = default;
    FIELDS(color, startColor, starScore, moveCount);
};

/// The player's progress in one level.
struct LevelRecord {
    static constexpr std::string_view kTypeName = "Data.Level.Record";

    bool locked = true;
    bool isClear = false;
    int starCount = 0;
    int bestScore = 0;
    int tryCount = 0;
    int goodTryCount = 0;       ///< failures that left under a quarter of the bubbles
    int continueClickCount = 0; ///< continues taken
    int continueImpCount = 0;   ///< continues offered
    bool isFirstAttempt = true;

    FIELDS(locked, isClear, starCount, bestScore, tryCount, goodTryCount, continueClickCount, continueImpCount,
           isFirstAttempt);
};

/// A board and its rules.
struct Level : ContextHolder<LevelRecord> {
    int num = 0; ///< its index in its package
    bool isSpinner = false;
    int rubberDuckCount = 0; ///< above 0, the goal is to free the ducks
    std::vector<Bubble> bubbles, covers, creators;
    BoardCondition boardCondition;
    int levelNumber = 0; ///< from 0 across all packages; set after loading

    FIELDS(key, num, isSpinner, rubberDuckCount, bubbles, covers, creators, boardCondition, levelNumber);
};

/// What the shooter's board and the editor hold: a level that passes them is refused where it is read from a file.
namespace LevelBounds {
inline constexpr int kColumns = 11; ///< of an even row; an odd row has one fewer
inline constexpr int kRows = 100;
inline constexpr int kMaxCode = 99; ///< of a cell's colour code or hits
inline constexpr int kMaxMoves = 9999;
inline constexpr int kMaxScore = 100'000'000;
inline constexpr std::size_t kStars = 3;
/// A full board of all three layers, indented, is a few hundred kilobytes.
inline constexpr std::size_t kFileBytes = 1 << 20;
} // namespace LevelBounds

/// The first number of `level` outside its range, as "boardCondition.color[0] is 99, not 0 to 5"; "" when every one
/// is in range.
std::string OutOfRange(const Level& level);

/// The player's progress in one package.
struct PackageRecord {
    static constexpr std::string_view kTypeName = "Data.Package.Record";

    bool isClear = false;
    bool locked = true;

    FIELDS(isClear, locked);
};

/// An episode of levels.
struct Package : ContextHolder<PackageRecord> {
    static constexpr JsonArrayKeyFieldAttribute kArrayKey{"name"};
    static constexpr JsonFileLinkAttribute kFileLink{"levels", "$name$_package"};

    std::string name;
    int levelCount = 0;
    std::vector<std::shared_ptr<Level>> levels;
    int index = 0; ///< its place among the packages; set after loading

    int StarCount() const;
    /// How many of its levels have three stars.
    int PerfectStarCount() const;

    FIELDS(key, name, levelCount, levels, index);
};

/// The player's flags and counters.
struct UserRecord {
    static constexpr std::string_view kTypeName = "Data.UserData.Record";

    bool isFirstPlay = false;   ///< the game has been started before
    bool isOpendReview = false; ///< the rating page was opened
    bool isUnlockLightningItem = false;
    bool isUnlockRainbowItem = false;
    bool isFirstBombBooster = true;
    bool isFirstRocketBooster = true;
    bool isFirstCoinPoor = true; ///< spending has not yet left fewer than 100 coins
    bool isFirstUseCoin = true;
    bool notice = true;   ///< reminders are on
    int useStarCount = 0; ///< stars already counted towards star boxes
    bool dontShowAdsFree = false;
    int showAdsFreeCount = 0;

    FIELDS(isFirstPlay, isOpendReview, isUnlockLightningItem, isUnlockRainbowItem, isFirstBombBooster,
           isFirstRocketBooster, isFirstCoinPoor, isFirstUseCoin, notice, useStarCount, dontShowAdsFree,
           showAdsFreeCount);
};

/// The holder of the player's own record.
struct UserData : ContextHolder<UserRecord> {
    FIELDS(key);
};

/// All packages of one data set.
struct Root {
    static constexpr std::string_view kTypeName = "Data.Root";
    static constexpr JsonFileLinkAttribute kFileLink{"packages", "packages"};

    UserData userdata;
    std::vector<std::shared_ptr<Package>> packages;
    std::shared_ptr<Package> currentPackage;
    std::shared_ptr<Level> currentLevel;

    /// Up to the first locked package.
    int StarCount() const;
    int PerfectStarCount() const;

    FIELDS(userdata, packages);
};

} // namespace dawdle::Data
