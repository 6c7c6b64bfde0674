#include "bake/sounds/master.h"

#include <algorithm>
#include <cmath>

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

/// Drops the tail that is too faint to hear, and brings both ends to zero.
Samples Trimmed(Samples samples) {
    const double faint = Peak(samples) * FromDecibels(-54);
    while (!samples.empty() && std::abs(samples.back()) < faint) samples.pop_back();
    samples.resize(samples.size() + SampleCount(0.005));
    FadeIn(samples, 0.0002);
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

/// A short click is mostly peak: its tips are rounded off a little, and beyond that it stays softer than the rest.
Samples Limited(Samples samples, double loudness) {
    constexpr double kMostOvershoot = 1.5, kKnee = 0.7;
    const double ceiling = FromDecibels(kPeakCeiling), knee = ceiling * kKnee;
    const double gain = std::min(FromDecibels(loudness) / Loudness(samples), ceiling * kMostOvershoot / Peak(samples));
    for (float& sample : samples) {
        const double size = std::abs(sample) * gain;
        const double held = size < knee ? size : knee + (ceiling - knee) * std::tanh((size - knee) / (ceiling - knee));
        sample = std::copysign(held, sample);
    }
    return samples;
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
    for (const float sample : Limited(std::move(samples), loudness)) {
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
