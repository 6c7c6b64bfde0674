/*
 * Renders a recipe into samples of even loudness. RenderLayer reads the tempo, renders the sound
 * once or as a row of hits, then adds echo and reverb. RenderOnce runs a block or mixes `layers`,
 * which go through RenderLayer again, so recipes can nest. The recipe's `setting` carries tempo,
 * loop and detune down to them and is changed for a while during rendering, then put back. Loops
 * are rendered with an overlap that Joined blends into the start; echoes and hits may still run
 * past the end, which Wrapped can fold back.
 */
#include "bake/sounds/layers.h"

#include <algorithm>
#include <cmath>

#include "bake/sounds/stk_models.h"
#include "bake/sounds/tune.h"

namespace dawdle::bake::sound {
namespace {

void ReadTempo(Recipe& recipe) {
    // Kept in the setting so that nested layers inherit it, which is why it must be read before
    // anything is rendered.
    recipe.setting.tempo = recipe.Number("tempo", recipe.setting.tempo, 10, 2000);
}

Samples MixLayers(Recipe& recipe, const Value& layers) {
    Samples out;
    for (const Value& written : layers.Items()) {
        // The seed comes from the parent's dice: layers differ from each other, yet the same
        // parent seed gives the same mix.
        Recipe layer(written, recipe.setting, recipe.dice.Bits());
        const double at = layer.Number("at", 0, 0, kLongestSound), gain = layer.Number("gain", 1, 0, 100);
        Mix(out, RenderLayer(layer), at, gain);
        // This waits until after rendering, because a key counts as known once something has asked
        // for it.
        layer.RejectUnknownKeys();
    }
    return out;
}

/// Blends the overlap into the start, at even power however alike the two are.
Samples Joined(Samples samples, double loop) {
    const std::size_t length = SampleCount(loop), overlap = SampleCount(LoopOverlap(loop));
    samples.resize(length + overlap);
    // The tiny start value keeps silence from dividing 0 by 0.
    double shared = 0, energy = 1e-20;
    for (std::size_t i = 0; i < overlap; ++i) {
        shared += 2 * samples[i] * samples[length + i];
        energy += samples[i] * samples[i] + samples[length + i] * samples[length + i];
    }
    // This is 1 for identical stretches and 0 for unrelated ones. Opposed ones count as 0 too,
    // since a negative value could bring the divisor below to zero.
    const double likeness = std::max(shared / energy, 0.0);
    for (std::size_t i = 0; i < overlap; ++i) {
        const double in = static_cast<double>(i) / overlap, out = 1 - in;
        // The first sample is wholly the one that followed the loop's end, so the seam runs on
        // unbroken. Halfway, unrelated stretches are divided by 0.71 to make up for lost power,
        // identical ones by 1.
        samples[i] =
            (samples[i] * in + samples[length + i] * out) / std::sqrt(in * in + out * out + 2 * likeness * in * out);
    }
    samples.resize(length);
    return samples;
}

void ApplyEnvelope(Samples& samples, Recipe& recipe) {
    // A lasting block has already been made to its length. Others are cut here, but not stretched,
    // and fade over the last quarter of the length.
    if (recipe.Find("length") && !recipe.lasting) {
        const double length = recipe.Seconds("length", 0);
        samples.resize(std::min(samples.size(), SampleCount(length)));
        FadeOut(samples, length / 4);
    }
    // Reversing comes first, so that the envelope and fades below follow the order in which the
    // sound is heard.
    if (recipe.Flag("reverse")) std::ranges::reverse(samples);
    if (recipe.Find("envelope")) Shape(samples, {recipe.Numbers("envelope", {}, 0, 100)});
    if (recipe.Find("fade")) {
        const double fade = recipe.Seconds("fade", 0);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= Decayed(i / kRate, fade);
    }
    // A lasting sound that doesn't loop would break off with a click, so it gets short fades, at
    // most a quarter of its duration each. A loop gets none by default, as they would leave a gap
    // at the seam.
    const bool cutOut = recipe.lasting && !recipe.fillsLoop;
    const double longest = Duration(samples) / 4;
    FadeIn(samples, recipe.Number("attack", cutOut ? std::min(0.004, longest) : 0, 0, kLongestSound));
    FadeOut(samples, recipe.Number("release", cutOut ? std::min(0.04, longest) : 0, 0, kLongestSound));
}

void ApplyColour(Samples& samples, Recipe& recipe) {
    // Read even without `tremolo`, so that the key counts as known.
    const double tremoloDepth = recipe.Share("tremoloDepth", 0.6);
    if (recipe.Find("tremolo")) {
        const double rate = recipe.Fitted(recipe.Number("tremolo", 0, 0.05, 2000));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Starts at full gain and dips to `1 - tremoloDepth`, which is 0.4 by default.
            samples[i] *= 1 - tremoloDepth * (1 - std::cos(kTurn * rate * i / kRate)) / 2;
        }
    }
    if (const double drive = recipe.Share("drive", 0); drive > 0) {
        // Brought to full scale first, so that `drive` distorts quiet and loud sounds alike.
        samples = FullScale(std::move(samples));
        for (float& sample : samples) sample = std::tanh(sample * 8 * drive);
    }
    for (const auto& [key, kind] :
         {std::pair{"lowpass", Filter::Low}, {"bandpass", Filter::Band}, {"highpass", Filter::High}}) {
        const double q = recipe.Number("q", kind == Filter::Band ? 2 : Filter::kFlat, 0.1, 100);
        if (!recipe.Find(key)) continue;
        constexpr double kFilterTail = 0.03;
        // The added silence gives the filter room to ring out. Joined cuts it off again from a
        // loop.
        samples.resize(samples.size() + SampleCount(kFilterTail));
        samples = Filtered(std::move(samples), kind, recipe.Pitches({}, key), q);
    }
}

Samples RenderOnce(Recipe& recipe) {
    const Value* layers = recipe.Find("layers");
    const double speed = recipe.Number("speed", 1, 0.1, 10), loop = recipe.setting.loop;
    // The loop must have its length after the change of speed.
    recipe.setting.loop = loop * speed;
    // RenderHits renders the same recipe repeatedly, so the flags of the last pass must not
    // linger.
    recipe.lasting = recipe.fillsLoop = false;
    Samples samples = layers ? MixLayers(recipe, *layers) : recipe.Choice("is", "", Blocks::All())(recipe);
    if (layers && loop > 0 && samples.size() >= SampleCount(loop * speed)) {
        // With an overlap of its own, the mix can be shaped and filtered like any lasting sound.
        samples = Wrapped(samples, loop * speed);
        // The copied start stands in for the overlap that a looping block renders itself. A mix
        // shorter than the loop skips this and stays a single sound.
        const Samples start(samples.begin(), samples.begin() + SampleCount(LoopOverlap(loop * speed)));
        samples.insert(samples.end(), start.begin(), start.end());
        recipe.lasting = recipe.fillsLoop = true;
    }
    ApplyEnvelope(samples, recipe);
    ApplyColour(samples, recipe);
    // Joining comes after the filters, so that their settling at the start is blended away under
    // the overlap.
    if (recipe.fillsLoop) samples = Joined(std::move(samples), loop * speed);
    recipe.setting.loop = loop;
    if (speed == 1) return samples;
    // Silence on both sides lets the filtering ring out, so that a loop's ends still add up.
    constexpr std::size_t kMargin = 64;
    samples.insert(samples.begin(), kMargin, 0);
    samples.resize(samples.size() + kMargin);
    return Resampled(samples, speed);
}

/// The times of `hits`: a list of them, or a count with `every` seconds between, each wait `shrink` times the last.
std::vector<double> HitTimes(Recipe& recipe) {
    // RenderLayer comes here just when `hits` is present, so the pointer isn't tested.
    const Value* hits = recipe.Find("hits");
    if (hits->IsList()) return recipe.Numbers("hits", {}, 0, kLongestSound);
    const double count = recipe.Number("hits", 1, 1, 1000), shrink = recipe.Number("shrink", 1, 0.1, 2);
    // By default the hits divide a loop evenly: 4 in 2 seconds come 0.5 apart.
    double every = recipe.Seconds("every", recipe.setting.loop > 0 ? recipe.setting.loop / count : 0.12);
    const double scatter = recipe.Share("scatter", 0);
    std::vector<double> times;
    // With `every` 0.4 and `shrink` 0.5, four hits fall at 0, 0.4, 0.6 and 0.7. Scatter moves a
    // hit but not `at`, so it doesn't add up, and the first hit stays at 0.
    for (double at = 0; times.size() < count && at < kLongestSound; at += every, every *= shrink) {
        times.push_back(times.empty() ? 0 : at + scatter * every * recipe.dice.Noise());
    }
    return times;
}

/// Each hit is made afresh, so no two are quite alike.
Samples RenderHits(Recipe& recipe) {
    const auto times = HitTimes(recipe);
    const Sweep gains{recipe.Numbers("hitGains", {1}, 0, 100)},
        pitches{recipe.Numbers("hitPitches", {1}, 0.1, 10), true};
    const double spread = 1 + recipe.Share("spread", 0.02);
    const Setting around = recipe.setting;
    // A single hit must not be stretched to fill the loop. HitTimes needs the loop's length, so it
    // has to run before this.
    recipe.setting.loop = 0;
    Samples out;
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Runs from 0 at the first hit to 1 at the last. The lower bound of 1 avoids dividing by
        // zero for a lone hit.
        const double share = i / std::max(1.0, times.size() - 1.0);
        recipe.setting.detune = around.detune * pitches.At(share) * recipe.dice.Around(spread);
        Mix(out, Levelled(RenderOnce(recipe)), times[i], gains.At(share));
    }
    recipe.setting = around;
    return out;
}

void ApplySpace(Samples& samples, Recipe& recipe) {
    if (recipe.Find("echo")) {
        constexpr int kEchoes = 5;
        const double delay = recipe.Number("echo", 0, 0.001, 5), feedback = recipe.Number("echoGain", 0.35, 0, 0.8);
        // Copied before mixing, so each echo comes from the dry sound. It passes the low-pass once
        // more each time and grows duller as it fades, from 0.35 to about 0.005 by default.
        Samples echo = samples;
        echo.resize(echo.size() + SampleCount(0.005));
        for (int i = 1; i <= kEchoes; ++i) {
            echo = Filtered(std::move(echo), Filter::Low, 4000);
            Mix(samples, echo, i * delay, std::pow(feedback, i));
        }
    }
    const double reverb = recipe.Share("reverb", 0), room = recipe.Share("room", 0.5);
    if (reverb > 0) {
        const Samples wet = Reverberation(samples, room);
        // Scaled by the energies, so that a `reverb` of 1 is about as strong as the sound itself
        // in any room.
        Mix(samples, wet, 0, reverb * std::sqrt(Energy(samples) / (Energy(wet) + 1e-20)));
    }
}

} // namespace

Samples RenderLayer(Recipe& recipe) {
    if (!recipe.written.IsMap()) throw ContentError(recipe.written, "a sound is a map, such as {is: wood, pitch: 400}");
    ReadTempo(recipe);
    Samples samples = recipe.Find("hits") ? RenderHits(recipe) : RenderOnce(recipe);
    ApplySpace(samples, recipe);
    // Levelling last lets a layer's `gain` in MixLayers mean the same for each kind of sound.
    return Levelled(std::move(samples));
}

double LongestTune(const Value& written, Setting setting) {
    Recipe recipe(written, setting, 0);
    ReadTempo(recipe);
    double longest = recipe.Find("notes") ? TuneLength(recipe) : 0;
    if (const Value* layers = recipe.Find("layers")) {
        for (const Value& layer : layers->Items()) longest = std::max(longest, LongestTune(layer, recipe.setting));
    }
    // Each level divides by its own speed, so they compound: 8 seconds in a layer at speed 2,
    // inside a recipe at speed 2, last 2.
    return longest / recipe.Number("speed", 1, 0.1, 10);
}

Samples Wrapped(const Samples& samples, double loop) {
    Samples out(SampleCount(loop));
    // A long tail can go round more than once: with a loop of 100 samples, sample 250 lands on 50.
    // The loop must hold at least one sample, or this divides by zero.
    for (std::size_t i = 0; i < samples.size(); ++i) out[i % out.size()] += samples[i];
    return out;
}

} // namespace dawdle::bake::sound
