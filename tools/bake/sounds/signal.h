#pragma once

#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/audio/sound_clip.h"

// The arithmetic that all sounds are made with. Times are seconds, and a decay is the time to fall by 60 dB.
namespace dawdle::bake::sound {

using Samples = std::vector<float>;

inline constexpr double kRate = SoundClip::kSampleRate;
inline constexpr double kTurn = 2 * std::numbers::pi;
/// Partials above this are left out, and filters stay below it.
inline constexpr double kHighestPitch = 18000;

std::size_t SampleCount(double seconds);
double Duration(const Samples& samples);
double FromDecibels(double decibels);
/// What is left after `time` of something that dies away in `decay`.
double Decayed(double time, double decay);

/// Random numbers that are the same on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed) {}

    std::uint64_t Bits();
    double Between(double low, double high);
    double Noise() { return Between(-1, 1); }
    /// A factor between 1 / `ratio` and `ratio`.
    double Around(double ratio);
    /// Mostly small and now and then near 1, as the sizes of cracks and grains are.
    double Skewed();
    /// The wait for the next of `rate` independent events a second.
    double Wait(double rate);

private:
    std::uint64_t state;
};

/// A value that moves through evenly spaced points as `share` goes from 0 to 1.
struct Sweep {
    std::vector<double> points;
    bool geometric = false; ///< moves by equal ratios, as pitches should

    double At(double share) const;
};

/// A smooth random drift between -1 and 1 that turns about `rate` times a second.
class Drift {
public:
    Drift(double rate, Dice& dice) : dice(dice.Bits()), step(rate / kRate), from(dice.Noise()), to(dice.Noise()) {}
    double Next();

private:
    Dice dice;
    double step, from, to, share = 0;
};

/// A two-pole state-variable filter, which may be retuned while it runs.
class Filter {
public:
    enum Kind { Low, Band, High };
    static constexpr double kFlat = 0.707;

    Filter(Kind kind, double pitch, double q = kFlat) : kind(kind), damping(1 / q) { Tune(pitch); }
    void Tune(double pitch);
    double operator()(double input);

private:
    Kind kind;
    double damping, gain = 0, scale = 0, band = 0, low = 0;
};

Samples Filtered(Samples samples, Filter::Kind kind, double pitch, double q = Filter::kFlat);
Samples Filtered(Samples samples, Filter::Kind kind, const Sweep& pitch, double q = Filter::kFlat);
Samples WhiteNoise(double seconds, Dice& dice);
Samples PinkNoise(double seconds, Dice& dice);
/// A band of noise that dies away, peaking at 1.
Samples Burst(double pitch, double q, double decay, Dice& dice);

/// One mode of a ringing body.
struct Partial {
    double pitch = 440, gain = 1, decay = 1;
    double attack = 0.0003;
};
// These lengthen `out` as needed.
void AddPartial(Samples& out, double at, const Partial& partial);
/// A partial whose pitch moves by the factor `glide` while it sounds.
void AddChirp(Samples& out, double at, const Partial& partial, double glide);
void Mix(Samples& out, const Samples& added, double at = 0, double gain = 1);

Samples Scaled(Samples samples, double gain);
/// Scaled so that its peak is 1.
Samples FullScale(Samples samples);
void Shape(Samples& samples, const Sweep& envelope);
void FadeIn(Samples& samples, double seconds);
void FadeOut(Samples& samples, double seconds);
void DropFaintTail(Samples& samples);
/// Played faster or slower, as on a tape.
Samples Resampled(const Samples& samples, double speed);

double Peak(const Samples& samples);
double Energy(const Samples& samples);
/// The level of the loudest tenth of a second, with the lows counting less, as they do for the ear.
double Loudness(const Samples& samples);
/// Scaled so that its loudness is 1.
Samples Levelled(Samples samples);

} // namespace dawdle::bake::sound
