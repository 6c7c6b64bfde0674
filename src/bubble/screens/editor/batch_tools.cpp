/*
 * Runs batch jobs over whole sets of level files and translates the codes of another level format.
 * The set-wide jobs build episode paths with the same helper, load levels through EditorFiles, and
 * write the result back as level files, packages or one CSV report. The report makes one row per
 * level from the mode and bubble-count functions, with columns whose order is fixed by two
 * constants that must agree. The code translations at the end are plain lookups that keep no state
 * and touch no files.
 */
#include "bubble/screens/editor/batch_tools.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bubble/data/level_json.h"
#include "bubble/screens/editor/editor_files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace dawdle::BatchTools {
namespace {

using enum BubbleType;

// Lookup for KindName. A kind without an entry here is still reported, but by its number.
const std::map<BubbleType, const char*> kNames{
    {Normal, "Normal"},
    {Lego, "Lego"},
    {Copy, "Copy"},
    {Spike, "Spike"},
    {Morph, "Morph"},
    {Lightning, "Lightning"},
    {Bomb, "Bomb"},
    {Rainbow, "Rainbow"},
    {Cloud, "Cloud"},
    {Wood, "Wood"},
    {Fusion, "Fusion"},
    {Rocket, "Rocket"},
    {Honey, "Honey"},
    {Beachball, "Beachball"},
    {Pinata, "Pinata"},
    {Rope, "Rope"},
    {FrogOpen, "FrogOpen"},
    {FrogClose, "FrogClose"},
    {Leaves, "Leaves"},
    {GhostEnable, "GhostEnable"},
    {GhostDisable, "GhostDisable"},
    {WaterBomb, "WaterBomb"},
    {Wing, "Wing"},
    {PlusTurn, "PlusTurn"},
    {MinusTurn, "MinusTurn"},
    {Bee, "Bee"},
    {Ladybird, "Ladybird"},
    {SpikeEnable, "SpikeEnable"},
    {SpikeDisable, "SpikeDisable"},
    {Waterballoon, "Waterballoon"},
    {Event, "Event"},
    {Plus, "Plus"},
    {Minus, "Minus"},
    {Paint, "Paint"},
    {RubberDuck, "RubberDuck"},
    {Wolf, "Wolf"},
    {WolfNeighbor, "WolfNeighbor"},
    {Carrot, "Carrot"},
    {Spinner, "Spinner"},
};

/// The report's kind columns, in order.
constexpr BubbleType kColumns[] = {Normal, RubberDuck, WaterBomb, Spinner, Copy,        Beachball, Lego,
                                   Rope,   Spike,      Fusion,    Honey,   SpikeEnable, Morph,     FrogOpen,
                                   Leaves, Wing,       PlusTurn,  Bee,     Pinata,      Ladybird};

// Seven level columns come first, then one title for each entry of kColumns in the same order, and
// a last title for kinds outside that list. Adding or moving a kind in kColumns needs the same
// change here, or the counts land under the wrong titles.
constexpr const char* kHeader =
    "Episode Num,Level Num,mode,move,color,bubble,bubble row,기본버블,러버덕,물폭탄,스피너,복제버블,비치공,레고,로프,"
    "가시버블,퓨전버블,꿀,턴가시버블,변신버블,두꺼비,나뭇잎,날개,플러스&마이너스버블,벌,피냐타,무당벌레,기타버블";

// The folder must be empty or end in a slash, since it is joined to the file name as it stands:
// "D/" and 3 give "D/Episode3_package.txt" under kText.
std::string Episode(const std::string& folder, int i) {
    return fmt::format("{}{}Episode{}_package.txt", EditorFiles::kText, folder, i);
}

} // namespace

std::string KindName(BubbleType kind) {
    const auto found = kNames.find(kind);
    return found == kNames.end() ? std::to_string(static_cast<int>(kind)) : found->second;
}

// Numbers the level files in one run across the episodes. m is the number of the current episode's
// first level, so if episode 1 holds 10 levels, episode 2 starts at 11.
void Split() {
    int m = 1;
    for (int a = 1; a <= 11; ++a) {
        const auto levels = EditorFiles::ReadLevels(Episode("D/", a));
        for (std::size_t k = 0; k < levels.size(); ++k) {
            EditorFiles::WriteLevel(fmt::format("{}D/split/{}.txt", EditorFiles::kText, m + static_cast<int>(k)),
                                    *levels[k]);
        }
        m += static_cast<int>(levels.size());
    }
}

bool IsOrangeColor(const std::vector<int>& colors) {
    return std::ranges::find(colors, 5) != colors.end();
}

// Collects the colours 0 to 4 that the level does not use, so orange never merges with a colour
// already in play. For {0, 1, 5} the answer is 2; for {0, 2, 5} it is a random one of 1, 3 and 4.
int ChangeColor(const std::vector<int>& colors) {
    std::vector<int> free;
    for (int colour = 0; colour <= 4; ++colour) {
        if (std::ranges::find(colors, colour) == colors.end()) free.push_back(colour);
    }
    if (free.empty()) throw std::runtime_error("no colour is free to stand in for orange");
    if (std::ranges::find(free, 2) != free.end()) return 2;
    return RandomItem(free);
}

// Loads the 38 episodes before writing anything, because the packages go to the same folder under
// the same file names. Writing while reading could replace an episode that has not been read yet.
void Porting() {
    std::vector<std::shared_ptr<Data::Level>> all;
    for (int i = 1; i <= 38; ++i) {
        const auto episode = EditorFiles::ReadLevels(Episode("B/", i));
        all.insert(all.end(), episode.begin(), episode.end());
    }
    std::vector<std::shared_ptr<Data::Level>> package;
    int p = 1;
    // Writes the collected package, then empties it and moves on to the next number. e is the
    // running level total when package p is full: 10, 30, 50 and so on.
    const auto close = [&] {
        const std::string path = Episode("B/", p);
        const int e = 10 + 20 * (p - 1);
        EditorFiles::WriteLevels(path, package);
        Log::Info("{} -- {} --  {} write : {}", p, e, package.size(), path);
        package.clear();
        ++p;
    };
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto& level = *all[i];
        auto& condition = level.boardCondition;
        if (IsOrangeColor(condition.color)) {
            // Picked once per level, so that the colour list, the start colours and the bubbles
            // agree even when the choice is random.
            const int replacement = ChangeColor(condition.color);
            std::ranges::replace(condition.color, 5, replacement);
            std::ranges::replace(condition.startColor, 5, replacement);
            for (auto& bubble : level.bubbles) {
                if (bubble.c == 5) bubble.c = replacement;
            }
        }
        // The position within the package, from 0, so it has to be read before the level is
        // appended.
        level.num = static_cast<int>(package.size());
        package.push_back(all[i]);
        const std::size_t size = p == 1 ? 10 : 20;
        // The second test writes out the last package even when it is not full.
        if (package.size() == size || i + 1 == all.size()) close();
    }
}

// The spinner flag wins: a level with both a spinner and ducks is reported as "spinner".
std::string GetMode(const Data::Level& level) {
    if (level.isSpinner) return "spinner";
    return level.rubberDuckCount > 0 ? "collect" : "all clear";
}

// Starts with a zero for each entry of kColumns, so those counts keep their column positions.
// Other kinds are appended as they turn up and written with their name, so two Bomb bubbles end
// the text with ",Bomb:2/".
std::string GetBubbleInfo(const Data::Level& level) {
    std::vector<std::pair<BubbleType, int>> counts;
    for (const BubbleType kind : kColumns) counts.emplace_back(kind, 0);
    const auto count = [&](BubbleType kind) {
        auto found = std::ranges::find(counts, kind, &std::pair<BubbleType, int>::first);
        if (found == counts.end()) {
            Log::Warning("추가하세요 : {}", KindName(kind));
            counts.emplace_back(kind, 0);
            // Appending may move the vector's storage, so the iterator has to be taken again.
            found = counts.end() - 1;
        }
        ++found->second;
    };
    for (const auto& bubble : level.bubbles) {
        if (bubble.t == SpikeDisable) {
            count(SpikeEnable);
        } else if (bubble.t == MinusTurn) {
            count(PlusTurn);
        } else if (bubble.t == Normal) {
            // A normal bubble with c above 9 holds two mixed colours and counts as Fusion, for
            // example 31. The value 99 is excepted and stays Normal.
            count(bubble.c != 99 && bubble.c > 9 ? Fusion : Normal);
        } else {
            count(bubble.t);
        }
    }
    for (const auto& cover : level.covers) count(cover.t == FrogClose ? FrogOpen : cover.t);
    for (const auto& creator : level.creators) count(creator.t);
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        entries.push_back(i < std::size(kColumns) ? std::to_string(counts[i].second)
                                                  : fmt::format("{}:{}/", KindName(counts[i].first), counts[i].second));
    }
    return fmt::format("{}", fmt::join(entries, ","));
}

// The package list only supplies the number of episodes; the levels come from the episode files. n
// runs on across episodes. The report is written after the last level has been read, so an
// exception on the way leaves an earlier report as it was.
std::string MakeLevelInfo(const std::string& postfix) {
    const std::string folder = postfix.empty() ? std::string() : postfix + "/";
    const auto list = EditorFiles::ReadText(std::string(EditorFiles::kText) + folder + "packages.txt");
    if (!list) throw std::runtime_error("the package list " + folder + "packages.txt does not exist");
    const auto packages = LevelJson::Deserialize<std::vector<std::shared_ptr<Data::Package>>>(*list);
    std::string text = std::string(kHeader) + "\n";
    int n = 0;
    for (int e = 1; e <= static_cast<int>(packages.size()); ++e) {
        for (const auto& level : EditorFiles::ReadLevels(Episode(folder, e))) {
            ++n;
            // The row below reads bubbles.back(), which needs at least one bubble.
            if (level->bubbles.empty()) throw std::runtime_error(fmt::format("level {} has no bubbles", n));
            // The row count comes from the last bubble, so it relies on bubbles being stored row
            // by row: a last y of 11 gives 12 rows.
            text += fmt::format("{},{},{},{},{},{},{},{}\n", e, n, GetMode(*level), level->boardCondition.moveCount,
                                level->boardCondition.color.size(), level->bubbles.size(), level->bubbles.back().y + 1,
                                GetBubbleInfo(*level));
        }
    }
    const std::string path = "LevelInfo/LevelInfo" + postfix + ".csv";
    EditorFiles::WriteText(path, text);
    Log::Info("outPath : {}", path);
    return path;
}

// The level number is used just for the log. A code without a case is logged and becomes 10, the
// same result as 21, 25 and 26, so the log is what tells them apart.
int ChangeType(int level, int t) {
    switch (t) {
        case 0:
        case 14:
            return 0;
        case 3:
            return 1;
        case 5:
            return 22;
        case 6:
            return 60;
        case 7:
            return 5;
        case 15:
            return 2;
        case 21:
        case 25:
        case 26:
            return 10;
        case 31:
            return 11;
        default:
            Log::Info("level : {} t : {}", level, t);
            return 10;
    }
}

// s matters only for code 27, which becomes 18 when s is 0 and 17 otherwise. A code without a case
// is logged and becomes 0, as 14 and 19 do silently.
int ChangeCoverType(int level, int t, int s) {
    switch (t) {
        case 4:
            return 19;
        case 8:
            return 23;
        case 14:
        case 19:
            return 0;
        case 16:
            return 16;
        case 27:
            return s == 0 ? 18 : 17;
        case 34:
            return 13;
        default:
            Log::Info("level : {} t : {}", level, t);
            return 0;
    }
}

// The codes ruled out below 32 are the ones ChangeType lists by name, apart from 0, 6 and 14.
bool HasColor(int t) {
    if (t >= 32) return false;
    return t != 3 && t != 5 && t != 7 && t != 15 && t != 21 && t != 25 && t != 26 && t != 31;
}

// Of the values ChangeType can return, 0, 11 and 60 pass, while 1, 2, 5, 10 and 22 do not.
bool IsColorType(int type) {
    for (const int kind : {0, 11, 13, 20, 21, 60, 61, 62}) {
        if (type == kind) return true;
    }
    return false;
}

} // namespace dawdle::BatchTools
