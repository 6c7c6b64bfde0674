/*
 * Takes level data through its three stored forms, binary bytes, linked JSON texts and records in
 * the settings, and checks that it comes back equal or fails in a known way. TwoEpisodes supplies
 * the tree for these trips, and MemoryTexts stands in for the folder of texts, so that a test can
 * read or damage what was saved. Records live apart from the tree and are found by their key.
 * Damaged input is expected to be logged and to end in an empty result or a fresh record.
 */
#include <cmath>
#include <map>

#include "bubble/data/bubble_score.h"
#include "bubble/data/data_builder.h"
#include "bubble/data/data_container.h"
#include "bubble/data/json_file_system.h"
#include "engine/core/files.h"
#include "engine/device/data_folder.h"
#include "engine/device/settings.h"
#include "support/log_lines.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

using namespace std::string_literals;

std::shared_ptr<Data::Root> TwoEpisodes() {
    auto root = std::make_shared<Data::Root>();
    for (const char* name : {"Episode1", "Episode2"}) {
        auto& package = *root->packages.emplace_back(std::make_shared<Data::Package>());
        package.name = name;
        for (int num = 0; num < 2; ++num) {
            auto& level = *package.levels.emplace_back(std::make_shared<Data::Level>());
            level.num = num;
            // A bubble with default values stands beside a full one, so the round trips also cover
            // fields that are left out when written.
            level.bubbles = {{}, {3, 1, 99, BubbleType::RubberDuck}};
            level.covers = {{3, 1, 0, BubbleType::Honey}};
            level.boardCondition = {{0, 4}, {4}, {10, 20, 30}, 25};
        }
    }
    return root;
}

/// Keeps texts in memory.
struct MemoryTexts : ResourceFileSystem {
    std::map<std::string, std::string> texts;

    std::string Read(const std::string& path) override {
        // Asked with contains first, because texts[path] alone would add an empty text for a
        // missing path. The error is what lets Root::Load tell a missing text from a damaged one.
        if (!texts.contains(path)) throw MissingTextError(path);
        return texts[path];
    }
    void Write(const std::string& path, const std::string& content) override { texts[path] = content; }
};

TEST(BubbleData, TheWireFormat) {
    Data::Level level;
    level.key = "k";
    level.bubbles = {{}, {1, 0, -1, BubbleType::Spinner}};
    level.boardCondition = {.color = {1, 2}, .moveCount = 0};
    // The s suffix keeps the whole literal: it holds zero bytes, and a plain char pointer would
    // end at the first.
    EXPECT_EQ(DataBuilder::Write(level),
              "\x22\x00\x22\x10\x08\x01\x18\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01\x20\x94\x0a"
              "\x3a\x04\x08\x01\x08\x02\xa2\x06\x01k"s);
    // Zeros are left out unless Zeros::Write asks for them, so this bubble takes eight bytes here
    // and none in the level above.
    EXPECT_EQ(DataBuilder::Write(Data::Bubble{}, DataBuilder::Zeros::Write), "\x08\x00\x10\x00\x18\x00\x20\x00"s);

    // Bubbles in two runs, an unknown field, packed colours and no move count.
    const auto read =
        DataBuilder::Read<Data::Level>("\x22\x00\x2a\x00\x48\x07\x22\x02\x08\x05\x3a\x05\x0a\x03\x01\x02\x02"s);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->bubbles, (std::vector<Data::Bubble>{{}, {5}}));
    // With no move count in the bytes the field keeps its default of 40.
    EXPECT_EQ(read->boardCondition, (Data::BoardCondition{.color = {1, 2, 2}, .moveCount = 40}));

    // A type that is not registered has the key -1. For a known type the any_cast below also
    // checks that Deserialize gives back that very type, since it throws on another.
    EXPECT_EQ(DataBuilder::GetKeyImpl(typeid(int)), -1);
    const int key = DataBuilder::GetKeyImpl(typeid(Data::Bubble));
    EXPECT_EQ(
        std::any_cast<Data::Bubble>(DataBuilder::Deserialize(key, DataBuilder::Serialize(key, Data::Bubble{7}))).x, 7);
}

TEST(BubbleData, TheTreeGoesToLinkedTextsAndBack) {
    const auto storage = std::make_shared<MemoryTexts>();
    JsonFileSystem::SetFileSystem(storage);
    // Nothing stored gives an empty tree, whereas the damaged text at the end of this test gives
    // null.
    EXPECT_TRUE(Root::Load()->packages.empty());

    const auto root = TwoEpisodes();
    Root::Save(root);
    // The root text holds only the name of a link where the packages belong; each package has a
    // text of its own, such as Episode2_package.
    EXPECT_EQ(storage->texts["Data.Root"],
              "{\n\t\"userdata\": {\n\t\t\"key\": \"userdata\"\n\t},\n\t\"packages\": \"packages\"\n}");
    EXPECT_TRUE(storage->texts.contains("Episode2_package"));
    // TwoEpisodes sets no keys. Saving fills them in from the path through the tree.
    EXPECT_EQ(root->packages[1]->key, "packages.Episode2");
    EXPECT_EQ(root->packages[1]->levels[0]->key, "packages.Episode2.levels.0");
    // Comparing the written bytes covers the whole tree at once, keys included.
    EXPECT_EQ(DataBuilder::Write(*Root::Load()), DataBuilder::Write(*root));

    storage->texts["Data.Root"] = "{\n  \"userdata\": !";
    // The stray mark is on the second line after two blanks, ten characters of quoted name, a
    // colon and a blank: column 15.
    ExpectError("on Data.Root.txt Line:2  Col:15");
    EXPECT_FALSE(Root::Load());
}

TEST(BubbleData, ALinkCannotLeaveItsFolder) {
    // A text really lies in the subfolder, so "in/side" is refused for its form and not because
    // nothing is there.
    DataFolder::Write("Data/text/in/side.txt", "[]");
    for (const char* link : {"../secret", "in/side", "in\\\\side", "..", ""}) {
        EXPECT_THROW(LevelJson::Deserialize<Data::Root>("{\"packages\": \""s + link + "\"}"), LevelJson::Error) << link;
    }
    const auto root = TwoEpisodes();
    // The name of a package becomes part of its link, so it has to be checked when writing too.
    root->packages[0]->name = "../up";
    EXPECT_THROW(LevelJson::Serialize(*root), LevelJson::Error);
    EXPECT_THROW((JsonFileLinkAttribute{"levels", "$title$_package"}.GetJsonLinkName({{"name", "x"}})),
                 std::invalid_argument);
}

TEST(BubbleData, ARecordIsReadOnFirstUseAndWrittenOnlyWhenAsked) {
    Data::Level level;
    level.key = "packages.Episode1.levels.0";
    // No record has been read yet, so there is nothing to save and the setting must not appear.
    level.SaveContext();
    EXPECT_FALSE(Settings::Has(level.key));

    level.record().starCount = 2;
    ContextPool::SaveAllContext();
    EXPECT_EQ(Settings::GetString(level.key),
              R"({"locked":true,"isClear":false,"starCount":2,"bestScore":0,"tryCount":0,"goodTryCount":0,)"
              R"("continueClickCount":0,"continueImpCount":0,"isFirstAttempt":true})");
    level.record().starCount = 3;
    // Loading again drops the unsaved 3 and brings back the 2 from the settings.
    EXPECT_TRUE(level.LoadContext());
    EXPECT_EQ(level.record().starCount, 2);
}

TEST(BubbleData, ADamagedRecordStartsAfresh) {
    ExpectError("is damaged");
    // Broken off, null, a list, a number too large for its field, and nesting deep enough to
    // exhaust the stack of a parser that recurses without a limit.
    for (const std::string& stored :
         {"{\"locked\":fa"s, "null"s, "[1]"s, "{\"starCount\":1e99}"s, std::string(100000, '[')}) {
        Data::Level level;
        level.key = "level";
        Settings::SetString(level.key, stored);
        EXPECT_TRUE(level.record().locked);
        EXPECT_EQ(level.record().starCount, 0);
    }
    // A value of another kind where the text should be, NULL among them, is damage too, not a missing record.
    const LogLines log;
    // The unary plus turns each lambda into a function pointer; without it the three would have
    // different types and could not share one list.
    for (const auto store : {+[] { Settings::SetInt("user", 3); }, +[] { Settings::SetFloat("user", 0.5f); },
                             +[] { Settings::SetFloat("user", NAN); }}) {
        store();
        // A new object each time, because a record already read would not be looked up again.
        Data::UserData user;
        user.key = "user";
        EXPECT_FALSE(user.LoadContext());
        EXPECT_TRUE(user.record().isFirstUseCoin);
    }
    EXPECT_EQ(log.Holding("The saved record user is damaged"), 3);
}

TEST(BubbleData, StarsAreCountedUpToTheFirstLockedPackage) {
    const auto root = TwoEpisodes();
    root->packages[0]->record().locked = false;
    root->packages[0]->levels[1]->record().starCount = 2;
    root->packages[1]->levels[0]->record().starCount = 3;
    // The second package is still locked, so its 3 stars stay out. PerfectStarCount below gives 1
    // even so, though the one level with 3 stars lies in that package.
    EXPECT_EQ(root->StarCount(), 2);
    EXPECT_EQ(root->PerfectStarCount(), 1);
}

TEST(BubbleData, MissingOrDamagedLevelDataIsLoggedAndGivesNothing) {
    Root::SetPostfix("nowhere");
    // The postfix becomes part of the file name, and SaveBinary below writes to that same name.
    ExpectError("Data.Root.nowhere.bin is missing");
    EXPECT_FALSE(Root::Data());

    Root::SaveBinary(TwoEpisodes());
    const Bytes saved = DataFolder::Read("Data/Resources/Data.Root.nowhere.bin.bytes").value();
    const TemporaryFolder folder;
    const std::string file = folder.Path() / "levels";
    WriteFile(file, saved);
    Root::LoadBinaryFromFile(file);
    const auto packages = Root::Data()->packages;
    EXPECT_EQ(PackageInfo::NextPackage(*packages[0]), packages[1]);
    EXPECT_FALSE(PackageInfo::PrevPackage(*packages[0]));

    // The last three bytes are cut off, as in a write that broke off.
    WriteFile(file, saved.substr(0, saved.size() - 3));
    ExpectError("levels is damaged");
    Root::LoadBinaryFromFile(file);
}

TEST(BubbleData, ScoresAreWrittenWithCommas) {
    EXPECT_EQ(BubbleScore::Format(999), "999");
    EXPECT_EQ(BubbleScore::Format(1234567), "1,234,567");
    // The sign is no digit: counting it would put a comma right after the minus.
    EXPECT_EQ(BubbleScore::Format(-123456), "-123,456");
}

} // namespace
} // namespace dawdle::test
