/*
 * Moves levels between three places: the files of the current data set, the record in `level`, and
 * the board and panel where the designer edits. Loading runs from `LoadFile` through `level` to
 * `LoadLevel`; saving gathers the board and the panel in `GetLevel` and writes the record out in
 * `Save`. Commands that change files end in `Reload`, so that the screen shows what the files
 * hold. Inserting and deleting depend on files numbered from 1 without gaps, which `GetLastNumber`
 * checks first. File names count levels from 1, while the `num` inside a record counts from 0.
 */
#include "bubble/screens/editor/edit_scene.h"

#include <charconv>

#include <fmt/format.h>

#include "bubble/data/data_container.h"
#include "bubble/data/level_json.h"
#include "bubble/screens/data_set_loader.h"
#include "bubble/screens/editor/batch_tools.h"
#include "bubble/screens/editor/editor_files.h"
#include "bubble/screens/editor/level_checks.h"
#include "bubble/screens/editor/pattern_generator.h"
#include "bubble/screens/screen_params.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/device/settings.h"
#include "platform/runtime/platform.h"
#include "shell/game_manager.h"
#include "ui/scene/scene.h"

namespace dawdle {
namespace {

// Records hold colours as plain integers and the panel holds them as enum values. This and
// `AsColours` cast between the two without changing a number or the order.
std::vector<int> AsInts(const std::vector<BubbleColor>& colours) {
    std::vector<int> ints;
    for (const BubbleColor colour : colours) ints.push_back(static_cast<int>(colour));
    return ints;
}

std::vector<BubbleColor> AsColours(const std::vector<int>& ints) {
    std::vector<BubbleColor> colours;
    for (const int value : ints) colours.push_back(static_cast<BubbleColor>(value));
    return colours;
}

void Alert(const std::string& title, const std::string& message) {
    LevelChecks::SystemAlert(title, message);
}

} // namespace

std::string EditSceneHandler::LevelFolder() const {
    return EditorFiles::LevelFolder(Root::GetPostfix());
}

// The postfix is read at each call, so after a change of data set the same level number leads to a
// file of the new set.
std::string EditSceneHandler::LevelPath(int levelNumber) const {
    return EditorFiles::LevelFile(Root::GetPostfix(), levelNumber);
}

void EditSceneHandler::OnCreate() {
    if (!conditions) conditions = object->Get<EditLevelConditions>();
    if (!editCtrl) editCtrl = object->Get<EditCtrl>();
}

// Subscribes under `this` as the key by which `OnLeaveScene` unsubscribes. The first load is a
// direct call with the number the panel already holds, and it comes after the board's `Init`.
void EditSceneHandler::OnEnterScene(const std::any&) {
    conditions->OnLevelLoad.Subscribe(this, [this](int number) { OnLevelLoad(number); });
    conditions->OnDeleteLevel.Subscribe(this, [this] { OnDeleteLevel(); });
    conditions->OnChangeLevel.Subscribe(this, [this](int a, int b) { OnChangeLevel(a, b); });
    conditions->OnNew.Subscribe(this, [this] { OnNew(); });
    conditions->OnAdd.Subscribe(this, [this] { OnAdd(); });
    conditions->OnSaveLevel.Subscribe(this, [this] { OnSaveLevel(); });
    conditions->OnCopyLevel.Subscribe(this, [this](int to, int from) { OnCopyLevel(to, from); });
    conditions->OnStarCheck.Subscribe(this, [this] { OnClickStarCheck(); });
    conditions->OnSetSpinner.Subscribe(this, [this](bool on) { OnSetSpinner(on); });
    conditions->OnMakeBoard.Subscribe(this, [this] { OnMakeBoard(); });
    conditions->OnMakeLevelInfo.Subscribe(this, [this] { OnMakeLevelInfo(); });
    conditions->OnGenerator.Subscribe(this, [this] { OnGenerator(); });
    conditions->OnRandomGenerator.Subscribe(this, [this] { OnRandomGenerator(); });
    conditions->OnGetRandomGeneratorLevel.Subscribe(this, [this] { OnGetRandomGeneratorLevel(); });
    editCtrl->Init();
    OnLevelLoad(conditions->levelNumber);
    if (dataSet) dataSet->SetText("DataSet : " + Root::GetPostfix());
    if (btn && cam) btn->SetLocalPosition(cam->Aspect() >= 0.6f ? Vec3(-0.7f, 0, 0) : Vec3(1.1f, 0, 0));
    // "MASTER" stands first because `OnClickDataSet` falls back to entry 0 when the current set is
    // not in the list. Assigning the list afresh keeps a second visit from doubling the names.
    dataSetNames = {"MASTER"};
    for (const auto name : DataSetLoader::dataSetNames) dataSetNames.emplace_back(name);
    ShowBrush();
}

void EditSceneHandler::OnLeaveScene() {
    // Has to name every event subscribed in `OnEnterScene`. The subscribed lambdas hold `this`,
    // and one left behind would still be called after the scene is left.
    for (EventBase* event : std::initializer_list<EventBase*>{
             &conditions->OnLevelLoad, &conditions->OnDeleteLevel, &conditions->OnChangeLevel, &conditions->OnNew,
             &conditions->OnAdd, &conditions->OnSaveLevel, &conditions->OnCopyLevel, &conditions->OnStarCheck,
             &conditions->OnSetSpinner, &conditions->OnMakeBoard, &conditions->OnMakeLevelInfo,
             &conditions->OnGenerator, &conditions->OnRandomGenerator, &conditions->OnGetRandomGeneratorLevel}) {
        event->Unsubscribe(Lifetime(this));
    }
    editCtrl->Delete();
}

void EditSceneHandler::OnEscape() {
    // Leaving waits for the answer: the scene changes inside the callback, and only on yes.
    Quillora::Platform::SystemAlert("경고", "정말로 나가겠습니까?", "네", "아니요", [](bool yes) {
        if (!yes) return;
        Scene::ChangeTo("LevelScene");
        MyGameManager::ShowDorIriZiduMainUIAd_NotContaionFirstIntersititial();
    });
}

void EditSceneHandler::Init() {
    editCtrl->Init();
    conditions->Init();
}

// Reads the number the panel holds at this moment, so a caller that changes the level number has
// to do so before calling. When the read throws, `level` still has its earlier record and
// `LoadLevel` shows that one.
void EditSceneHandler::Reload() {
    LoadFile(conditions->levelNumber);
    LoadLevel();
}

void EditSceneHandler::OnLevelLoad(int) {
    Reload();
}

void EditSceneHandler::OnNew() {
    if (conditions->levelNumber <= 0) return;
    Init();
    // `Init` has emptied the board and reset the panel, so the record that `Save` gathers is a
    // blank level. After a refused save no new file exists, and nothing is reloaded.
    if (Save("new")) Reload();
}

void EditSceneHandler::OnAdd() {
    if (conditions->levelNumber <= 0) return;
    Init();
    if (Save("add")) Reload();
}

void EditSceneHandler::OnSaveLevel() {
    // A refused save must not reload: the file's older contents would replace the board the
    // designer is still working on.
    if (conditions->levelNumber > 0 && Save("update")) Reload();
}

void EditSceneHandler::OnDeleteLevel() {
    // The level number stays, so deleting level 3 of 5 shows the former level 4, which has moved
    // down to 3.
    DeleteLevel();
    Reload();
}

void EditSceneHandler::OnChangeLevel(int levelNumber1, int levelNumber2) {
    ChangeLevel(levelNumber1, levelNumber2);
    Reload();
}

void EditSceneHandler::OnCopyLevel(int toLevel, int fromLevel) {
    if (toLevel <= 0 || fromLevel <= 0) return;
    CopyLevel(toLevel, fromLevel);
    Reload();
}

void EditSceneHandler::OnSetSpinner(bool isSpinner) {
    editCtrl->SetSpinnerBoard(isSpinner);
}

void EditSceneHandler::OnMakeBoard() {
    const int size = conditions->shapeSize;
    // The shape is chosen before anything is cleared. A custom shape returns from the switch with
    // the designer's own board untouched.
    void (EditCtrl::*make)(int) = nullptr;
    switch (conditions->shape) {
        case BOARD_SHAPE::HEXAGON:
            make = &EditCtrl::MakeHexagon;
            break;
        case BOARD_SHAPE::TRIANGLE:
            make = &EditCtrl::MakeTriangle;
            break;
        case BOARD_SHAPE::STAR:
            make = &EditCtrl::MakeStar;
            break;
        case BOARD_SHAPE::CIRCLE:
            make = &EditCtrl::MakeCircle;
            break;
        case BOARD_SHAPE::DIAMOND:
            make = &EditCtrl::MakeDiamond;
            break;
        case BOARD_SHAPE::PARALLELOGRAM:
            make = &EditCtrl::MakeParallelogram;
            break;
        case BOARD_SHAPE::RECTANGLE:
            make = &EditCtrl::MakeRectangle;
            break;
        default:
            return;
    }
    // Empties the board first, so that the shape does not mix with bubbles painted earlier.
    editCtrl->Init();
    (editCtrl.get()->*make)(size);
}

void EditSceneHandler::LoadFile(int levelNumber) {
    // Level number 0 reads no file and leaves `level` as it was.
    if (conditions->levelNumber == 0) return;
    try {
        level = EditorFiles::ReadLevel(LevelPath(levelNumber));
    } catch (const std::exception& failure) {
        // The board and the panel keep what they show.
        Log::Error("{} is no level: {}", LevelPath(levelNumber), failure.what());
    }
}

// The common last step for records from a file, from the pattern generator and from the generated
// packages. Each source fills `level` first; without a record nothing on the screen changes.
void EditSceneHandler::LoadLevel() {
    if (!level) return;
    // `LevelLoad` puts the records over whatever is there, so cells of the previous level would
    // remain without this.
    editCtrl->Init();
    editCtrl->LevelLoad(*level);
    conditions->isSpinner = level->isSpinner;
    conditions->move = level->boardCondition.moveCount;
    conditions->color = AsColours(level->boardCondition.color);
    // The clear type is not stored in the record but derived from it. The spinner comes first: a
    // record with the spinner on and 4 ducks loads as Spinner with 0 ducks.
    if (level->isSpinner) {
        conditions->clearType = EditClearType::Spinner;
        conditions->rubberDuckCount = 0;
    } else if (level->rubberDuckCount > 0) {
        conditions->clearType = EditClearType::CollectRubberDuck;
        conditions->rubberDuckCount = level->rubberDuckCount;
    } else {
        conditions->clearType = EditClearType::AllBurst;
        conditions->rubberDuckCount = 0;
    }
    conditions->fixedBubble = AsColours(level->boardCondition.startColor);
    conditions->starCount = level->boardCondition.starScore;
    // The board's `Init` above has reset the brush, so its picture is brought up to date.
    ShowBrush();
}

// Leaves `num` unset, because only `Save` knows which number the record will get.
Data::Level EditSceneHandler::GetLevel() const {
    Data::Level made;
    made.isSpinner = conditions->isSpinner;
    made.boardCondition.moveCount = conditions->move;
    made.boardCondition.color = AsInts(conditions->color);
    // The count is written only for the duck clear type, since `LoadLevel` reads any count above 0
    // as that type. A leftover count of 7 under All burst would otherwise come back as Collect
    // ducks.
    made.rubberDuckCount = conditions->clearType == EditClearType::CollectRubberDuck ? conditions->rubberDuckCount : 0;
    made.boardCondition.startColor = AsInts(conditions->fixedBubble);
    made.boardCondition.starScore = conditions->starCount;
    made.bubbles = editCtrl->GetBubbles();
    made.covers = editCtrl->GetCovers();
    made.creators = editCtrl->GetCreators();
    return made;
}

// Compares the count of .txt files with the highest number among them. Files 1, 2 and 4 give a
// count of 3 against a last of 4, so the result is -1. An empty folder gives 0 for both, and the
// first new level becomes 1.
int EditSceneHandler::GetLastNumber() {
    const std::string folder = LevelFolder();
    int files = 0, last = 0;
    for (const auto& name : EditorFiles::List(folder)) {
        if (!name.ends_with(".txt")) continue;
        // Counted before the name is parsed, so a .txt file whose name is not a number also upsets
        // the comparison: 1, 2 and one such file make 3 against 2.
        ++files;
        const std::string_view digits(name.data(), name.size() - 4);
        int number = 0;
        const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The whole name has to be digits. `from_chars` would read 12 out of "12a" without a
        // fault, but stops before the end of the name.
        if (fault == std::errc() && end == digits.data() + digits.size()) last = std::max(last, number);
    }
    if (files == last) return last;
    Alert("error", "경로 (" + folder + ")에 파일 개수와 마지막 레벨이 일치하지 않습니다.");
    return -1;
}

// "new" appends after the last level, "add" makes room at the current number, and any other type
// overwrites the current level after the checks. False means that no record was written, and
// callers then keep the screen as it is.
bool EditSceneHandler::Save(const std::string& type) {
    Data::Level record = GetLevel();
    if (type == "new") {
        const int last = GetLastNumber();
        if (last < 0) return false;
        // Moves the panel to the new level as well, since the path and `num` below are taken from
        // it. With 12 levels the new one is 13.
        conditions->levelNumber = last + 1;
    } else if (type == "add") {
        const int last = GetLastNumber();
        if (last < 0) return false;
        // Copies from the top down, so that no file is overwritten before it has been moved.
        // Adding at 3 with 5 levels copies 5 to 6, 4 to 5 and 3 to 4; the blank record then takes
        // 3.
        for (int i = last + 1; i >= conditions->levelNumber + 1; --i) EditorFiles::Copy(LevelPath(i - 1), LevelPath(i));
    } else {
        // The first star's score is computed from the level, replacing whatever the panel held.
        // `starScore` was copied from the panel's `starCount`, so when one has a first entry the
        // other has it too.
        if (!record.boardCondition.starScore.empty()) {
            record.boardCondition.starScore[0] = LevelChecks::GetStar1Score(record);
            // The panel shows the new score too.
            conditions->starCount[0] = record.boardCondition.starScore[0];
        }
        // Checked before the write, so a refused level leaves its file unchanged. The blank levels
        // of "new" and "add" do not pass through this check.
        if (!LevelChecks::IsValidLevel(record, conditions->clearType)) return false;
    }
    // The record counts from 0: level 1 is stored with `num` 0.
    record.num = conditions->levelNumber - 1;
    EditorFiles::WriteLevel(LevelPath(conditions->levelNumber), record);
    return true;
}

void EditSceneHandler::DeleteLevel() {
    const int last = GetLastNumber();
    if (last < 0) return;
    const int current = conditions->levelNumber;
    if (current < 1 || current > last) return;
    // Copies from the bottom up, the reverse of the insertion in `Save`. Deleting 3 of 5 copies 4
    // to 3 and 5 to 4, and the spare file 5 is then removed. When the current level is the last,
    // the loop does not run and only the removal is left.
    for (int i = current; i <= last - 1; ++i) EditorFiles::Copy(LevelPath(i + 1), LevelPath(i));
    EditorFiles::Remove(LevelPath(last));
}

void EditSceneHandler::MissingFile(int levelNumber) {
    Alert("error", LevelPath(levelNumber) + " 파일이 존재하지 않습니다.");
}

void EditSceneHandler::ChangeLevel(int levelNumber1, int levelNumber2) {
    if (levelNumber1 <= 0 || levelNumber2 <= 0) return;
    if (!EditorFiles::Exists(LevelPath(levelNumber1))) return MissingFile(levelNumber1);
    if (!EditorFiles::Exists(LevelPath(levelNumber2))) return MissingFile(levelNumber2);
    // Both records are read before either is written. The first write replaces the file of
    // `second`, which by then is in memory, and a read that throws leaves both files as they were.
    try {
        auto first = *EditorFiles::ReadLevel(LevelPath(levelNumber1));
        auto second = *EditorFiles::ReadLevel(LevelPath(levelNumber2));
        // Each record takes the number of the file it moves to: swapping 2 and 5 gives the former
        // level 2 the `num` 4.
        first.num = levelNumber2 - 1;
        second.num = levelNumber1 - 1;
        EditorFiles::WriteLevel(LevelPath(levelNumber2), first);
        EditorFiles::WriteLevel(LevelPath(levelNumber1), second);
    } catch (const std::exception& failure) {
        Log::Error("The levels {} and {} cannot be swapped: {}", levelNumber1, levelNumber2, failure.what());
    }
}

void EditSceneHandler::CopyLevel(int toLevelNumber, int fromLevelNumber) {
    if (toLevelNumber <= 0 || fromLevelNumber <= 0) return;
    // Only the source has to exist; the target is not checked, as it is about to be written.
    if (!EditorFiles::Exists(LevelPath(fromLevelNumber))) return MissingFile(fromLevelNumber);
    try {
        auto copied = *EditorFiles::ReadLevel(LevelPath(fromLevelNumber));
        copied.num = toLevelNumber - 1;
        EditorFiles::WriteLevel(LevelPath(toLevelNumber), copied);
    } catch (const std::exception& failure) {
        Log::Error("The level {} cannot be copied: {}", fromLevelNumber, failure.what());
    }
}

// Play-tests the saved level, not the loose state of the board: a refused save stops here, and
// `Reload` reads the file back before the play scene gets it. The play scene receives its own
// copy, separate from `level`.
void EditSceneHandler::OnClickPlay() {
    if (!Save("update")) return;
    Reload();
    if (level) Root::Data()->currentLevel = std::make_shared<Data::Level>(*level);
    Scene::ChangeTo("PlayScene", PlaySceneParam{.isEdit = true, .addMoveCount = 0});
    MyGameManager::ShowDorIriZiduGameUIAd();
}

void EditSceneHandler::OnClickDataSet() {
    const std::string current = Root::GetPostfix();
    const auto at = std::ranges::find(dataSetNames, current);
    // Steps to the next name and wraps round: with three names, index 2 leads to 0.
    const std::size_t next = at == dataSetNames.end() ? 0 : (at - dataSetNames.begin() + 1) % dataSetNames.size();
    Root::SetPostfix(dataSetNames[next]);
    // The same saves open the editor on the same data set.
    Settings::SetString(DataSetLoader::DATA_SET_KEY, dataSetNames[next]);
    // The new postfix has to be set before this and before the editor's own `Reload`, which then
    // opens the same level number in the new data set.
    Root::Reload();
    if (dataSet) dataSet->SetText("DataSet : " + Root::GetPostfix());
    Reload();
    if (level) Root::Data()->currentLevel = std::make_shared<Data::Level>(*level);
}

void EditSceneHandler::OnClickStarCheck() {
    // The scene has no package of its own to check: it checks the current data set's first package.
    const auto& root = Root::Data();
    // Copies the package only while `editPackage` has no levels. The checks before the copy cover
    // a missing root, an empty package list and a null first package.
    if (editPackage.levels.empty() && root && !root->packages.empty() && root->packages.front()) {
        editPackage = *root->packages.front();
    }
    LevelChecks::StarCheck(editPackage);
}

void EditSceneHandler::OnMakeLevelInfo() {
    Quillora::Platform::SystemAlert("확인", "Build/UpdateBinary후 사용이 맞습니까?", "확인", "취소", {});
    try {
        BatchTools::MakeLevelInfo(Root::GetPostfix());
    } catch (const std::exception& failure) {
        Log::Warning("The level report stopped: {}", failure.what());
    }
}

void EditSceneHandler::OnGenerator() {
    Quillora::Platform::SystemAlert("경고", "패턴별 패키지를 다시 생성할까요?", "생성", "취소", [](bool yes) {
        if (!yes) return;
        // The try block sits inside the callback, because one around `SystemAlert` would not cover
        // an answer that comes after that call has returned.
        try {
            PatternGenerator::Generate();
        } catch (const std::exception& failure) {
            Log::Warning("The generator stopped: {}", failure.what());
        }
    });
}

// Pools the levels of all patterns and has the generator make one level from them. The result is
// only shown: the level number stays, and no file changes until the designer saves, which writes
// it to the current number.
void EditSceneHandler::OnRandomGenerator() {
    try {
        std::vector<std::shared_ptr<Data::Level>> source;
        for (const auto& name : PatternGenerator::patternNames) {
            const auto package = PatternGenerator::PatternPackage(name);
            source.insert(source.end(), package.begin(), package.end());
        }
        level = PatternGenerator::GetPatternLevel(source);
        LoadLevel();
    } catch (const std::exception& failure) {
        Log::Warning("No pattern level: {}", failure.what());
    }
}

void EditSceneHandler::OnGetRandomGeneratorLevel() {
    try {
        const auto keys = PatternGenerator::GeneratedKeys();
        // The generated packages are read on the first use and kept by key, so later presses draw
        // from memory.
        if (generatorLevel.empty()) {
            for (const auto& key : keys) {
                generatorLevel[key] = EditorFiles::ReadLevels(PatternGenerator::GeneratedFile(key));
            }
        }
        static constexpr const char* kKeys[] = {"all",      "hexa",     "quad",     "tri",      "ver",    "hexa_quad",
                                                "hexa_tri", "hexa_ver", "quad_tri", "quad_ver", "tri_ver"};
        // The enum's value is the index, so this list has to keep the order of the package names
        // on the panel's label.
        const std::string wanted = kKeys[static_cast<int>(conditions->selectGeneratorPackageName)];
        std::vector<std::shared_ptr<Data::Level>> source;
        for (const auto& key : keys) {
            // "all" takes every package; any other choice has to match the whole key, so "hexa"
            // does not bring in "hexa_quad".
            if (wanted != "all" && key != wanted) continue;
            const auto& cached = generatorLevel[key];
            source.insert(source.end(), cached.begin(), cached.end());
        }
        // The random pick below needs at least one level to choose from. The board stays as it is
        // when there is none.
        if (source.empty()) {
            Quillora::Platform::SystemAlert("Generator 레벨이 없습니다.", "Generator 버튼부터 누르세요.", "확인", "",
                                            {});
            return;
        }
        // Copies the record out of the cache, so `level` shares nothing with the cached one.
        level = *RandomItem(source);
        LoadLevel();
    } catch (const std::exception& failure) {
        Log::Warning("No generated level: {}", failure.what());
    }
}

// Without a colour the brush keeps the one it has: green followed by kind 20 gives colour 1 with
// kind 20. This is how the palette's colour and kind buttons combine.
void EditSceneHandler::Brush(std::optional<int> colour, int kind) {
    if (colour) editCtrl->currentBubble.c = *colour;
    editCtrl->currentBubble.t = static_cast<BubbleType>(kind);
    ShowBrush();
}

void EditSceneHandler::ShowBrush() {
    if (currentBubble) currentBubble->SetData(editCtrl->currentBubble, BubbleState::Stay);
}

void EditSceneHandler::OnClickRubberDuck() {
    if (conditions->clearType != EditClearType::CollectRubberDuck) {
        Quillora::Platform::SystemAlert(
            "Collect Rubber Duck", "Clear Type이 Collect Rubber Duck인 경우에만 사용할 수 있습니다.", "확인", "", {});
        return;
    }
    // Checked here because the call below sets only the kind and keeps the brush's colour. With
    // orange in the brush, the press changes nothing but shows the alert.
    if (editCtrl->currentBubble.c == 5) {
        Quillora::Platform::SystemAlert("RubberDuck Color 오류", "오렌지 칼라는 쓸 수 없습니다.", "확인", "", {});
        return;
    }
    Brush({}, 1000);
}

void EditSceneHandler::OnClickClear() {
    // Clears the board alone, unlike the handler's own `Init`, which also resets the panel. The
    // brush is reset with the board, so its picture has to be refreshed.
    editCtrl->Init();
    ShowBrush();
}

REGISTER_COMPONENT(EditSceneHandler, cam, editCtrl, conditions, currentBubble, btn, dataSet, OnClickPlay,
                   OnClickDataSet, OnClickRamdomColor, OnClickRed, OnClickGreen, OnClickBlue, OnClickYellow,
                   OnClickPurple, OnClickOrange, OnClickRandomFusion, OnClickGhostEnable, OnClickGhostDisable,
                   OnClickBomb, OnClickLightning, OnClickLego, OnClickCopy, OnClickSpike, OnClickMorph, OnClickRainbow,
                   OnClickCloud, OnClickSpikeEnable, OnClickSpikeDisable, OnClickWood1, OnClickWood2, OnClickWood3,
                   OnClickPlus, OnClickMinus, OnClickPaint, OnClickHoney, OnClickWaterBomb, OnClickWaterballoon,
                   OnClickBeachball, OnClickPinata, OnClickRope, OnClickFrogOpen, OnClickFrogClose, OnClickLeaves,
                   OnClickWing, OnClickPlusTurn, OnClickMinusTurn, OnClickBee, OnClickLadybird, OnClickRubberDuck,
                   OnClickClear, OnNew, OnAdd, OnSaveLevel, OnDeleteLevel, OnMakeBoard, OnClickStarCheck,
                   OnMakeLevelInfo, OnGenerator, OnRandomGenerator, OnGetRandomGeneratorLevel);

} // namespace dawdle
