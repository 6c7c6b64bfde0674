/*
 * Turns the editor panel's commands into events and holds the defaults and size limits of its
 * settings. Each command passes its arguments on to one event and does no work itself, so its
 * effect depends on the handlers attached. The registration at the end lists the fields and
 * commands exposed by name.
 */
#include "bubble/screens/editor/edit_conditions.h"

#include "engine/core/registry.h"

namespace dawdle {
namespace {

// Args is deduced from both the event and the values, so the argument types must match the event's
// exactly; an int passed to an Event<bool> would not compile.
template <class... Args>
void RaiseIfHeard(const Event<Args...>& event, Args... args) {
    if (!event.Empty()) event.Raise(args...);
}

} // namespace

void EditLevelConditions::LoadLevel(int index) {
    RaiseIfHeard(OnLevelLoad, index);
}
void EditLevelConditions::ChangeLevel(int level1, int level2) {
    RaiseIfHeard(OnChangeLevel, level1, level2);
}
void EditLevelConditions::DeleteLevel() {
    RaiseIfHeard(OnDeleteLevel);
}
void EditLevelConditions::New() {
    RaiseIfHeard(OnNew);
}
void EditLevelConditions::Add() {
    RaiseIfHeard(OnAdd);
}
void EditLevelConditions::SaveLevel() {
    RaiseIfHeard(OnSaveLevel);
}
void EditLevelConditions::CopyLevel(int toLevelNumber, int fromLevelNumber) {
    RaiseIfHeard(OnCopyLevel, toLevelNumber, fromLevelNumber);
}
void EditLevelConditions::ChangeClearType() {
    RaiseIfHeard(OnChangeClearType);
}
void EditLevelConditions::StarCheck() {
    RaiseIfHeard(OnStarCheck);
}
void EditLevelConditions::MakeBoard() {
    RaiseIfHeard(OnMakeBoard);
}
void EditLevelConditions::MakeLevelInfo() {
    RaiseIfHeard(OnMakeLevelInfo);
}
void EditLevelConditions::Generator() {
    RaiseIfHeard(OnGenerator);
}
void EditLevelConditions::RandomGenerator() {
    RaiseIfHeard(OnRandomGenerator);
}
void EditLevelConditions::GetRandomGeneratorLevel() {
    RaiseIfHeard(OnGetRandomGeneratorLevel);
}
void EditLevelConditions::SetSpinner(bool on) {
    RaiseIfHeard(OnSetSpinner, on);
}

// These values repeat the member initialisers in the header, so a new panel and a reset one start
// alike as long as both places change together.
void EditLevelConditions::Init() {
    move = 40;
    color = {BubbleColor::Red, BubbleColor::Green, BubbleColor::Blue, BubbleColor::Orange};
    starCount = {0, 0, 0};
    fixedBubble.clear();
    clearType = EditClearType::AllBurst;
}

// Relies on the enum order: the shapes from HEXAGON to RECTANGLE are contiguous, with CUSTOM
// before them and MAX_COUNT after. Those two give 0.
int EditLevelConditions::GetMinShapeSize(BOARD_SHAPE shape) {
    return shape >= BOARD_SHAPE::HEXAGON && shape <= BOARD_SHAPE::RECTANGLE ? 2 : 0;
}

// Together with the minimum this allows sizes 2 to 4 or 2 to 3, depending on the shape; CUSTOM
// gives 0 for both limits.
int EditLevelConditions::GetMaxShapeSize(BOARD_SHAPE shape) {
    switch (shape) {
        case BOARD_SHAPE::HEXAGON:
        case BOARD_SHAPE::CIRCLE:
        case BOARD_SHAPE::RECTANGLE:
            return 4;
        case BOARD_SHAPE::TRIANGLE:
        case BOARD_SHAPE::STAR:
        case BOARD_SHAPE::DIAMOND:
        case BOARD_SHAPE::PARALLELOGRAM:
            return 3;
        default:
            return 0;
    }
}

REGISTER_COMPONENT(EditLevelConditions, levelNumber, move, color, starCount, fixedBubble, clearType, rubberDuckCount,
                   isSpinner, shape, shapeSize, selectGeneratorPackageName, prevLevelNumber, packageTextName, LoadLevel,
                   DeleteLevel, New, Add, SaveLevel, ChangeClearType, StarCheck, MakeBoard, MakeLevelInfo, Generator,
                   RandomGenerator, GetRandomGeneratorLevel, SetSpinner);

} // namespace dawdle
