/*
 * Wraps models of the STK library as the blocks `shaker` and `bar`, and as a plucked string and a
 * reverb for other code to call. A model is made, set up and then ticked once for each sample into
 * a vector. The mutex is held from before a model is made until it is done, except in
 * Reverberation, which lets go while the reverb runs.
 */
#include "bake/sounds/stk_models.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>

#include <stk/BandedWG.h>
#include <stk/FreeVerb.h>
#include <stk/Plucked.h>
#include <stk/Shakers.h>

#include "bake/sounds/recipe.h"

namespace dawdle::bake::sound {
namespace {

/// STK lists its objects in a global and draws on the C library's random numbers, so one thread uses it at a time.
std::mutex stkInUse;

/// Call it after making a model: their constructors seed from the clock.
void SeedStk(Dice& dice) {
    std::srand(static_cast<unsigned>(dice.Bits()));
}

Samples Shaker(Recipe& recipe) {
    static const std::map<std::string, int> kKinds{
        {"maraca", 0}, {"cabasa", 1},    {"sekere", 2}, {"tambourine", 3}, {"sleighbells", 4},
        {"bamboo", 5}, {"sandpaper", 6}, {"can", 7},    {"sticks", 8},     {"snow", 9},
        {"rocks", 10}, {"pebbles", 11},  {"mug", 12},   {"coins", 16}};
    constexpr int kShakeEnergyControl = 2, kPushEvery = 44;
    constexpr double kStroke = 0.07, kRingOut = 1.5;
    const int kind = recipe.Choice("kind", "maraca", kKinds);
    const double length = recipe.Length(0.1);
    // Samples from one stroke to the next. In a loop the rate is fitted first, so that the strokes
    // come round evenly at the seam.
    const std::size_t between = SampleCount(1 / recipe.Fitted(recipe.Number("rate", 6, 0.1, 200)));

    const std::scoped_lock lock(stkInUse);
    stk::Shakers model(kind);
    SeedStk(recipe.dice);
    // The extra time lets the shaker settle after the last stroke; what turns out too faint to
    // matter is cut off at the end.
    Samples out(SampleCount(length + kRingOut));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // A hand does not strike: it pours the energy in over a short stroke.
        const double stroke = (i % between) / std::min(kStroke * kRate, between / 2.0);
        // `stroke` goes from 0 to 1 within 70 ms or half the gap, whichever is shorter: at 20
        // strokes a second the gap is 50 ms and the stroke takes 25. Past 1 the shaker is left to
        // itself until the next stroke. The energy follows half a sine, 0 at both ends and 64 in
        // the middle.
        if (i % kPushEvery == 0 && stroke < 1 && i < SampleCount(length)) {
            model.controlChange(kShakeEnergyControl, 64 * std::sin(std::numbers::pi * stroke));
        }
        out[i] = model.tick();
    }
    FadeOut(out, kRingOut / 2);
    DropFaintTail(out);
    return out;
}

Samples Bar(Recipe& recipe) {
    static const std::map<std::string, int> kKinds{{"plain", 0}, {"tuned", 1}, {"glass", 2}};
    constexpr double kHighestBar = 1568;
    const int kind = recipe.Choice("kind", "tuned", kKinds);
    const double pitch = recipe.Pitch(440), decay = recipe.Seconds("decay", 1.2);
    // This is narrower than what Pitch accepts, and it is checked after the detune, so a variant
    // can push a bar out of range.
    if (pitch < 30 || pitch > kHighestBar) throw ContentError(recipe.written, "a bar's pitch is from 30 to 1568");

    const std::scoped_lock lock(stkInUse);
    stk::BandedWG model;
    model.setPreset(kind);
    model.noteOn(pitch, 1);
    Samples out(SampleCount(decay));
    // The envelope goes on top of the model's own dying away, so that the bar is at least 60 dB
    // down when the samples end.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = model.tick() * Decayed(i / kRate, decay);
    return out;
}

const Blocks kBlocks{{"shaker", Shaker}, {"bar", Bar}};

} // namespace

Samples PluckedString(double pitch, double seconds, Dice& dice) {
    const std::scoped_lock lock(stkInUse);
    // The argument is the lowest pitch the string must be able to play, which sets the length of
    // its delay line. An octave below leaves room to spare.
    stk::Plucked model(pitch / 2);
    SeedStk(dice);
    // The pluck is a burst of STK's noise, so the seed has to be set before it.
    model.noteOn(pitch, 0.6);
    Samples out(SampleCount(seconds));
    for (float& sample : out) sample = model.tick();
    return out;
}

Samples Reverberation(const Samples& dry, double size) {
    // Running a reverb touches nothing shared; only making and ending one does.
    std::unique_lock lock(stkInUse);
    auto room = std::make_unique<stk::FreeVerb>();
    lock.unlock();
    room->setEffectMix(1);
    room->setWidth(1);
    room->setRoomSize(0.8 * size);
    room->setDamping(0.7);

    // The tail runs from 0.8 seconds for size 0 through 1.35 for 0.5 to 3 for 1.
    const double tail = 0.8 + 2.2 * size * size;
    Samples wet = Filtered(dry, Filter::High, 180);
    // The added silence gives the room time to ring on after the dry sound ends.
    wet.resize(dry.size() + SampleCount(tail));
    // The tiny offset keeps the reverb's feedback out of the denormal range as it dies away.
    for (float& sample : wet) sample = room->tick(sample + 1e-15);
    FadeOut(wet, tail / 3);

    lock.lock();
    room = nullptr;
    lock.unlock();
    return Filtered(std::move(wet), Filter::Low, 7000);
}

} // namespace dawdle::bake::sound
