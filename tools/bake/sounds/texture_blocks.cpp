// Sounds made of a great many small events, or of moving air: paper, sand, water, fire, wind and crowds.
#include <cmath>

#include "bake/sounds/recipe.h"

namespace dawdle::bake::sound {
namespace {

/// Calls `event` at independent random times.
void Scatter(double length, const Sweep& rate, Dice& dice, const std::function<void(double at)>& event) {
    // The first event falls at time 0, and each later gap is drawn from the rate at the event
    // before it, so the rate may change along the way. `at` stays below `length`, which keeps `at
    // / length` under 1, and a zero length gives no events at all.
    for (double at = 0; at < length; at += dice.Wait(rate.At(at / length))) event(at);
}

// The gain is an exponential, so it stays positive and never flips the wave. With depth 0.8, a
// drift value of 1 multiplies by 2.23 and -1 by 0.45; a depth of 0 changes nothing.
void Flutter(Samples& samples, double rate, double depth, Dice& dice) {
    Drift drift(rate, dice);
    for (float& sample : samples) sample *= std::exp(depth * drift.Next());
}

/// Gives a gesture its rise and fall, unless it goes round a loop or the recipe shapes it.
Samples Gesture(Samples samples, Recipe& recipe, const Sweep& usual) {
    if (!recipe.fillsLoop && !recipe.Find("envelope")) Shape(samples, usual);
    return samples;
}

// Each grain is a filtered burst with its own pitch, decay and gain. Levelling happens once, on
// the whole sum, so callers can give the layers they add as a proportion of it.
Samples Crackle(double length, const Sweep& rate, double pitch, double q, double decay, Dice& dice) {
    Samples out(SampleCount(length));
    Scatter(length, rate, dice, [&](double at) {
        // The three draws sit in one declaration because C++ initialises its variables from left
        // to right. As arguments of a single call, their order would be up to the compiler.
        const double grainPitch = pitch * dice.Around(2.2), grainDecay = decay * dice.Around(2), gain = dice.Skewed();
        Mix(out, Burst(grainPitch, q, grainDecay, dice), at, gain);
    });
    return Levelled(std::move(out));
}

// Pink noise through one band filter that follows `pitch`. It comes back levelled, so the gain a
// caller passes to Mix sets its share directly.
Samples Air(double length, const Sweep& pitch, double q, Dice& dice) {
    Samples air = Filtered(PinkNoise(length, dice), Filter::Band, pitch, q);
    // The closing fade takes 30 ms, or an eighth of anything shorter than 0.24 seconds, so it
    // can't swallow a brief sound.
    FadeOut(air, std::min(0.03, length / 8));
    return Levelled(std::move(air));
}

Samples Rustle(Recipe& recipe) {
    const double length = recipe.Length(0.45), pitch = recipe.Pitch(3200);
    Samples out = Crackle(length, recipe.Rates(420), pitch, 1.5, 0.007, recipe.dice);
    Mix(out, Air(length, {{pitch}}, 0.6, recipe.dice), 0, 0.55);
    // Fluttering after the mix makes grains and air swell together, as one sheet of paper would.
    Flutter(out, 18, 0.8, recipe.dice);
    return Gesture(std::move(out), recipe, {{0.2, 1, 0.9, 0.6, 0}});
}

Samples Crunch(Recipe& recipe) {
    const double length = recipe.Length(0.22), pitch = recipe.Pitch(1400);
    Samples out = Crackle(length, recipe.Rates(330), pitch, 2.5, 0.012, recipe.dice);
    // A second, sparser layer two octaves down (350 Hz under the usual 1400) with grains that last
    // about twice as long gives the crunch its weight.
    Mix(out, Crackle(length, {{90}}, pitch / 4, 1.5, 0.025, recipe.dice), 0, 0.5);
    return Gesture(std::move(out), recipe, {{0.8, 1, 0.6, 0.3, 0}});
}

Samples Sand(Recipe& recipe) {
    Dice& dice = recipe.dice;
    const double length = recipe.Length(0.7);
    // An event just short of `length` can land on index SampleCount(length), so the buffer has one
    // sample more than usual.
    Samples grains(SampleCount(length) + 1);
    Scatter(length, recipe.Rates(5000), dice, [&](double at) {
        const double size = dice.Skewed();
        // At thousands of grains a second a Burst for each would be costly, so a grain is a single
        // random sample and the filters below give it its colour. Grains that hit the same sample
        // add up.
        grains[SampleCount(at)] += size * dice.Noise();
    });
    const Sweep pitch = recipe.Pitches({3600});
    Samples out = Levelled(Filtered(Filtered(std::move(grains), Filter::Band, pitch, 0.7), Filter::Low, 11000));
    // The air beneath stays at a third of the sweep's first pitch, 1200 Hz for 3600, even when the
    // grains' pitch moves.
    Mix(out, Air(length, {{pitch.At(0) / 3}}, 0.6, dice), 0, 0.35);
    Flutter(out, 9, 0.25, dice);
    return Gesture(std::move(out), recipe, {{0, 0.9, 1, 0.9, 0.6, 0}});
}

/// An edge dragged over a rough face: the bumps ring the thing that is dragged.
Samples Scrape(Recipe& recipe) {
    const double length = recipe.Length(0.4), rough = recipe.Share("rough", 0.5);
    const Sweep pitch = recipe.Pitches({1500});
    Samples bumps = WhiteNoise(length, recipe.dice);
    // `rough` sets how deeply the noise is broken into bumps: 0.5 gives a depth of 1.2, and 0
    // leaves plain, even noise.
    Flutter(bumps, 260, 2.4 * rough, recipe.dice);
    // A broad, quieter band of the noise fills the space between the narrow modes added below.
    // `bumps` is not moved from, because every mode filters it again.
    Samples out = Scaled(Filtered(bumps, Filter::Band, pitch, 0.7), 0.45);
    for (const double ratio : {0.62, 1.0, 1.71, 2.63}) {
        Sweep mode = pitch;
        // Scaling every point lets the modes glide together. From 1500 Hz they lie at 930, 1500,
        // 2565 and 3945.
        for (double& point : mode.points) point *= ratio;
        // Higher modes are quieter, 0.58 for 1.71 and 0.38 for 2.63, while the one below the main
        // pitch is held at 1 instead of being boosted.
        Mix(out, Filtered(bumps, Filter::Band, mode, 9), 0, 1 / std::max(ratio, 1.0));
    }
    Flutter(out, 14, 0.3, recipe.dice);
    return Gesture(std::move(out), recipe, {{0.3, 1, 1, 0.8, 0}});
}

Samples Roll(Recipe& recipe) {
    const double length = recipe.Length(1), pitch = recipe.Pitch(300);
    // The rumble is a band at the pitch with everything well above it cut, from 1200 Hz for 300;
    // the knocks come on top at 750.
    Samples out = Levelled(Filtered(Air(length, {{pitch}}, 2, recipe.dice), Filter::Low, pitch * 4));
    Mix(out, Crackle(length, recipe.Rates(60), pitch * 2.5, 5, 0.012, recipe.dice), 0, 0.35);
    Flutter(out, 11, 0.4, recipe.dice);
    return Gesture(std::move(out), recipe, {{0.6, 1, 0.8, 0.5, 0}});
}

Samples Whoosh(Recipe& recipe) {
    const double length = recipe.Length(0.4);
    Sweep pitch = recipe.Pitches({900});
    // A single pitch becomes a rise and fall, as of something passing: 900 runs through 315, 720,
    // 1350, 720 and 405. A sweep written in the recipe is kept, and so is a steady pitch in a
    // loop, whose end has to meet its start.
    if (const double top = pitch.points[0]; pitch.points.size() == 1 && !recipe.fillsLoop) {
        pitch.points = {top * 0.35, top * 0.8, top * 1.5, top * 0.8, top * 0.45};
    }
    Samples out = Filtered(Air(length, pitch, 1.8, recipe.dice), Filter::Band, pitch, 0.5);
    return Gesture(std::move(out), recipe, {{0, 0.1, 0.4, 0.9, 1, 0.55, 0.22, 0.07, 0}});
}

Samples Wind(Recipe& recipe) {
    const double pitch = recipe.Pitch(450);
    Samples out = PinkNoise(recipe.Length(3), recipe.dice);
    Drift gusts(0.9, recipe.dice);
    // Filters carry state from one sample to the next, so both live outside the loop and are only
    // retuned inside it.
    Filter body(Filter::Band, pitch, 1.2), howl(Filter::Band, pitch, 14);
    for (float& sample : out) {
        // One gust value drives pitch and loudness alike, so a stronger gust is both higher and
        // louder. A gust of 1 moves 450 Hz to about 682 and multiplies the level by 1.5.
        const double gust = gusts.Next(), now = pitch * std::exp2(0.6 * gust);
        body.Tune(now);
        howl.Tune(now * 1.7);
        // Both filters read the untouched noise, since the sample is overwritten only once the sum
        // is complete.
        sample = (body(sample) + howl(sample)) * (1 + 0.5 * gust);
    }
    return Gesture(Filtered(std::move(out), Filter::Low, pitch * 6), recipe, {{0, 0.8, 1, 0.8, 0}});
}

Samples Spray(Recipe& recipe) {
    const double length = recipe.Length(0.5);
    Samples out = Filtered(Air(length, recipe.Pitches({6000}), 1.1, recipe.dice), Filter::High, 1200);
    Flutter(out, 70, 0.15, recipe.dice);
    return Gesture(std::move(out), recipe, {{1, 0.9, 0.85, 0.8, 0.7, 0}});
}

/// An air bubble in water rises in pitch as it nears the surface, and a small one dies sooner.
void AddBubble(Samples& out, double at, double pitch, double gain, double rise) {
    // The third value is the decay in seconds, which shrinks as pitch grows: about 0.23 at 420 Hz
    // and 0.08 at 1000. The pitch must be above zero.
    AddChirp(out, at, {pitch, gain, 6.9 / (0.043 * pitch + 0.0014 * std::pow(pitch, 1.5)), 0.001}, rise);
}

Samples Bubbling(double length, const Sweep& rate, const Sweep& pitch, double spread, Dice& dice) {
    Samples out(SampleCount(length));
    Scatter(length, rate, dice, [&](double at) {
        // Size works both ways: a bubble of size 2 sounds at half the pitch and is louder by the
        // square root of 2, before the random part of its gain.
        const double size = dice.Around(spread), gain = std::sqrt(size * dice.Skewed());
        AddBubble(out, at, pitch.At(at / length) / size, gain, dice.Between(1.1, 1.7));
    });
    return Levelled(std::move(out));
}

Samples Bubble(Recipe& recipe) {
    const double pitch = recipe.Pitch(420), decay = recipe.Seconds("decay", 0.16);
    Samples out;
    // Decay, not a length, decides how long this rings. A second, faint chirp about an octave
    // higher dies sooner, after 0.6 of the decay.
    AddChirp(out, 0, {pitch * 0.7, 1, decay, 0.004}, 2.4);
    AddChirp(out, 0, {pitch * 1.45, 0.12, decay * 0.6, 0.004}, 2.2);
    return out;
}

/// The drop's tap on the surface, then the bubble that it drags under.
Samples Drip(Recipe& recipe) {
    const double pitch = recipe.Pitch(1000);
    // The tap keeps its 3500 Hz whatever the recipe's pitch, which only tunes the bubbles after
    // it.
    Samples out = Scaled(Burst(3500, 0.8, 0.006, recipe.dice), 0.3);
    AddChirp(out, 0.012, {pitch * 0.8, 1, recipe.Seconds("decay", 0.13), 0.001}, 2.1);
    AddBubble(out, recipe.dice.Between(0.06, 0.09), pitch * 1.9, 0.1, 1.4);
    return out;
}

Samples Bubbles(Recipe& recipe) {
    const double length = recipe.Length(0.9);
    return Bubbling(length, recipe.Rates(22), recipe.Pitches({550}), 1.8, recipe.dice);
}

Samples Water(Recipe& recipe) {
    const double length = recipe.Length(1.5);
    const Sweep pitch = recipe.Pitches({1100});
    Samples out = Bubbling(length, recipe.Rates(300), pitch, 3, recipe.dice);
    // The wash of air sits at twice the sweep's first pitch, so 2200 Hz over bubbles that start
    // around 1100.
    Mix(out, Air(length, {{pitch.At(0) * 2}}, 0.5, recipe.dice), 0, 0.25);
    Flutter(out, 7, 0.3, recipe.dice);
    return Gesture(std::move(out), recipe, {{0.2, 1, 1, 1, 0.8, 0}});
}

Samples Splash(Recipe& recipe) {
    Dice& dice = recipe.dice;
    const double pitch = recipe.Pitch(1100), decay = recipe.Seconds("decay", 0.7);
    Samples spray = Burst(pitch * 2.6, 0.6, decay, dice);
    Flutter(spray, 90, 0.6, dice);
    FadeIn(spray, 0.015);
    // The drops last as long as the spray's decay and thin out from 600 a second to 25.
    Samples drops = Bubbling(decay, {{600, 150, 25}, true}, {{pitch, pitch * 1.6}}, 2.6, dice);
    Shape(drops, {{1, 0.7, 0.35, 0.15}});

    // The spray is levelled before anything joins it, so the gains of the drops and of the low
    // thump (176 Hz for a pitch of 1100) are measured against it.
    Samples out = Levelled(std::move(spray));
    Mix(out, drops, 0.03, 0.8);
    AddChirp(out, 0.01, {pitch * 0.16, 3, decay * 0.25, 0.004}, 2.2);
    return out;
}

/// Wet, soft stuff: tiny bursting pockets behind a closing mouth.
Samples Squish(Recipe& recipe) {
    const double length = recipe.Length(0.3), pitch = recipe.Pitch(900);
    // One sweep shapes the pockets' filter, the bubbles' pitch and the air, so all three layers
    // close together: 540, 1530, 900, then 450 Hz for a pitch of 900.
    const Sweep mouth{{pitch * 0.6, pitch * 1.7, pitch, pitch * 0.5}, true};
    const Samples pockets = Crackle(length, recipe.Rates(260), pitch * 1.6, 6, 0.006, recipe.dice);
    Samples out = Levelled(Filtered(pockets, Filter::Band, mouth, 2));
    Mix(out, Bubbling(length, {{45}}, mouth, 1.8, recipe.dice), 0, 0.4);
    Mix(out, Air(length, mouth, 4, recipe.dice), 0, 0.4);
    return Gesture(std::move(out), recipe, {{0.3, 1, 0.8, 0.4, 0}});
}

Samples Rain(Recipe& recipe) {
    const double length = recipe.Length(3), pitch = recipe.Pitch(2800);
    Samples out = Crackle(length, recipe.Rates(160), pitch, 3, 0.005, recipe.dice);
    Mix(out, Air(length, {{pitch}}, 0.35, recipe.dice), 0, 0.9);
    return Gesture(std::move(out), recipe, {{0, 1, 1, 1, 1, 0}});
}

Samples Flame(Recipe& recipe) {
    const double length = recipe.Length(1.2), pitch = recipe.Pitch(260);
    Samples out = Levelled(Filtered(Air(length, {{pitch}}, 0.7, recipe.dice), Filter::Low, pitch * 4));
    // Only the roar flickers, because the hiss and the crackles are mixed in after this step.
    Flutter(out, 13, 0.55, recipe.dice);
    Mix(out, Air(length, {{4000}}, 0.6, recipe.dice), 0, 0.1);
    Mix(out, Crackle(length, {{16}}, 2600, 1.2, 0.006, recipe.dice), 0, recipe.Share("crackle", 0.4));
    return Gesture(std::move(out), recipe, {{0.1, 1, 0.8, 0.7, 0.5, 0}});
}

Samples OneClap(double pitch, Dice& dice) {
    // The palm's ring is joined by a shorter, brighter snap at 2.3 times its pitch. The result
    // isn't levelled.
    Samples out = Burst(pitch, 2.6, 0.045, dice);
    Mix(out, Burst(pitch * 2.3, 0.9, 0.018, dice), 0, 0.5);
    return out;
}

Samples Clap(Recipe& recipe) {
    return OneClap(recipe.Pitch(1150), recipe.dice);
}

/// Each person has hands of one size, a pace of their own and a place in the room.
Samples Applause(Recipe& recipe) {
    Dice& dice = recipe.dice;
    const double length = recipe.Length(2.4), pitch = recipe.Pitch(1200), people = recipe.Number("people", 22, 1, 200);
    Samples out;
    // `people` is a double, so a fraction counts as one more person: 2.5 gives three.
    for (int person = 0; person < people; ++person) {
        const double hands = pitch * dice.Around(1.7), pace = dice.Between(0.19, 0.3), near = dice.Between(0.25, 1);
        // In a loop everyone claps to the end, so the crowd doesn't thin out before the seam.
        // Otherwise each person stops somewhere in the last 45 percent.
        const double until = recipe.fillsLoop ? length : length * dice.Between(0.55, 1);
        // Starting at a random point within their own pace keeps people from clapping the first
        // beat together, and each gap then varies a little.
        for (double at = dice.Between(0, pace); at < until; at += pace * dice.Around(1.12)) {
            const Samples clap = OneClap(hands * dice.Around(1.08), dice);
            Mix(out, clap, at, near * dice.Around(1.3));
        }
    }
    out = Levelled(std::move(out));
    // The murmur grows with the crowd, 0.275 for 22 people, and stops growing at 28.
    Mix(out, Air(length, {{pitch * 1.2}}, 0.8, dice), 0, std::min(0.35, people / 80));
    return Gesture(std::move(out), recipe, {{0.4, 1, 1, 1, 0.8, 0.45, 0}});
}

// Everything listed takes just a Recipe; helpers that need more, such as Crackle or OneClap, are
// reached through these.
const Blocks kBlocks{{"rustle", Rustle}, {"crunch", Crunch},    {"sand", Sand},       {"scrape", Scrape},
                     {"roll", Roll},     {"whoosh", Whoosh},    {"wind", Wind},       {"spray", Spray},
                     {"bubble", Bubble}, {"drip", Drip},        {"bubbles", Bubbles}, {"water", Water},
                     {"splash", Splash}, {"squish", Squish},    {"rain", Rain},       {"flame", Flame},
                     {"clap", Clap},     {"applause", Applause}};

} // namespace
} // namespace dawdle::bake::sound
