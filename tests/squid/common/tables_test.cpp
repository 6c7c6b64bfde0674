/*
 * Checks how configuration tables are parsed and looked up, and how the squid levels choose the
 * language of their words. Parse turns XML into rows, Fill hands them to a manager, and
 * LoadConfigData::Init does this for the shipped tables.
 */
#include "squid/common/tables.h"

#include "squid/common/words.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

using OrrinFramework::LoadConfigData;
using OrrinFramework::LocalConfigManager;

TEST(SquidTables, FaultyRowsAreDroppedAndTheFirstOfAnIdWins) {
    ExpectError("读取Map_level6_obstacle文件错误");
    ExpectError("level_run_health");
    Map_level6_obstacleManager table;
    table.Fill(LocalConfigManager::Parse<Map_level6_obstacle>(R"(<any>
        <Map_level6_obstacle id="1" level_run_health="-5" extra="x"/> <!-- a note -->
        <other id="2" level_run_health="1"/>
        <Map_level6_obstacle id="3"/>
        <Map_level6_obstacle id="4" level_run_health="abc"/>
        <Map_level6_obstacle id="5" level_run_health=""/>
        <Map_level6_obstacle id="1" level_run_health="+7"/>
    </any>)"));
    // The two rows with id 1 are what remains: the others have a foreign element name, or no
    // number in level_run_health. Unknown attributes such as extra do no harm.
    ASSERT_EQ(table.GetList().size(), 2u);
    EXPECT_EQ(table.GetData(1)->level_run_health, -5);
    EXPECT_EQ(table.GetData(3), nullptr);
    // An index outside the list is clamped, 5 to the last row and -1 to the first. The list keeps
    // both rows of id 1, while GetData finds the earlier.
    EXPECT_EQ(table.RowAt(5)->level_run_health, 7);
    EXPECT_EQ(table.RowAt(-1)->level_run_health, -5);
}

TEST(SquidTables, AMalformedTableIsEmpty) {
    ExpectError("获取Map_level2配置文件错误");
    // A parse error costs the whole table, not just the row in which it occurs.
    EXPECT_TRUE(LocalConfigManager::Parse<Map_level2>("<table><Map_level2").empty());
}

TEST(SquidTables, TheShippedOnesLoadAndCanBePlayed) {
    LoadConfigData::Init();
    EXPECT_EQ(LoadConfigData::_Map_level3Manager.GetList().size(), 6u);
    for (const auto& row : LoadConfigData::_Map_level1Manager.GetList()) EXPECT_GE(row.level_distance, 400);
    for (const auto& row : LoadConfigData::_Map_level3Manager.GetList()) EXPECT_LE(row.level_speed, 0.9f);
}

TEST(SquidWords, FollowTheirOwnLanguage) {
    EXPECT_EQ(FontLibraryController::LevelLabel(3), "关卡 3");
    FontLibraryController::onInitFontLibrary(FontLibraryEnum::EN);
    EXPECT_EQ(OrrinFramework::LanguageManager::GetInstance().GetWord(kWordLevel), "Level");
    // An unknown id quietly gives an empty word here, whereas the lookup through
    // FontLibraryController below also reports an error.
    EXPECT_EQ(OrrinFramework::LanguageManager::GetInstance().GetWord(7), "");
    ExpectError("缺少字库编号：-1");
    EXPECT_EQ(FontLibraryController::onGetFontLibraryValue(-1), "");
}

TEST(SquidWords, TheLevelsTakeOnTheBoxLanguage) {
    for (const auto& [language, label] :
         {std::pair{ContentLanguage::English, "Level 3"}, {ContentLanguage::Chinese, "关卡 3"}}) {
        SetInterfaceLanguage(language);
        // BoxLanguage follows the interface language, so that has to be set first; the words
        // change only with this call.
        FontLibraryController::onInitFontLibrary(FontLibraryController::BoxLanguage());
        EXPECT_EQ(FontLibraryController::LevelLabel(3), label);
    }
}

} // namespace
} // namespace dawdle::test
