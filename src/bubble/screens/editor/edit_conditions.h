#pragma once

#include <string>
#include <vector>

#include "bubble/data/bubble_kinds.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace dawdle {

enum class EditClearType { AllBurst = 0, CollectRubberDuck = 1, Spinner = 2 };
enum class BOARD_SHAPE { CUSTOM, HEXAGON, TRIANGLE, STAR, CIRCLE, DIAMOND, PARALLELOGRAM, RECTANGLE, MAX_COUNT };
enum class GENERATOR_PACKAGE_NAME {
    ALL,
    HEXA,
    QUAD,
    TRI,
    VER,
    HEXA_QUAD,
    HEXA_TRI,
    HEXA_VER,
    QUAD_TRI,
    QUAD_VER,
    TRI_VER
};

/// The level editor's settings panel: the settings of the level being edited, and the designer's commands, each of
/// which raises an event that the editor scene handles.
class EditLevelConditions : public Component {
public:
    int levelNumber = 1; ///< from 1; names the level's file
    int move = 40;
    std::vector<BubbleColor> color{BubbleColor::Red, BubbleColor::Green, BubbleColor::Blue, BubbleColor::Orange};
    std::vector<int> starCount{0, 0, 0};
    std::vector<BubbleColor> fixedBubble;
    EditClearType clearType = EditClearType::AllBurst;
    // Set through the panel's own controls.
    int rubberDuckCount = 0;
    bool isSpinner = false;
    BOARD_SHAPE shape = BOARD_SHAPE::CUSTOM;
    int shapeSize = 1;
    GENERATOR_PACKAGE_NAME selectGeneratorPackageName = GENERATOR_PACKAGE_NAME::ALL;
    int prevLevelNumber = 0;
    std::string packageTextName;

    Event<int> OnLevelLoad;
    Event<> OnDeleteLevel;
    Event<int, int> OnChangeLevel;
    Event<> OnNew;
    Event<> OnAdd;
    Event<> OnSaveLevel;
    Event<int, int> OnCopyLevel;
    Event<> OnStarCheck;
    Event<> OnMakeBoard;
    Event<> OnMakeLevelInfo;
    Event<> OnGenerator;
    Event<> OnRandomGenerator;
    Event<> OnGetRandomGeneratorLevel;
    Event<bool> OnSetSpinner;
    Event<> OnChangeClearType;

    // Each raises its event, when it has a handler.
    void LoadLevel(int index);
    void ChangeLevel(int level1, int level2);
    void DeleteLevel();
    void New();
    void Add();
    void SaveLevel();
    void CopyLevel(int toLevelNumber, int fromLevelNumber);
    void ChangeClearType();
    void StarCheck();
    void MakeBoard();
    void MakeLevelInfo();
    void Generator();
    void RandomGenerator();
    void GetRandomGeneratorLevel();
    void SetSpinner(bool on);

    /// Resets the level's settings; the number, the spinner, the ducks and the shape stay.
    void Init();

    static int GetMinShapeSize(BOARD_SHAPE shape);
    static int GetMaxShapeSize(BOARD_SHAPE shape);
};

} // namespace dawdle
