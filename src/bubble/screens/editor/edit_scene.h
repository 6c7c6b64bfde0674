#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bubble/board/bubble_handler.h"
#include "bubble/data/level_data.h"
#include "bubble/screens/editor/edit_conditions.h"
#include "bubble/screens/editor/edit_ctrl.h"
#include "engine/render/text.h"
#include "ui/scene/handlers.h"

namespace dawdle {

/// The level editor's screen "EditScene": it keeps one file per level of the current data set, turns the board and
/// the panel into a level record and back, numbers, inserts, deletes, swaps and copies the files, and play-tests the
/// level being edited. A tool of the development edition.
class EditSceneHandler : public Component, public IGameScene {
public:
    Ref<Camera> cam;
    Ref<EditCtrl> editCtrl;
    Ref<EditLevelConditions> conditions;
    Ref<BubbleHandler> currentBubble; ///< shows the brush
    Ref<Object> btn;                  ///< the button group
    Ref<Text> dataSet;
    std::optional<Data::Level> level;
    std::vector<std::string> dataSetNames;
    std::map<std::string, std::vector<std::shared_ptr<Data::Level>>> generatorLevel;
    Data::Package editPackage;

    void OnCreate() override;
    void OnEnterScene(const std::any& param) override;
    void OnLeaveScene() override;
    void DoDataExchange() override {}
    void OnEscape() override;

    // The panel's commands.
    void OnLevelLoad(int levelNumber);
    void OnNew();
    void OnAdd();
    void OnSaveLevel();
    void OnDeleteLevel();
    void OnChangeLevel(int levelNumber1, int levelNumber2);
    void OnCopyLevel(int toLevel, int fromLevel);
    void OnSetSpinner(bool isSpinner);
    void OnMakeBoard();
    void OnClickPlay();
    void OnClickDataSet();
    void OnClickStarCheck();
    void OnMakeLevelInfo();
    void OnGenerator();
    void OnRandomGenerator();
    void OnGetRandomGeneratorLevel();

    // The palette: each sets the brush and shows it.
    void OnClickRamdomColor() { Brush(99, 0); }
    void OnClickRed() { Brush(0, 0); }
    void OnClickGreen() { Brush(1, 0); }
    void OnClickBlue() { Brush(2, 0); }
    void OnClickYellow() { Brush(3, 0); }
    void OnClickPurple() { Brush(4, 0); }
    void OnClickOrange() { Brush(5, 0); }
    void OnClickRandomFusion() { Brush(99, 11); }
    void OnClickGhostEnable() { Brush({}, 20); }
    void OnClickGhostDisable() { Brush({}, 21); }
    void OnClickBomb() { Brush(0, 7); }
    void OnClickLightning() { Brush(0, 5); }
    void OnClickLego() { Brush(0, 1); }
    void OnClickCopy() { Brush(0, 2); }
    void OnClickSpike() { Brush(0, 3); }
    void OnClickMorph() { Brush(0, 4); }
    void OnClickRainbow() { Brush(0, 8); }
    void OnClickCloud() { Brush(0, 9); }
    void OnClickSpikeEnable() { Brush(0, 30); }
    void OnClickSpikeDisable() { Brush(0, 31); }
    void OnClickWood1() { Brush(0, 10); }
    void OnClickWood2() { Brush(1, 10); }
    void OnClickWood3() { Brush(2, 10); }
    void OnClickPlus() { Brush({}, 60); }
    void OnClickMinus() { Brush({}, 61); }
    void OnClickPaint() { Brush({}, 62); }
    void OnClickHoney() { Brush({}, 13); }
    void OnClickWaterBomb() { Brush({}, 22); }
    void OnClickWaterballoon() { Brush({}, 32); }
    void OnClickBeachball() { Brush(0, 14); }
    void OnClickPinata() { Brush(1, 15); }
    void OnClickRope() { Brush({}, 16); }
    void OnClickFrogOpen() { Brush(0, 17); }
    void OnClickFrogClose() { Brush(0, 18); }
    void OnClickLeaves() { Brush(0, 19); }
    void OnClickWing() { Brush({}, 23); }
    void OnClickPlusTurn() { Brush(0, 24); }
    void OnClickMinusTurn() { Brush(0, 25); }
    void OnClickBee() { Brush({}, 26); }
    void OnClickLadybird() { Brush({}, 27); }
    void OnClickRubberDuck();
    void OnClickClear();

    /// Empties the board and resets the panel.
    void Init();
    void LoadFile(int levelNumber);
    void LoadLevel();
    Data::Level GetLevel() const;
    /// The last level's number when the files are numbered 1 to N without gaps, else -1 after an alert.
    int GetLastNumber();
    bool Save(const std::string& type);
    void DeleteLevel();
    void ChangeLevel(int levelNumber1, int levelNumber2);
    void CopyLevel(int toLevelNumber, int fromLevelNumber);
    /// The folder of the current data set's level files.
    std::string LevelFolder() const;

private:
    void Brush(std::optional<int> colour, int kind);
    void ShowBrush();
    void Reload();
    std::string LevelPath(int levelNumber) const;
    void MissingFile(int levelNumber);
    std::vector<int> subscriptions;
};

} // namespace dawdle
