// The raw materials: oscillators, noise, partials and click trains.
#include <cmath>

#include "bake/sounds/recipe.h"

namespace dawdle::bake::sound {
namespace {

/// A waveform by its harmonics: every `step`-th one, falling as number ^ -`slope`.
struct Wave {
    // The defaults leave the fundamental alone, a sine. `{15, 2, 2}` takes harmonics 1, 3, 5 and
    // so on up to 15, with the 3rd at 1/9 of the fundamental.
    int highest = 1, step = 1;
    double slope = 1;
};

Samples Tone(Recipe& recipe) {
    static const std::map<std::string, Wave> kWaves{
        {"sine", {}}, {"triangle", {15, 2, 2}}, {"square", {31, 2, 1}}, {"saw", {32, 1, 1}}, {"warm", {8, 1, 2}}};
    const Wave wave = recipe.Choice("wave", "warm", kWaves);
    Sweep pitch = recipe.Pitches({440});
    // Only a steady pitch is fitted; a glide keeps its points as given.
    if (pitch.points.size() == 1) pitch.points[0] = recipe.Fitted(pitch.points[0]);
    const double vibrato = recipe.Number("vibrato", 0, 0, 24);
    const double vibratoRate = recipe.Fitted(recipe.Number("vibratoRate", 6, 0.1, 200));

    std::vector<double> gains(wave.highest + 1);
    for (int harmonic = 1; harmonic <= wave.highest; harmonic += wave.step) {
        gains[harmonic] = std::pow(harmonic, -wave.slope);
    }
    Samples out(SampleCount(recipe.Length(0.4)));
    // The phase is summed sample by sample because the pitch moves: working it out from pitch and
    // time alone would make it jump at each change.
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // `vibrato` is in semitones: 12 swings between half and double the pitch.
        const double bend = std::exp2(vibrato / 12 * std::sin(kTurn * vibratoRate * i / kRate));
        const double now = pitch.At(static_cast<double>(i) / out.size()) * bend;
        // Harmonics are cut off afresh at each sample, as a glide or vibrato can carry them over
        // kHighestPitch.
        for (int harmonic = 1; harmonic <= wave.highest && harmonic * now < kHighestPitch; harmonic += wave.step) {
            out[i] += gains[harmonic] * std::sin(harmonic * phase);
        }
        // Dropping whole turns changes no harmonic, as each is a whole multiple of the phase, and
        // it keeps the number small and precise.
        phase = std::fmod(phase + kTurn * now / kRate, kTurn);
    }
    return out;
}

Samples Noise(Recipe& recipe) {
    enum Colour { White, Pink, Brown };
    static const std::map<std::string, Colour> kColours{{"white", White}, {"pink", Pink}, {"brown", Brown}};
    const Colour colour = recipe.Choice("color", "pink", kColours);
    const double length = recipe.Length(0.5);
    if (colour == Pink) return PinkNoise(length, recipe.dice);
    const Samples white = WhiteNoise(length, recipe.dice);
    // So damped a filter falls by 6 dB an octave from 60 Hz to the top of hearing.
    return colour == White ? white : Filtered(white, Filter::Low, 1000, 0.06);
}

Samples Partials(Recipe& recipe) {
    const double pitch = recipe.Pitch(440), decay = recipe.Seconds("decay", 0.6);
    const auto ratios = recipe.Numbers("ratios", {1, 2.76, 5.4}, 0.05, 100);
    const auto gains = recipe.Numbers("gains", {}, 0, 100);
    const auto decays = recipe.Numbers("decays", {}, 0.001, 60);
    Samples out;
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        // The lists may be shorter than `ratios`: gains then follow 1, 1/2, 1/3, and a decay of
        // 0.6 s at ratio 5.4 becomes about 0.26 s, so high partials die sooner.
        const double gain = i < gains.size() ? gains[i] : 1.0 / (i + 1);
        AddPartial(out, 0, {pitch * ratios[i], gain, i < decays.size() ? decays[i] : decay / std::sqrt(ratios[i])});
    }
    return out;
}

/// Teeth passing a catch: each is a tick of noise that rings the body.
Samples ClickTrain(Recipe& recipe, const Sweep& rate, const Sweep& pitch, double decay, double jitter) {
    Dice& dice = recipe.dice;
    const double length = recipe.Length(0.45);
    Samples out(SampleCount(length));
    for (double at = 0; at < length;) {
        // Jitter counts a quarter for pitch, double for gain and once for the gap: 0.12 gives
        // 1.03, 1.24 and 1.12.
        const double now = pitch.At(at / length) * dice.Around(1 + jitter / 4), gain = dice.Around(1 + 2 * jitter);
        Mix(out, Burst(now * 1.6, 1.2, 0.003, dice), at, gain);
        AddPartial(out, at, {now, gain * 0.5, decay});
        AddPartial(out, at, {now * 2.31, gain * 0.25, decay * 0.6});
        AddPartial(out, at, {now * 0.37, gain * 0.25, decay});
        // The rate is in ticks per second: 22 leaves gaps of about 0.045 s, some ten in 0.45 s. It
        // must be above zero for `at` to move on.
        at += dice.Around(1 + jitter) / recipe.Fitted(rate.At(at / length));
    }
    return out;
}

Samples Clicks(Recipe& recipe) {
    const Sweep rate = recipe.Rates(22), pitch = recipe.Pitches({1900});
    const double decay = recipe.Seconds("decay", 0.02);
    return ClickTrain(recipe, rate, pitch, decay, recipe.Share("jitter", 0.05));
}

Samples Zip(Recipe& recipe) {
    const bool steady = recipe.setting.loop > 0;
    const Sweep rate{
        recipe.Numbers("rate", steady ? std::vector{170.0} : std::vector{70.0, 210.0, 330.0, 220.0}, 1, 2000)};
    Samples out = Levelled(ClickTrain(recipe, rate, recipe.Pitches({2600}), 0.007, 0.12));
    // Both layers are levelled first, so 0.2 sets their balance however dense the clicks are.
    Mix(out, Levelled(Filtered(PinkNoise(Duration(out), recipe.dice), Filter::Band, 1800, 0.6)), 0, 0.2);
    // A loop is left unshaped, since a start at 0.5 and an end at 0.6 would make a step at the
    // seam.
    if (!steady) Shape(out, {{0.5, 0.9, 1, 1, 0.6}});
    return out;
}

// ClickTrain is not listed, as it needs more than a recipe; Clicks and Zip call it.
const Blocks kBlocks{{"tone", Tone}, {"noise", Noise}, {"partials", Partials}, {"clicks", Clicks}, {"zip", Zip}};

} // namespace
} // namespace dawdle::bake::sound
