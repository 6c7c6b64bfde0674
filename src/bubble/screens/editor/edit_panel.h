#pragma once

#include "bubble/board/bubble_handler.h"
#include "bubble/data/level_data.h"
#include "bubble/screens/editor/edit_conditions.h"
#include "engine/render/text.h"

namespace dawdle {

/// The controls of the editor's settings panel: steppers and switches that set the panel's fields, and labels that
/// show them. The commands themselves are the panel's own (`EditLevelConditions`).
/// A palette button's picture: a bubble of the brush it gives.
class BrushSwatch : public Component {
public:
    int c = 0;
    int t = 0;

    void OnEnable() override;

private:
    Ref<BubbleHandler> shown;
};

class EditPanel : public Component {
public:
    Ref<EditLevelConditions> conditions; ///< the one on its object when unset
    Ref<Text> levelLabel, otherLabel, movesLabel, starsLabel, clearLabel, shapeLabel, spinnerLabel, packageLabel,
        coloursLabel, startLabel;
    int otherLevel = 1; ///< the second level of a swap or a copy

    void OnCreate() override;
    void OnFrame() override;

    void LevelDown() { Step(conditions->levelNumber, -1, 1); }
    void LevelUp() { Step(conditions->levelNumber, 1, 1); }
    void OtherDown() { Step(otherLevel, -1, 1); }
    void OtherUp() { Step(otherLevel, 1, 1); }
    void MovesDown() { Step(conditions->move, -1, 1); }
    void MovesUp() { Step(conditions->move, 1, 1); }
    void Star2Down() { StepStar(1, -500); }
    void Star2Up() { StepStar(1, 500); }
    void Star3Down() { StepStar(2, -500); }
    void Star3Up() { StepStar(2, 500); }
    void DucksDown() { Step(conditions->rubberDuckCount, -1, 0); }
    void DucksUp() { Step(conditions->rubberDuckCount, 1, 0); }
    void NextClearType();
    void NextShape();
    void SizeDown();
    void SizeUp();
    void ToggleSpinner();
    void NextPackage();
    void Load() { conditions->LoadLevel(conditions->levelNumber); }
    void Swap() { conditions->ChangeLevel(conditions->levelNumber, otherLevel); }
    void CopyFromOther() { conditions->CopyLevel(conditions->levelNumber, otherLevel); }
    /// A colour in play, or out of play; they stay in the order they were put in.
    void ToggleColour(int colour);
    void ToggleRed() { ToggleColour(0); }
    void ToggleGreen() { ToggleColour(1); }
    void ToggleBlue() { ToggleColour(2); }
    void ToggleYellow() { ToggleColour(3); }
    void TogglePurple() { ToggleColour(4); }
    void ToggleOrange() { ToggleColour(5); }
    /// The colours of the first shooters: each press adds the next colour in play; a long list starts over.
    void AddStartColour();
    void ClearStartColours() { conditions->fixedBubble.clear(); }

private:
    static void Step(int& value, int by, int least);
    void StepStar(std::size_t entry, int by);
    void KeepShapeSize();
};

} // namespace dawdle
