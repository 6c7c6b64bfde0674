/*
 * Builds sounds as plain vectors of samples: noise and decaying partials are generated, filtered,
 * mixed in at a time offset, enveloped and brought to a level. What adds to a sound gets its place
 * from Room, while functions that take samples by value hand back the changed copy. Randomness
 * comes from a Dice passed by reference, so the order of the draws is part of the result. A Filter
 * or a Drift carries state from one sample to the next and has to be called once a sample, in
 * order.
 */
#include "bake/sounds/signal.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dawdle::bake::sound {
namespace {

/// Partials are followed a little beyond their decay time, down to -72 dB.
constexpr double kRingOut = 1.2;
// Tuning a filter costs a tangent and a look into the sweep, so a moving filter is retuned once in
// this many samples.
constexpr std::size_t kRetuneEvery = 16;

// An S-curve from 0 to 1 that is flat at both ends, so fades and drifts join without a corner. It
// expects a share from 0 to 1.
double Smooth(double share) {
    return share * share * (3 - 2 * share);
}

// Gives the place in `out` where `count` samples from time `at` go, adding silence if it is too
// short. The pointer holds until `out` is next resized.
float* Room(Samples& out, double at, std::size_t count) {
    const std::size_t first = SampleCount(at);
    if (out.size() < first + count) out.resize(first + count);
    return out.data() + first;
}

} // namespace

std::size_t SampleCount(double seconds) {
    // A negative time counts as 0, because turning a negative double into an unsigned number is
    // undefined.
    return static_cast<std::size_t>(std::max(0.0, std::round(seconds * kRate)));
}

double Duration(const Samples& samples) {
    return samples.size() / kRate;
}

double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double Decayed(double time, double decay) {
    // A fall of 60 dB is a factor of 0.001, hence the three tens in the exponent. At half the
    // decay time 0.0316 is left.
    return std::exp(-3 * std::numbers::ln10 * time / decay);
}

std::uint64_t Dice::Bits() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

double Dice::Between(double low, double high) {
    // The top 53 bits are as many as a double holds exactly. Scaled by 2^-53 they give a share
    // from 0 up to but not including 1.
    return low + (high - low) * static_cast<double>(Bits() >> 11) * 0x1p-53;
}

double Dice::Around(double ratio) {
    // The exponent is spread evenly from -1 to 1, so with a ratio of 2 a factor below 1 is as
    // likely as one above it.
    return std::pow(ratio, Noise());
}

double Dice::Skewed() {
    // The fourth power pushes the draws down: a middling 0.5 becomes 0.04 + 0.96 * 0.0625 = 0.1.
    return 0.04 + 0.96 * std::pow(Between(0, 1), 4);
}

double Dice::Wait(double rate) {
    // Between leaves out 1, so the logarithm does not meet 0 and the wait stays finite.
    return -std::log(1 - Between(0, 1)) / rate;
}

double Sweep::At(double share) const {
    // Needs at least one point. With three points a share of 0.75 gives place 1.5, halfway from
    // the second to the third; if those are 200 and 800, a geometric sweep gives 400 there and a
    // plain one 500.
    const double place = std::clamp(share, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    if (index + 1 >= points.size()) return points.back();
    const double from = points[index], to = points[index + 1], part = place - static_cast<double>(index);
    return geometric ? from * std::pow(to / from, part) : std::lerp(from, to, part);
}

double Drift::Next() {
    share += step;
    if (share >= 1) {
        share = 0;
        // The old target is the new start, so the value does not jump where one stretch ends and
        // the next begins.
        from = to;
        to = dice.Noise();
    }
    return from + (to - from) * Smooth(share);
}

void Filter::Tune(double pitch) {
    // The tangent makes up for the way the digital filter squeezes high frequencies, and it grows
    // without limit towards half the sample rate, hence the clamp. The state in `band` and `low`
    // is left alone, which lets the pitch move in mid-sound.
    gain = std::tan(std::numbers::pi * std::clamp(pitch, 1.0, kHighestPitch) / kRate);
    scale = 1 / (1 + gain * (gain + damping));
}

double Filter::operator()(double input) {
    // The offset keeps the state out of the denormal range, where arithmetic crawls.
    const double bandNow = scale * (band + gain * (input + 1e-20 - low));
    const double lowNow = low + gain * bandNow;
    band = 2 * bandNow - band + 1e-25;
    low = 2 * lowNow - low;
    if (kind == Low) return lowNow;
    // Multiplying the band by the damping, which is 1 / q, keeps its gain at the centre at 1
    // whatever the q. The high output is what remains of the input after the band and the low are
    // taken away.
    return kind == Band ? damping * bandNow : input - damping * bandNow - lowNow;
}

Samples Filtered(Samples samples, Filter::Kind kind, double pitch, double q) {
    Filter filter(kind, pitch, q);
    for (float& sample : samples) sample = filter(sample);
    return samples;
}

Samples Filtered(Samples samples, Filter::Kind kind, const Sweep& pitch, double q) {
    Filter filter(kind, pitch.At(0), q);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kRetuneEvery == 0) filter.Tune(pitch.At(static_cast<double>(i) / samples.size()));
        samples[i] = filter(samples[i]);
    }
    return samples;
}

Samples WhiteNoise(double seconds, Dice& dice) {
    Samples noise(SampleCount(seconds));
    for (float& sample : noise) sample = dice.Noise();
    return noise;
}

Samples PinkNoise(double seconds, Dice& dice) {
    // Paul Kellet's three-pole approximation.
    Samples noise = WhiteNoise(seconds, dice);
    double slow = 0, middle = 0, fast = 0;
    for (float& sample : noise) {
        slow = 0.99765 * slow + 0.0990460 * sample;
        middle = 0.96300 * middle + 0.2965164 * sample;
        fast = 0.57000 * fast + 1.0526913 * sample;
        sample = (slow + middle + fast + 0.1848 * sample) / 3;
    }
    return noise;
}

Samples Burst(double pitch, double q, double decay, Dice& dice) {
    // A narrow filter takes time to ring, so the noise gets two q-lengths of the pitch on top of
    // its decay: 5 ms for a q of 2.5 at 1000 Hz.
    Samples burst = WhiteNoise(decay * kRingOut + 2 * q / pitch, dice);
    const double fall = Decayed(1 / kRate, decay);
    double level = 1;
    // Read from the right: the level falls first and then scales the sample.
    for (float& sample : burst) sample *= level *= fall;
    return FullScale(Filtered(std::move(burst), Filter::Band, pitch, q));
}

void AddPartial(Samples& out, double at, const Partial& partial) {
    if (partial.pitch > kHighestPitch) return;
    const std::size_t count = SampleCount(partial.decay * kRingOut), rise = SampleCount(partial.attack);
    float* samples = Room(out, at, count);
    const double angle = kTurn * partial.pitch / kRate, fall = Decayed(1 / kRate, partial.decay);
    // Each sample of a decaying sine follows from the two before it, which saves a sine and an
    // exponential per sample. `now` starts as sample 0 and `next` as sample 1 of gain * fall^n *
    // sin(n * angle).
    const double feedback = 2 * fall * std::cos(angle), loss = fall * fall;
    double now = 0, next = partial.gain * fall * std::sin(angle);
    for (std::size_t i = 0; i < count; ++i) {
        // An attack shorter than half a sample gives a rise of 0, and the test then keeps the
        // division from being reached.
        samples[i] += i < rise ? now * Smooth(static_cast<double>(i) / rise) : now;
        const double after = feedback * next - loss * now;
        now = next;
        next = after;
    }
}

void AddChirp(Samples& out, double at, const Partial& partial, double glide) {
    const std::size_t count = SampleCount(partial.decay * kRingOut);
    float* samples = Room(out, at, count);
    // Most of the glide lies in the first part of the decay, where it can be heard.
    const double fall = Decayed(1 / kRate, partial.decay), settle = Decayed(1 / kRate, partial.decay * 1.3);
    const double rise = std::max(1.0, partial.attack * kRate);
    double phase = 0, level = partial.gain, away = 1;
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] += level * Smooth(std::min(1.0, i / rise)) * std::sin(phase);
        // The pitch starts at its own value while `away` is 1 and closes in on pitch * glide as
        // `away` dies. Adding up the phase keeps the wave unbroken while the pitch moves. Too high
        // a pitch is held at the limit here, whereas AddPartial leaves such a partial out.
        phase += kTurn * std::min(partial.pitch * (glide + (1 - glide) * away), kHighestPitch) / kRate;
        level *= fall;
        away *= settle;
    }
}

void Mix(Samples& out, const Samples& added, double at, double gain) {
    float* samples = Room(out, at, added.size());
    for (const float sample : added) *samples++ += sample * static_cast<float>(gain);
}

Samples Scaled(Samples samples, double gain) {
    for (float& sample : samples) sample *= gain;
    return samples;
}

Samples FullScale(Samples samples) {
    const double peak = Peak(samples);
    // Silence has no peak to divide by and stays silence.
    return Scaled(std::move(samples), peak > 0 ? 1 / peak : 0);
}

void Shape(Samples& samples, const Sweep& envelope) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= envelope.At(static_cast<double>(i) / samples.size());
}

void FadeIn(Samples& samples, double seconds) {
    // A fade longer than the sound is cut to the sound's length.
    const std::size_t count = std::min(SampleCount(seconds), samples.size());
    for (std::size_t i = 0; i < count; ++i) samples[i] *= Smooth(static_cast<double>(i) / count);
}

void FadeOut(Samples& samples, double seconds) {
    const std::size_t count = std::min(SampleCount(seconds), samples.size());
    // This counts back from the end, so the last sample becomes exactly 0.
    for (std::size_t i = 0; i < count; ++i) samples[samples.size() - 1 - i] *= Smooth(static_cast<double>(i) / count);
}

void DropFaintTail(Samples& samples) {
    // About 0.002 of the peak. For pure silence the limit is 0, which no sample is below, so a
    // silent sound keeps its length.
    const double faint = Peak(samples) * FromDecibels(-54);
    while (!samples.empty() && std::abs(samples.back()) < faint) samples.pop_back();
}

Samples Resampled(const Samples& samples, double speed) {
    // Speeding up raises every frequency. What would end above the highest pitch is filtered off
    // first, or it would fold back as false tones.
    const Samples source = speed > 1 ? Filtered(samples, Filter::Low, kHighestPitch / speed) : samples;
    const auto at = [&](std::size_t index) { return index < source.size() ? source[index] : 0.f; };
    Samples out(static_cast<std::size_t>(source.size() / speed));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto index = static_cast<std::size_t>(i * speed);
        // At index 0, index - 1 wraps round to a huge number, which `at` answers with silence just
        // as it does past the end.
        const double t = i * speed - index, a = at(index - 1), b = at(index), c = at(index + 1), d = at(index + 2);
        out[i] = b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))); // Catmull-Rom
    }
    return out;
}

double Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Energy(const Samples& samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

double Loudness(const Samples& samples) {
    constexpr double kWindow = 0.1, kLowsBelow = 120, kPresenceAbove = 1500, kPresence = 0.6;
    Samples heard = Filtered(samples, Filter::High, kLowsBelow, 0.5);
    // Filtered works on a copy, so the highs are complete before they are added to the sound they
    // came from.
    Mix(heard, Filtered(heard, Filter::High, kPresenceAbove, 0.5), 0, kPresence);

    const std::size_t window = SampleCount(kWindow);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        // Taking off the sample that leaves the window keeps a running sum, so the cost does not
        // grow with the window's length.
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    // The division is by the full window even for a shorter sound. A steady 10 ms blip therefore
    // counts as 0.316 of the same level held for 100 ms.
    return std::sqrt(most / window);
}

Samples Levelled(Samples samples) {
    const double loudness = Loudness(samples);
    // Near silence is muted, where dividing by its loudness would blow it up into noise.
    return Scaled(std::move(samples), loudness > 1e-9 ? 1 / loudness : 0);
}

} // namespace dawdle::bake::sound
