/*
 * Builds draft levels by stacking randomly drawn bubble patterns and saves them as packages.
 * Generate takes the pattern packages singly and in pairs, has GetPatternLevel make
 * kLevelsPerPackage levels from each list and writes them through EditorFiles. Patterns give
 * positions only: the bubbles placed have the random colour 99 and the normal type. GeneratedKeys
 * repeats the loop order of Generate, so the two must change together.
 */
#include "bubble/screens/editor/pattern_generator.h"

#include <stdexcept>

#include "bubble/data/level_json.h"
#include "bubble/screens/editor/editor_files.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace dawdle::PatternGenerator {
namespace {

Data::Bubble Random(int x, int y) {
    return {.x = x, .y = y, .c = 99, .t = BubbleType::Normal};
}

} // namespace

std::vector<std::shared_ptr<Data::Level>> PatternPackage(const std::string& name) {
    // The designers' own patterns win; the box comes with a first set of each.
    if (!EditorFiles::Exists(PatternFile(name))) {
        // With neither a file nor a shipped text, control falls to ReadLevels, which throws and
        // names the missing path.
        if (const auto shipped = Resources::Text("pattern_" + name + "_package")) {
            return LevelJson::Deserialize<std::vector<std::shared_ptr<Data::Level>>>(*shipped);
        }
    }
    return EditorFiles::ReadLevels(PatternFile(name));
}

namespace {} // namespace

std::string PatternFile(const std::string& name) {
    return std::string(EditorFiles::kText) + "pattern_" + name + "_package.txt";
}

std::string GeneratedFile(const std::string& key) {
    return std::string(EditorFiles::kText) + "generator_" + key + "_package.txt";
}

Data::Level GetPatternLevel(const std::vector<std::shared_ptr<Data::Level>>& patterns) {
    if (patterns.empty()) throw std::invalid_argument("there is no pattern to draw from");
    Data::Level level;
    // These defaults satisfy LevelChecks: three scores above 0, and one set colour, which is
    // enough because 99 is not counted as a colour.
    level.boardCondition.moveCount = 40;
    level.boardCondition.color = {0};
    level.boardCondition.starScore = {2000, 4000, 6000};
    const int blocks = RandomInt(4, 7);
    // `b` is the row reached in the level, and `c` below is the highest row seen so far in the
    // current pattern.
    int b = 0;
    for (int block = 0;;) {
        const auto& pattern = RandomItem(patterns);
        int c = 0;
        bool first = true;
        // A null pattern adds no bubbles but still uses up a block and a row.
        for (const auto& record : pattern ? pattern->bubbles : std::vector<Data::Bubble>{}) {
            if (first) {
                first = false;
                // Keeps a pattern on rows of its own parity, as even rows hold 11 bubbles and odd
                // rows 10. At b = 4 with a first y of 1, row 4 is filled and the pattern starts on
                // 5. At b = 5 with y = 0, row 5 is filled and it starts on 6. At b = 5 with y = 1,
                // b drops to 4 and the step below brings it back to 5.
                const bool even = b % 2 == 0;
                if (even && record.y == 1) {
                    for (int x = 0; x <= 10; ++x) level.bubbles.push_back(Random(x, b));
                } else if (!even && record.y == 0) {
                    for (int x = 0; x <= 9; ++x) level.bubbles.push_back(Random(x, b));
                    ++b;
                } else if (!even && record.y == 1) {
                    --b;
                }
            }
            if (record.y > c) {
                ++b;
                c = record.y;
            }
            level.bubbles.push_back(Random(record.x, b));
        }
        if (++block == blocks) break;
        ++b;
        // Tested between blocks, so the last block may run past row 40.
        if (b > 40) break;
    }
    return level;
}

void Generate() {
    for (std::size_t a = 0; a < patternNames.size(); ++a) {
        for (std::size_t b = a; b < patternNames.size(); ++b) {
            auto source = PatternPackage(patternNames[a]);
            if (b != a) {
                const auto more = PatternPackage(patternNames[b]);
                source.insert(source.end(), more.begin(), more.end());
            }
            std::vector<std::shared_ptr<Data::Level>> made;
            for (int i = 0; i < kLevelsPerPackage; ++i)
                made.push_back(std::make_shared<Data::Level>(GetPatternLevel(source)));
            const std::string key = b == a ? patternNames[a] : patternNames[a] + "_" + patternNames[b];
            EditorFiles::WriteLevels(GeneratedFile(key), made);
            Log::Info("write : {}", GeneratedFile(key));
        }
    }
}

std::vector<std::string> GeneratedKeys() {
    std::vector<std::string> keys;
    for (std::size_t a = 0; a < patternNames.size(); ++a) {
        keys.push_back(patternNames[a]);
        for (std::size_t b = a + 1; b < patternNames.size(); ++b)
            keys.push_back(patternNames[a] + "_" + patternNames[b]);
    }
    return keys;
}

} // namespace dawdle::PatternGenerator
