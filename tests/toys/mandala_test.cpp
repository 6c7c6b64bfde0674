/*
 * Colours one segment of a mandala page through the calls its interface makes: SendColor picks a
 * swatch, Colora paints or clears a segment, Undo takes back the last change and Scala zooms the
 * page. The first test instead looks at the random choice of ring variants, which is made while
 * the page spawns. Later checks in the colouring test build on the colour left by the earlier
 * ones, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/device/device_calls.h"
#include "support/support.h"
#include "toys/mandala.h"

namespace dawdle::test {
namespace {

// Each variant starts inactive, so an active one can only have been switched on by the toy. The
// outer ring has a fourth child to show that the choice stops at the third.
constexpr const char* kPage = R"(
    Mandala: {content: "@page", primoGirone: "@inner/*", secondoGirone: "@middle/*", terzoGirone: "@outer/*",
              selettoreColore: "@marker", pulsanteUndo: "@undo"}
    children:
      - use: ui/canvas
        children:
          - name: page
            children:
              - {name: segment, UiRect: {size: 100}, Image: {}}
              - {name: inner, children: [{name: a, active: false}, {name: b, active: false}, {name: c, active: false}]}
              - {name: middle, children: [{name: a, active: false}, {name: b, active: false}, {name: c, active: false}]}
              - {name: outer, children: [{name: a, active: false}, {name: b, active: false}, {name: c, active: false},
                                         {name: never, active: false}]}
          - {name: red, position: [-300, -800], UiRect: {size: 120}, Image: {color: "#ff0000"}}
          - {name: blue, position: [300, -800], UiRect: {size: 120}, Image: {color: "#0000ff"}}
          - {name: marker, UiRect: {size: 140}}
          - {name: undo, active: false, UiRect: {size: 120}})";

struct Page {
    // Declared first because the members below are initialised from it.
    Ref<Object> root = Spawn(kPage);
    Ref<Mandala> mandala = root->Get<Mandala>();
    Ref<Image> segment = root->FindDeep("segment")->Get<Image>();
    Ref<Image> Swatch(std::string_view name) const { return root->FindDeep(name)->Get<Image>(); }
    bool UndoShown() const { return root->FindDeep("undo")->ActiveSelf(); }
};

TEST(Mandala, EachRingShowsOneOfItsFirstThreeVariants) {
    for (int seed = 0; seed < 12; ++seed) {
        // The seed must be set before the page exists, since the variants are drawn during Spawn.
        // Twelve seeds give different draws a chance to show up.
        SeedRandom(seed);
        const Page page;
        for (const auto* ring : {"inner", "middle", "outer"}) {
            int shown = 0;
            for (const auto& variant : page.root->FindDeep(ring)->Children()) shown += variant->ActiveSelf() ? 1 : 0;
            EXPECT_EQ(shown, 1) << ring;
        }
        EXPECT_FALSE(page.root->FindDeep("outer")->Find("never")->ActiveSelf());
    }
}

TEST(Mandala, ASecondTapWithTheSameColourClearsAndUndoTakesBackOneStep) {
    const Page page;
    page.mandala->SendColor(page.Swatch("blue"));
    EXPECT_EQ(page.mandala->coloreAttivo, Color::Hex(0x0000FF));
    EXPECT_EQ(page.root->FindDeep("marker")->Get<UiRect>()->AnchoredPosition(), Vec2(300, -800));
    EXPECT_FALSE(page.UndoShown());

    page.mandala->Colora(page.segment);
    EXPECT_EQ(page.segment->color, Color::Hex(0x0000FF));
    EXPECT_TRUE(page.UndoShown());
    // An exact total, so it relies on the vibration tally standing at zero when the test begins.
    EXPECT_EQ(DeviceCalls::Count("vibration"), 1);
    page.mandala->Colora(page.segment);
    EXPECT_EQ(page.segment->color, kWhite) << "the same colour again clears it";
    // The two changes were white to blue and blue to white. Undo reverses just the second, and the
    // button then hides, because one step is all that is kept.
    page.mandala->Undo();
    EXPECT_EQ(page.segment->color, Color::Hex(0x0000FF));
    EXPECT_FALSE(page.UndoShown());

    page.mandala->SendColor(page.Swatch("red"));
    page.mandala->Colora(page.segment);
    EXPECT_EQ(page.segment->color, Color::Hex(0xFF0000)) << "another colour paints over";
    // The one factor applies to the whole page object, on x, y and z alike.
    page.mandala->Scala(1.5f);
    EXPECT_EQ(page.root->FindDeep("page")->LocalScale(), Vec3(1.5f));
}

} // namespace
} // namespace dawdle::test
