/*
 * Renders sound recipes and measures the waves, since exact samples would change with every
 * adjustment of an instrument. Make turns YAML into clips and SamplesOf turns a clip into floating
 * point samples, which the measuring helpers take. ExpectClean gathers the demands on a finished
 * clip and serves both the baked content and the building blocks. The other tests cover tuning,
 * timing, repeatable chance, error messages and recipes that build on others.
 */
#include <future>
#include <map>
#include <numeric>

#include <gmock/gmock.h>

#include "bake/baker.h"
#include "bake/sounds/instruments.h"
#include "bake/sounds/master.h"
#include "bake/sounds/recipe.h"
#include "engine/audio/hearing.h"
#include "engine/content/store.h"
#include "support/support.h"

namespace dawdle::bake::sound {
namespace {

using test::LevelAt;

std::vector<SoundClip> Make(const std::string& recipe) {
    return MakeClips("made", ParseYaml(recipe, "test.sounds.yaml"));
}

Samples SamplesOf(const SoundClip& clip, double from = 0, double seconds = kLongestSound) {
    Samples samples;
    // The end is held to the clip's length, so the default duration takes everything from the
    // start point on, and a start beyond the end gives no samples.
    for (std::size_t i = SampleCount(from); i < std::min(clip.samples.size(), SampleCount(from + seconds)); ++i) {
        samples.push_back(clip.samples[i] / 32768.f);
    }
    return samples;
}

/// How sharply the wave bends at each sample, going round from the end to the start.
Samples Bends(const Samples& wave) {
    Samples bends(wave.size());
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // The second difference: a straight line gives 0, and a lone spike 0, 1, 0 gives -2 at its
        // top. Adding the size before taking 1 away keeps the unsigned index from wrapping at i =
        // 0.
        bends[i] = wave[(i + wave.size() - 1) % wave.size()] - 2 * wave[i] + wave[(i + 1) % wave.size()];
    }
    return bends;
}

/// The longest stretch, between the first and the last moment that sounds, in which the clip falls silent.
double LongestSilence(const Samples& wave) {
    const std::size_t window = SampleCount(0.01);
    std::vector<double> levels;
    for (std::size_t i = 0; i + window <= wave.size(); i += window)
        levels.push_back(Loudness({wave.begin() + i, wave.begin() + i + window}));
    // Silence is relative to the clip, 45 dB below its own loudness, but the limit does not fall
    // below -70 dB, so that a quiet clip's faint noise does not count as sound.
    const double silent = std::max(Loudness(wave) * FromDecibels(-45), FromDecibels(-70));
    const auto first = std::ranges::find_if(levels, [&](double level) { return level > silent; });
    // The base of the reverse iterator is one past the last window that sounds. In a clip without
    // a sounding window, first is the end and last the beginning, so the loop below does not run
    // and the result is 0.
    const auto last = std::find_if(levels.rbegin(), levels.rend(), [&](double level) { return level > silent; }).base();
    std::size_t run = 0, longest = 0;
    // The windows loud, quiet, quiet, loud give runs of 0, 1, 2, 0, hence a silence of 0.02
    // seconds.
    for (auto level = first; level < last; ++level) longest = std::max(longest, run = *level > silent ? 0 : run + 1);
    return longest * 0.01;
}

void ExpectClean(const SoundClip& clip, double softest, double loudest) {
    const Samples wave = SamplesOf(clip);
    // A rest in a tune may be longer than a pause between the hits of a sound.
    EXPECT_LE(LongestSilence(wave), clip.seamless ? 1 : 0.5) << "a long silence inside";
    EXPECT_LT(Peak(wave), FromDecibels(-1));
    EXPECT_GT(Loudness(wave), FromDecibels(softest));
    EXPECT_LT(Loudness(wave), FromDecibels(loudest));
    // The mean of the wave must lie near zero, as a constant offset wastes headroom and can click
    // at the ends.
    EXPECT_LT(std::abs(std::accumulate(wave.begin(), wave.end(), 0.0)) / wave.size(), 0.003) << "offset";
    EXPECT_EQ(wave.front(), 0);
    if (clip.seamless) {
        // Either side of the seam, the wave bends no more sharply than it does almost everywhere else.
        Samples bends = Bends(wave);
        // Must be taken before nth_element, which puts the bends in another order.
        const double seam = std::max(std::abs(bends.front()), std::abs(bends.back()));
        for (float& bend : bends) bend = std::abs(bend);
        // Puts the bend that 99.9 percent do not exceed in its place, so a few sharp attacks
        // inside the loop do not excuse a rough seam.
        std::ranges::nth_element(bends, bends.begin() + bends.size() * 999 / 1000);
        EXPECT_LE(seam, bends[bends.size() * 999 / 1000] + 0.002) << "a seam";
    } else {
        // The last 20 samples must have all but died away, otherwise the sound was cut short.
        EXPECT_LT(Peak({wave.end() - 20, wave.end()}), 0.002) << "cut off";
        // It rises out of silence, however hard the blow, rather than stepping out of it with a click of its own.
        EXPECT_LT(Peak({wave.begin(), wave.begin() + 5}), 0.06) << "a click at the start";
        EXPECT_EQ(wave.back(), 0);
    }
}

TEST(Sounds, EveryBakedClipIsCleanAndAudible) {
    const auto names = Content::List(SoundClip::kExtension);
    ASSERT_FALSE(names.empty());
    std::map<std::string, std::vector<std::pair<double, std::string>>> effectsByFolder;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const SoundClip clip = SoundClip::FromWav(*Content::Read(name));
        // As far as a recipe's own `loudness` can take it.
        ExpectClean(clip, kLoopLoudness - 19, kEffectLoudness + 6.5);
        // Loops are left out, as they are baked to a loudness of their own and would distort what
        // is usual for a folder.
        if (!clip.seamless)
            effectsByFolder[name.substr(0, name.rfind('/'))].emplace_back(Loudness(SamplesOf(clip)), name);
    }
    // A game's sounds are heard side by side, and one that stands far above the others startles.
    constexpr double kFarAbove = 8;
    for (auto& [folder, effects] : effectsByFolder) {
        // With fewer than three effects the middle one says nothing about what is usual.
        if (effects.size() < 3) continue;
        std::ranges::sort(effects);
        // The median, which one very loud effect cannot pull up as it would the mean. Of four
        // effects it is the third.
        const double usual = effects[effects.size() / 2].first;
        for (const auto& [loudness, name] : effects) {
            EXPECT_LT(loudness, usual * FromDecibels(kFarAbove))
                << name << " is far louder than the rest of " << folder;
        }
    }
}

TEST(Sounds, EveryBlockIsAboutEquallyLoudOnceAndLooped) {
    for (const auto& [block, render] : Blocks::All()) {
        SCOPED_TRACE(block);
        // A tune has nothing to play without notes; the other blocks must sound with their
        // defaults alone.
        const std::string keys = "is: " + block + (block == "tune" ? ", notes: C4 Eb4m" : "");
        ExpectClean(Make("{" + keys + "}")[0], kEffectLoudness - 6, kEffectLoudness + 0.5);
        const SoundClip loop = Make("{loop: 1, " + keys + "}")[0];
        // A loop of one second has exactly that many samples, so whatever rings on past the end
        // must not lengthen it.
        EXPECT_EQ(loop.samples.size(), SampleCount(1));
        ExpectClean(loop, kLoopLoudness - 6, kLoopLoudness + 0.5);
    }
}

TEST(Sounds, ASmoothLoopHasNoClickAnywhere) {
    // The lengths do not fit the pitches as written: 201.3 Hz for 0.71 seconds makes about 142.9
    // cycles, so simply cutting the wave there would leave a jump at the seam.
    for (const char* recipe : {"{is: tone, wave: sine, pitch: [200, 290], loop: 0.7}",
                               "{is: tone, wave: sine, pitch: 201.3, loop: 0.7, speed: 1.23, tremolo: 3.3, echo: 0.11}",
                               "{layers: [{is: tone, wave: sine, pitch: 201.3}], envelope: [0.2, 1], loop: 0.71}",
                               "{is: tune, instrument: pad, notes: C3 G2, loop: true, lowpass: 400, reverb: 0.3}"}) {
        const Samples wave = SamplesOf(Make(recipe)[0]);
        // A low, smooth wave bends very little from one sample to the next, so a click stands out
        // against its peak wherever it is.
        EXPECT_LT(Peak(Bends(wave)), Peak(wave) / 50) << recipe;
    }
}

TEST(Sounds, InstrumentsAreInTune) {
    // A semitone is a ratio of about 1.0595, and its cube root is about 1.02.
    constexpr double kThirdOfASemitone = 1.02;
    for (const auto& [instrument, play] : Instruments()) {
        for (const auto& [note, pitch] : {std::pair{"A3", 220.0}, {"C#6", 1108.73}}) {
            const auto wave =
                SamplesOf(Make(fmt::format("{{is: tune, instrument: {}, notes: '{}'}}", instrument, note))[0]);
            const double beside =
                std::max(LevelAt(wave, pitch * kThirdOfASemitone), LevelAt(wave, pitch / kThirdOfASemitone));
            // The level at the right pitch must clearly beat those just above and below, so an
            // instrument that is off by a third of a semitone fails.
            EXPECT_GT(LevelAt(wave, pitch), 1.5 * beside) << instrument << " " << note;
        }
    }
}

TEST(Sounds, TunesKeepTimeAndSpellChords) {
    // At tempo 120 a beat lasts half a second. The A minor chord sounds from 0 to 1, two rests of
    // half a beat reach 1.5, and the last pair sounds until 2. The second layer is only one second
    // long and repeats: C6 from 0 and again from 1, C7 from 0.5 and again from 1.5, as the fourth
    // note of the arpeggio is the root an octave up.
    const SoundClip clip = Make(R"({loop: true, tempo: 120, layers: [
        {is: tune, instrument: flute, notes: "A4m:2 | -:1/2 -:0.5 Bb4+F5"},
        {is: tune, instrument: flute, notes: "C6maj:2", arpeggio: [1, 4], arpeggioStep: 1}]})")[0];
    EXPECT_FLOAT_EQ(clip.Length(), 2);
    const auto sounds = [&](double at, const char* note) {
        return LevelAt(SamplesOf(clip, at, 0.1), NotePitch(*NoteNumber(note))) > 0.012;
    };
    EXPECT_TRUE(sounds(0.2, "A4") && sounds(0.2, "C5") && sounds(0.2, "E5"));
    // C#5 would make the chord major; at 1.3 the first layer is resting.
    EXPECT_FALSE(sounds(0.2, "C#5") || sounds(1.3, "A4") || sounds(1.3, "Bb4"));
    EXPECT_TRUE(sounds(1.7, "Bb4") && sounds(1.7, "F5"));
    EXPECT_TRUE(sounds(1.2, "C6") && sounds(1.7, "C7") && !sounds(1.7, "C6")) << "the short part comes round again";
}

TEST(Sounds, VariantsDifferButBakeTheSameOnAnyThread) {
    const auto bake = [] {
        return Make("{variants: 2, reverb: 0.2, layers: [{is: shaker}, {is: note, instrument: pluck}, {is: rustle}]}");
    };
    const auto first = bake();
    EXPECT_EQ(first[1].name, "made2");
    EXPECT_NE(first[0].samples, first[1].samples);
    std::vector<std::future<std::vector<SoundClip>>> others;
    // Asks for real threads, since the default policy may run the work later on the calling
    // thread. Equal samples then show that chance does not depend on the thread or on earlier
    // bakes.
    for (int i = 0; i < 4; ++i) others.push_back(std::async(std::launch::async, bake));
    for (auto& other : others) EXPECT_TRUE(other.get()[1].samples == first[1].samples);
}

TEST(Sounds, FaultsAreToldWithTheirLine) {
    // Each fault is paired with a part of the message that helps to mend it, such as the line of a
    // misspelt key or the known name closest to a wrong one.
    const std::pair<const char*, const char*> cases[] = {{"is: wood\npich: 3", "yaml:2"},
                                                         {"is: wod", "wood"},
                                                         {"{is: pop, decay: 0}", "'decay' must be"},
                                                         {"{is: tune, notes: C4 H4}", "H4"},
                                                         {"layers: [{is: pop, loop: 2}]", "unknown key 'loop'"},
                                                         {"layers: [{is: pop, gain: 0}]", "silent"}};
    for (const auto& [recipe, told] : cases) {
        EXPECT_THAT([&] { Make(recipe); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(told)));
    }
}

TEST(Sounds, ARecipeBuildsOnACommonOneOfTheSameName) {
    const auto baker = std::ranges::find(Baker::All(), "sounds.yaml", &Baker::suffix);
    const auto bake = [&](const std::string& text) {
        // The made-up folder makes the assets come out under nowhere/.
        BakeJob job(test::SourceFolder() + "/content", "nowhere/sounds.yaml", text);
        baker->bake(job);
        return job.result;
    };
    // The clink here refers to its own name, which must lead to the common recipe and not back to
    // itself. The one with the underscore serves only as a part for others and yields no asset, so
    // two remain.
    const BakeResult result = bake(
        "clink: {like: clink, pitch: 700}\n_hidden: {is: pop}\n"
        "pair: {layers: [{like: _hidden}, {like: clink}], resource: Audio/pair}");
    ASSERT_EQ(result.assets.size(), 2);
    // A strong level at 700 shows that the pitch given here replaced the inherited one.
    EXPECT_GT(LevelAt(SamplesOf(SoundClip::FromWav(result.assets.at("nowhere/clink.sound")), 0, 0.1), 700), 0.05);
    EXPECT_EQ(result.resources.at("Audio/pair.sound"), "nowhere/pair.sound");
    // Two recipes that build on each other must end in an error and not in endless recursion.
    EXPECT_THROW(bake("a: {like: b}\nb: {like: a}"), ContentError);
}

} // namespace
} // namespace dawdle::bake::sound
