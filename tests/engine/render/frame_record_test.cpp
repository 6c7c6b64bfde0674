#include "engine/render/camera.h"
#include "engine/render/drawing_support.h"
#include "engine/render/text.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/image.h"

namespace dawdle::test {
namespace {

/// A frame drawn only where it changed is, to the byte, the frame drawn whole.
class KeptFrames : public testing::Test {
protected:
    void SetUp() override {
        scene = Spawn(R"({children: [
            {use: camera2d, with: {background: '#204060'}},
            {use: settings/wall},
            {name: moving, position: [-1, 2], Sprite: {image: ui/disc, size: 1, sortingOrder: 2}},
            {name: glass, Sprite: {size: [4, 3], color: [white, 0.4], sortingOrder: 3}},
            {name: count, position: [0, -3], Text: {text: "7", style: counter}},
            {name: hole, position: [1.5, 2], Sprite: {image: ui/disc, size: 1.5, masking: shape}},
            {name: inside, position: [1.5, 2], Sprite: {size: 2, color: '#ffcc00', masking: inside, sortingOrder: 4}},
            {name: far, position: [2, -4], Sprite: {image: ui/disc, size: 0.5, sortingOrder: 5}}]})");
        // The first frame also unpacks the pictures.
        for (int frame = 0; frame < 2; ++frame) {
            Step();
            display.Draw();
        }
    }

    /// Draws the frame as it comes, then whole, and says whether they are the same.
    testing::AssertionResult DrawnAsWhole() {
        Step();
        display.Draw();
        const Snapshot kept = display.Capture();
        display.ShowAgain();
        display.Draw();
        if (kept.pixels == display.Capture().pixels) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the frame drawn in part differs from the frame drawn whole";
    }

    Display display{{.offscreen = true}};
    Ref<Object> scene;
};

TEST_F(KeptFrames, TheSameFrameIsNotDrawnAgain) {
    const long drawn = display.FramesDrawn();
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_FALSE(display.Draw());
    }
    EXPECT_EQ(display.FramesDrawn(), drawn);
    // Asked to show it again, as a desktop does that lost the window's pixels, it draws it whole.
    display.ShowAgain();
    EXPECT_TRUE(display.Draw());
    EXPECT_EQ(display.FramesDrawnInPart(), 0);
}

TEST_F(KeptFrames, AShaderKeepsTheFrameDrawingOnlyIfItReadsTheTime) {
    const std::vector<std::pair<std::string, bool>> shaders{
        {"void main() { result = texture(picture, uv) * tint; }", false},
        {"uniform float time; void main() { result = tint * (0.5 + 0.5 * sin(time)); }", true},
    };
    for (const auto& [fragment, moves] : shaders) {
        const Ref<Object> shaded = Spawn(fmt::format(
            "{{Sprite: {{image: ui/disc, size: 1, sortingOrder: 7, material: {{fragment: '{}'}}}}}}", fragment));
        for (int frame = 0; frame < 2; ++frame) {
            Step();
            display.Draw();
        }
        for (int frame = 0; frame < 3; ++frame) {
            Step();
            EXPECT_EQ(display.Draw(), moves) << fragment;
        }
        Destroy(shaded);
    }
}

TEST_F(KeptFrames, SmallChangesAreDrawnInPartAndLookTheSame) {
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a sprite moves under a translucent one", [&] { scene->Find("moving")->SetLocalPosition({-0.8f, 1.7f, 0}); }},
        {"a text grows", [&] { scene->Find("count")->Get<Text>()->SetText("77"); }},
        {"a mask moves", [&] { scene->Find("hole")->SetLocalPosition({1.7f, 2.1f, 0}); }},
        {"two far apart change colour",
         [&] {
             scene->Find("far")->Get<Sprite>()->color = kGreen;
             scene->Find("moving")->Get<Sprite>()->color = kBlue;
         }},
        // Batches that come or go: from there on each frame draws on its own.
        {"the sprite on top goes", [&] { scene->Find("far")->SetActive(false); }},
        {"one under the others goes", [&] { scene->Find("moving")->SetActive(false); }},
        {"a sprite of its own comes on top",
         [&] {
             Spawn("{position: [-1.5, -3], Sprite: {image: ui/disc, size: 0.7, blend: additive, sortingOrder: 9}}");
         }},
        {"one under it comes back", [&] { scene->Find("far")->SetActive(true); }},
    };
    for (const auto& [change, make] : changes) {
        const long inPart = display.FramesDrawnInPart();
        make();
        EXPECT_TRUE(DrawnAsWhole()) << change;
        EXPECT_EQ(display.FramesDrawnInPart(), inPart + 1) << change;
    }
}

TEST_F(KeptFrames, WhatChangesEverythingIsDrawnWhole) {
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"the camera moves", [&] { Camera::Main()->object->SetLocalPosition({0.1f, 0, -10}); }},
        {"the backdrop changes colour", [&] { Camera::Main()->background = kRed; }},
        {"a sprite grows over the screen", [&] { scene->Find("glass")->SetLocalScale({2, 4, 1}); }},
        {"a camera that shows nothing comes on top in a corner",
         [&] {
             Spawn("{position: [100, 0, -10], Camera: {background: '#ff0000', depth: 1, viewport: [0, 0, 0.3, 0.2]}}");
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(DrawnAsWhole()) << change;
        EXPECT_EQ(display.FramesDrawnInPart(), 0) << change;
    }
}

TEST_F(KeptFrames, ShapesThatChangeApartInABatchAreDrawnAlone) {
    // One batch: a glow that turns at one end and a duckling that bobs at the other, with a large pane between them
    // that stays as it is and would cost more than half the screen to draw again.
    const Ref<Object> first = Spawn("{position: [-2, 3.5], Sprite: {image: ui/disc, size: 0.5, sortingOrder: 10}}");
    Spawn("{Sprite: {image: ui/disc, size: [5, 8], color: '#ffe0c0', sortingOrder: 10}}");
    const Ref<Object> last = Spawn("{position: [2, -3.5], Sprite: {image: ui/disc, size: 0.5, sortingOrder: 10}}");
    EXPECT_TRUE(DrawnAsWhole());
    first->Get<Sprite>()->color = kGreen;
    last->Get<Sprite>()->color = kBlue;
    const long inPart = display.FramesDrawnInPart();
    EXPECT_TRUE(DrawnAsWhole());
    EXPECT_EQ(display.FramesDrawnInPart(), inPart + 1);
}

TEST_F(KeptFrames, ThousandsOfSmallChangesAreDrawnWholeAtOnce) {
    // A board of marks that all change together, as a level editor's cells do: finding where they changed must not
    // cost more than drawing the frame whole.
    constexpr int kColumns = 50, kRows = 50;
    std::vector<Ref<Object>> marks;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            marks.push_back(
                Spawn(fmt::format("{{position: [{}, {}], Sprite: {{image: ui/disc, size: 0.05, "
                                  "sortingOrder: 8}}}}",
                                  -2.7f + 0.11f * column, -4.5f + 0.18f * row)));
        }
    }
    EXPECT_TRUE(DrawnAsWhole());
    for (const Ref<Object>& mark : marks) mark->Get<Sprite>()->color = kRed;
    const long inPart = display.FramesDrawnInPart();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(DrawnAsWhole());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(display.FramesDrawnInPart(), inPart);
}

TEST_F(KeptFrames, AfterACopyOfTheScreenOnlyWhatIsDrawnLaterIsDrawnInPart) {
    // The effect shows each pixel's neighbour, so what it copied must be right beyond the boxes too. Its camera clears
    // the screen first: a copy of what an earlier frame left could not be made again in part.
    Spawn(R"({position: [0, 0, -10], Camera: {background: '#102030', depth: 1, cullingMask: [3],
        effect: {fragment: 'void main() { result = texture(picture, uv + vec2(0.03, 0.02)); }'}}})");
    const Ref<Object> copied = Spawn("{layer: 3, position: [0.5, 0.5], Sprite: {image: ui/disc, size: 1}}");
    const Ref<Object> overlay = Spawn("{Canvas: {}, children: [{name: tile, UiRect: {size: 100}, Image: {}}]}");
    EXPECT_TRUE(DrawnAsWhole());
    const std::vector<std::tuple<std::string, std::function<void()>, bool>> changes{
        {"what is drawn over the effect changes", [&] { overlay->Find("tile")->Get<Image>()->color = kRed; }, true},
        {"what the effect copies changes", [&] { copied->SetLocalPosition({0.7f, 0.4f, 0}); }, false},
    };
    for (const auto& [change, make, inPart] : changes) {
        const long before = display.FramesDrawnInPart();
        make();
        EXPECT_TRUE(DrawnAsWhole()) << change;
        EXPECT_EQ(display.FramesDrawnInPart(), before + (inPart ? 1 : 0)) << change;
    }
}

TEST_F(KeptFrames, FlatShapesOverMeshesThatStayAreDrawnInPartFromTheKeptScreen) {
    // A lit scene with an edge filter under the wall's sprites, and a tile over it all that changes.
    Spawn(R"({position: [0, 6, -12], rotation: [25, 0, 0], Camera: {background: '#102030', depth: 1, cullingMask: [3],
        fieldOfView: 40, effect: {fragment: 'void main() { result = texture(picture, uv + vec2(0.01, 0.0)); }'}}})");
    Spawn("{Light: {}, rotation: [45, 30, 0]}");
    const Ref<Object> ball =
        Spawn("{layer: 3, MeshRenderer: {mesh: sphere, color: '#ff2020', castShadows: false}, position: [0, 2, 0]}");
    Spawn("{layer: 3, MeshRenderer: {mesh: plane, material: matte, castShadows: false}, scale: 20}");
    const Ref<Object> overlay = Spawn("{Canvas: {}, children: [{name: tile, UiRect: {size: 100}, Image: {}}]}");
    const Ref<Object> tile = overlay->Find("tile");
    EXPECT_TRUE(DrawnAsWhole());
    const std::vector<std::tuple<std::string, std::function<void()>, bool>> changes{
        {"the tile turns red", [&] { tile->Get<Image>()->color = kRed; }, true},
        {"and moves", [&] { tile->SetLocalPosition({60, -40, 0}); }, true},
        {"the ball moves", [&] { ball->SetLocalPosition({1, 2, 0}); }, false},
        {"the tile moves back", [&] { tile->SetLocalPosition({0, 0, 0}); }, true},
        {"and again", [&] { tile->SetLocalPosition({-80, 30, 0}); }, true},
    };
    for (const auto& [change, make, inPart] : changes) {
        const long before = display.FramesDrawnOverKept();
        make();
        EXPECT_TRUE(DrawnAsWhole()) << change;
        EXPECT_EQ(display.FramesDrawnOverKept(), before + (inPart ? 1 : 0)) << change;
    }
}

TEST_F(KeptFrames, AGlowTurningOnTopIsDrawnFromTheScreenKeptUnderIt) {
    // A glow that turns in every frame over the sprites under it, as a map's halo does: only its batch is drawn
    // again, over a copy of the screen as the batches under it left it, until one of those changes too.
    const Ref<Object> glow =
        Spawn("{position: [-1, 2], Sprite: {image: ui/disc, size: [1.6, 0.8], color: [white, 0.6], sortingOrder: 20}}");
    float angle = 0;
    const auto turn = [&] { glow->SetLocalEuler({0, 0, angle += 7}); };
    // Each row changes something in the fourth of its frames, the glow turning in all of them, and says whether that
    // one is drawn from the kept screen; the two after it are. After a frame drawn whole the screen is kept within the
    // boxes alone, which the glow may turn out of, and then within boxes grown round them: the frames between are not
    // counted. The last frame, drawn in part, is compared with the frame drawn whole, which a stale copy under the
    // glow would spoil.
    const std::vector<std::tuple<std::string, std::function<void()>, bool>> rows{
        {"only the glow turns", [] {}, true},
        {"the sprite under it changes colour", [&] { scene->Find("moving")->Get<Sprite>()->color = kRed; }, false},
        {"the translucent pane over that sprite changes",
         [&] { scene->Find("glass")->Get<Sprite>()->color = Color(0, 1, 0, 0.4f); }, false},
        {"the sprite under it moves a little", [&] { scene->Find("moving")->SetLocalPosition({-0.9f, 2.1f, 0}); },
         false},
        {"the glow jumps away", [&] { glow->SetLocalPosition({1.5f, -2, 0}); }, false},
    };
    for (const auto& [change, make, changedFromKept] : rows) {
        const std::vector<std::optional<bool>> fromKept{false, {}, {}, changedFromKept, true, true};
        for (std::size_t frame = 0; frame < fromKept.size(); ++frame) {
            const long before = display.FramesDrawnOverKept();
            if (frame == 3) make();
            turn();
            Step();
            EXPECT_TRUE(display.Draw()) << change;
            if (!fromKept[frame]) continue;
            EXPECT_EQ(display.FramesDrawnOverKept(), before + (*fromKept[frame] ? 1 : 0)) << change << ", " << frame;
        }
        const Snapshot inPart = display.Capture();
        display.ShowAgain();
        display.Draw();
        EXPECT_TRUE(inPart.pixels == display.Capture().pixels) << change;
    }
}

TEST_F(KeptFrames, PixelsPaintedBetweenFramesAreShown) {
    auto canvas = std::make_shared<Texture>(8, 8, kWhite);
    const Ref<Object> painted = Spawn("{position: [0, 0], Sprite: {size: 2, sortingOrder: 6}}");
    painted->Get<Sprite>()->image = Picture::Of(canvas);
    EXPECT_TRUE(DrawnAsWhole());
    canvas->Fill(kRed);
    Step();
    EXPECT_TRUE(display.Draw());
    EXPECT_TRUE(Looks(display.Capture().At(270, 480), kRed));
}

TEST_F(KeptFrames, APictureFirstDrawnAfterOthersOnItsPageIsShown) {
    // A size of the disc not drawn yet: its pixels go onto the page that the frame has already drawn from.
    Spawn("{position: [0, 0], Sprite: {image: ui/disc, size: 0.3, color: '#ff0000', sortingOrder: 7}}");
    const long inPart = display.FramesDrawnInPart();
    EXPECT_TRUE(DrawnAsWhole());
    EXPECT_EQ(display.FramesDrawnInPart(), inPart);
    EXPECT_TRUE(Looks(display.Capture().At(270, 480), kRed));
    Step();
    EXPECT_FALSE(display.Draw());
}

} // namespace
} // namespace dawdle::test
