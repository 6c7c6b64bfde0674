/*
 * Starts a routine, a tween and a sound on each of two objects in one frame, destroys one object
 * and asks Census what is left. The answers are looked up by the frame in which a thing began, not
 * by the frame of asking, so a step is run in between. Queries for neighbouring frames must come
 * back empty.
 */
#include "engine/core/census.h"

#include "engine/audio/sound_source.h"
#include "engine/tween/tween.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

Asset<SoundClip> Beep() {
    // The samples outlast the single step before the count, so the sound does not end by itself.
    return std::make_shared<SoundClip>(SoundClip{.name = "beep", .samples = std::vector<std::int16_t>(44100, 1000)});
}

std::vector<std::string> Named(const std::vector<Census::Going>& going) {
    std::vector<std::string> names;
    // A dash stands for an owner that is gone, so a leftover shows up as a readable difference.
    for (const auto& [object, name] : going) names.push_back((object ? object->name : "-") + ":" + name);
    return names;
}

// A visit starts a routine, a tween and a sound in one frame; only what still goes on is found, and only in its frame.
TEST(Census, FindsWhatGoesOnByTheFrameItBegan) {
    const auto left = Object::Create("left");
    const auto ended = Object::Create("ended");
    const auto loop = []() -> Routine {
        // This never finishes, so only the end of its owner can stop it.
        for (;;) co_await NextFrame();
    };
    Step();
    const int frame = Time::FrameCount();
    left->Add<Component>()->StartRoutine(loop, "loop");
    ended->Add<Component>()->StartRoutine(loop, "loop");
    Tween::MoveX(left, 5, 10);
    Tween::MoveX(ended, 5, 10);
    const auto source = left->Add<SoundSource>([](SoundSource& added) { added.clip = Beep(); });
    source->Play();
    ended->Add<SoundSource>()->PlayOnce(Beep());
    DestroyNow(ended);
    Step();

    // Both ends of the range count: the frame itself as first and last finds the routine, while a
    // range that starts one later does not.
    EXPECT_EQ(Named(Census::RoutinesStartedIn(frame, frame)), std::vector<std::string>{"left:loop"});
    EXPECT_EQ(Census::TweensStartedIn(frame, frame), std::vector{Lifetime(left)});
    EXPECT_EQ(Named(Census::SoundsStartedIn(frame, frame)), std::vector<std::string>{"left:beep"});
    EXPECT_TRUE(Census::RoutinesStartedIn(frame + 1, frame + 9).empty());
    EXPECT_TRUE(Census::TweensStartedIn(frame - 9, frame - 1).empty());
    EXPECT_TRUE(Census::SoundsStartedIn(frame + 1, frame + 9).empty());
    source->Stop();
    EXPECT_TRUE(Census::SoundsStartedIn(frame, frame).empty());
}

} // namespace
} // namespace dawdle::test
