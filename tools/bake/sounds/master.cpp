#include "bake/sounds/master.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bake/sounds/layers.h"

namespace dawdle::bake::sound {
namespace {

constexpr double kLowestHeard = 25;
constexpr double kUsualLoop = 2;

std::uint64_t SeedOf(std::string_view name) {
    std::uint64_t seed = 0;
    for (const unsigned char letter : name) seed = Dice(seed + letter).Bits();
    return seed;
}

double LoopLength(Recipe& recipe) {
    const Value* loop = recipe.Find("loop");
    if (!loop || !loop->IsBool()) return recipe.Number("loop", 0, 0.05, kLongestSound);
    if (!loop->AsBool()) return 0;
    const double tune = LongestTune(recipe.written, {});
    return tune > 0 ? tune : recipe.Seconds("length", kUsualLoop);
}

Samples WithoutOffset(Samples samples) {
    samples.resize(samples.size() + SampleCount(4 / kLowestHeard));
    return Filtered(std::move(samples), Filter::High, kLowestHeard);
}

/// Drops the tail that is too faint to hear, and brings both ends to zero. The start rises over a millisecond, which
/// still sounds instant but keeps a struck sound's first sample from stepping out of silence as a click of its own.
Samples Trimmed(Samples samples) {
    DropFaintTail(samples);
    samples.resize(samples.size() + SampleCount(0.005));
    FadeIn(samples, 0.001);
    FadeOut(samples, std::min(0.03, Duration(samples) / 4));
    return samples;
}

/// Turns a loop back to a zero crossing, so that it also starts without a click.
Samples StartedAtZero(Samples samples) {
    const auto reach = static_cast<std::ptrdiff_t>(SampleCount(0.03));
    std::ranges::rotate(samples, std::ranges::min_element(samples.end() - reach, samples.end(), {},
                                                          [](float sample) { return std::abs(sample); }));
    samples.front() = 0;
    return samples;
}

/// Rounds off the tips of a click, which is mostly peak. Anything that stays loud for longer would buzz, and is left.
Samples Limited(Samples samples, double ceiling) {
    constexpr double kMostOvershoot = 1.5, kKnee = 0.7, kLongestTips = 0.005;
    if (Peak(samples) <= ceiling) return samples;
    const double knee = ceiling * kKnee, gain = std::min(1.0, ceiling * kMostOvershoot / Peak(samples));
    const auto tips = std::ranges::count_if(samples, [&](float sample) { return std::abs(sample) * gain > knee; });
    if (tips > kLongestTips * kRate) return samples;
    for (float& sample : samples) {
        const double size = std::abs(sample) * gain;
        const double held = size < knee ? size : knee + (ceiling - knee) * std::tanh((size - knee) / (ceiling - knee));
        sample = std::copysign(held, sample);
    }
    return samples;
}

/// Takes out the offset that trimming and limiting have left, without moving the ends.
Samples Centred(Samples samples) {
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] -= mean * (1 - std::cos(kTurn * i / (samples.size() - 1)));
    }
    return samples;
}

/// As near to the loudness as the peaks allow.
Samples Mastered(Samples samples, double loudness) {
    const double ceiling = FromDecibels(kPeakCeiling);
    samples = Centred(Limited(Scaled(Levelled(std::move(samples)), FromDecibels(loudness)), ceiling));
    return Scaled(samples, std::min(1.0, ceiling / Peak(samples)));
}

SoundClip MakeClip(std::string name, Recipe& recipe) {
    const double loop = recipe.setting.loop = LoopLength(recipe);
    const double loudness = (loop > 0 ? kLoopLoudness : kEffectLoudness) + recipe.Number("loudness", 0, -18, 6);
    Samples samples = WithoutOffset(RenderLayer(recipe));
    if (const double energy = Energy(samples); !std::isfinite(energy) || energy < 1e-6) {
        throw ContentError(recipe.written, fmt::format("'{}' comes out silent", name));
    }
    samples = loop > 0 ? StartedAtZero(Wrapped(samples, loop)) : Trimmed(std::move(samples));

    SoundClip clip{.name = std::move(name), .seamless = loop > 0};
    for (const float sample : Mastered(std::move(samples), loudness)) {
        clip.samples.push_back(static_cast<std::int16_t>(std::lrint(sample * INT16_MAX)));
    }
    return clip;
}

} // namespace

std::vector<SoundClip> MakeClips(const std::string& name, const Value& written) {
    Recipe recipe(written, {}, 0);
    const int variants = static_cast<int>(recipe.Number("variants", 0, 0, 32));
    const double vary = 1 + recipe.Share("vary", 0.08);
    const auto seed = static_cast<std::uint64_t>(recipe.Number("seed", 0, 0, 1e9));
    recipe.Find("resource");

    std::vector<SoundClip> clips;
    for (int i = 0; i < std::max(variants, 1); ++i) {
        const std::string clipName = variants > 0 ? name + std::to_string(i + 1) : name;
        recipe.dice = Dice(SeedOf(clipName) + seed);
        recipe.setting = {.detune = variants > 1 ? std::pow(vary, 2.0 * i / (variants - 1) - 1) : 1};
        clips.push_back(MakeClip(clipName, recipe));
        recipe.RejectUnknownKeys();
    }
    return clips;
}

} // namespace dawdle::bake::sound
