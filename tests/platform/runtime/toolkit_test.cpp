/*
 * Covers the small helpers of the runtime one by one: random numbers, screen measures, textures,
 * fades, access by name, the scene graph, feedback pages and a camera that draws on request. The
 * tests share no fixture, and each sets the device details, text or objects it needs before the
 * call. Expected values are mostly exact, so a change in rounding, pixel order or random sequence
 * shows up here.
 */
#include "engine/device/device.h"
#include "engine/device/device_calls.h"
#include "engine/device/edition.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/image.h"
#include "platform/runtime/platform.h"
#include "platform/runtime/time/ms_random.h"
#include "platform/runtime/toolkit/object_ext.h"
#include "platform/runtime/toolkit/qz_tool.h"
#include "platform/runtime/toolkit/render_texture_camera.h"
#include "platform/runtime/toolkit/scene_graph.h"
#include "platform/runtime/toolkit/scene_object_ext.h"
#include "platform/runtime/toolkit/share.h"
#include "support/made_content.h"

namespace dawdle::QZCommon {
namespace {

TEST(RuntimeToolkit, RandomNumbersAreTheSameEverywhere) {
    Quillora::MSRandom generator(0);
    // Seed 0 yields 38, 7719 and 21238. 7719 % 10 is 9, and equal bounds leave the number
    // unreduced: 21238 + 5 = 21243.
    EXPECT_EQ((std::vector{generator.Next(), generator.Next(10), generator.Next(5, 5)}), (std::vector{38, 9, 21243}));
    QZTool::SetSeed(0);
    // Here equal bounds return the bound and draw nothing, so the third call still gets 7719 % 100
    // = 19, and the fourth 21238 % 100 - 100 = -62.
    EXPECT_EQ((std::vector{QZTool::Rand(0, 100), QZTool::Rand(5, 5), QZTool::Rand(0, 100), QZTool::Rand(-100, 0)}),
              (std::vector{38, 5, 19, -62}));

    std::multiset<int> visited;
    // Both ends belong to the range, and a callback returning false ends the walk. The first walk
    // visits 2, 3 and 4; the second stops after one call, or 0 would be in the set twice.
    QZTool::ExecuteForEachRandomIndex(2, 4, [&](int index) { return *visited.insert(index) > 0; });
    QZTool::ExecuteForEachRandomIndex(0, 1, [&](int) { return *visited.insert(0) > 0; });
    EXPECT_EQ(visited, (std::multiset{0, 2, 3, 4}));

    Quillora::Platform::Hooks().advertisingId = [] { return "ab泡"; };
    // The sum of the characters: 'a' is 97 and 'b' is 98, and the one outside ASCII counts as '?',
    // 63. That makes 258, and with an argument of 99 the remainder is 60.
    EXPECT_EQ(QZTool::GetUniqueIndex(0), 195 + '?');
    EXPECT_EQ(QZTool::GetUniqueIndex(99), 60);
}

TEST(RuntimeToolkit, MeasuresTheScreen) {
    Device::Info().dpi = 254;
    const auto camera = test::Spawn("Camera: {orthographicSize: 9.6}")->Get<Camera>();
    // 254 dots an inch are 10 a millimetre, so 50 pixels are 5 mm. The view is 2 * 9.6 = 19.2
    // units high, and 50 pixels of a 1920 pixel height are 0.5 units.
    EXPECT_FLOAT_EQ(QZTool::ConvertPixelToMillimeter(camera, 50), 5);
    EXPECT_FLOAT_EQ(QZTool::ConvertMillimeterToWorldLength(camera, 5), 0.5f);
    test::ExpectError("Camera_is_null");
    EXPECT_EQ(QZTool::ConvertPixelToWorldLength({}, 1), -1);
    Device::Info() = {.platform = DevicePlatform::Editor, .dpi = 0};
    // An editor that reports no density gets 160, so lengths are never divided by zero.
    EXPECT_EQ(QZTool::GetScreenDPI(), 160);
}

TEST(RuntimeToolkit, TilesAndShowsTextures) {
    const Pixel red = QZTool::UIntToColor(0x80ff0010), green{0, 255, 0, 255};
    // The bytes run alpha, red, green, blue from the highest down: 0x80 is the alpha of 128.
    EXPECT_EQ(red, (Pixel{255, 0, 16, 128}));
    EXPECT_EQ(QZTool::ColorToUInt(red), 0x80ff0010);
    const auto halves = std::make_shared<Texture>(2, 1, std::vector{red, green});
    const auto plain = QZTool::CreateDummyTexture(3, 3, green.ToColor());
    Texture sheet(8, 2, kWhite);
    QZTool::MergeTexture2D(&sheet, std::vector{halves, plain, plain}, 2, 2);
    std::string drawn;
    for (const Pixel pixel : sheet.Pixels())
        drawn += pixel == red ? 'r' : pixel == green ? 'g' : pixel == Pixel{} ? '.' : '?';
    // Each cell is 4 by 1 and the textures are stretched to fill it. The first two go into the
    // last row of pixels, the third into the first row, and the cell without a texture ends as an
    // empty pixel.
    EXPECT_EQ(drawn, "gggg....rrgggggg");

    const auto shown = QZTool::MakeGUITexture(halves, 0.25f);
    test::Step();
    const Rect place = shown->object->Get<UiRect>()->ScreenRect();
    // Adds the distance of the corner from zero to the error in size, so both must be near
    // nothing. A quarter of the 1920 pixel height is 480, and the 2:1 shape makes the width 960.
    EXPECT_LT(Length(place.Min()) + Distance(place.Size(), Vec2(960, 480)), 0.1f);
}

TEST(RuntimeToolkit, FadesAndSpins) {
    const auto card = test::Spawn("{active: false, Sprite: {size: 1}}");
    const auto sprite = card->Get<Sprite>();
    int finished = 0;
    SceneObjectExt2::FadeIn(card, 0.5f, 0.8f, [&] { ++finished; });
    EXPECT_EQ(sprite->color.a, 0);
    test::StepSeconds(0.6f);
    EXPECT_TRUE(card->ActiveSelf() && sprite->color.a == 0.8f);
    SceneObjectExt2::FadeOut(card, 0.5f, false, [&] { ++finished; });
    SceneObjectExt2::Round(card, 2, -4, true);
    test::StepSeconds(4.5f);
    // Passing false leaves the object active after the fade and disables only its sprite.
    EXPECT_TRUE(card->ActiveSelf() && !sprite->Enabled());
    // At two seconds a turn, 4.5 s are two and a quarter turns backwards, -810 degrees, which
    // reads as 270. The tolerance covers a frame, about 3 degrees.
    EXPECT_NEAR(card->LocalEuler().z, 270, 4);

    SceneObjectExt2::FadeOut(card, 0.5f, true, [&] { ++finished; });
    // The card goes before its third fade can end, so that callback must not run and the count
    // stays at 2.
    Destroy(card);
    test::StepSeconds(1);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(SceneObjectExt2::FadeIn(Object::Create("bare"), 1));
}

TEST(RuntimeToolkit, ReachesMembersByNameAndWalksContainers) {
    using namespace Quillora;
    const auto sprite = test::Spawn("Sprite: {}")->Get<Sprite>();
    ObjectExt::SetPropValue(*sprite, "sortingOrder", 4);
    EXPECT_EQ(ObjectExt::GetPropValue<int>(*sprite, "sortingOrder"), 4);
    // A colour does not fit an integer member, and below there is no member of that name: both
    // throw instead of being ignored.
    EXPECT_ANY_THROW(ObjectExt::SetFieldValue(*sprite, "sortingOrder", kWhite));
    EXPECT_ANY_THROW(ObjectExt::GetPropValue<int>(*sprite, "weight"));

    int sum = 0;
    const std::vector<std::any> numbers{1, 2};
    AotSafe::ForEach<int>(&numbers, [&](int number) { sum += number; });
    EXPECT_EQ(sum, 3);
    EXPECT_THROW(AotSafe::ForEach<int>(&sum, [](int) {}), std::invalid_argument);
}

TEST(RuntimeToolkit, ReadsTheSceneGraph) {
    test::ProvideText("SceneGraph",
                      R"({"uScenes": [{"name": "Game", "scenes": ["Map"], "popups": ["Ready", "Clear"]}]})");
    EXPECT_EQ(SceneGraph::Get()->uScenes.at(0).popups.at(1), "Clear");
    // The position is where reading failed: the closing brace is the third character of the second
    // line.
    test::ExpectError("on Line:2  Col:3");
    EXPECT_FALSE(SceneGraph::Parse("{\"uScenes\":\n [}"));
    test::ExpectError("SceneGraph [json.exception.type_error");
    // Well-formed JSON of the wrong shape, a number where a scene should be, must also come back
    // as no graph.
    EXPECT_FALSE(SceneGraph::Parse("{\"uScenes\": [3]}"));
}

TEST(RuntimeToolkit, FeedbackOpensOnlyAConfiguredPage) {
    const char* cases[][2] = {{"com.sample.app", "sample"}, {"kr.co.sample", "sample"}, {"kr.co", ""}, {"org.a.b", ""}};
    for (const auto& [package, id] : cases) {
        Device::Info().packageName = package;
        // The id is the second part of a "com" package and the third of a "kr.co" one; anything
        // else, or a name too short, gives an empty id.
        EXPECT_EQ(Share::GetPubId(), id);
    }
    EXPECT_FALSE(Share::HasFeedbackPage());
    // Without a page this opens nothing, so only the later call is counted.
    Share::SendFeedback();
    Edition::Set(Share::kFeedbackUrlSetting, "https://example.invalid/feedback");
    EXPECT_TRUE(Share::HasFeedbackPage());
    Share::SendFeedback();
    EXPECT_EQ(DeviceCalls::Count("browser"), 1);
}

TEST(RuntimeToolkit, ACameraDrawsIntoATextureOnRequest) {
    const Display display({.offscreen = true});
    const auto rig = test::Spawn(R"(
        position: [0, 0, -10]
        Camera: {orthographicSize: 1, background: "#0000ff"}
        RenderTextureCamera: {width: 16, height: 16}
        children: [{position: [0, 0.5, 10], Sprite: {size: [2, 1], color: "#ff0000"}}])");
    // The camera takes no part in the normal drawing and works only when asked through its
    // RenderTextureCamera.
    EXPECT_TRUE(Camera::All().empty());
    rig->Get<RenderTextureCamera>()->Clear();
    const auto picture = rig->Get<RenderTextureCamera>()->BuildTexture2D();
    // The view spans y from -1 to 1 and the sprite covers 0 to 1. Rows count from the bottom, so
    // row 13 is red and row 2 shows the background.
    EXPECT_EQ(picture->GetPixel(8, 13), Color::Hex(0xff0000));
    EXPECT_EQ(picture->GetPixel(8, 2), Color::Hex(0x0000ff));
}

} // namespace
} // namespace dawdle::QZCommon
