/*
 * Drags scroll areas and pagers with a simulated finger and checks where they come to rest and
 * which events they send. The number of frames given to Swipe sets the speed, so a short drag in
 * few frames is a flick and a longer one in 40 frames is a slow pull. The swipe helpers wait for
 * the motion to settle and return the outcome. State carries over from swipe to swipe, so their
 * order within a test matters.
 */
#include "engine/sprites/touch_item.h"
#include "stage.h"
#include "ui/widgets/auto_scrollbar.h"
#include "ui/widgets/canvas_pager.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/sprite_pager.h"

namespace dawdle {
namespace {

using namespace test;

TEST(SpriteScrolling, ADragOverAButtonScrollsCoastsAndSpringsBack) {
    const Ref<SpriteScrollArea> area = Staged(R"(BoxCollider3D: {size: [12, 20, 1]},
        SpriteScrollArea: {content: "@path", way: up, visibleLength: 20, contentLength: 100},
        children: [{name: path, children: [{position: [0, 0, -2], BoxCollider3D: {size: 2}, TouchItem: {}}]}])")
                                           ->Get<SpriteScrollArea>();
    int clicks = 0;
    FindComponent<TouchItem>()->onClick.Subscribe(area, [&] { ++clicks; });
    TapAt(At(0, 0));
    Swipe(At(0, 0), At(0, -5), 10);
    // The button's collider is in front of the area, yet the drag that began on it scrolls and
    // adds no click to the one from the tap.
    EXPECT_EQ(clicks, 1);
    StepSeconds(4);
    EXPECT_GT(area->Scrolled(), 10);
    EXPECT_EQ(area->content->LocalPosition().y, -area->Scrolled());

    area->SetValue(2);
    Swipe(At(0, 0), At(0, -5), 10);
    // 100 units of content in a window of 20 leave a range that ends at 80. The drag pulls past
    // it, and the content springs back to exactly 80.
    EXPECT_GT(area->Scrolled(), 80.5f);
    StepSeconds(1.5f);
    EXPECT_EQ(area->Scrolled(), 80);
}

TEST(SpriteScrolling, TheThumbSquashesPastAnEndAndRecovers) {
    const Ref<Kit2dUIScrollbarExt> bar = Staged("Kit2dUIScrollbarExt: {}")->Get<Kit2dUIScrollbarExt>();
    bar->InitScrollBar(8, 32);
    const auto drawnAt = [&](float position) {
        bar->SetPosition(position);
        Step();
        return bar->object->FindDeep("Center");
    };
    const float restY = drawnAt(1.0001f)->Position().y;
    EXPECT_FLOAT_EQ(drawnAt(1.1f)->LocalScale().y, 1.5f);
    // At 1.1 the thumb is 0.4 shorter than its full 1.9, and its centre moves by half of that,
    // 0.2, so the end it is pressed against stays in place.
    EXPECT_NEAR(drawnAt(1.1f)->Position().y, restY - 0.2f, 1e-4);
    EXPECT_FLOAT_EQ(drawnAt(1)->LocalScale().y, 1.9f);
    bar->UpdateScrollBar(8, 0);
    EXPECT_FLOAT_EQ(drawnAt(-1)->LocalScale().y, 0.76f);
}

/// Shows the first 14 levels, and notes what it is told.
class LevelFiller : public Component, public IScrollLevel {
public:
    std::string heard;
    void OnChangedPage(Kit2dUIScrollPage&, Ref<Object> page, int) override { heard += page->name + " "; }
    void OnUpdatePage(Kit2dUIScrollPage&, Ref<Object>, int index) override { heard += fmt::format("{} ", index); }
    // With 6 levels to a page, the third page begins at level 12, so just its first two children,
    // 12 and 13, are enabled.
    void OnUpdateLevel(Kit2dUIScrollPage&, Ref<Object>, int, int level, bool& enable) override { enable = level < 14; }
    void OnCompleteSwipe(int from) { heard += fmt::format("from{} ", from); }
};
REGISTER_COMPONENT(LevelFiller, OnCompleteSwipe);

TEST(SpritePager, TurnsARingOfLevelPages) {
    const Ref<Object> it = Staged(R"(BoxCollider3D: {size: [12, 20, 1]}, SpriteScrollArea: {content: "@ring"},
        LevelFiller: {}, children: [{name: ring}, {name: level}],
        Kit2dUIScrollPage: {pageCamera: "@cam", designInEditor: false, useLevelPackage: true, eventListener: "@.",
            levelTemplate: "@level", packageWidth: 3, packageHeight: 2, levelSize: 100, packageMargin: 10})");
    const Ref<Kit2dUIScrollPage> pager = it->Get<Kit2dUIScrollPage>();
    pager->SetPageCount(3);
    EXPECT_FALSE(it->Find("ring/Page-1")->ActiveSelf());
    // Levels of 100 with a margin of 10 repeat every 110. Child 3 opens the second row of three: x
    // is -110 for the left column, and y is -55, half a step below the middle.
    EXPECT_EQ(it->Find("ring/Page0")->Child(3)->LocalPosition(), Vec3(-110, -55, -1));
    const auto swipe = [&](float units, int frames) {
        Swipe(At(0, 0), At(units, 0), frames);
        StepSeconds(0.6f);
        EXPECT_FLOAT_EQ(it->Get<SpriteScrollArea>()->Scrolled(), 11.25f * static_cast<float>(pager->PageIndex()));
        // Empties the record for the next swipe. The first swipe also returns what came before it,
        // so "from0 " shows that SetPageCount told the listener nothing.
        return std::exchange(it->Get<LevelFiller>()->heard, "");
    };
    // Pulled slowly, 2 units of a page 11.25 wide fall back and 3 turn the page. The flick of 1
    // unit turns it too. The last turn updates just pages 2 and 1, as there is no page 3.
    EXPECT_EQ(swipe(-2, 40), "from0 ");
    EXPECT_EQ(swipe(-3, 40), "1 0 2 Page1 from0 ");
    EXPECT_EQ(swipe(-1, 5), "2 1 Page2 from1 ");
    EXPECT_TRUE(it->Find("ring/Page2")->Child(1)->ActiveSelf());
    EXPECT_FALSE(it->Find("ring/Page2")->Child(2)->ActiveSelf());
    EXPECT_FALSE(it->Find("ring/Page3")->ActiveSelf());
}

TEST(CanvasPager, SnapsSwipesAndSurvivesLosingTheVisiblePage) {
    Spawn(R"(
Canvas: {}
children:
  - UiRect: {size: 800}
    ScrollArea: {content: "@pages", horizontal: true, vertical: false}
    UScrollPage: {useIndicator: true, indicatorSelected: ui/disc, indicatorUnselected: ui/disc}
    children: [{name: pages, UiRect: {}, children: [{repeat: 3, UiRect: {size: 800}}]}])");
    const Ref<UScrollPage> pager = FindComponent<UScrollPage>();
    std::string heard;
    pager->onAppearPage.Subscribe(pager, [&](int index, Ref<UiRect>) { heard += fmt::format("+{}", index); });
    pager->onDisappearPage.Subscribe(pager, [&](int index, Ref<UiRect>) { heard += fmt::format("-{}", index); });
    const auto swipe = [&](float units, int frames) {
        Swipe(At(3, 0), At(3 + units, 0), frames);
        StepSeconds(1.5f);
        return std::exchange(heard, "");
    };
    // The neighbour comes into view and leaves again when the pull is too short, hence page 1 both
    // appears and disappears.
    EXPECT_EQ(swipe(-3, 40), "+1-1");
    EXPECT_EQ(swipe(-2, 8), "+1-0");
    EXPECT_EQ(swipe(-5, 40), "+2-1");
    EXPECT_EQ(swipe(-2, 8), "");

    // Page 2 is the visible one. Its removal brings page 1 into view with no disappear event for
    // page 2, and the indicator loses a toggle.
    const Ref<UiRect> removed = pager->RemovePage(2);
    Step(2);
    EXPECT_EQ(heard, "+1");
    EXPECT_EQ(FindComponents<Toggle>().size(), 2u);
    EXPECT_TRUE(FindComponents<Toggle>()[1]->isOn);
    ExpectError("Out of index");
    EXPECT_FALSE(pager->RemovePage(2));
    pager->AddPage(removed);
    pager->MoveNext();
    Step();
    EXPECT_NEAR(removed->ScreenRect().Center().x, 540, 0.1);
}

TEST(SnappingView, SettlesOnTheNeighbourOnlyAfterAPressThatHit) {
    const Ref<ScrollView> view = Staged(R"(BoxCollider3D: {size: [11, 2, 1]},
        ScrollView: {itemRoot: "@row", items: "@row/*", bounceBackSpeed: 5},
        children: [{name: row, children: [{repeat: {count: 5, step: [2, 0]}}]}])")
                                     ->Get<ScrollView>();
    const auto swipe = [&](Vec2 from, Vec2 to) {
        Swipe(from, to, 30);
        StepSeconds(0.5f);
        EXPECT_FLOAT_EQ(view->itemRoot->LocalPosition().x, -2.f * static_cast<float>(view->currentIndex));
        return view->GetScrollIndex();
    };
    // Items stand 2 apart, and past the first there is nothing to show, so this drag springs back
    // to 0.
    EXPECT_EQ(swipe(At(0, 0), At(3, 0)), 0);
    EXPECT_EQ(swipe(At(0, 0), At(-0.4f, 0)), 0);
    // 0.6 units are 0.3 of a step and already turn to the next item, where rounding would return
    // to 0; 0.4 units, 0.2 of a step, do not.
    EXPECT_EQ(swipe(At(0, 0), At(-0.6f, 0)), 1);
    // The collider reaches 1 unit up, so a press at y = 4 misses it, and sliding onto it later
    // moves nothing.
    EXPECT_EQ(swipe(At(0, 4), At(-3, 0)), 1);
    EXPECT_EQ(swipe(At(4, 0), At(-1.2f, 0)), 4);
    // From item 4, 2.8 units back lead to 2.6 steps. Having gone 0.4 past item 3 in the direction
    // of the drag, it settles on 2, not on the nearest.
    EXPECT_EQ(swipe(At(0, 0), At(2.8f, 0)), 2);

    view->items.clear();
    view->SetScrollIndex(3, 0);
    EXPECT_EQ(view->GetScrollIndex(), 0);
}

} // namespace
} // namespace dawdle
