/*
 * Builds cakes as a player would: SelectFood puts a food on mousePoint, HandMouseUp lets it go on
 * the cake, and NextFood moves the finished cake to a plate. The tests set canControl themselves
 * to skip the intro, except for the one that measures it.
 */
#include "minigames/moKuai/dessert_cakes.h"

#include "engine/content/resources.h"
#include "support/fingers.h"

namespace dawdle::test {
namespace {

class DessertCakes : public testing::Test {
protected:
    void SetUp() override {
        game = Instantiate(Resources::Template("Games/ab3_enterGame_moKuai"))->Get<enterGame_tianPinDanGao>();
        piece = game->mousePoint->Get<tianPinDanGao_UiFromMouse>();
        Step();
    }

    /// Lets a food go at a point of the canvas, as if it had been dragged there over a place that takes it.
    void Drop(int id, Vec3 at) const {
        game->SelectFood(id);
        game->mousePoint->SetPosition(at);
        // Set by hand, so the drop counts without the piece having to detect the area beneath it.
        piece->isInFoodAera = true;
        piece->HandMouseUp();
    }

    Ref<enterGame_tianPinDanGao> game;
    Ref<tianPinDanGao_UiFromMouse> piece;
};

TEST(FoodId, IsTheNumberBeforeTheFirstUnderscore) {
    // The part before the underscore must be a number as a whole, so "2a_b" gives -1 and not 2.
    const std::pair<const char*, int> cases[] = {{"3_水果草莓", 3}, {"10_面包方", 10}, {"11_btn", 11}, {"7", 7},
                                                 {"_x", -1},        {"x_1", -1},       {"", -1},       {"2a_b", -1}};
    for (const auto& [name, id] : cases) EXPECT_EQ(FoodId(name), id) << name;
}

TEST_F(DessertCakes, NothingIsPickedUpDuringTheSixteenSecondIntro) {
    StepSeconds(15.9f);
    game->SelectFood(9);
    EXPECT_FALSE(game->mousePoint->ActiveSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(game->canControl);
    game->SelectFood(9);
    EXPECT_TRUE(game->mousePoint->ActiveSelf());
}

TEST_F(DessertCakes, AFourthFruitTakesTheNearestPlace) {
    game->canControl = true;
    Drop(9, game->curFoodPar->Position());
    const Vec3 top = game->curFoodPar->Position() + Vec3(0, 140, 0);
    // These fill places 1 to 3 from left to right. The next fruit, at (80, 10), is about 22 from
    // place 3 and 81 from place 2, so it replaces the third.
    for (const float x : {-100.f, 0.f, 100.f}) Drop(3, top + Vec3(x, 0, 0));
    Drop(5, top + Vec3(80, 10, 0));
    EXPECT_EQ(FoodId(game->curShuiGuoImg_3->image.Name()), 5);
    // The place moves to where the new fruit was dropped.
    EXPECT_EQ(game->curShuiGuoImg_3->object->Position(), top + Vec3(80, 10, 0));
    EXPECT_EQ(FoodId(game->curShuiGuoImg_2->image.Name()), 3);
    // Between two, the lower number wins.
    Drop(4, top + Vec3(-50, 0, 0));
    // -50 is 50 away from both -100 and 0, the positions of places 1 and 2.
    EXPECT_EQ(FoodId(game->curShuiGuoImg_1->image.Name()), 4);
}

TEST_F(DessertCakes, FullPlatesAreTakenInTurn) {
    game->canControl = true;
    const std::array plates{game->panZi_1, game->panZi_2, game->panZi_3};
    std::array<Ref<Object>, 3> held;
    // The first three cakes fill the plates; from the fourth on, each one replaces the oldest.
    for (const std::size_t plate : {0u, 1u, 2u, 0u, 1u, 2u, 0u}) {
        Drop(9, game->curFoodPar->Position());
        Drop(0, game->curFoodPar->Position());
        ASSERT_TRUE(game->btn_next->ActiveSelf());
        game->NextFood();
        for (std::size_t each = 0; each < plates.size(); ++each) {
            if (each != plate) {
                if (held[each]) EXPECT_EQ(plates[each]->Child(0), held[each]) << plate;
                continue;
            }
            ASSERT_EQ(plates[each]->ChildCount(), 1);
            const Ref<Object> cake = plates[each]->Child(0);
            // No Step runs after NextFood, so the old cake has to be gone by the time it returns.
            // In the first round the Ref is simply empty.
            EXPECT_FALSE(held[each]) << "the cake it held is gone";
            EXPECT_TRUE(cake->Find("naiPao")->ActiveSelf());
            EXPECT_EQ(cake->LocalScale(), Vec3(0.7f, 0.7f, 1));
            held[each] = cake;
        }
        EXPECT_FALSE(game->curMianBaoImg->object->ActiveSelf());
    }
}

} // namespace
} // namespace dawdle::test
