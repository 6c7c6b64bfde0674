/*
 * Draws takes from SoundTakes and checks the order they come in, their use of the shared random
 * numbers, how they are read from and written to template values, and how a SoundSource moves
 * through them. Seeding the generator makes a run of draws repeatable, which lets two runs be
 * compared name by name.
 */
#include "engine/audio/sound_takes.h"

#include <map>

#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "support/support.h"

namespace dawdle::test {
namespace {

Asset<SoundClip> Take(std::string name) {
    return std::make_shared<SoundClip>(SoundClip{.name = std::move(name), .samples = {0, 100, 0}});
}

std::vector<std::string> Draws(SoundTakes& sound, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(sound.Next()->name);
    return names;
}

TEST(SoundTakes, EveryTakeComesRoundButNeverTwiceRunning) {
    for (const int count : {2, 3, 4}) {
        std::vector<Asset<SoundClip>> clips;
        for (int i = 0; i < count; ++i) clips.push_back(Take("take" + std::to_string(i)));
        SoundTakes sound(clips);
        const auto names = Draws(sound, 400);
        std::map<std::string, int> heard;
        for (std::size_t i = 0; i < names.size(); ++i) {
            ++heard[names[i]];
            if (i > 0) EXPECT_NE(names[i], names[i - 1]) << count << " takes, draw " << i;
        }
        ASSERT_EQ(heard.size(), count);
        // Each take must reach half of its even share: more than 100 of 400 draws for two takes,
        // 66 for three and 50 for four.
        for (const auto& [name, times] : heard) EXPECT_GT(times, 400 / count / 2) << name;
    }
}

TEST(SoundTakes, TheSameSeedGivesTheSameTakesAndOneTakeDrawsNothing) {
    const std::vector clips{Take("a"), Take("b"), Take("c")};
    SeedRandom(3);
    SoundTakes first(clips);
    const auto names = Draws(first, 30);
    SeedRandom(3);
    SoundTakes again(clips);
    EXPECT_EQ(Draws(again, 30), names);

    SeedRandom(3);
    // The first number after the seed serves as a mark. If drawing from a single take used up a
    // random number, the one read after the five draws would be a later one and differ.
    const std::uint32_t untouched = RandomBits();
    SeedRandom(3);
    SoundTakes single(Take("only"));
    EXPECT_EQ(Draws(single, 5), std::vector<std::string>(5, "only"));
    EXPECT_EQ(RandomBits(), untouched);
    SoundTakes none;
    EXPECT_FALSE(none);
    // With no takes, Next gives an empty asset and does not throw.
    EXPECT_FALSE(none.Next());
}

TEST(SoundTakes, ATemplateNamesOneClipOrAList) {
    const auto one = ValueAs<SoundTakes>(Value("tick"));
    ASSERT_EQ(one.All().size(), 1);
    EXPECT_EQ(WriteValue(one).AsText(), "tick");
    const auto three = ValueAs<SoundTakes>(Value::List({"pop1", "pop2", "pop3"}));
    ASSERT_EQ(three.All().size(), 3);
    EXPECT_EQ(three.All()[2].Name(), "pop3");
    EXPECT_TRUE(three.All()[2].get());
    EXPECT_EQ(WriteValue(three).Items().size(), 3);
    EXPECT_FALSE(ValueAs<SoundTakes>(Value()));
}

TEST(SoundTakes, ASourceStartsTheNextTakeButResumesTheOneItPaused) {
    const auto source = Object::Create("speaker")->Add<SoundSource>(
        [](SoundSource& speaker) { speaker.takes = SoundTakes(std::vector{Take("a"), Take("b")}); });
    source->Play();
    // Play puts the drawn take into clip. Pausing keeps it there for the next Play, while Stop
    // lets the next Play draw; with two takes and no repeats that must be the other one.
    const Asset<SoundClip> first = source->clip;
    ASSERT_TRUE(first);
    source->Pause();
    source->Play();
    EXPECT_TRUE(source->clip == first);
    source->Stop();
    source->Play();
    EXPECT_TRUE(source->clip && source->clip != first);
}

} // namespace
} // namespace dawdle::test
