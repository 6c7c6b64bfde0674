/*
 * Builds single notes, each from a pitch, the seconds it is held and the dice, and offers the
 * players by name through Instruments(). Struck and plucked notes are mostly sums of dying
 * partials, often with a short burst of noise for the blow; blown notes and pads start from
 * Sustained and get their shape from fades and filters. Players that use `held` end the note soon
 * after it, through Damped or a buffer of that length. The others leave it unnamed and ring until
 * their partials have died.
 */
#include "bake/sounds/instruments.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bake/sounds/stk_models.h"

namespace dawdle::bake::sound {
namespace {

/// Low notes ring longer: `decay` is that of the A above middle C.
double DecayAt(double pitch, double decay) {
    // At 880 Hz a decay is 0.68 times as long. At 110 Hz the power gives 2.14, which the clamp
    // holds at 2, so that deep notes don't ring on and on.
    return decay * std::clamp(std::pow(440 / pitch, 0.55), 0.3, 2.0);
}

Samples Damped(Samples note, double held, double release) {
    // A note that has died by itself before the release ends is left alone. Otherwise it is cut
    // first and then faded, so that the fade starts as the note is let go: held for 0.5 with a
    // release of 0.35, it ends at 0.85 seconds.
    if (Duration(note) <= held + release) return note;
    note.resize(SampleCount(held + release));
    FadeOut(note, release);
    return note;
}

/// A tuned bar or tine; the modes' pitches and decays are given as factors.
Samples Mallet(double pitch, double decay, double attack, std::initializer_list<Partial> modes) {
    Samples out;
    for (const Partial& mode : modes) {
        // DecayAt gets the pitch of the note, not of the mode, so the ratios between the modes'
        // decays stay as listed at every pitch.
        AddPartial(out, 0, {pitch * mode.pitch, mode.gain, DecayAt(pitch, decay) * mode.decay, attack});
    }
    return out;
}

Samples Piano(double pitch, double held, Dice& dice) {
    constexpr double kStiffness = 0.0003, kHammerPlace = 0.12, kFeltCutoff = 1900;
    const double decay = DecayAt(pitch, 4.5);
    Samples out;
    // The limit applies to the plain harmonic, before stretching: at 440 Hz the last is the 20th,
    // 8800 Hz, which then sounds at about 9312.
    for (int n = 1; n <= 28 && n * pitch < 9000; ++n) {
        // Stiff strings sharpen their upper partials. The first keeps its exact pitch, the tenth
        // is about 1.5% sharp.
        const double partial = pitch * n * std::sqrt(1 + kStiffness * (n * n - 1));
        // A hammer can't excite a harmonic that has a node where it strikes: 25 * 0.12 is 3 whole
        // half-waves, so the 25th is silent and the 8th is weak.
        const double struck = std::abs(std::sin(std::numbers::pi * n * kHammerPlace)) / std::pow(n, 1.35);
        // The felt halves a partial's gain at `kFeltCutoff + pitch`. Higher partials also die
        // sooner, the fifth in half the time of the first.
        const double gain = struck / (1 + std::pow(partial / (kFeltCutoff + pitch), 2)),
                     ring = decay / (0.75 + 0.25 * n);
        // The strings of one note first move together and die fast, then drift apart and sing on.
        AddPartial(out, 0, {partial * 1.0005, gain, ring * 0.25, 0.002});
        // The two copies lie 0.08% apart and beat slowly, at 440 Hz about once in 2.8 seconds.
        AddPartial(out, 0, {partial * 0.9997, gain * 0.6, ring, 0.002});
    }
    Mix(out, Filtered(Burst(320, 0.8, 0.05, dice), Filter::Low, 1500), 0, 0.07);
    return Damped(std::move(out), held, 0.35);
}

Samples ElectricPiano(double pitch, double held, Dice&) {
    return Damped(
        Mallet(pitch, 3.5, 0.003, {{1, 1, 1}, {2, 0.3, 0.55}, {3, 0.1, 0.3}, {4, 0.05, 0.2}, {7.02, 0.05, 0.06}}), held,
        0.3);
}

Samples MusicBox(double pitch, double, Dice& dice) {
    // The mode at 1.002 makes the note shimmer, twice a second at 1000 Hz.
    Samples out =
        Mallet(pitch, 3, 0.0006, {{1, 1, 1}, {1.002, 0.3, 0.8}, {2, 0.08, 0.4}, {6.27, 0.2, 0.14}, {17.5, 0.05, 0.03}});
    Mix(out, Burst(4500, 1.5, 0.006, dice), 0, 0.1);
    return out;
}

Samples Marimba(double pitch, double, Dice& dice) {
    Samples out = Mallet(pitch, 0.95, 0.0015, {{1, 1, 1}, {3.99, 0.32, 0.28}, {9.9, 0.08, 0.1}});
    // The knock follows the bar's pitch here, whereas the xylophone's stays at 2800 Hz.
    Mix(out, Burst(pitch * 2, 1, 0.012, dice), 0, 0.15);
    return out;
}

Samples Xylophone(double pitch, double, Dice& dice) {
    Samples out = Mallet(pitch, 0.65, 0.0004, {{1, 1, 1}, {3, 0.5, 0.4}, {6.1, 0.22, 0.18}, {9.8, 0.08, 0.1}});
    Mix(out, Burst(2800, 1, 0.008, dice), 0, 0.3);
    return out;
}

Samples Kalimba(double pitch, double, Dice& dice) {
    Samples out = Mallet(pitch, 1.7, 0.002, {{1, 1, 1}, {2, 0.06, 0.4}, {5.9, 0.16, 0.08}, {14.2, 0.03, 0.03}});
    Mix(out, Burst(240, 2, 0.04, dice), 0, 0.15);
    return out;
}

Samples Chime(double pitch, double, Dice&) {
    return Mallet(pitch, 2.6, 0.0005,
                  {{1, 1, 1}, {1.003, 0.35, 0.9}, {2.76, 0.28, 0.4}, {5.4, 0.12, 0.2}, {8.93, 0.05, 0.1}});
}

Samples Handpan(double pitch, double, Dice& dice) {
    // The pair at 2 and 2.006 beats too, 1.3 times a second for a note of 220 Hz.
    Samples out =
        Mallet(pitch, 2.8, 0.004, {{1, 1, 1}, {2, 0.45, 0.8}, {2.006, 0.2, 0.7}, {3, 0.22, 0.5}, {4.9, 0.04, 0.1}});
    Mix(out, Burst(180, 1.5, 0.05, dice), 0, 0.2);
    return out;
}

Samples Harp(double pitch, double, Dice&) {
    return Mallet(pitch, 2.4, 0.002,
                  {{1, 1, 1}, {2, 0.45, 0.6}, {3, 0.2, 0.4}, {4, 0.08, 0.3}, {5, 0.06, 0.2}, {6, 0.03, 0.15}});
}

Samples Bass(double pitch, double held, Dice&) {
    return Damped(
        Mallet(pitch, 1.3, 0.005, {{1, 1, 1}, {2, 0.7, 0.7}, {3, 0.35, 0.45}, {4, 0.18, 0.3}, {5, 0.08, 0.2}}), held,
        0.12);
}

Samples Pluck(double pitch, double held, Dice& dice) {
    constexpr double kRingOn = 0.6;
    // The string is made long enough for the whole release, and is freed of what lies below its
    // fundamental.
    const Samples string = Filtered(PluckedString(pitch, held + kRingOn, dice), Filter::High, pitch * 0.6);
    Samples out = Filtered(string, Filter::Low, std::max(pitch * 4, 1500.0), 0.5);
    // A noisy pluck now and then misses the fundamental.
    AddPartial(out, 0, {pitch, Peak(out) * 0.4, DecayAt(pitch, 1.8), 0.002});
    FadeIn(out, 0.001);
    return Damped(std::move(out), held, kRingOn);
}

/// A held tone with these harmonics; `vibrato` is a share of the pitch and sets in gradually.
Samples Sustained(double pitch, double seconds, double vibrato, const std::vector<double>& harmonics,
                  double phase = 0) {
    constexpr double kVibratoRate = 5.2, kVibratoOnset = 0.4;
    // Harmonics above `kHighestPitch` are left out, as they could fold back as false tones. A
    // pitch above it gives silence.
    const auto count = std::min(harmonics.size(), static_cast<std::size_t>(kHighestPitch / pitch));
    Samples out(SampleCount(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double time = i / kRate, twiceCosine = 2 * std::cos(phase);
        double below = 0, harmonic = std::sin(phase);
        for (std::size_t n = 0; n < count; ++n) {
            out[i] += harmonics[n] * harmonic;
            // Steps from one harmonic to the next by sin((n+1)x) = 2 cos(x) sin(nx) - sin((n-1)x),
            // which spares a sine for each. `below` starts at 0, the sine of no turns.
            below = std::exchange(harmonic, twiceCosine * harmonic - below);
        }
        const double depth = vibrato * std::min(1.0, time / kVibratoOnset);
        phase += kTurn * pitch * (vibrato > 0 ? 1 + depth * std::sin(kTurn * kVibratoRate * time) : 1) / kRate;
    }
    return out;
}

Samples Pad(double pitch, double held, Dice& dice) {
    constexpr double kRelease = 1.2;
    Samples out;
    for (const auto& [detune, gain] : {std::pair{0.9972, 0.4}, {1.0, 1.0}, {1.0033, 0.4}}) {
        // Random starting phases keep the three detuned copies from lining up the same way in
        // every note.
        Mix(out, Sustained(pitch * detune, held + kRelease, 0, {1, 0.4, 0.2, 0.1, 0.05, 0.02}, dice.Between(0, kTurn)),
            0, gain);
    }
    FadeIn(out, std::min(0.7, held / 2));
    // This fade is longer than the release, so it sets in 0.24 seconds before the note is let go.
    FadeOut(out, kRelease * 1.2);
    return out;
}

Samples Flute(double pitch, double held, Dice& dice) {
    Samples out = Sustained(pitch, held + 0.08, 0.004, {1, 0.25, 0.1, 0.03});
    Mix(out, Filtered(WhiteNoise(Duration(out), dice), Filter::Band, pitch * 2, 3), 0, 0.15);
    FadeIn(out, 0.045);
    FadeOut(out, 0.12);
    return out;
}

Samples Brass(double pitch, double held, Dice&) {
    const std::vector harmonics{1.0, 0.85, 0.7, 0.55, 0.42, 0.3, 0.22, 0.15, 0.1, 0.06, 0.04};
    Samples out = Sustained(pitch, held + 0.06, 0.003, harmonics);
    // The second player is slightly sharp, starts at another phase and has less vibrato, which
    // thickens the tone.
    Mix(out, Sustained(pitch * 1.003, held + 0.06, 0.002, harmonics, 1), 0, 0.35);
    // The lips take a moment to reach their full brightness.
    Filter bell(Filter::Low, pitch);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The cutoff starts at the pitch itself, 3.5 + 3 - 5.5 = 1, opens quickly as the last term
        // dies, then sinks towards 3.5 times the pitch. The filter carries its state along, so
        // samples must pass in order.
        bell.Tune(pitch * (3.5 + 3 * Decayed(i / kRate, 1.5) - 5.5 * Decayed(i / kRate, 0.2)));
        out[i] = bell(out[i]);
    }
    FadeIn(out, 0.02);
    FadeOut(out, 0.09);
    return out;
}

} // namespace

const std::map<std::string, Instrument>& Instruments() {
    // Built on the first call and kept, so the reference stays valid.
    static const std::map<std::string, Instrument> kInstruments{
        {"piano", Piano},     {"epiano", ElectricPiano}, {"musicbox", MusicBox},
        {"marimba", Marimba}, {"xylophone", Xylophone},  {"kalimba", Kalimba},
        {"chime", Chime},     {"handpan", Handpan},      {"harp", Harp},
        {"bass", Bass},       {"pluck", Pluck},          {"pad", Pad},
        {"flute", Flute},     {"brass", Brass}};
    return kInstruments;
}

} // namespace dawdle::bake::sound
