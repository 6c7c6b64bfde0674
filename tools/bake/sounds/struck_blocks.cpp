// Things that are hit, pressed, popped or broken: a short contact that sets a few modes ringing.
#include <cmath>

#include "bake/sounds/recipe.h"

namespace dawdle::bake::sound {
namespace {

/// How a kind of body rings.
struct Body {
    // These hold when the recipe gives no `pitch` or `decay`; the decay is that of the mode with
    // ratio 1.
    double pitch, decay;
    double damping; ///< how much sooner the higher modes die: their decay goes as ratio ^ -damping
    double contact; ///< the strength of the striker's own tick
    double beat;    ///< hertz between the two halves of each mode, in a body that is not quite round
    std::vector<std::pair<double, double>> modes; ///< ratio to the pitch, and gain
};

// The mode with ratio 1 sounds at the recipe's pitch, and a body may have modes below it, as here
// at 0.43. A beat of 0 leaves each mode as a single partial.
const Body kWood{520, 0.11, 0.7,
                 0.7, 0,    {{0.43, 0.3}, {1, 1}, {1.58, 0.55}, {2.57, 0.5}, {3.41, 0.25}, {4.64, 0.2}, {6.9, 0.1}}};
const Body kPlastic{950, 0.05, 0.5, 0.9, 0, {{0.36, 0.35}, {1, 1}, {1.47, 0.6}, {2.09, 0.6}, {3.3, 0.35}, {4.9, 0.2}}};
const Body kStone{2100, 0.035, 0.4, 1.2, 0, {{0.5, 0.3}, {1, 1}, {1.33, 0.7}, {1.81, 0.6}, {2.44, 0.4}, {3.2, 0.25}}};
const Body kMetal{
    780, 1.1, 0.45,
    0.5, 2.3, {{1, 1}, {1.59, 0.45}, {2.14, 0.4}, {2.76, 0.7}, {3.65, 0.3}, {5.4, 0.45}, {6.83, 0.2}, {8.93, 0.2}}};
const Body kGlass{1900, 0.8, 0.9, 0.3, 3.1, {{1, 1}, {2.32, 0.5}, {4.25, 0.28}, {6.63, 0.12}}};
const Body kCeramic{1350, 0.24, 0.6, 0.6, 9, {{1, 1}, {1.72, 0.5}, {2.61, 0.6}, {3.83, 0.3}, {4.9, 0.25}, {6.4, 0.1}}};
const Body kCoin{2900, 0.55, 0.4, 0.4, 14, {{1, 1}, {1.73, 0.6}, {2.33, 0.6}, {3.91, 0.3}, {4.11, 0.2}}};
// The modes include the octave below the pitch, the minor third above it at 1.2 and the octave
// above, the mixture that makes a bell sound like one.
const Body kBell{
    660, 3,
    0.8, 0.15,
    1.1, {{0.5, 0.35}, {1, 1}, {1.2, 0.45}, {1.5, 0.2}, {2, 0.7}, {2.51, 0.2}, {3.01, 0.3}, {4.17, 0.18}, {5.43, 0.1}}};
const Body kBowl{260, 8, 0.65, 0.05, 1.7, {{1, 1}, {2.77, 0.65}, {5.18, 0.35}, {8.16, 0.16}, {11.66, 0.07}}};
const Body kGong{120,
                 4.5,
                 0.35,
                 0.05,
                 0.9,
                 {{1, 1},
                  {1.52, 0.7},
                  {2.03, 0.7},
                  {2.48, 0.5},
                  {3.11, 0.55},
                  {3.87, 0.4},
                  {4.6, 0.4},
                  {5.73, 0.3},
                  {7.2, 0.25},
                  {9.1, 0.2},
                  {11.4, 0.15},
                  {14.9, 0.1}}};

/// A soft striker stays in touch longer, and so leaves the high modes out.
Samples Ring(const Body& body, double pitch, double decay, double hard, double beat, Dice& dice) {
    // `reach` is the ratio up to which modes are struck well: 1.2 for a hardness of 0, about 4.5
    // for 0.5 and 16.8 for 1. The attack shortens from 2 ms to 0.1 ms meanwhile. Hardness has to
    // be from 0 to 1, as the root of a negative one is not a number.
    const double reach = 1.2 * std::pow(14, hard), attack = std::lerp(0.002, 0.0001, std::sqrt(hard));
    Samples out;
    for (const auto& [ratio, gain] : body.modes) {
        // A mode at `reach` keeps 0.71 of its level and one at twice that 0.24. The dice vary the
        // balance a little, so that two strikes differ.
        const double level = gain * dice.Around(1.25) / std::hypot(1, std::pow(ratio / reach, 2));
        // The main mode is left exactly in tune, and the others stray by up to 0.6 percent. Higher
        // modes die sooner: in glass, with a damping of 0.9, the mode at 4.25 lasts 0.27 of the
        // decay. Ratios below 0.8 count as 0.8, which keeps a low mode from outlasting the rest by
        // much.
        const Partial mode{pitch * ratio * (ratio == 1 ? 1 : dice.Around(1.006)), level,
                           decay * std::pow(std::max(ratio, 0.8), -body.damping), attack};
        AddPartial(out, 0, mode);
        // Two partials close together swell and fade against each other. The distance grows with
        // the root of the ratio: with a beat of 14, the mode at 3.91 gets a partner about 28 Hz
        // higher.
        if (beat > 0) AddPartial(out, 0, {mode.pitch + beat * std::sqrt(ratio), level * 0.55, mode.decay, attack});
    }
    // The striker's tick is brighter the harder the blow, up to 6000 Hz. Wood at 520 Hz and a
    // hardness of 0.6 gets it near 2130 Hz.
    Mix(out, Burst(std::min(pitch * reach * 0.7, 6000.0), 0.7, 0.01, dice), 0, 1.6 * body.contact * hard);
    // With the peak at 1, the gain a caller mixes this in with is its true level.
    return FullScale(std::move(out));
}

auto Struck(const Body& body) {
    // The block keeps a reference, so the body has to live as long as the table of blocks does.
    // The constants above do.
    return [&body](Recipe& recipe) {
        const double pitch = recipe.Pitch(body.pitch), decay = recipe.Seconds("decay", body.decay);
        const double hard = recipe.Share("hard", 0.6), beat = recipe.Number("beat", body.beat, 0, 50);
        return Ring(body, pitch, decay, hard, beat, recipe.dice);
    };
}

Samples Pop(Recipe& recipe) {
    const double pitch = recipe.Pitch(520), decay = recipe.Seconds("decay", 0.08), hard = recipe.Share("hard", 0.5);
    Samples out;
    // The pitch falls from 1.9 to 0.8 times the given one, so at 520 Hz it drops from 988 to about
    // 415.
    AddChirp(out, 0, {pitch * 1.9, 1, decay}, 0.42);
    AddChirp(out, 0, {pitch * 4.3, 0.25, decay * 0.4}, 0.5);
    Mix(out, Burst(pitch * 2, 2, decay * 0.5, recipe.dice), 0, 0.5 * hard);
    // With the hardness squared, the snap grows from nothing to 0.55 at 0.5 and to 2.2 at 1, which
    // makes soft pops much rounder.
    Mix(out, Burst(3200, 0.6, 0.009, recipe.dice), 0, 2.2 * hard * hard);
    return out;
}

Samples Click(Recipe& recipe) {
    const double pitch = recipe.Pitch(2200), decay = recipe.Seconds("decay", 0.028);
    // The beat is 0 because the sound is over too soon for one to be heard.
    Samples out = Ring(kPlastic, pitch, decay, recipe.Share("hard", 0.7), 0, recipe.dice);
    // A low knock, 352 Hz at the usual pitch, gives the click some weight and outlasts its bright
    // part.
    AddPartial(out, 0, {pitch * 0.16, 0.16, decay * 1.6});
    return out;
}

/// The spring gives way with a small tick, then the rocker slaps the housing.
Samples Switch(Recipe& recipe) {
    const double pitch = recipe.Pitch(1500), gap = recipe.Seconds("gap", 0.028), decay = recipe.Seconds("decay", 0.04);
    Samples out = Scaled(Ring(kPlastic, pitch * 1.7, decay * 0.5, 0.8, 0, recipe.dice), 0.45);
    // Mixing at `gap` lengthens the sound, so the second contact may come after the first has died
    // away.
    Mix(out, Ring(kPlastic, pitch, decay, 0.75, 0, recipe.dice), gap);
    // Both come with the second contact: a low knock for the housing and a faint high ring that
    // lasts longer.
    AddPartial(out, gap, {pitch * 0.15, 0.3, decay * 1.8});
    AddPartial(out, gap, {pitch * 3.1, 0.04, decay * 3});
    return out;
}

Samples Thud(Recipe& recipe) {
    const double pitch = recipe.Pitch(95), decay = recipe.Seconds("decay", 0.22), hard = recipe.Share("hard", 0.4);
    Samples out;
    // The drop is an octave around the given pitch, from 1.7 times to 0.85 times: 161 to 81 Hz as
    // it is usually set.
    AddChirp(out, 0, {pitch * 1.7, 1, decay, 0.002}, 0.5);
    // Small speakers give only these.
    AddChirp(out, 0, {pitch * 3.4, 0.45, decay * 0.5, 0.001}, 0.65);
    // The low-pass takes away part of the burst's peak, so it is brought back to 1 before the 0.7
    // is applied.
    Mix(out, FullScale(Filtered(Burst(pitch * 4, 0.7, decay * 0.5, recipe.dice), Filter::Low, pitch * 9)), 0, 0.7);
    Mix(out, Burst(1400, 0.7, 0.035, recipe.dice), 0, 1.4 * hard * hard);
    return out;
}

Samples Drum(Recipe& recipe) {
    // These are the ratios of an ideal round skin. They are not whole multiples, which is why a
    // drum has a less definite pitch than a string.
    constexpr double kSkinModes[] = {1, 1.59, 2.14, 2.3, 2.65, 2.92, 3.5};
    const double pitch = recipe.Pitch(150), decay = recipe.Seconds("decay", 0.45), snare = recipe.Share("snare", 0);
    Samples out;
    for (const double ratio : kSkinModes) {
        // Each mode starts 12 percent sharp and sinks to its true ratio, as a struck skin is
        // tighter at first. Higher modes are weaker and shorter: the one at 2.14 has 0.34 of the
        // level and under half the decay.
        AddChirp(out, 0, {pitch * ratio * 1.12, std::pow(ratio, -1.4), decay / ratio, 0.0008}, 1 / 1.12);
    }
    Mix(out, Burst(2000, 0.6, 0.015, recipe.dice), 0, recipe.Share("hard", 0.5));
    // The snare wires answer 2 ms after the stick. With a `snare` of 0 the noise is still drawn
    // but adds nothing.
    Mix(out, Burst(4200, 0.5, decay * 0.7, recipe.dice), 0.002, 2.5 * snare);
    return out;
}

Samples Cymbal(Recipe& recipe) {
    constexpr int kModes = 90;
    Dice& dice = recipe.dice;
    const double pitch = recipe.Pitch(5000), decay = recipe.Seconds("decay", 1.4);
    Samples out;
    for (int i = 0; i < kModes; ++i) {
        // At 5000 Hz the modes spread from about 1920 to 13000 Hz. With a higher pitch some pass
        // the limit, and AddPartial drops them.
        const double mode = pitch * dice.Around(2.6);
        AddPartial(out, dice.Between(0, 0.006), {mode, 0.1 * dice.Skewed(), decay * dice.Around(1.4)});
    }
    // The partials alone would ring like a cluster of bells; the noise fills the gaps between
    // them.
    Mix(out, Burst(pitch * 1.4, 0.8, decay * 0.8, dice), 0, 0.8);
    return out;
}

/// A plucked spring or rubber band: the pitch wobbles and settles.
Samples Boing(Recipe& recipe) {
    const double pitch = recipe.Pitch(190), decay = recipe.Seconds("decay", 0.7),
                 rate = recipe.Number("rate", 13, 1, 80);
    Samples out(SampleCount(decay));
    Filter mouth(Filter::Band, pitch, 2.5);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The wobble dies away more slowly than the sound, so it can still be heard near the end.
        const double time = i / kRate, wobble = std::sin(kTurn * rate * time) * Decayed(time, decay * 2.5);
        // Apart from the wobble, the pitch climbs from 0.75 to about 1.25 times the given one:
        // from 142 to 237 Hz at 190. The phase is added up because the pitch moves with every
        // sample.
        phase += kTurn * pitch * (1.25 - 0.5 * Decayed(time, decay * 0.8) + 0.22 * wobble) / kRate;
        mouth.Tune(pitch * (4 + 2.5 * wobble));
        // The sine that bends its own phase is rich in overtones, and the filter picks out a band
        // of them that moves with the wobble between 1.5 and 6.5 times the pitch. The plain sine
        // beneath keeps the note steady.
        out[i] = (0.6 * std::sin(phase) + mouth(std::sin(phase + 2.5 * std::sin(phase)))) * Decayed(time, decay);
    }
    FadeIn(out, 0.003);
    return out;
}

/// Something brittle gives way: a few fibres go first, then the whole.
Samples Crack(Recipe& recipe) {
    constexpr int kSplinters = 9;
    Dice& dice = recipe.dice;
    // The main break comes after 8 percent of the decay, 9.6 ms as usually set, which leaves time
    // for splinters to go first.
    const double pitch = recipe.Pitch(1700), decay = recipe.Seconds("decay", 0.12), lead = decay * 0.08;
    Samples out;
    for (int i = 0; i < kSplinters; ++i) {
        // Skewed starts at 0.04 and is mostly small, so some four in nine splinters land before
        // the main break and the rest trail after it.
        const double at = decay * dice.Skewed(), splinter = pitch * dice.Around(2);
        // Later splinters are quieter, down to a tenth of the level for one at the very end of the
        // decay.
        Mix(out, Burst(splinter, 2.5, 0.01, dice), at, 0.6 * Decayed(at, decay * 3));
    }
    Mix(out, Burst(pitch * 1.4, 0.5, decay * 0.35, dice), lead);
    Mix(out, Ring(kWood, pitch * 0.45, decay * 0.5, 0.9, 0, dice), lead, 0.6);
    return out;
}

Samples Shatter(Recipe& recipe) {
    constexpr int kShards = 70;
    Dice& dice = recipe.dice;
    const double pitch = recipe.Pitch(3200), decay = recipe.Seconds("decay", 0.9);
    Samples out = Burst(pitch * 1.2, 0.5, decay * 0.35, dice);
    Mix(out, Ring(kCeramic, pitch * 0.2, 0.15, 0.9, 0, dice), 0, 0.6);
    for (int i = 0; i < kShards; ++i) {
        // The power crowds the shards towards the start: half of them fall within the first 22
        // percent of the decay, which is 0.2 seconds of the usual 0.9.
        const double at = decay * std::pow(dice.Between(0, 1), 2.2), shard = pitch * dice.Around(2.1);
        const Samples tinkle = Ring(kCeramic, shard, dice.Between(0.03, 0.2), 0.8, 0, dice);
        // Ring gives every shard a peak of 1, so its loudness is settled here, by chance and by
        // how late it falls.
        Mix(out, tinkle, at, dice.Between(0.1, 0.5) * Decayed(at, decay * 2.8));
    }
    return out;
}

Samples Boom(Recipe& recipe) {
    const double pitch = recipe.Pitch(70), decay = recipe.Seconds("decay", 1.3);
    // The filter closes as the blast moves away: at 70 Hz it goes from 4900 through 980, 490 and
    // 280 to 175 Hz, a quarter of the sound for each step.
    const Sweep closing{{pitch * 70, pitch * 14, pitch * 7, pitch * 4, pitch * 2.5}, true};
    Samples out = FullScale(Filtered(PinkNoise(decay, recipe.dice), Filter::Low, closing));
    Drift rumble(25, recipe.dice);
    // The drift moves the level between 0.6 and 1.4, which turns smooth noise into a rumble.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] *= (1 + 0.4 * rumble.Next()) * Decayed(i / kRate, decay * 1.1);
    // A thump that sinks from 140 to 49 Hz at the usual pitch gives the noise a body.
    AddChirp(out, 0, {pitch * 2, 0.45, decay * 0.5, 0.002}, 0.35);
    Mix(out, Burst(2200, 0.5, 0.04, recipe.dice), 0, recipe.Share("hard", 0.5));
    // The decay leaves about 0.002 of the level at the end, and the fade takes that to 0 without a
    // click.
    FadeOut(out, decay * 0.2);
    return out;
}

// Making this constant enters the blocks in the shared table. Inserting does not replace, so a
// name that is already there keeps its earlier block.
const Blocks kBlocks{{"wood", Struck(kWood)},
                     {"plastic", Struck(kPlastic)},
                     {"stone", Struck(kStone)},
                     {"metal", Struck(kMetal)},
                     {"glass", Struck(kGlass)},
                     {"ceramic", Struck(kCeramic)},
                     {"coin", Struck(kCoin)},
                     {"bell", Struck(kBell)},
                     {"bowl", Struck(kBowl)},
                     {"gong", Struck(kGong)},
                     {"pop", Pop},
                     {"click", Click},
                     {"switch", Switch},
                     {"thud", Thud},
                     {"drum", Drum},
                     {"cymbal", Cymbal},
                     {"boing", Boing},
                     {"crack", Crack},
                     {"shatter", Shatter},
                     {"boom", Boom}};

} // namespace
} // namespace dawdle::bake::sound
