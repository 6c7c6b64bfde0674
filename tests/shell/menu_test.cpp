/*
 * Checks the main menu's grid: which tiles it offers, how it scrolls and how the publisher's index
 * reorders it. Made-up games fill the menu where a test needs it full, and they are mounted before
 * BootBox, as is the index.
 */
#include "engine/content/resources.h"
#include "engine/content/templates.h"
#include "shell/booted_box.h"
#include "shell/menu_grid.h"

namespace dawdle {
using namespace test;
namespace {

/// Fills the main menu, whichever games this build has.
void MountEveryGame() {
    // The tiles are read from the scene's template, because no menu exists before the boot. Shelf
    // tiles are left out.
    for (const auto& tile : Resources::Template("game_scene_root")->GetAllInChildren<MenuTile>(Inactive::Include)) {
        if (!tile->onShelf) ProvideGame(MyGameManager::GetTemplateName(tile->object->name));
    }
}

float Height(std::string_view path) {
    return FindObject(path)->Position().y;
}

} // namespace

TEST(MainMenu, EveryGameOfThisBuildHasATileAndAnIcon) {
    BootBox();
    std::set<std::string> offered;
    for (const auto& tile : FindComponents<MenuTile>(Inactive::Include)) {
        if (tile->Prepare()) offered.insert(tile->Resource());
    }
    std::set<std::string> built;
    for (const char* prefix : {"Games/", "squid_assetbundle/Games/"}) {
        for (const auto& resource : Content::ListResources(prefix, kTemplateExtension)) built.insert(resource);
    }
    // Equality works both ways: a tile without a game fails, and so does a game without a tile.
    EXPECT_EQ(offered, built);
}

TEST(MainMenu, ScrollsThroughAllItsTilesByDragWheelAndHandle) {
    MountEveryGame();
    BootBox();
    const auto shown = Menu().grid->shown;
    ASSERT_EQ(shown.size(), 65u);
    EXPECT_EQ(shown.front(), "enterGame_yinLiao");
    EXPECT_EQ(Height("comingSoon"), Height(shown.back()));

    const float top = Height("content"), handleTop = Height("handle");
    PressAt({300, 400});
    // The finger moves 800 up in y, and the content must follow to within 40.
    SlideTo({300, 1200}, 30);
    EXPECT_TRUE(FindObject("handle/down")->Child(0)->ActiveSelf());
    Step(20);
    LiftFinger();
    EXPECT_NEAR(Height("content"), top + 800, 40);
    EXPECT_LT(Height("handle"), handleTop - 40);
    // A drag that begins and ends over the tiles must not count as a tap.
    EXPECT_FALSE(newUI_mainUI::game);

    Inject::Wheel({0, 10});
    StepSeconds(2);
    EXPECT_NEAR(Height("content"), top, 1);
    EXPECT_NEAR(Height("handle"), handleTop, 1);

    PressAt(FindObject("handle")->Position());
    // The finger goes far past the end of the track, yet the handle stops at trackBottom and the
    // content at its lower end, 0.
    SlideTo({1000, 0}, 10);
    LiftFinger();
    StepSeconds(1);
    EXPECT_NEAR(FindComponent<ScrollArea>()->NormalizedPosition().y, 0, 0.001f);
    EXPECT_NEAR(Height("handle"), Height("trackBottom"), 1);
    Tap(shown.back());
    EXPECT_TRUE(newUI_mainUI::game);
}

TEST(MainMenu, ThePublishersIndexReordersHidesAndFallsBack) {
    MountEveryGame();
    // Numbers may be given as text. The -1 hides one of the 65 tiles, the two zeros come first, 99
    // lies past the end and puts its tile last, and "first" is no number.
    Edition::Set("publisher.config", R"({"mainUI_banner_height": "200", "jieYaGameIndexNew":
        {"木头人": "-1", "齿轮": 0, "按键": "0", "切水果": "first", "泡膜": 99}})");
    BootBox("android-home");
    const auto shown = Menu().grid->shown;
    ASSERT_EQ(shown.size(), 64u);
    EXPECT_EQ(
        std::vector(shown.begin(), shown.begin() + 4),
        (std::vector<std::string>{"enterGame_anJian", "enterGame_chiLun", "enterGame_yinLiao", "enterGame_qiaoBo"}));
    EXPECT_EQ(shown.back(), "enterGame_paoMo");
    EXPECT_FALSE(FindObject("comingSoon") || FindObject("enterGame_muTouRen") || FindObject("rows/34"));
    EXPECT_EQ(Menu().adBaner->Size(), Vec2(1080, 200));
}

TEST(MainMenu, AnIndexWithoutThePartyGameIsIgnored) {
    MountEveryGame();
    Edition::Set("publisher.config", R"({"jieYaGameIndexNew": {"切水果": -1}})");
    BootBox("android-home");
    // The front tile is the same as in a menu without an index.
    EXPECT_EQ(Menu().grid->shown.front(), "enterGame_yinLiao");
}

} // namespace dawdle
