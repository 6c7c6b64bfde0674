/*
 * Turns presses on the settings panel into changes of the fields of `EditLevelConditions`, and
 * shows those fields as text. A handler writes a field and leaves the labels alone; `OnFrame`
 * rebuilds the words from the fields, so a level loaded elsewhere shows up by the same path. Enum
 * values serve as indices into the name tables, which ties the order of each table to its enum.
 * `BrushSwatch` stands apart and keeps a still bubble as the picture of a palette button.
 */
#include "bubble/screens/editor/edit_panel.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bubble/board/bubble_handler.h"
#include "engine/core/registry.h"

namespace dawdle {
namespace {

constexpr const char* kColourLetters[] = {"R", "G", "B", "Y", "P", "O"};
constexpr const char* kClearNames[] = {"All burst", "Collect ducks", "Spinner"};
constexpr const char* kShapeNames[] = {"Custom", "Hexagon", "Triangle",      "Star",
                                       "Circle", "Diamond", "Parallelogram", "Rectangle"};
// The order is that of the key list in `OnGetRandomGeneratorLevel`, which the same enum indexes;
// the two lists have to change together.
constexpr const char* kPackageNames[] = {"all",      "hexa",     "quad",     "tri",      "ver",    "hexa_quad",
                                         "hexa_tri", "hexa_ver", "quad_tri", "quad_ver", "tri_ver"};

std::string Letters(const std::vector<BubbleColor>& colours) {
    std::string letters;
    for (const BubbleColor colour : colours) letters += kColourLetters[static_cast<int>(colour)];
    return letters.empty() ? "-" : letters;
}

// Called for each label in every frame, so it sets the text only when the words differ. A label
// that is not set is skipped.
void Show(const Ref<Text>& label, const std::string& words) {
    if (label && label->text != words) label->SetText(words);
}

} // namespace

void EditPanel::OnCreate() {
    if (!conditions) conditions = object->Get<EditLevelConditions>();
}

void EditPanel::Step(int& value, int by, int least) {
    // The floor applies after the step: 1 stepped by -1 with a least of 1 stays 1. There is no
    // upper limit.
    value = std::max(least, value + by);
}

void EditPanel::StepStar(std::size_t entry, int by) {
    auto& stars = conditions->starCount;
    // A short list grows with zeros up to the entry: [300] stepped at entry 2 by 500 becomes [300,
    // 0, 500].
    if (stars.size() <= entry) stars.resize(entry + 1, 0);
    stars[entry] = std::max(0, stars[entry] + by);
}

void EditPanel::NextClearType() {
    conditions->clearType = static_cast<EditClearType>((static_cast<int>(conditions->clearType) + 1) % 3);
    conditions->ChangeClearType();
}

void EditPanel::KeepShapeSize() {
    const int low = EditLevelConditions::GetMinShapeSize(conditions->shape);
    const int high = EditLevelConditions::GetMaxShapeSize(conditions->shape);
    // `std::clamp` needs its bounds in order, so an upper limit below the lower one is raised to
    // it.
    conditions->shapeSize = std::clamp(conditions->shapeSize, low, std::max(low, high));
}

void EditPanel::NextShape() {
    const int count = static_cast<int>(BOARD_SHAPE::MAX_COUNT);
    // Wraps from the last shape to the first. The size is then clamped again, because the limits
    // depend on the shape.
    conditions->shape = static_cast<BOARD_SHAPE>((static_cast<int>(conditions->shape) + 1) % count);
    KeepShapeSize();
}

void EditPanel::SizeDown() {
    --conditions->shapeSize;
    KeepShapeSize();
}

void EditPanel::SizeUp() {
    ++conditions->shapeSize;
    KeepShapeSize();
}

void EditPanel::ToggleSpinner() {
    conditions->isSpinner = !conditions->isSpinner;
    conditions->SetSpinner(conditions->isSpinner);
}

void EditPanel::NextPackage() {
    const int count = static_cast<int>(std::size(kPackageNames));
    conditions->selectGeneratorPackageName =
        static_cast<GENERATOR_PACKAGE_NAME>((static_cast<int>(conditions->selectGeneratorPackageName) + 1) % count);
}

void EditPanel::ToggleColour(int colour) {
    auto& colours = conditions->color;
    const auto wanted = static_cast<BubbleColor>(colour);
    // Removing keeps the order of the rest and adding goes to the end, so red, green, blue with
    // green pressed twice becomes red, blue, green.
    if (const auto at = std::ranges::find(colours, wanted); at != colours.end()) {
        colours.erase(at);
    } else {
        colours.push_back(wanted);
    }
}

void EditPanel::AddStartColour() {
    auto& start = conditions->fixedBubble;
    const auto& colours = conditions->color;
    if (colours.empty()) return;
    // The press that finds six entries empties the list and still adds one, so it leaves a list of
    // one colour.
    if (start.size() >= 6) start.clear();
    // With red, green, blue in play, a list ending in green gets blue and one ending in blue gets
    // red. A last colour no longer in play also leads back to the first.
    const auto last = start.empty() ? colours.end() : std::ranges::find(colours, start.back());
    start.push_back(last == colours.end() || last + 1 == colours.end() ? colours.front() : *(last + 1));
}

// Keeps its bubble across enabling only while that bubble is active and still a child of this
// object; otherwise it takes another one from `BubbleHandler`.
void BrushSwatch::OnEnable() {
    // The play scene hands back every pooled bubble when a play-test starts, these among them.
    if (shown && shown->object->ActiveSelf() && shown->object->Parent() == object) return;
    shown = BubbleHandler::Take(object, {.x = 0, .y = 0, .c = c, .t = static_cast<BubbleType>(t)});
    if (!shown) return;
    shown->object->SetLocalPosition({0, 0, -0.2f});
    shown->object->SetLocalScale(Vec3(0.78f));
    // A button, not a cell of the board: it shows the kind it gives and leaves the screen at rest.
    shown->HoldStill();
}

void EditPanel::OnFrame() {
    const auto& c = *conditions;
    Show(levelLabel, fmt::format("Level {}", c.levelNumber));
    Show(otherLabel, fmt::format("Other {}", otherLevel));
    Show(movesLabel, fmt::format("Moves {}", c.move));
    Show(starsLabel, fmt::format("Stars {}", fmt::join(c.starCount, " / ")));
    Show(clearLabel, c.clearType == EditClearType::CollectRubberDuck
                         ? fmt::format("Collect {} ducks", c.rubberDuckCount)
                         : kClearNames[static_cast<int>(c.clearType)]);
    // A custom board has no size to show, as `OnMakeBoard` builds nothing for it.
    Show(shapeLabel, c.shape == BOARD_SHAPE::CUSTOM
                         ? "Custom"
                         : fmt::format("{} {}", kShapeNames[static_cast<int>(c.shape)], c.shapeSize));
    Show(spinnerLabel, c.isSpinner ? "Spinner on" : "Spinner off");
    Show(packageLabel, fmt::format("From {}", kPackageNames[static_cast<int>(c.selectGeneratorPackageName)]));
    Show(coloursLabel, "Colours " + Letters(c.color));
    Show(startLabel, "First " + Letters(c.fixedBubble));
}

REGISTER_COMPONENT(EditPanel, conditions, levelLabel, otherLabel, movesLabel, starsLabel, clearLabel, shapeLabel,
                   spinnerLabel, packageLabel, coloursLabel, startLabel, otherLevel, LevelDown, LevelUp, OtherDown,
                   OtherUp, MovesDown, MovesUp, Star2Down, Star2Up, Star3Down, Star3Up, DucksDown, DucksUp,
                   NextClearType, NextShape, SizeDown, SizeUp, ToggleSpinner, NextPackage, Load, Swap, CopyFromOther,
                   ToggleRed, ToggleGreen, ToggleBlue, ToggleYellow, TogglePurple, ToggleOrange, ClearStartColours,
                   AddStartColour);
REGISTER_COMPONENT(BrushSwatch, c, t);

} // namespace dawdle
