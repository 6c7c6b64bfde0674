/*
 * Spawns the book toy and checks how a binding's page list is laid out, how the page-turning kit
 * walks through it, and what opening the toy does to multi-touch. CreaLibro fills the list that
 * the kit then shows two pages at a time: currentPage is the index of the right-hand page, and the
 * page before it lies on the left. Turns take time, so the tests step past the end of one before
 * reading the result.
 */
#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/core/random.h"
#include "engine/device/device_calls.h"
#include "engine/input/input.h"
#include "shell/booted_box.h"
#include "support/support.h"
#include "toys/book.h"

namespace dawdle::test {
namespace {

TEST(Book, EachBindingHasAnEvenCountWithItsCoversAndBlankPagesAtTheEnds) {
    const Ref<Libro> book = Instantiate(Resources::Template("Games/enterGame_fanShu"))->Get<Libro>();
    Step();
    std::set<int> counts;
    int blanks = 0, inner = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        SeedRandom(seed);
        book->CreaLibro();
        const auto& pages = book->book->bookPages;
        const int n = static_cast<int>(pages.size());
        counts.insert(n);
        ASSERT_TRUE(n % 2 == 0 && n >= 100 && n <= 200) << n;
        EXPECT_EQ(pages[0], book->copertina);
        EXPECT_EQ(pages[1], book->pagSinistraVuota);
        EXPECT_EQ(pages[2], book->pagDestra);
        EXPECT_EQ(pages[n - 2], book->pagDestraVuota);
        EXPECT_EQ(pages[n - 1], book->copertinaBack);
        // Odd indices are left-hand sides and even ones right-hand sides, so page 3 is pagSinistra
        // or its blank and page 4 is pagDestra or its blank.
        for (int i = 3; i <= n - 3; ++i) {
            const bool left = i % 2 == 1;
            const bool blank = pages[i] == (left ? book->pagSinistraVuota : book->pagDestraVuota);
            EXPECT_TRUE(blank || pages[i] == (left ? book->pagSinistra : book->pagDestra)) << i;
            blanks += blank;
            ++inner;
        }
    }
    // There are 51 even counts from 100 to 200, so over 20 different ones in 60 bindings shows
    // that the length really varies.
    EXPECT_GT(counts.size(), 20U);
    EXPECT_NEAR(static_cast<float>(blanks) / static_cast<float>(inner), 0.2f, 0.03f);
}

TEST(Book, TheKitTurnsWholeLeavesBetweenTheCoversAndTheStacksFollow) {
    const Ref<Libro> book = Instantiate(Resources::Template("Games/enterGame_fanShu"))->Get<Libro>();
    Step();
    const Ref<PageBook> kit = book->book;
    int flips = 0;
    kit->onFlip.Subscribe(kit, [&] { ++flips; });
    EXPECT_EQ(book->testo->text, "1");
    EXPECT_EQ(DeviceCalls::Count("vibration"), 1);
    EXPECT_FALSE(book->sottoSinistra->object->ActiveSelf());

    // At the front cover FlipBack has nothing to turn, the first FlipForward starts a turn, and
    // the second is dropped because that turn is still running.
    kit->FlipBack();
    kit->FlipForward();
    kit->FlipForward();
    StepSeconds(0.2f);
    ASSERT_TRUE(kit->IsFlipping());
    // While the cover turns, the first printed page already shows beneath it.
    EXPECT_EQ(kit->rightPage->image, kit->bookPages[2]);
    StepSeconds(0.4f);
    EXPECT_EQ(flips, 1) << "one turn at a time, and none before the front cover";
    EXPECT_EQ(kit->currentPage, 2);
    EXPECT_EQ(kit->leftPage->image, kit->bookPages[1]);
    EXPECT_EQ(book->testo->text, "2");
    EXPECT_FALSE(book->sottoSinistra->object->ActiveSelf());
    EXPECT_TRUE(book->sottoDestra->object->ActiveSelf());

    const int n = kit->PageCount();
    // Jumps close to the end instead of turning some fifty leaves; one turn from n - 4 lands on n
    // - 2.
    kit->currentPage = n - 4;
    kit->FlipForward();
    StepSeconds(0.6f);
    EXPECT_EQ(kit->currentPage, n - 2);
    EXPECT_TRUE(book->sottoSinistra->object->ActiveSelf());
    EXPECT_FALSE(book->sottoDestra->object->ActiveSelf());
    EXPECT_LT(book->sottoSinistra->AnchoredPosition().y, book->sottoDestra->AnchoredPosition().y);
    // The first of these turns reaches n, with the back cover on the left and no right page; the
    // second is refused, which leaves three flips in all.
    kit->FlipForward();
    StepSeconds(0.6f);
    kit->FlipForward();
    StepSeconds(0.6f);
    EXPECT_EQ(kit->currentPage, n) << "nothing turns past the back cover";
    EXPECT_EQ(kit->leftPage->image, book->copertinaBack);
    EXPECT_FALSE(kit->rightPage->Enabled());
    EXPECT_EQ(flips, 3);
}

TEST(Book, MultiTouchStaysOffWhileTheBookIsOpenAndComesBackWhenItCloses) {
    BootBox();
    StepSeconds(2);
    TapTile("shelfEntry");
    TapTile("enterGame_fanShu");
    Step();
    ASSERT_TRUE(FindObject("/enterGame_fanShu(Clone)"));
    EXPECT_FALSE(Input::MultiTouch());
    Tap("MyGameUI_Home");
    EXPECT_FALSE(FindObject("/enterGame_fanShu(Clone)"));
    EXPECT_TRUE(Input::MultiTouch());
}

} // namespace
} // namespace dawdle::test
