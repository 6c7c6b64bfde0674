/*
 * Looks up tutorial rows by level number and step, then checks the texts of the whole table in
 * both languages. Lookups give a pointer into the table, or null where a level has nothing to say
 * at that step.
 */
#include "bubble/popups/tutorial_info.h"
#include "engine/core/language.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

using namespace TutorialInfo;

TEST(BubbleLessons, EachLevelAndMomentFindsItsRowOrNone) {
    struct Case {
        int num, step;
        std::string_view sprite; ///< "" for a speech box, "-" for none
    };
    // Both numbers have to match: level 1 has rows at steps 0 and 10 but none at 1, and level 14
    // has a different row at step 5 than at step 6.
    for (const Case& each : {Case{1, 0, ""},
                             {1, 10, ""},
                             {1, 1, "-"},
                             {4, 0, "img_tuto_waterbomb"},
                             {21, 0, "-"},
                             {22, 0, "img_tuto_brick"},
                             {14, 5, "img_tuto_rainbow"},
                             {14, 6, ""},
                             {19, 5, "img_tuto_lightning"},
                             {271, 0, "img_tuto_ladybugs"},
                             {272, 0, "-"}}) {
        const Tutorial* row = GetTutorial(each.num, each.step);
        SCOPED_TRACE(testing::Message() << each.num << "/" << each.step);
        // An empty sprite still demands a row. The assertion also ends the test before a missing
        // row could be read.
        ASSERT_EQ(row == nullptr, each.sprite == "-");
        if (row) EXPECT_EQ(row->spriteName, each.sprite);
    }
    EXPECT_EQ(tutorialsA().size(), 33u);
    EXPECT_EQ(GetTutorial(5, 0)->points, (std::vector<Point>{{5, 6}, {1, 11}, {8, 11}}));
    EXPECT_EQ(GetTutorial(10, 0)->points, (std::vector<Point>{{9, 10}}));
}

TEST(BubbleLessons, EveryRowSpeaksBothLanguages) {
    for (const Tutorial& row : tutorialsA()) {
        SCOPED_TRACE(row.message);
        EXPECT_FALSE(row.messageEn.empty());
        // Small popups have no title in either language; rows of another type need both.
        EXPECT_EQ(row.title.empty(), row.popupType == "small");
        EXPECT_EQ(row.titleZh.empty(), row.popupType == "small");
    }
    const Tutorial& card = *GetTutorial(4, 0);
    SetInterfaceLanguage(ContentLanguage::Chinese);
    EXPECT_EQ(InLanguage(card.title, card.titleZh), "看一看！");
    SetInterfaceLanguage(ContentLanguage::English);
    EXPECT_EQ(InLanguage(card.title, card.titleZh), "Check It!");
}

} // namespace
} // namespace dawdle::test
