// Things kept in motion: a train of pulses (slips, puffs, commutator ticks) heard through a resonant body.
#include <array>
#include <cmath>

#include "bake/sounds/recipe.h"

namespace dawdle::bake::sound {
namespace {

/// Band-limited pulses, whose rate strays by up to `unsteady` octaves.
Samples Pulses(double length, const Sweep& rate, double unsteady, Dice& dice) {
    Samples out(SampleCount(length));
    // The drift moves on one step per sample, so its draws from `dice` come before those of
    // whatever noise the caller makes next.
    Drift stray(35, dice);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double now = rate.At(static_cast<double>(i) / out.size()) * std::exp2(unsteady * stray.Next());
        // The sum of the harmonics in closed form, each a fixed share of the last, so that they die out in time.
        const double share = std::exp(-now / 3000), cosine = std::cos(phase);
        // The sum starts at the first harmonic, so it has no constant part. The factor `1 - share`
        // puts the tip of each pulse at 1 whatever the rate: at phase 0 it is (1 - share)² over
        // itself. The rate must stay above zero, or `share` is 1 and this divides 0 by 0.
        out[i] = (1 - share) * (cosine - share) / (1 - 2 * share * cosine + share * share);
        // Adding up the phase lets the rate glide without a jump in the wave, and wrapping it
        // keeps its precision in long sounds.
        phase = std::fmod(phase + kTurn * now / kRate, kTurn);
    }
    return out;
}

// For 620 Hz the bands lie at 620, 1135 and 1798 Hz, with gains of 1, 0.55 and 0.34. Levelling
// makes the result independent of how strong the drive was.
Samples Resonated(const Samples& drive, double pitch, double q) {
    Samples out;
    for (const double ratio : {1.0, 1.83, 2.9}) Mix(out, Filtered(drive, Filter::Band, pitch * ratio, q), 0, 1 / ratio);
    return Levelled(std::move(out));
}

/// A single pitch becomes `contour` times it, as nothing squeezed or spoken holds its pitch.
Sweep Inflected(Sweep pitch, const Recipe& recipe, std::vector<double> contour) {
    // A written sweep is kept as it is. So is a loop's pitch, since the contours end on another
    // value than they start on and would step at the seam.
    if (pitch.points.size() > 1 || recipe.fillsLoop) return pitch;
    for (double& point : contour) point *= pitch.points[0];
    return {std::move(contour), true};
}

Samples Squeak(Recipe& recipe) {
    const double length = recipe.Length(0.22);
    const Sweep pitch = Inflected(recipe.Pitches({1300}), recipe, {0.72, 1, 1.12, 1.08, 0.9});
    Samples out = Pulses(length, pitch, 0.08 * recipe.Share("rough", 0.3), recipe.dice);
    // The resonance stays put while the pitch moves: 1300 Hz peaks at 1456 halfway, which places
    // the band at 2184.
    out = Levelled(Filtered(std::move(out), Filter::Band, pitch.At(0.5) * 1.5, 1.2));
    Mix(out, Levelled(Filtered(WhiteNoise(length, recipe.dice), Filter::Band, pitch, 6)), 0, 0.12);
    if (!recipe.fillsLoop) Shape(out, {{0.1, 0.9, 1, 0.8, 0}});
    return out;
}

// The sweep drives the slips, from 27.5 a second up to 77 and back to 33, while the recipe's pitch
// tunes the wood around them.
Samples Creak(Recipe& recipe) {
    const double length = recipe.Length(0.6);
    const Sweep rate = Inflected(recipe.Rates(55), recipe, {0.5, 0.9, 1.4, 1.1, 0.6});
    const Samples slips = Pulses(length, rate, 0.25, recipe.dice);
    Samples out = Resonated(slips, recipe.Pitch(620), 14);
    if (!recipe.fillsLoop) Shape(out, {{0.4, 1, 1, 0.8, 0}});
    return out;
}

Sweep Steady(Sweep rate, const Recipe& recipe) {
    if (rate.points.size() == 1) rate.points[0] = recipe.Fitted(rate.points[0]);
    return rate;
}

Samples Motor(Recipe& recipe) {
    const double length = recipe.Length(1), rough = recipe.Share("rough", 0.3);
    const Sweep pitch = Steady(recipe.Pitches({110}), recipe);
    // A loop gets no straying, which would leave the pulses out of step at the seam.
    const Samples ticks = Pulses(length, pitch, recipe.fillsLoop ? 0 : 0.01, recipe.dice);
    const Samples hum = Levelled(Filtered(ticks, Filter::Low, pitch.At(0.5) * 3));
    Samples brushes = WhiteNoise(length, recipe.dice);
    // Noise swells with each tick, between 0.15 and 1.15 times its strength. Both buffers must
    // come from the same `length`, as `ticks` is read by the index of `brushes`.
    for (std::size_t i = 0; i < brushes.size(); ++i) brushes[i] *= 0.15 + std::abs(ticks[i]);

    Samples out = hum;
    Mix(out, Resonated(ticks, 900, 4), 0, 0.3 + 0.6 * rough);
    Mix(out, Resonated(brushes, 2200, 1.5), 0, 0.08 + 0.6 * rough);
    return out;
}

/// Blades or bearings: air, chopped `rate` times a second, over a faint whine.
Samples Whirr(Recipe& recipe) {
    const double length = recipe.Length(1);
    const Sweep rate = Steady(recipe.Rates(28), recipe), pitch = Steady(recipe.Pitches({700}), recipe);
    Samples out = Levelled(Filtered(PinkNoise(length, recipe.dice), Filter::Band, pitch, 1.6));
    // Filtering the pulses at their own pitch leaves little but the fundamental.
    Mix(out, Levelled(Filtered(Pulses(length, pitch, 0, recipe.dice), Filter::Low, pitch)), 0, 0.2);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        phase += kTurn * rate.At(static_cast<double>(i) / out.size()) / kRate;
        // The gain swings between 0.4 and 1.6, starting from 1.
        out[i] *= 1 + 0.6 * std::sin(phase);
    }
    return out;
}

/// A throat: pulses through the three resonances of a vowel, gliding from vowel to vowel.
Samples Voice(Recipe& recipe) {
    static const std::map<char, std::array<double, 3>> kVowels{{'a', {800, 1250, 2700}}, {'e', {520, 1950, 2650}},
                                                               {'i', {310, 2350, 3050}}, {'o', {500, 850, 2600}},
                                                               {'u', {330, 750, 2450}},  {'m', {250, 1100, 2300}}};
    const double length = recipe.Length(0.35), rough = recipe.Share("rough", 0.15),
                 size = recipe.Number("size", 1, 0.3, 4);
    const Sweep pitch = Inflected(recipe.Pitches({240}), recipe, {0.92, 1.1, 1.02, 0.8});
    Samples throat = Levelled(Pulses(length, pitch, 0.01 + 0.15 * rough, recipe.dice));
    Mix(throat, Levelled(PinkNoise(length, recipe.dice)), 0, 0.08 + 0.4 * rough);

    const Value* vowels = recipe.Find("vowels");
    Samples out;
    for (int formant = 0; formant < 3; ++formant) {
        // Each resonance is a sweep with one point per vowel: "ai" takes the first from 800 to 310
        // Hz, through about 498 halfway. A `size` of 2 halves them.
        Sweep resonance{.geometric = true};
        for (const char vowel : vowels && !vowels->AsText().empty() ? vowels->AsText() : "a") {
            // `vowels` can't be null here, because the fallback "a" is in the table.
            if (!kVowels.contains(vowel)) throw ContentError(*vowels, "the vowels are a, e, i, o, u and m");
            resonance.points.push_back(kVowels.at(vowel)[formant] / size);
        }
        // The sign alternates, 1, -0.55, 0.3, to keep neighbouring bands from cancelling each
        // other between their peaks.
        Mix(out, Filtered(throat, Filter::Band, resonance, 5 + 4 * formant), 0, std::pow(-0.55, formant));
    }
    if (!recipe.fillsLoop) Shape(out, {{0.3, 1, 1, 0.9, 0.6, 0}});
    return Filtered(std::move(out), Filter::Low, 4500 / size);
}

Samples Whistle(Recipe& recipe) {
    const double length = recipe.Length(0.5), trill = recipe.Share("trill", 0);
    const Sweep pitch = Steady(recipe.Pitches({2300}), recipe);
    const double peaRate = recipe.Fitted(32);
    Samples out = Scaled(Levelled(Filtered(WhiteNoise(length, recipe.dice), Filter::Band, pitch, 10)), 0.12);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // With `trill` at 0 this is 0 and the tone is steady. At 1, pitch swings by 5% and
        // loudness by half, in step.
        const double pea = trill * std::sin(kTurn * peaRate * i / kRate);
        phase += kTurn * pitch.At(static_cast<double>(i) / out.size()) * (1 + 0.05 * pea) / kRate;
        out[i] += (std::sin(phase) + 0.06 * std::sin(2 * phase)) * (1 + 0.5 * pea);
    }
    return out;
}

// These are the names a recipe gives under `is`, which RenderOnce looks up in `Blocks::All()`.
const Blocks kBlocks{{"squeak", Squeak}, {"creak", Creak}, {"motor", Motor},
                     {"whirr", Whirr},   {"voice", Voice}, {"whistle", Whistle}};

} // namespace
} // namespace dawdle::bake::sound
