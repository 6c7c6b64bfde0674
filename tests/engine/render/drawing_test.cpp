/*
 * Draws small scenes on an offscreen display and checks the pixels that come back, from sorting,
 * blending and masks to cameras, effects, text and the number of draw calls. Tests spawn objects
 * through the fixture's Show, which steps a frame, draws it and keeps the capture in shot; At and
 * Around then read that capture in world units. Shot changes only in Redraw, so a test that alters
 * an object must redraw before it looks again. Where a test needs the draw list itself, a Scribble
 * runs the test's lambda during the draw.
 */
#include "engine/core/language.h"
#include "engine/core/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/camera_pass.h"
#include "engine/render/drawing_support.h"
#include "engine/render/kaleidoscope.h"
#include "engine/render/text.h"
#include "engine/sprites/sprite.h"

namespace dawdle::test {
namespace {

/// A black screen under the flat camera, in which a unit is 96 real pixels.
class Drawing : public testing::Test {
protected:
    // The elements become children of one new object, so Child(0) is the first of them and
    // destroying the returned object removes them together.
    Ref<Object> Show(const std::string& children) {
        auto shown = Spawn("children: [" + children + "]");
        Redraw();
        return shown;
    }
    // The picture is an object in hand rather than a name in the text, so it is assigned after the
    // spawn and before the redraw.
    Ref<Sprite> Show(const Asset<Picture>& picture, const std::string& fields = {}) {
        auto sprite = Spawn("Sprite: {" + fields + "}")->Get<Sprite>();
        sprite->image = picture;
        Redraw();
        return sprite;
    }
    // Steps all the frames but draws once, after the last, so shot holds the final state only.
    void Redraw(int frames = 1) {
        Step(frames);
        display.Draw();
        shot = display.Capture();
    }
    // World y points up while rows count down, hence the minus. With 960 rows a unit is 96 pixels,
    // so At(0.25, 0.25) reads column 294, row 456. Taking the unit from the capture's height keeps
    // this right after a resize.
    Pixel At(float x, float y) const {
        const float unit = shot.height / 10.f;
        return shot.At(FloorToInt(shot.width / 2.f + x * unit), FloorToInt(shot.height / 2.f - y * unit));
    }
    /// The box, in units, around the pixels of that colour.
    Rect Around(const Color& color) const {
        // The match is exact, so pixels softened at an edge are left out and a box can come out
        // slightly small. Column 270 and row 479 map to 0, the pixel just right of and above the
        // origin. These offsets, and the 96 below, hold only for a capture of 540 by 960.
        PixelRect found;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (shot.At(x, y) == Pixel::From(color)) found = found.Union({x - 270, 479 - y, 1, 1});
            }
        }
        return {found.x / 96.f, found.y / 96.f, found.width / 96.f, found.height / 96.f};
    }

    // Members are built in this order and destroyed in reverse, so the display is there before the
    // camera is spawned.
    Display display{{.offscreen = true}};
    Ref<Camera> camera = Spawn("{use: camera2d, with: {background: '#000'}}")->Get<Camera>();
    Snapshot shot;
};

/// Draws whatever a test asks of the list.
struct Scribble : Renderer {
    std::function<void(DrawList&)> draw;
    DrawPass pass = DrawPass::Sorted;

    Bounds LocalBounds() const override { return {{}, kOne}; }
    DrawPass Pass() const override { return pass; }
    void Draw(DrawList& list) override { draw(list); }
};

// Does not redraw; the caller does that when the scene is complete. The lambda is kept for later
// draws, so it must not refer to anything that ends before the scribble does.
void AddScribble(DrawPass pass, std::function<void(DrawList&)> draw) {
    const auto scribble = Object::Create("scribble")->Add<Scribble>();
    scribble->pass = pass;
    scribble->draw = std::move(draw);
}

// Red top left, green top right, blue bottom left, nothing bottom right: no two quarters match, so
// a flip or turn shows. 192 picture units make one world unit, so a quarter is 0.5 units wide.
const std::string kQuadrants = R"(<picture id="p" size="192"><rect size="96" grid="2 2 96 96" fill="$item"
    each="#f00 #0f0 #00f none"/></picture>)";

TEST_F(Drawing, SortsByLayerThenOrderThenDistanceThenAge) {
    // In each pair the front sprite wins by one key while weaker keys favour the back one. The
    // first back sprite is nearer and has order 9, yet loses to layer 1; the last front sprite is
    // older, yet wins by being 0.01 nearer.
    const std::pair<std::string, std::string> frontAndBack[] = {
        {"Sprite: {$look, sortingLayer: 1}", "position: [0, 0, -1], Sprite: {$look, sortingOrder: 9}"},
        {"Sprite: {$look, sortingOrder: 1}", "position: [0, 0, -1], Sprite: {$look}"},
        {"position: [0, 0, -0.01], Sprite: {$look}", "Sprite: {$look}"},
    };
    for (const auto& [front, back] : frontAndBack) {
        const auto shown = Show(fmt::format("{{{}}}, {{{}}}", ReplaceAll(front, "$look", "size: 1, color: '#f00'"),
                                            ReplaceAll(back, "$look", "size: 1, color: '#00f'")));
        EXPECT_TRUE(Looks(At(0, 0), kRed)) << front;
        DestroyNow(shown);
    }
    // Layer, order and distance all tie here, so the later sprite, blue, is in front. Switching
    // the red one off and on must not make it count as newer.
    const auto shown = Show("{Sprite: {size: 1, color: '#f00'}}, {Sprite: {size: 1, color: '#00f'}}");
    shown->Child(0)->SetActive(false);
    shown->Child(0)->SetActive(true);
    Redraw();
    EXPECT_TRUE(Looks(At(0, 0), kBlue));
}

TEST_F(Drawing, Blends) {
    camera->background = {0.4f, 0.4f, 0.4f};
    Show(R"({position: [-2, 0], Sprite: {size: 1, color: [1, 0, 0, 0.5]}},
            {position: [0, 0], Sprite: {size: 1, color: [1, 0, 0, 0.5], blend: additive}},
            {position: [2, 0], Sprite: {size: 1, color: [1, 0, 0, 0.5], blend: multiply}})");
    // Over 0.4 grey at half alpha: normal gives red 0.5 + 0.2 = 0.7 and green 0.2; additive gives
    // red 0.4 + 0.5 = 0.9 and leaves green at 0.4; multiply leaves red at 0.4 and halves green to
    // 0.2.
    EXPECT_TRUE(Looks(At(-2, 0), {0.7f, 0.2f, 0.2f}));
    EXPECT_TRUE(Looks(At(0, 0), {0.9f, 0.4f, 0.4f}));
    EXPECT_TRUE(Looks(At(2, 0), {0.4f, 0.2f, 0.2f}));
}

TEST_F(Drawing, SoftEdgesHaveNoDarkFringe) {
    camera->background = kWhite;
    Show(Baked(R"(<picture id="p"><circle r="9" fill="#fff" filter="near"/></picture>)"), "size: 4");
    // White on white must stay white. Colour bleeding in from the transparent surroundings of the
    // circle would darken its blurred rim.
    EXPECT_TRUE(std::ranges::all_of(shot.pixels, [](Pixel pixel) { return pixel.r > 252; }));
}

TEST_F(Drawing, PicturesStandUprightFlipAndTile) {
    const auto sprite = Show(Baked(kQuadrants));
    EXPECT_EQ(Around(kRed), (Rect{-0.5f, 0, 0.5f, 0.5f}));
    EXPECT_TRUE(Looks(At(0.25f, -0.25f), kBlack));
    sprite->flipX = true;
    Redraw();
    EXPECT_EQ(Around(kBlue), (Rect{0, -0.5f, 0.5f, 0.5f}));
    sprite->flipX = false;
    sprite->mode = SpriteMode::Tiled;
    sprite->size = {3, 1};
    Redraw();
    // Three tiles one unit wide are centred on -1, 0 and 1, and the red quarter's middle lies 0.25
    // left of each centre.
    for (const float x : {-1.25f, -0.25f, 0.75f}) EXPECT_TRUE(Looks(At(x, 0.25f), kRed)) << x;
}

TEST_F(Drawing, SlicesKeepTheirBorders) {
    Show(Baked(R"(<picture id="p" size="192" border="48"><rect size="192" fill="#f00"/><rect size="100" fill="#00f"/>
                  </picture>)"),
         "mode: sliced, size: [4, 2]");
    EXPECT_EQ(Around(kRed), (Rect{-2, -1, 4, 2}));
    // The borders keep 48 / 192 = 0.25 units each, so the middle stretches to 4 - 0.5 = 3.5. The
    // blue square reaches 2 picture units into each border, about a pixel, which the tolerance
    // allows for.
    EXPECT_NEAR(Around(kBlue).width, 3.5f, 0.04f);
}

TEST_F(Drawing, IsSharpAtAnySizeAndLetterboxed) {
    Show(Baked(R"(<picture id="p" size="192"><rect x="-96" y="-96" width="1" height="192" repeat="96" step="2 0"
                  fill="#fff"/></picture>)"));
    // Stripes and gaps are one picture unit wide, which is half a pixel here, so each pixel
    // averages to grey. At 1920 rows they are a full pixel wide and must separate into white and
    // black.
    EXPECT_TRUE(Looks(At(0, 0), {0.5f, 0.5f, 0.5f}));
    display.Resize(3000, 1920);
    Redraw();
    ASSERT_EQ(shot.width, 1080);
    EXPECT_TRUE(Looks(shot.At(540, 960), kWhite));
    EXPECT_TRUE(Looks(shot.At(541, 960), kBlack));
    // The 1080 wide screen is centred in 3000, leaving (3000 - 1080) / 2 = 960 at each side.
    // Logical y points up, so the window's top row is 1920.
    EXPECT_EQ(display.WindowToLogical({960, 0}), Vec2(0, 1920));
    EXPECT_EQ(display.LogicalToWindow({1080, 0}), Vec2(2040, 1920));
}

TEST_F(Drawing, RoomKeptBelowTheScreenHoldsWhatStandsThereWithTheScreenSmallerAbove) {
    AddScribble(DrawPass::Overlay,
                [](DrawList& list) { list.Rectangle(Mat4(1), {0, -120, 1080, 120}, {.color = kGreen}); });
    // False applies the room at once, without the easing that the next test follows.
    Screen::SetRoomBelow(120, false);
    Redraw();
    // 1920 + 120 logical rows in 960: the screen is 904 rows high and 508 wide, with 56 rows of room under it.
    const Color paper = Color::Hex(0xFBF4E9);
    EXPECT_TRUE(Looks(shot.At(270, 500), kBlack));
    EXPECT_TRUE(Looks(shot.At(270, 930), kGreen));
    EXPECT_TRUE(Looks(shot.At(8, 500), paper));
    EXPECT_TRUE(Looks(shot.At(8, 930), paper));
    // The 508 wide screen leaves (540 - 508) / 2 = 16 columns of paper at each side, so column 8
    // is paper and logical x 0 lies at 16.
    EXPECT_EQ(display.WindowToLogical({270, 904}), Vec2(540, 0));
    EXPECT_EQ(display.LogicalToWindow({0, 1920}), Vec2(16, 0));
    Screen::SetRoomBelow(0, false);
    Redraw();
    EXPECT_TRUE(Looks(shot.At(270, 930), kBlack));
    EXPECT_TRUE(Looks(shot.At(8, 500), kBlack));
}

TEST_F(Drawing, ScreenSettlesIntoTheRoomOverAQuarterSecondWithTapsLandingWhereItIsDrawn) {
    AddScribble(DrawPass::Overlay,
                [](DrawList& list) { list.Rectangle(Mat4(1), {0, -120, 1080, 120}, {.color = kGreen}); });
    const Color paper = Color::Hex(0xFBF4E9);
    // The screen's bottom left corner in the window, checked against the pixels around it.
    const auto corner = [&] {
        const Vec2 at = display.LogicalToWindow({0, 0});
        const int x = RoundToInt(at.x), y = RoundToInt(at.y);
        EXPECT_TRUE(Looks(shot.At(x + 1, y - 2), kBlack)) << x << "," << y;
        // Once the screen fills the window there is no paper to its left and no row beneath it, so
        // these two checks apply only while such pixels exist.
        if (x > 1) EXPECT_TRUE(Looks(shot.At(x - 2, y - 2), paper)) << x << "," << y;
        if (y < 959) EXPECT_TRUE(Looks(shot.At(270, y + 1), kGreen)) << x << "," << y;
        EXPECT_EQ(display.WindowToLogical(at), Vec2(0, 0));
        return glm::ivec2(x, y);
    };
    Screen::SetRoomBelow(120);
    std::vector<int> heights;
    for (int frame = 0; frame < 15; ++frame) {
        Redraw();
        heights.push_back(corner().y);
    }
    // Eased out: a fifth of the way in the first frame, three fifths by the fourth, then smaller steps until it
    // settles.
    EXPECT_EQ(heights[0], 949);
    EXPECT_EQ(heights[3], 925);
    EXPECT_TRUE(std::ranges::is_sorted(heights, std::greater<>()));
    EXPECT_EQ(heights[14], 904);
    EXPECT_EQ(corner(), glm::ivec2(16, 904));

    // Taken away, it grows back the same way.
    Screen::SetRoomBelow(0);
    Redraw();
    EXPECT_EQ(corner().y, 914);
    // With the frame just checked, these make the same 15 frames as the way in.
    Redraw(14);
    EXPECT_EQ(corner(), glm::ivec2(0, 960));
}

TEST_F(Drawing, TexturesShowWhatWasWritten) {
    const auto texture = std::make_shared<Texture>(192, 192, kBlue);
    Show(Picture::Of(texture));
    // The rectangle runs past the texture's edge, and only the part inside, the top right quarter,
    // may change. The written pixels replace the blue rather than blend with it: half transparent
    // red over the black screen gives 0.5 with no blue left.
    texture->SetPixels({96, 96, 200, 200}, std::vector(200 * 200, kRed.WithAlpha(0.5f)));
    Redraw();
    EXPECT_TRUE(Looks(At(0.25f, 0.25f), {0.5f, 0, 0}));
    EXPECT_TRUE(Looks(At(0.25f, -0.25f), kBlue));
}

TEST_F(Drawing, CamerasStackByDepthWithTheirOwnLayersAndViewports) {
    const auto shown = Show(R"(
        {position: [0, 0, -10], Camera: {depth: 1, clear: depth, cullingMask: [3]}},
        {layer: 3, Sprite: {size: 1, color: '#f00'}}, {Sprite: {size: 2, color: '#00f', sortingOrder: 5}},
        {Camera: {depth: 2, cullingMask: none, background: '#0f0', viewport: [0, 0, 1, 0.1]}})");
    // The second camera clears only depth, so its red sprite lands on top of the blue one despite
    // the blue's higher order, and the blue stays visible around it.
    EXPECT_TRUE(Looks(At(0, 0), kRed));
    EXPECT_TRUE(Looks(At(0.8f, 0), kBlue));
    // A tenth of the height is one unit, so the strip runs from -5 to -4. This camera shows no
    // layers, only its background.
    EXPECT_NEAR(Around(kGreen).Max().y, -4, 0.01f);
    // Drawn before the flat camera now, its red is covered by what that camera draws.
    shown->Child(0)->Get<Camera>()->depth = -1;
    Redraw();
    EXPECT_TRUE(Looks(At(0, 0), kBlue));
}

TEST_F(Drawing, OverlaysLieBetweenCamerasAndTheStage) {
    camera->cullingMask = LayerMask::Only(0);
    AddScribble(DrawPass::Overlay,
                [](DrawList& list) { list.Rectangle(Mat4(1), {0, 0, 1080, 960}, {.color = kGreen}); });
    Show(R"({Sprite: {size: 4, color: '#00f'}}, {layer: 3, Sprite: {size: 1, color: '#f00'}},
            {position: [0, 0, -10], Camera: {depth: -5, overUi: true, clear: depth, cullingMask: [3]}})");
    // The overlay fills the lower half of the screen, so it hides the blue sprite only below 0.
    // The overUi camera comes after the overlay, even with depth -5.
    EXPECT_TRUE(Looks(At(1, 1), kBlue));
    EXPECT_TRUE(Looks(At(1, -1), kGreen));
    EXPECT_TRUE(Looks(At(0, -0.2f), kRed));
}

TEST_F(Drawing, AMultisampledCameraSmoothsEdgesAndKeepsWhatIsBehind) {
    const CameraHook smooth{CameraStage::Before,
                            [](CameraPass& pass) { pass.samples = pass.view.camera->depth > 0 ? 4 : 1; }};
    camera->cullingMask = LayerMask::Only(0);
    Show(
        R"({position: [0, 3], Sprite: {size: 1, color: '#00f'}}, {layer: 3, rotation: 20, Sprite: {size: 1, color: '#f00'}},
            {position: [0, 0, -10], Camera: {depth: 1, clear: depth, cullingMask: [3], viewport: [0, 0.1, 1, 0.8]}})");
    // This point lies inside the multisampled camera's viewport, which spans -4 to 4, so the blue
    // drawn earlier must survive the smoothing.
    EXPECT_TRUE(Looks(At(0, 3), kBlue));
    EXPECT_TRUE(Looks(At(0, 0), kRed));
    // Only the edges of the tilted red square can give a partial red, since black and blue have
    // none.
    EXPECT_GT(std::ranges::count_if(shot.pixels, [](Pixel pixel) { return pixel.r > 0 && pixel.r < 255; }), 100);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(Drawing, ACameraDrawsIntoATexture) {
    // At x = 50 this scene is out of the flat camera's sight, so its colours can reach the screen
    // only through the texture. Red above green shows that the texture is upright.
    const auto shown = Show(R"({position: [50, 0, -10], Camera: {depth: 9, targetSize: 192, background: '#0f0'}},
                               {position: [50, 2.5], Sprite: {size: [10, 5], color: '#f00'}})");
    Show(shown->Child(0)->Get<Camera>()->Output());
    EXPECT_TRUE(Looks(At(0, 0.25f), kRed));
    EXPECT_TRUE(Looks(At(0, -0.25f), kGreen));
}

TEST_F(Drawing, AnEffectFiltersTheImageAndMayRememberIt) {
    Material trail;
    // Swapping red and blue turns the red sprite blue. The previous image is the effect's own last
    // output, so its blue channel is 1 and, times 0.5, leaves a grey once the sprite is gone; one
    // more redraw would halve that again.
    trail.fragment = R"(uniform sampler2D previous; uniform float keep;
        void main() { result = max(texture(picture, uv).bgra, texture(previous, uv).bbba * keep); })";
    trail.numbers["keep"] = 0.5f;
    camera->effect = std::make_shared<Material>(trail);
    const auto shown = Show("{position: [0, 2], Sprite: {size: 1, color: '#f00'}}");
    EXPECT_TRUE(Looks(At(0, 2), kBlue));
    DestroyNow(shown);
    Redraw();
    EXPECT_TRUE(Looks(At(0, 2), {0.5f, 0.5f, 0.5f}));
}

TEST_F(Drawing, TheKaleidoscopeFoldsTheImageIntoWedges) {
    // A dot 10 degrees round from the right, in six wedges of 60: mirrored, every second wedge turns it back.
    const auto dotAt = [&](float degrees) {
        return At(2 * std::cos(glm::radians(degrees)), 2 * std::sin(glm::radians(degrees)));
    };
    // This is 2 units from the middle at 10 degrees, where dotAt(10) looks.
    Show("{position: [1.9696, 0.3473], Sprite: {size: 0.3, color: '#f00'}}");
    const auto fold = [&](float divisor, float offset, float roll, bool symmetry) {
        Material kaleidoscope;
        kaleidoscope.shader = std::string(kKaleidoscopeShader);
        kaleidoscope.numbers = {{"_Divisor", divisor}, {"_Offset", offset}, {"_Roll", roll}};
        kaleidoscope.SetKeyword("SYMMETRY_ON", symmetry);
        camera->effect = std::make_shared<Material>(kaleidoscope);
        Redraw();
    };
    // The divisor is a wedge's angle in radians. Mirrored wedges of 60 degrees repeat the dot at
    // 10 degrees either side of 0, 120 and 240; unmirrored ones repeat it every 60 degrees. With
    // one whole wedge, a quarter of roll moves it from 10 to 280, a quarter of offset from 10 to
    // 100.
    const float sixth = glm::two_pi<float>() / 6;
    const float whole = glm::two_pi<float>(), quarter = glm::half_pi<float>();
    // The offset turns the pattern on the screen; the roll turns the image under it.
    const struct {
        float divisor, offset, roll;
        bool symmetry;
        std::vector<float> red, dark; ///< degrees round the middle
    } cases[] = {
        {sixth, 0, 0, true, {10, 110, 130, 230, 250, 350}, {70, 190, 310}},
        {sixth, 0, 0, false, {10, 70, 130, 190, 250, 310}, {110, 230, 350}},
        {whole, 0, quarter, true, {280}, {10, 100}},
        {whole, quarter, 0, true, {100}, {10, 280}},
        {sixth, quarter, 0, true, {100, 200, 220, 320, 340, 80}, {10, 160, 280}},
    };
    for (const auto& each : cases) {
        fold(each.divisor, each.offset, each.roll, each.symmetry);
        for (const float degrees : each.red)
            EXPECT_TRUE(Looks(dotAt(degrees), kRed)) << degrees << " " << each.symmetry;
        for (const float degrees : each.dark) EXPECT_TRUE(Looks(dotAt(degrees), kBlack)) << degrees;
    }
}

TEST_F(Drawing, MaterialsAreSharedUntilCopiedOrOverridden) {
    const auto shown = Show("{repeat: {count: 3, step: [1, 0]}, Sprite: {size: 0.5}}");
    const Asset<Material> shared = std::make_shared<Material>();
    shared->fragment = "uniform vec4 ink; void main() { result = ink; }";
    shared->colors["ink"] = kRed;
    const auto sprites = shown->GetAllInChildren<Sprite>();
    for (const auto& sprite : sprites) sprite->material = shared;
    // OwnMaterial gives this sprite a copy to change, while properties override the shared
    // material for one sprite. Writing to shared itself would turn the third sprite too.
    sprites[0]->OwnMaterial().colors["ink"] = kGreen;
    sprites[1]->properties.colors["ink"] = kBlue;
    Redraw();
    EXPECT_TRUE(Looks(At(0, 0), kGreen));
    EXPECT_TRUE(Looks(At(1, 0), kBlue));
    EXPECT_TRUE(Looks(At(2, 0), kRed));
}

TEST_F(Drawing, AMaskCutsHolesAndWindows) {
    Show(
        "{Sprite: {size: 4, color: '#f00', masking: outside}}, {Sprite: {size: [4, 0.4], color: '#00f', masking: "
        "inside}}");
    // The mask is a circle of radius 1, shown after the sprites it cuts.
    Show(Baked(R"(<picture id="p"><circle r="192"/></picture>)"), "masking: shape");
    EXPECT_TRUE(Looks(At(0, 0), kBlue));
    EXPECT_TRUE(Looks(At(0, 0.6f), kBlack));
    // This is 1.27 units from the middle, outside the circle but inside its square, so the mask
    // must follow the picture's shape.
    EXPECT_TRUE(Looks(At(0.9f, 0.9f), kRed));
    EXPECT_TRUE(Looks(At(1.5f, 0), kRed));
}

TEST_F(Drawing, MasksAndClipsNest) {
    AddScribble(DrawPass::Sorted, [](DrawList& list) {
        const auto fill = [&](Rect rect, Color color) { list.Rectangle(Mat4(1), rect, {.color = color}); };
        // Nested masks intersect: x from -2 to 1 and from 0 to 4 leave 0 to 1, and the clip raises
        // the bottom from -2 to -1, which gives the red box. Once the clip and inner mask are
        // popped, blue fills the outer mask up to -1.5. Green lies outside both masks and needs
        // them all gone.
        list.PushMask([&] { fill({-2, -2, 3, 3}, kWhite); });
        list.PushMask([&] { fill({0, -4, 4, 8}, kWhite); });
        list.PushClip(Mat4(1), {-9, -1, 18, 9});
        fill({-9, -9, 18, 18}, kRed);
        list.PopClip();
        list.PopMask();
        fill({-9, -9, 18, 7.5f}, kBlue);
        list.PopMask();
        fill({-1, 3, 1, 1}, kGreen);
    });
    Redraw();
    EXPECT_EQ(Around(kRed), (Rect{0, -1, 1, 2}));
    EXPECT_EQ(Around(kBlue), (Rect{-2, -2, 3, 0.5f}));
    EXPECT_EQ(Around(kGreen), (Rect{-1, 3, 1, 1}));
}

TEST_F(Drawing, TextLiesWhereItsBoundsSayWithOutlineAndShadow) {
    const auto text = Show(R"({Text: {text: HH, zh: 回回回, align: left, style: {size: 192, color: '#f00',
        outline: 12, outlineColor: '#0f0', shadow: [0, -40], shadowColor: '#00f'}}})")
                          ->GetInChildren<Text>();
    const Rect face = Around(kRed), outline = Around(kGreen);
    EXPECT_NEAR(face.Center().x, text->Measure().x / 2, 0.03f);
    EXPECT_NEAR(face.Center().y, 0, 0.03f);
    // The outline adds 12 at the top and 12 at the bottom, at 192 to the unit. The shadow is cast
    // by the outlined shape, so its bottom is compared with the outline's.
    EXPECT_NEAR(outline.height - face.height, 24 / 192.f, 0.025f);
    EXPECT_NEAR(outline.y - Around(kBlue).y, 40 / 192.f, 0.025f);

    // The text already on screen must switch to its zh words at the next frame, without a new
    // spawn.
    SetInterfaceLanguage(ContentLanguage::Chinese);
    text->align = TextAlign::Center;
    Redraw();
    EXPECT_NEAR(Around(kRed).width, 2.85f, 0.1f);
    EXPECT_NEAR(Around(kRed).Center().y, 0, 0.07f);
}

TEST_F(Drawing, SpritesAndTextShareADrawCall) {
    Show(Baked(kQuadrants));
    Show("{Text: {text: a, style: counter}}, {Sprite: {size: 0.2}}");
    Show(Baked(kQuadrants), "blend: additive");
    // A picture, glyphs, a plain colour and an additive sprite must all fit one batch, so none of
    // them may need a texture or blend state of its own.
    EXPECT_EQ(display.DrawCalls(), 1);
}

TEST_F(Drawing, FaultsAreLoggedOnceAndDrawNothing) {
    ExpectError("common/absent");
    ExpectError("does not compile");
    Show(Asset<Picture>("common/absent"), "size: 2");
    // This redraw also draws the absent picture a second time, when its error must not be logged
    // again.
    Show("{Sprite: {size: 2, material: {fragment: nonsense}}}");
    EXPECT_TRUE(Looks(At(0, 0), kBlack));
    EXPECT_THROW(Picture::Decode("cut short"), std::runtime_error);
}

TEST_F(Drawing, PicturesLeaveTheGpuWhenNoLongerDrawn) {
    const auto shown = Show("{use: settings/plain}, {Sprite: {image: setting_wall}}");
    const std::size_t held = Atlas::Get().PixelCount();
    DestroyNow(shown);
    // Draws without stepping, so pictures must be let go through drawing alone. At least a
    // screenful of pixels has to leave the atlas.
    for (int frame = 0; frame < 240; ++frame) display.Draw();
    EXPECT_LE(Atlas::Get().PixelCount() + 540 * 960, held);
}

TEST_F(Drawing, TwoThousandSpritesAndTextTakeTwoDrawCalls) {
    // The scene's own camera is switched off so that the sprites are drawn once, by the fixture's
    // camera.
    Show("{use: benchmarks/sprites, patch: {Main Camera: {active: false}}}");
    EXPECT_LE(display.DrawCalls(), 2);
}

} // namespace
} // namespace dawdle::test
