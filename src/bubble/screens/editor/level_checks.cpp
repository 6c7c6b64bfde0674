/*
 * Checks a level against its own settings and maintains the star scores of the data set "A".
 * IsValidLevel walks the bubbles once to gather the colours in use and the number of ducks, then
 * compares both with the level's settings and reports through the alert it is given. The star
 * tools run apart from that: SetScore turns a fixed table into pairs of scores, and Score writes
 * those pairs into the level files through EditorFiles.
 */
#include "bubble/screens/editor/level_checks.h"

#include <algorithm>

#include <fmt/format.h>

#include "bubble/data/bubble_score.h"
#include "bubble/screens/editor/editor_files.h"
#include "engine/core/log.h"
#include "platform/runtime/platform.h"

namespace dawdle::LevelChecks {
namespace {

constexpr const char* kColourNames[] = {"Red", "Green", "Blue", "Yellow", "Purple", "Orange"};

std::string ColourName(int colour) {
    return colour >= 0 && colour < 6 ? kColourNames[colour] : std::to_string(colour);
}

// Three-star scores by level: entry n - 1 belongs to level n, so level 1 has 9600. SetScore counts
// on 210 entries, which the assertion below enforces.
constexpr int kThreeStars[] = {
    9600,  12500, 11700, 12300, 9000,  10300, 12600, 12800, 16700, 7300,  12900, 11100, 13000, 11300, 15700,
    15400, 9800,  12000, 17300, 7200,  13800, 12200, 19400, 10100, 16100, 12900, 16800, 14900, 12800, 7100,
    10200, 11900, 18300, 10800, 9800,  25000, 14100, 19000, 14100, 7200,  19300, 9300,  15900, 11800, 14300,
    10000, 26100, 10700, 15600, 6900,  15900, 13100, 11600, 17400, 13200, 11900, 13700, 12000, 10800, 4500,
    15200, 13500, 11800, 17700, 18700, 13300, 23600, 15800, 23000, 5700,  22000, 26200, 30500, 19600, 13600,
    29500, 9700,  16000, 28600, 6000,  14900, 21800, 16500, 20900, 9700,  11700, 18100, 18700, 26300, 5500,
    17100, 23100, 13100, 18500, 22600, 32100, 24800, 21200, 23500, 8400,  16300, 15400, 26200, 19600, 27000,
    20900, 28700, 18400, 31300, 7700,  28800, 22100, 21000, 16900, 21200, 13700, 18900, 15400, 19600, 9400,
    20100, 27200, 10000, 30700, 20100, 21000, 21300, 27300, 20100, 6900,  19600, 19400, 9900,  23300, 19800,
    30200, 26400, 18600, 24500, 9900,  7500,  23000, 15200, 25300, 29200, 31800, 25300, 18300, 20400, 6900,
    20000, 30700, 22300, 14100, 32200, 23900, 27600, 25600, 25000, 6200,  40400, 47300, 27400, 30700, 23200,
    29500, 26500, 30300, 27100, 6300,  24700, 20200, 29300, 23800, 26000, 19200, 23300, 23200, 22200, 8000,
    11700, 17000, 22500, 23900, 20500, 24400, 38100, 29400, 19500, 10400, 12000, 18400, 26900, 20800, 26000,
    29200, 12400, 25700, 26400, 6000,  15600, 24000, 20600, 12600, 38000, 31700, 25300, 24500, 32300, 6400};
static_assert(std::size(kThreeStars) == 210);

} // namespace

void SystemAlert(const std::string& title, const std::string& message) {
    Quillora::Platform::SystemAlert(title, message, "확인", "", {});
}

int GetStar1Score(const Data::Level& level) {
    int score = 0;
    // The type alone decides the points; colour plays no part, and a level without bubbles scores
    // 0.
    for (const auto& bubble : level.bubbles) score += BubbleScore::matchScore(bubble.t);
    return score;
}

bool IsValidLevel(const Data::Level& level, EditClearType clearType, const Alert& alert) {
    std::vector<int> census;
    int ducks = 0;
    const auto see = [&](int colour) {
        if (std::ranges::find(census, colour) == census.end()) census.push_back(colour);
    };
    for (const auto& bubble : level.bubbles) {
        // Tested first, so that a normal bubble with 99 is not divided down to colour 9 below.
        if (bubble.c == 99) {
            // A random colour is no colour of the board.
        } else if (bubble.t == BubbleType::Normal) {
            // Above 9 the value is divided by ten: 34 counts as colour 3, just like a plain 3.
            see(bubble.c > 9 ? bubble.c / 10 : bubble.c);
        } else if (bubble.t == BubbleType::RubberDuck || bubble.t == BubbleType::GhostEnable ||
                   bubble.t == BubbleType::GhostDisable) {
            see(bubble.c);
        }
        // Stands outside the chain above, so a duck with colour 99 still counts as a duck.
        if (bubble.t == BubbleType::RubberDuck) ++ducks;
    }
    const std::vector<int>& setting = level.boardCondition.color;
    bool valid = true;
    if (level.bubbles.empty()) {
        alert("보드", "보드에 버블이 존재하지 않음.");
        valid = false;
    }
    for (auto at = setting.begin(); at != setting.end(); ++at) {
        // Searches the entries before `at` for an equal one: in {1, 2, 1} the third finds the
        // first. The break keeps this to one alert.
        if (std::find(setting.begin(), at, *at) != at) {
            alert("컬러 중복", "설정에 컬러값 중복.");
            valid = false;
            break;
        }
    }
    // The census holds no repeats, so when it outgrows the setting, the loop below also names at
    // least one colour that is not set.
    if (census.size() > setting.size()) {
        alert("색상지정오류",
              fmt::format("보드에 컬러종류가 {}개 존재하고, 설정에는 {}개로 되어있다.", census.size(), setting.size()));
        valid = false;
    }
    for (const int colour : census) {
        if (std::ranges::find(setting, colour) != setting.end()) continue;
        alert("존재하지 않음", fmt::format("보드에 {} 컬러가 존재.", ColourName(colour)));
        valid = false;
    }
    // A spinner level must hold no ducks, whatever clearType says. From here on, a matching duck
    // count returns `valid` and not true, so that problems found earlier still fail the level.
    if (level.isSpinner) {
        if (ducks == 0) return valid;
        alert("Spinner", fmt::format("{}개의 러버덕이 존재한다.", ducks));
        return false;
    }
    if (clearType == EditClearType::CollectRubberDuck) {
        if (level.rubberDuckCount == ducks) return valid;
        alert("Collect Rubber Duck", fmt::format("보드에는 {}개의 러버덕이 있지만, 클리어조건에는 {}개로 되어있다.",
                                                 ducks, level.rubberDuckCount));
        return false;
    }
    if (ducks == 0) return valid;
    alert("All Burst", fmt::format("{}개의 러버덕이 존재한다.", ducks));
    return false;
}

std::string StarCheck(const Data::Package& package) {
    std::string list;
    int position = 0;
    for (const auto& level : package.levels) {
        // Counted before the null test, so a null entry keeps its place: in {level, null, level}
        // the last is position 3.
        ++position;
        if (!level) continue;
        const auto& stars = level->boardCondition.starScore;
        const bool low = std::ranges::any_of(stars, [](int score) { return score < 1; });
        if (low || stars.size() != 3) list += fmt::format("{}, ", position);
    }
    Log::Info("NotValid Level : {}", list);
    return list;
}

std::map<int, std::vector<int>> SetScore() {
    std::map<int, std::vector<int>> table;
    for (int n = 1; n <= 210; ++n) {
        // Level 2 has 12500: half is 6250, plus 50 is 6300, which gives 6300. Level 1 has 9600:
        // 4800 plus 50 is 4850, cut down to 4800.
        const int three = kThreeStars[n - 1];
        // Half, to the nearest hundred, halves up.
        const int two = (three / 2 + 50) / 100 * 100;
        table[n] = {two, three};
    }
    return table;
}

void Score() {
    // The map runs from level 1 upward, so when a file is missing, those before it have already
    // been rewritten. Running it again on them sets the same scores.
    for (const auto& [n, pair] : SetScore()) {
        const std::string path = EditorFiles::LevelFile("A", n);
        auto level = EditorFiles::ReadLevel(path);
        if (!level) {
            Log::Error("{} does not exist", path);
            return;
        }
        auto& stars = level->boardCondition.starScore;
        // Makes indexes 0 to 2 exist; added entries are 0, and a longer list keeps its tail.
        stars.resize(std::max<std::size_t>(stars.size(), 3));
        stars[1] = pair[0];
        stars[2] = pair[1];
        Log::Info("{} star2 : {} star3 : {}", n, stars[1], stars[2]);
        // The first score has to stay below the second. For level 1, with 4800 as the second, a
        // first score of 5000 becomes 3800. The lowest table entry, 4500, gives 2300 and then
        // 1300, still above 0.
        if (stars[0] >= stars[1]) {
            Log::Error("{} 레벨 starScore1이 starScore2보다 크거나 같습니다.", n);
            stars[0] = stars[1] - 1000;
        }
        EditorFiles::WriteLevel(path, *level);
        Log::Info("write : {}", path);
    }
}

} // namespace dawdle::LevelChecks
