/*
 * Drives a feedback form, a release-notes board, a link, a frame-rate label, platform switches, a
 * splash cover and a pooled menu, each built from a short YAML tree. A case calls a component or
 * moves its objects, steps frames, then reads what a player would see: active state, scale, alpha
 * or text. Calls that leave the app are counted through DeviceCalls, and the board's memory
 * between two starts lives in Settings, so the order of steps inside a case matters.
 */
#include <gtest/gtest.h>

#include "engine/content/scenes.h"
#include "engine/device/device.h"
#include "engine/device/device_calls.h"
#include "engine/device/settings.h"
#include "engine/net/http.h"
#include "engine/net/http_server.h"
#include "engine/render/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "support/made_content.h"
#include "support/support.h"
#include "toys/template_board.h"

namespace dawdle::test {
namespace {

TEST(FeedbackForm, ThanksOnlyForASuggestionThatArrivedAndSendsItOnce) {
    const HttpServer server([](const HttpServer::Request&) { return HttpServer::Reply{"ok"}; });
    const auto form = Spawn(R"(
        use: ui/canvas
        children:
          - name: panel
            Suggestion: {textField: "@field", pulsanteInvia: "@send", container: "@panel"}
            children:
              - {name: field, use: ui/input_field}
              - {name: send, UiRect: {size: 100}})")
                          ->Find("panel");
    const auto suggestion = form->Get<Suggestion>();
    const auto field = form->Find("field")->Get<InputField>();
    const auto send = form->Find("send");

    // A single character is not posted and the button keeps its size, while the two characters
    // below do go out. The POST count is cumulative through the case: 0 here, then 1, then 2.
    field->SetText("好");
    suggestion->Invia();
    StepSeconds(1);
    EXPECT_EQ(send->LocalScale(), Vec3(1));
    EXPECT_EQ(DeviceCalls::Count("http", "POST"), 0);

    // With no address the post fails: the text stays and the button comes back. A second tap while it runs is
    // ignored.
    field->SetText("好的");
    suggestion->Invia();
    suggestion->Invia();
    // Waits for the failed answer before stepping, so the 1.2 seconds of frames cover the button's
    // return and not the wait itself.
    Http::WaitForAnswers();
    StepSeconds(1.2f);
    EXPECT_EQ(DeviceCalls::Count("http", "POST"), 1);
    EXPECT_EQ(field->text, "好的");
    EXPECT_EQ(send->LocalScale(), Vec3(1));
    EXPECT_TRUE(form->ActiveSelf());

    suggestion->indirizzo = server.Url();
    suggestion->Invia();
    // The button shrinks by stepped time, but the thanks depend on a real answer from the server,
    // so they are awaited and not given a fixed number of frames.
    StepSeconds(0.6f);
    EXPECT_EQ(send->LocalScale(), Vec3(0));
    EXPECT_TRUE(AwaitThreads([&] { return field->text == "THANK YOU!"; }));
    EXPECT_EQ(DeviceCalls::Count("http", "POST"), 2);
    EXPECT_TRUE(form->ActiveSelf());
    StepSeconds(1.1f);
    EXPECT_FALSE(form->ActiveSelf());
}

TEST(ReleaseNotesBoard, ShowsOnceOnTheFirstStartAfterAnUpdate) {
    // Plays one start of the app. The root is destroyed at the end, so the next start knows
    // nothing but what Settings kept; the board begins inactive, so a true result means the
    // component switched it on.
    const auto start = [](std::string_view version) {
        Device::Info().appVersion = std::string(version);
        const auto root = Spawn(R"(
            BulletinBoard: {bulletin: "@board", versione: "@board/version"}
            children:
              - {name: board, active: false, children: [{name: version, Text: {}}]})");
        Step();
        const auto board = root->Find("board");
        const bool shown = board->ActiveSelf();
        const std::string text = board->Find("version")->Get<Text>()->text;
        DestroyNow(root);
        return std::pair(shown, text);
    };
    // With no stored version the board stays off, yet the version is stored. That is what makes
    // 1.1.0 count as an update later: of the starts 1.0.0, 1.0.0, 1.1.0, 1.1.0 just the third
    // shows the board.
    EXPECT_FALSE(start("1.0.0").first) << "a fresh install";
    EXPECT_EQ(Settings::GetString(BulletinBoard::kVersionKey), "1.0.0");
    EXPECT_FALSE(start("1.0.0").first);
    EXPECT_EQ(start("1.1.0"), std::pair(true, std::string("1.1.0")));
    EXPECT_FALSE(start("1.1.0").first);
    EXPECT_EQ(Settings::GetString(BulletinBoard::kVersionKey), "1.1.0");
}

TEST(TemplateUtilities, LinkFrameRateAndPlatformSwitches) {
    const auto link = Spawn("OpenUrl: {url: 'https://example.org/more'}")->Get<OpenUrl>();
    link->ApriUrl();
    ASSERT_EQ(DeviceCalls::Count("browser", "open"), 1);
    EXPECT_EQ(DeviceCalls::Of("browser", "open").at(0).arguments.at(0), "https://example.org/more");

    // With frequenza at 0.5 the first value is written between 0.4 and 0.6 seconds; until then the
    // text from the YAML stays.
    const auto fps = Spawn("{Text: {text: '-'}, ShowFps: {frequenza: 0.5}}");
    StepSeconds(0.4f);
    EXPECT_EQ(fps->Get<Text>()->text, "-");
    StepSeconds(0.2f);
    EXPECT_EQ(fps->Get<Text>()->text, "60");
    Spawn("ShowFps: {}");
    Step(3); // with no text to write into it only says so

    for (const DevicePlatform platform : {DevicePlatform::Android, DevicePlatform::Web}) {
        Device::Info().platform = platform;
        // The platform must be set before the spawn, because the switches have already acted when
        // it returns: no frame is stepped before the check.
        const auto hidden = Spawn("DisattivaSeAndroid: {}"), kept = Spawn("DisattivaSeIOS: {}");
        EXPECT_EQ(hidden->ActiveSelf(), platform != DevicePlatform::Android);
        EXPECT_TRUE(kept->ActiveSelf());
    }
}

TEST(TemplateSplash, LoadsTheNextSceneBehindACoverThatFadesByTheAppsClock) {
    ProvideTemplate("scenes/Main", "children: [{name: toys}]");
    for (const float speed : {1.f, 2.f}) {
        const auto splash = Spawn(fmt::format(R"(
            use: ui/canvas
            Fader: {{velocita: {}, fader: "@cover", faderGroup: "@cover"}}
            children:
              - {{name: cover, scale: 0.5, UiRect: {{size: 100}}, CanvasGroup: {{}}}})",
                                              speed));
        const auto cover = splash->Find("cover");
        const auto group = cover->Get<CanvasGroup>();
        const float start = Time::RealNow();
        StepUntil([&] { return Time::RealNow() - start >= 0.45f; });
        EXPECT_EQ(cover->LocalScale(), Vec3(1));
        EXPECT_EQ(group->alpha, 1);
        EXPECT_TRUE(Scenes::IsLoaded("Main"));

        // The fade runs by the time since launch, which is already past half a second.
        StepUntil([&] { return group->alpha < 1; }, 1);
        // At speed 1 the alpha is one minus the seconds since launch, 0.4 at 0.6 seconds, so the
        // cover goes at about one second. The pass at speed 2 runs later on the same clock, and
        // its first fading frame already lands on zero.
        if (speed == 2) {
            EXPECT_EQ(group->alpha, 0);
            Step(2);
            EXPECT_FALSE(cover->ActiveSelf());
        } else {
            EXPECT_NEAR(group->alpha, 1 - Time::RealNow(), 0.05f);
            EXPECT_TRUE(StepUntil([&] { return !cover->ActiveSelf(); }, 1));
            EXPECT_NEAR(Time::RealNow(), 1, 0.1f);
        }
        EXPECT_TRUE(splash) << "kept across the load";
        // Loading Main does not take the splash away, so it is destroyed by hand before the next
        // pass spawns another.
        DestroyNow(splash);
    }
}

TEST(PooledMenu, EntriesOutsideTheWindowAreOffWithinThreeFrames) {
    const auto menu = Spawn(R"(
        PoolingMenu: {obj: ["@high", "@middle", "@edge", "@hidden"], su: "@top", giu: "@bottom"}
        children:
          - {name: top, position: [0, 3]}
          - {name: bottom, position: [0, -5]}
          - {name: high, position: [0, 5]}
          - {name: middle, position: [0, 0]}
          - {name: edge, position: [0, -5]}
          - {name: hidden, position: [0, 1], active: false})");
    const auto entry = [&](std::string_view name) { return menu->Find(name); };
    // The window runs from y -5 to y 3. One frame settles all four entries, and the hidden one at
    // y 1 is switched on although it was spawned off.
    Step();
    EXPECT_FALSE(entry("high")->ActiveSelf());
    EXPECT_TRUE(entry("middle")->ActiveSelf());
    EXPECT_TRUE(entry("edge")->ActiveSelf()) << "on the limit it keeps its state";
    EXPECT_TRUE(entry("hidden")->ActiveSelf());

    // Swaps the two across the upper limit of 3: 3.5 is outside, 2 is inside. An entry that is off
    // must still be looked at, or high could not come back.
    entry("middle")->SetPosition({0, 3.5f, 0});
    entry("high")->SetPosition({0, 2, 0});
    Step(3);
    EXPECT_FALSE(entry("middle")->ActiveSelf());
    EXPECT_TRUE(entry("high")->ActiveSelf());
}

} // namespace
} // namespace dawdle::test
