/*
 * Drives the level editor without its screen and checks what ends up on the board, in the level
 * files and in the alerts. Editor spawns the scene parts; a test then sets a brush, paints cells
 * through the board, and saves or loads through the panel and the scene. Level numbers in the
 * panel and in file names count from 1, while num inside a file counts from 0. The data set
 * postfix is shared state: the file tests that set it clear it again at their end.
 */
#include <algorithm>

#include "bubble/board/coordinate.h"
#include "bubble/data/data_container.h"
#include "bubble/data/level_json.h"
#include "bubble/screens/editor/batch_tools.h"
#include "bubble/screens/editor/edit_scene.h"
#include "bubble/screens/editor/editor_files.h"
#include "bubble/screens/editor/level_checks.h"
#include "bubble/screens/editor/pattern_generator.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/device/alerts.h"
#include "engine/device/data_folder.h"
#include "engine/device/settings.h"
#include "engine/input/inject.h"
#include "engine/render/display.h"
#include "support/log_lines.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

using Layer = EditCtrl::LayerKind;

Data::Bubble B(int x, int y, int c, BubbleType t = BubbleType::Normal) {
    return {.x = x, .y = y, .c = c, .t = t};
}

/// The editor's scene parts without its screen: a board, the panel and the scene's operations.
struct Editor {
    Ref<Object> root = Spawn(R"(
name: EditScene
EditSceneHandler: {}
EditLevelConditions: {}
EditCtrl: {board: "@board"}
children: [{name: board}])",
                             "bubble");
    // Members are initialised in the order they are declared, so root has to stay above the
    // references taken from it.
    Ref<EditSceneHandler> scene = root->Get<EditSceneHandler>();
    Ref<EditCtrl> board = root->Get<EditCtrl>();
    Ref<EditLevelConditions> panel = root->Get<EditLevelConditions>();

    Editor() {
        Step();
        board->Init();
    }
    // Writes straight into the board's current bubble. The board may change that bubble itself, as
    // moving rows does, so set the brush again before painting after such a step.
    void Brush(int c, BubbleType t) {
        board->currentBubble.c = c;
        board->currentBubble.t = t;
    }
    // The kind of the brush decides the layer: honey goes to the covers, a bomb to the bubbles.
    void Paint(Point cell) { board->SetBubbles(cell, EditCtrl::LayerOf(board->currentBubble.t)); }
    int Colour(Point cell) const {
        const auto* record = board->At(cell);
        // -1 stands for an empty cell, which no colour code can be mistaken for.
        return record ? record->c : -1;
    }
};

/// Every alert shown, answered at once.
std::vector<std::string> AnswerAlerts() {
    std::vector<std::string> titles;
    while (const SystemDialog* dialog = Alerts::Current()) {
        titles.push_back(dialog->title);
        // Answering removes the alert from the front; the loop relies on that to reach the next
        // one and to end. Calling this also leaves no alerts behind for a later check.
        Alerts::Answer(false);
    }
    return titles;
}

TEST(LevelEditor, PaintsTwoColoursIntoOneCellButNeverOverABubble) {
    Editor editor;
    editor.Brush(0, BubbleType::Normal);
    editor.Paint({3, 2});
    editor.Brush(2, BubbleType::Normal);
    editor.Paint({3, 2});
    // Red 0 first and blue 2 over it give 2 * 10 + 0 = 20. A third colour finds the cell full and
    // changes nothing.
    EXPECT_EQ(editor.Colour({3, 2}), 20);
    editor.Brush(1, BubbleType::Normal);
    editor.Paint({3, 2});
    EXPECT_EQ(editor.Colour({3, 2}), 20);
    editor.Brush(99, BubbleType::Normal);
    editor.Paint({4, 2});
    editor.Brush(0, BubbleType::Normal);
    editor.Paint({4, 2});
    EXPECT_EQ(editor.Colour({4, 2}), 99) << "the random brush is no colour to mix";

    editor.Brush(0, BubbleType::Bomb);
    editor.Paint({3, 2});
    // A bubble of another kind does not replace the one in the cell; it has to be deleted first.
    EXPECT_EQ(editor.board->At({3, 2})->t, BubbleType::Normal);
    editor.board->DeleteBubble({3, 2}, Layer::Bubble);
    editor.Paint({3, 2});
    EXPECT_EQ(editor.board->At({3, 2})->t, BubbleType::Bomb);

    // With W held the ring round the cell is painted, and the cell itself is not.
    Inject::KeyDown(Key::W);
    Step();
    editor.Brush(1, BubbleType::Normal);
    editor.Paint({5, 6});
    Inject::KeyUp(Key::W);
    Step();
    EXPECT_FALSE(editor.board->At({5, 6}));
    // The bomb at {3, 2} and the random bubble at {4, 2}, then the six cells round {5, 6}.
    EXPECT_EQ(editor.board->GetBubbles().size(), 2u + 6u);

    // A cover over an empty cell is shown but not kept.
    editor.Brush(0, BubbleType::Honey);
    editor.Paint({0, 0});
    editor.Paint({3, 2});
    // At shows what is on the board, while GetCovers gives what would be kept, so the two differ
    // for the honey over nothing.
    EXPECT_TRUE(editor.board->At({0, 0}, Layer::Cover));
    ASSERT_EQ(editor.board->GetCovers().size(), 1u);
    EXPECT_EQ(editor.board->GetCovers()[0].x, 3);
}

TEST(LevelEditor, InsertsAndDeletesPairsOfRows) {
    Editor editor;
    editor.Brush(1, BubbleType::Normal);
    editor.Paint({2, 97});
    editor.Brush(3, BubbleType::Bomb);
    editor.Paint({4, 10});
    ASSERT_TRUE(editor.board->At({4, 10}));
    // Rows from 97 on go down by two, so the bubble lands in 99, the last row, and row 10 above
    // stays. Moving by two keeps odd rows odd; a single step would shift each bubble by half a
    // cell against its neighbours.
    editor.board->AddTowLinesInGrid({0, 97});
    ASSERT_TRUE(editor.board->At({4, 10}));
    EXPECT_FALSE(editor.board->At({2, 97}));
    EXPECT_EQ(editor.Colour({2, 99}), 1);
    // Held on the same cell it inserts once.
    editor.board->AddTowLinesInGrid({0, 97});
    EXPECT_EQ(editor.Colour({2, 99}), 1);

    // Another cell counts as a new gesture, so this one does insert: the bomb goes from row 10 to
    // 12.
    editor.board->AddTowLinesInGrid({0, 10});
    ASSERT_TRUE(editor.board->At({4, 12}));
    EXPECT_EQ(editor.board->At({4, 12})->t, BubbleType::Bomb);
    EXPECT_FALSE(editor.board->At({4, 10}));
    EXPECT_EQ(editor.board->currentBubble.t, BubbleType::Bomb) << "the brush is the last bubble moved";

    Step(); // a frame without a held X forgets the last row gesture
    // Takes out the two rows again, so the bomb returns from 12 to 10.
    editor.board->DeleateTowLinesInGrid({0, 10});
    ASSERT_TRUE(editor.board->At({4, 10}));
    EXPECT_EQ(editor.board->At({4, 10})->t, BubbleType::Bomb);
    EXPECT_FALSE(editor.board->At({4, 12}));

    editor.board->SetSpinnerBoard(false);
    editor.Brush(2, BubbleType::Normal);
    editor.Paint(EditCtrl::kSpinnerCell);
    // The spinner is already off here, and switching it off once more must not wipe what was
    // painted into its cell.
    editor.board->SetSpinnerBoard(false);
    EXPECT_EQ(editor.Colour(EditCtrl::kSpinnerCell), 2) << "switching the spinner off leaves an ordinary bubble";
    // Switching it on does replace the blue bubble, with the kind of value 1300.
    editor.board->SetSpinnerBoard(true);
    EXPECT_EQ(static_cast<int>(editor.board->At(EditCtrl::kSpinnerCell)->t), 1300);
}

TEST(LevelEditor, ShapesStayOnTheBoard) {
    Editor editor;
    // The three makers share one signature, so pointers to members let the same checks run on
    // each.
    for (const auto make : {&EditCtrl::MakeHexagon, &EditCtrl::MakeCircle, &EditCtrl::MakeRectangle}) {
        for (int size = 2; size <= 4; ++size) {
            // Empties the board, so bubbles of the shape before do not count for this one.
            editor.board->Init();
            (editor.board.get()->*make)(size);
            const auto bubbles = editor.board->GetBubbles();
            EXPECT_FALSE(bubbles.empty());
            for (const auto& bubble : bubbles) {
                EXPECT_TRUE(EditCtrl::IsValidPoint({bubble.x, bubble.y})) << bubble.x << "," << bubble.y;
                EXPECT_LE(bubble.y, 12);
            }
        }
    }
    editor.board->Init();
    editor.board->MakeHexagon(2);
    // Size 2 means two rings round the centre: rows of 3, 4, 5, 4 and 3 make 1 + 6 + 12 = 19.
    EXPECT_EQ(editor.board->GetBubbles().size(), 3u + 4u + 5u + 4u + 3u);
}

TEST(LevelEditor, ChecksALevelBeforeItIsWritten) {
    // Takes the level by value, so a check cannot change the one the test goes on editing. Alerts
    // are gathered as "title: message" instead of being shown.
    const auto check = [](Data::Level level, EditClearType clear) {
        std::vector<std::string> alerts;
        const bool valid = LevelChecks::IsValidLevel(
            level, clear,
            [&](const std::string& title, const std::string& message) { alerts.push_back(title + ": " + message); });
        return std::pair{valid, alerts};
    };
    Data::Level level;
    level.bubbles = {B(0, 0, 0), B(1, 0, 0), B(2, 0, 0), B(3, 0, 2), B(4, 0, 2)};
    level.boardCondition.color = {0, 2};
    EXPECT_EQ(check(level, EditClearType::AllBurst), (std::pair{true, std::vector<std::string>{}}));
    level.boardCondition.color = {0};
    // One missing colour raises two alerts: the first says that the board has 2 colours and the
    // settings 1, the second names Blue as the one on the board.
    EXPECT_EQ(check(level, EditClearType::AllBurst).second,
              (std::vector<std::string>{"색상지정오류: 보드에 컬러종류가 2개 존재하고, 설정에는 1개로 되어있다.",
                                        "존재하지 않음: 보드에 Blue 컬러가 존재."}));
    // 20 counts as blue alone. The random bubble and the bomb add no colour, though the bomb's c
    // is 0, so {2} is enough.
    level.bubbles = {B(0, 0, 20), B(1, 0, 99), B(2, 0, 0, BubbleType::Bomb)};
    level.boardCondition.color = {2};
    EXPECT_TRUE(check(level, EditClearType::AllBurst).first) << "a two-colour bubble counts its upper colour";

    level.bubbles = {B(0, 0, 1, BubbleType::RubberDuck)};
    level.boardCondition.color = {1};
    level.isSpinner = true;
    // The alert says that one rubber duck exists, which a spinner level may not have.
    EXPECT_EQ(check(level, EditClearType::CollectRubberDuck).second,
              (std::vector<std::string>{"Spinner: 1개의 러버덕이 존재한다."}));
    level.isSpinner = false;
    // The count now agrees with the single duck on the board.
    level.rubberDuckCount = 1;
    EXPECT_TRUE(check(level, EditClearType::CollectRubberDuck).first);
    EXPECT_FALSE(check(level, EditClearType::Spinner).first) << "the spinner goal without a spinner is all burst";

    Data::Level empty;
    empty.boardCondition.color = {0, 0};
    // A level without bubbles whose settings list the same colour twice gives two alerts.
    EXPECT_EQ(check(empty, EditClearType::AllBurst).second.size(), 2u);

    Data::Level scored;
    // The ten bubbles share one cell: the score goes by the records and does not look at their
    // places.
    scored.bubbles.assign(10, B(0, 0, 0));
    scored.bubbles.push_back(B(5, 6, 0, static_cast<BubbleType>(1300)));
    EXPECT_EQ(LevelChecks::GetStar1Score(scored), 600);

    const auto table = LevelChecks::SetScore();
    EXPECT_EQ(table.at(1), (std::vector<int>{4800, 9600}));
    EXPECT_EQ(table.at(2), (std::vector<int>{6300, 12500}));
    EXPECT_EQ(table.at(162), (std::vector<int>{23700, 47300}));
}

TEST(LevelEditor, KeepsItsLevelFilesNumberedWithoutGaps) {
    Root::SetPostfix("qotraA");
    Editor editor;
    editor.scene->OnEnterScene({});
    const auto file = [](int n) { return EditorFiles::LevelFile("qotraA", n); };
    // Reads the number stored inside file n, which is n - 1 when the two agree.
    const auto num = [&](int n) { return EditorFiles::ReadLevel(file(n))->num; };

    // An empty folder: "new" writes level 1.
    editor.panel->New();
    EXPECT_TRUE(EditorFiles::Exists(file(1)));
    EXPECT_EQ(editor.panel->levelNumber, 1);
    editor.panel->New();
    editor.panel->New();
    ASSERT_TRUE(EditorFiles::Exists(file(3)));

    // A saved board comes back from its file; a cover over nothing is gone.
    editor.panel->levelNumber = 2;
    // The panel has to list the red that is painted below, or the checks would refuse the save.
    editor.panel->color = {BubbleColor::Red};
    editor.Brush(0, BubbleType::Normal);
    editor.Paint({1, 1});
    editor.Paint({2, 1});
    editor.Brush(0, BubbleType::Honey);
    editor.Paint({5, 5});
    editor.panel->SaveLevel();
    EXPECT_TRUE(AnswerAlerts().empty());
    const auto saved = EditorFiles::ReadLevel(file(2));
    EXPECT_EQ(saved->bubbles.size(), 2u);
    EXPECT_TRUE(saved->covers.empty());
    // Two plain bubbles make 20.
    EXPECT_EQ(saved->boardCondition.starScore[0], 20) << "the one-star score comes from the board";
    EXPECT_EQ(saved->num, 1);
    EXPECT_FALSE(editor.board->At({5, 5}, Layer::Cover)) << "the board shows the file after a save";
    const std::string text = *EditorFiles::ReadText(file(2));
    // The key is written empty: the place of a level comes from its file, not from a stored path.
    EXPECT_NE(text.find("\"key\": \"\""), std::string::npos) << text;
    EXPECT_NE(text.find("\t"), std::string::npos) << text;

    // "add" moves 3 to 4 and 2 to 3 unchanged, and writes an empty level 2.
    editor.panel->Add();
    EXPECT_EQ(EditorFiles::ReadLevel(file(3))->bubbles.size(), 2u);
    // The moved level still carries num 1, though it now lies in file 3, where 2 would fit. Adding
    // moves files as they are; the swap below is what rewrites the numbers.
    EXPECT_EQ(num(3), 1);
    EXPECT_TRUE(EditorFiles::ReadLevel(file(2))->bubbles.empty());
    EXPECT_TRUE(EditorFiles::Exists(file(4)));

    // Swapping rewrites the numbers; deleting closes the gap.
    editor.panel->ChangeLevel(1, 3);
    EXPECT_EQ(num(1), 0);
    EXPECT_EQ(num(3), 2);
    // The level with two bubbles has come from file 3 to file 1.
    EXPECT_EQ(EditorFiles::ReadLevel(file(1))->bubbles.size(), 2u);
    editor.panel->levelNumber = 2;
    editor.panel->DeleteLevel();
    // Deleting 2 moves 3 to 2 and 4 to 3, so the last file is the one that disappears.
    EXPECT_FALSE(EditorFiles::Exists(file(4)));
    EXPECT_TRUE(EditorFiles::Exists(file(3)));

    // A gap, or a stray text file, stops "new", "add" and "delete".
    EditorFiles::WriteText(EditorFiles::LevelFolder("qotraA") + "notes.txt", "x");
    editor.panel->New();
    EXPECT_EQ(AnswerAlerts(), std::vector<std::string>{"error"});
    EXPECT_FALSE(EditorFiles::Exists(file(4)));
    // Removed again, or the save below could be stopped by it and not by the empty board.
    EditorFiles::Remove(EditorFiles::LevelFolder("qotraA") + "notes.txt");

    // A level that fails its checks is not written.
    editor.panel->levelNumber = 1;
    // LoadFile reads and checks the file, and LoadLevel then puts it on the board. The board is
    // emptied afterwards, so the save has something to refuse.
    editor.scene->LoadFile(1);
    editor.scene->LoadLevel();
    editor.board->Init();
    const std::string before = *EditorFiles::ReadText(file(1));
    editor.panel->SaveLevel();
    // The title is the Korean word for board. Comparing the text below shows that the old file was
    // left alone.
    EXPECT_EQ(AnswerAlerts(), std::vector<std::string>{"보드"});
    EXPECT_EQ(*EditorFiles::ReadText(file(1)), before);
    editor.scene->OnLeaveScene();
    Root::SetPostfix("");
}

TEST(LevelEditor, RefusesALevelFileWithANumberOutOfRangeAndOpensTheOthers) {
    Root::SetPostfix("qotraA");
    Editor editor;
    editor.scene->OnEnterScene({});
    const auto file = [](int n) { return EditorFiles::LevelFile("qotraA", n); };
    Data::Level good;
    good.boardCondition.color = {0, 2};
    // Each value that a case replaces occurs once: a single c of 12, a single x of 3, a single y
    // of 1. A replacement therefore damages one place and leaves the rest valid.
    good.bubbles = {B(0, 0, 0), B(1, 0, 12), B(2, 0, ColorCode::kRandom), B(3, 1, 3, BubbleType::Wood)};
    const std::string text = LevelJson::Serialize(good);
    const auto with = [&](std::string_view from, std::string_view to) { return ReplaceAll(text, from, to); };
    // Has to match the serializer's tabs and line breaks exactly. Otherwise nothing would be
    // replaced, and the case would hold a valid level.
    const std::string colours = R"("color": [
			0,
			2
		])";
    // The fault is the part of the message to look for. The last case puts 2 << 20 = 2097152
    // blanks before a valid level, twice the limit of 1048576, so its size alone has to refuse it.
    struct Case {
        std::string text, fault;
    } cases[] = {
        {with(colours, R"("color": [99, -5, 2147483647])"), "boardCondition.color[0] is 99, not 0 to 5"},
        {with(R"("startColor": [])", R"("startColor": [77, -1])"), "boardCondition.startColor[0] is 77, not 0 to 5"},
        {with(colours, R"("color": [0, 1, 2, 3, 4, 5, 0])"), "boardCondition.color lists 7 colours"},
        {with(R"("moveCount": 40)", R"("moveCount": -3)"), "boardCondition.moveCount is -3"},
        {with(R"("moveCount": 40)", R"("moveCount": 40, "starScore": [1, 2, 3, 4])"), "lists 4 scores"},
        {with(R"("rubberDuckCount": 0)", R"("rubberDuckCount": -1)"), "rubberDuckCount is -1"},
        {with(R"("c": 12)", R"("c": 77)"), "bubbles[1].c is 77, which is no colour"},
        {with(R"("c": 12)", R"("c": 100)"), "bubbles[1].c is 100, not 0 to 99"},
        {with(R"("t": 10)", R"("t": 6)"), "bubbles[3].t is 6, which is no kind of bubble"},
        {with(R"("x": 3)", R"("x": 10)"), "bubbles[3].x is 10, not 0 to 9"},
        {with(R"("x": 3)", R"("x": -1)"), "bubbles[3].x is -1"},
        {with(R"("y": 1)", R"("y": 100)"), "bubbles[3].y is 100, not 0 to 99"},
        {"\n" + std::string(2 << 20, ' ') + text, "more than the 1048576 of any level file"},
    };
    EditorFiles::WriteText(file(1), text);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fault);
        EditorFiles::WriteText(file(2), each.text);
        // Both expectations are set before the load: one for the file's name, one for the reason.
        ExpectError(file(2) + " is refused: ");
        ExpectError(each.fault);
        editor.scene->LoadFile(2);
        // The board and the panel keep the level that opened before.
        editor.scene->LoadFile(1);
        editor.scene->LoadLevel();
        Step();
        // Red and blue are the colours 0 and 2 of the valid level, and 12 below is its blue bubble
        // with green over it.
        EXPECT_EQ(editor.panel->color, (std::vector{BubbleColor::Red, BubbleColor::Blue}));
        EXPECT_EQ(editor.Colour({1, 0}), 12);
    }
    // A package is read whole or refused with the level that fails.
    EditorFiles::WriteText("Assets/Data/text/pattern_hexa_package.txt", "[" + text + "," + cases[0].text + "]");
    EXPECT_THROW(
        try {
            EditorFiles::ReadLevels("Assets/Data/text/pattern_hexa_package.txt");
        } catch (const LevelJson::Error& error) {
            EXPECT_NE(std::string(error.what()).find("level [1]: boardCondition.color[0] is 99"), std::string::npos)
                << error.what();
            // Thrown on after its message has been checked, so that EXPECT_THROW still sees the
            // type.
            throw;
        },
        LevelJson::Error);
    editor.scene->OnLeaveScene();
    Root::SetPostfix("");
}

TEST(LevelEditor, WritesNothingOutsideTheDataFolderThroughALink) {
    const TemporaryFolder folder;
    const auto outside = folder.Path() / "outside";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(folder.Path() / "data");
    // The editor's folder inside the data folder is a link to a place beside it, so a path that
    // looks harmless would end up outside.
    std::filesystem::create_directory_symlink(outside, folder.Path() / "data" / "editor");
    DataFolder::Open(folder.Path() / "data");
    const test::LogLines log;
    EXPECT_THROW(EditorFiles::WriteLevel(EditorFiles::LevelFile("", 1), Data::Level{}), std::runtime_error);
    EXPECT_THROW(EditorFiles::WriteText("Assets/Data/text/packages.txt", "[]"), std::runtime_error);
    // Writing throws, but reading through the link gives no text, the same as for a missing file.
    EXPECT_FALSE(EditorFiles::ReadText("Assets/Data/text/packages.txt"));
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    EXPECT_GE(log.Holding("leads out of the data folder through a link"), 2);
    // A link that stays inside is followed.
    std::filesystem::remove(folder.Path() / "data" / "editor");
    std::filesystem::create_directories(folder.Path() / "data" / "mine");
    std::filesystem::create_directory_symlink(folder.Path() / "data" / "mine", folder.Path() / "data" / "editor");
    EditorFiles::WriteText("notes.txt", "x");
    EXPECT_EQ(ReadFile(folder.Path() / "data" / "mine" / "notes.txt"), Bytes("x"));
    // The data folder lies in the temporary folder, which is deleted when this scope ends, so the
    // settings are closed before that.
    Settings::Close();
}

TEST(LevelEditor, StacksPatternBlocksIntoLevels) {
    std::vector<std::shared_ptr<Data::Level>> patterns(1, std::make_shared<Data::Level>());
    patterns[0]->bubbles = {B(0, 1, 0), B(1, 1, 0), B(2, 3, 0)};
    // Repeated because the generator draws at random; what follows must hold for each draw.
    for (int run = 0; run < 20; ++run) {
        const Data::Level level = PatternGenerator::GetPatternLevel(patterns);
        EXPECT_EQ(level.boardCondition.starScore, (std::vector<int>{2000, 4000, 6000}));
        // The first block starts on an even row with a pattern row 1: a full row of 11 comes first.
        EXPECT_EQ(std::ranges::count_if(level.bubbles, [](const auto& b) { return b.y == 0; }), 11);
        // Pattern rows 1 and 3 take the next two board rows.
        EXPECT_EQ(std::ranges::count_if(level.bubbles, [](const auto& b) { return b.y == 1; }), 2);
        EXPECT_EQ(std::ranges::count_if(level.bubbles, [](const auto& b) { return b.y == 2; }), 1);
        // The colour 0 of the pattern is not taken over: bubbles of a generated level are random,
        // 99, and get their colour in play.
        EXPECT_TRUE(std::ranges::all_of(level.bubbles, [](const auto& b) { return b.c == 99; }));
    }
    EXPECT_EQ(PatternGenerator::GeneratedKeys().size(), 10u);
}

TEST(LevelEditor, PaletteButtonsLeaveTheScreenAtRest) {
    Display display{{.offscreen = true}};
    Editor editor;
    Spawn("{use: camera2d}");
    // The kinds that move on the board: sparks, a sway, and animated figures.
    Spawn(R"({children: [
        {position: [-3, 2], BrushSwatch: {c: 0, t: 5}}, {position: [-1, 2], BrushSwatch: {c: 0, t: 9}},
        {position: [1, 2], BrushSwatch: {c: 0, t: 22}}, {position: [3, 2], BrushSwatch: {c: 0, t: 17}},
        {position: [-2, -2], BrushSwatch: {c: 0, t: 26}}, {position: [0, -2], BrushSwatch: {c: 2, t: 27}},
        {position: [2, -2], BrushSwatch: {c: 1, t: 1000}}]})",
          "bubble");
    // Some frames to settle first, since loading and the first layout do change the picture.
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        display.Draw();
    }
    const long drawn = display.FramesDrawn();
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        display.Draw();
    }
    // Draw was called 150 times, yet the count stands still: a frame equal to the last is not
    // drawn again. One swatch that moved would raise it.
    EXPECT_EQ(display.FramesDrawn(), drawn);
}

TEST(LevelEditor, ReportsEachLevelsMixOfBubbles) {
    Data::Level level;
    level.bubbles = {B(0, 0, 1),
                     B(1, 0, 21),
                     B(2, 0, 0, BubbleType::Bomb),
                     B(3, 0, 0, BubbleType::Bomb),
                     B(4, 1, 0, BubbleType::Cloud),
                     B(5, 1, 0, BubbleType::MinusTurn)};
    const std::string info = BatchTools::GetBubbleInfo(level);
    EXPECT_TRUE(info.starts_with("1,0,0,0,0,0,0,0,0,1,")) << info;
    // Bubbles of one kind are added up, so the two bombs appear as a single entry.
    EXPECT_TRUE(info.ends_with(",Bomb:2/,Cloud:1/")) << info;
    EXPECT_EQ(BatchTools::GetMode(level), "all clear");
    // Blue, 2, is taken when it is absent, though 3 and 4 are absent too. When blue is in the
    // list, as below, the answer may be any colour that is not: 1, 3 or 4.
    EXPECT_EQ(BatchTools::ChangeColor({0, 1, 5}), 2);
    const int other = BatchTools::ChangeColor({0, 2, 5});
    EXPECT_TRUE(other == 1 || other == 3 || other == 4);
    EXPECT_EQ(BatchTools::ChangeCoverType(1, 27, 0), 18);
    EXPECT_FALSE(BatchTools::HasColor(31));
    EXPECT_TRUE(BatchTools::HasColor(14));

    // Two episodes of a package list: the third level of the second is level 13.
    const auto episode = [](int count) {
        std::vector<std::shared_ptr<Data::Level>> levels;
        for (int i = 0; i < count; ++i) {
            levels.push_back(std::make_shared<Data::Level>());
            levels.back()->bubbles = {B(0, 0, 0), B(0, 1, 1)};
        }
        return levels;
    };
    EditorFiles::WriteLevels("Assets/Data/text/Episode1_package.txt", episode(10));
    EditorFiles::WriteLevels("Assets/Data/text/Episode2_package.txt", episode(3));
    // The entries are empty: how many there are is enough, and the files are found as Episode1 and
    // Episode2 by their place in the list.
    EditorFiles::WriteText("Assets/Data/text/packages.txt", "[{}, {}]");
    const std::string path = BatchTools::MakeLevelInfo("");
    const std::string report = *EditorFiles::ReadText(path);
    EXPECT_TRUE(report.starts_with("Episode Num,Level Num,mode,"));
    // Level numbers run on through the episodes: 10 levels in the first and the third of the
    // second make 13.
    EXPECT_NE(report.find("\n2,13,all clear,40,0,2,2,2,"), std::string::npos) << report;
}

} // namespace
} // namespace dawdle::test
