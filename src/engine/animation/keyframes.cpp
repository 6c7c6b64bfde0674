/*
 * Turns a track as written in content into sorted keys or a sine wave, and samples it at a share
 * of the clip. The constructor picks the form, reads the numbers of each key and then works out
 * the slopes, so that sampling only has to look up and blend. Seconds and percentages both become
 * shares from 0 to 1 on the way in. Without a reader the keys hold written values and no numbers,
 * so such a track is sampled through `WrittenAt`, not `NumberAt`.
 */
#include "engine/animation/keyframes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/strings.h"

namespace dawdle {

KeyEase KeyEase::Named(const Value& name) {
    if (name.AsText() == "smooth") return {Kind::Smooth};
    if (name.AsText() == "step") return {Kind::Step};
    return {Kind::Curve, ValueAs<Ease>(name)};
}

// In a clip of 2 seconds "0.4" gives 0.2, while "50%" gives 0.5 whatever the length.
float ReadClipTime(const std::string& text, const Value& where, float length) {
    const bool percent = text.ends_with('%');
    const auto number = ParseNumber(percent ? text.substr(0, text.size() - 1) : text);
    if (!number) throw ContentError(where, fmt::format("'{}' is no time, such as 0.4 or 50%", text));
    const auto share = static_cast<float>(*number / (percent ? 100 : length));
    // The negated range also refuses NaN, which 0 seconds in a clip of length 0 would give. The
    // slack above 1 lets rounding through and is cut off below.
    if (!(share >= 0 && share <= 1.001f)) throw ContentError(where, fmt::format("{} is outside the clip", text));
    return std::min(share, 1.f);
}

Keyframes::Keyframes(const Value& written, const KeyTiming& timing, const Reader& reader) {
    if (reader && (written.Find("swing") || written.Find("bounce"))) {
        ReadWave(written, reader);
        return;
    }
    if (written.IsMap()) {
        ReadTimedKeys(written, timing);
    } else {
        const std::vector<Value> values = written.IsList() ? written.Items() : std::vector{written};
        // Held values get equal turns; blended ones reach from end to end.
        const bool held = !reader || timing.ease.kind == KeyEase::Kind::Step;
        // Three blended values land at 0, 0.5 and 1, three held ones at 0, 1/3 and 2/3. The floor
        // of 1 keeps a single blended value from dividing by zero.
        const float steps = std::max(1.f, values.size() - (held ? 0.f : 1.f));
        for (const Value& value : values) keys.push_back({keys.size() / steps, timing.ease, value});
    }
    if (keys.empty()) throw ContentError(written, "a track needs at least one key");
    if (!reader) return;
    for (Key& key : keys) {
        key.numbers = reader(key.written);
        // `Width` is the first key's count, so matching it lets `NumberAt` use one index on two
        // neighbouring keys.
        if (std::ssize(key.numbers) != Width()) throw ContentError(key.written, "the keys differ in size");
    }
    FindSlopes(timing.loop);
}

void Keyframes::ReadWave(const Value& written, const Reader& reader) {
    wave = {.present = true, .bounces = written.Find("bounce") != nullptr};
    keys.resize(2);
    for (const auto& entry : written.Entries()) {
        if (entry.key == "swing" || entry.key == "bounce") {
            keys[1].numbers = reader(entry.value);
        } else if (entry.key == "around") {
            keys[0].numbers = reader(entry.value);
        } else if (entry.key == "cycles") {
            wave.cycles = entry.value.AsFloat();
        } else if (entry.key == "phase") {
            wave.phase = entry.value.AsFloat();
        } else {
            detail::ThrowUnknownField(entry, {"swing", "bounce", "around", "cycles", "phase"});
        }
    }
    // Without `around` the middle becomes zeros, as many as the reach has, so that `NumberAt` can
    // add the two.
    keys[0].numbers.resize(keys[1].numbers.size());
}

void Keyframes::ReadTimedKeys(const Value& written, const KeyTiming& timing) {
    const Value* trackEase = written.Find("ease");
    for (const auto& [when, value] : written.Entries()) {
        if (when == "ease") continue;
        const auto words = Split(when, ' ');
        // The nearest ease wins: a word after the time, as in "50% step", then the track's `ease`,
        // then the clip's.
        Key key{ReadClipTime(words[0], value, timing.length), trackEase ? KeyEase::Named(*trackEase) : timing.ease,
                value};
        if (words.size() > 1) {
            Value name(words.back());
            name.SetSource(value);
            key.ease = KeyEase::Named(name);
        }
        keys.push_back(std::move(key));
    }
    std::ranges::sort(keys, {}, &Key::time);
    // A loop has to arrive back at its first value: keys at 0 and 0.5 gain one at 1 with the first
    // key's value.
    if (timing.loop && !keys.empty() && keys.back().time < 1)
        keys.push_back({1, keys.back().ease, keys.front().written});
}

void Keyframes::FindSlopes(bool loop) {
    const int last = static_cast<int>(keys.size()) - 1;
    // The slope from key `from` to the next, per share of the clip. A loop wraps round: with three
    // keys, the stretch before the first is the one from key 1 to key 2. Without a loop there is
    // nothing beyond the ends, which gives 0.
    const auto rise = [&](int from, int index) {
        if (last == 0 || (!loop && (from < 0 || from == last))) return 0.f;
        const Key &a = keys[(from + last) % last], &b = keys[(from + last) % last + 1];
        return b.time > a.time ? (b.numbers[index] - a.numbers[index]) / (b.time - a.time) : 0.f;
    };
    for (int key = 0; key <= last; ++key) {
        for (int index = 0; index < Width(); ++index) {
            // The harmonic mean of the slopes on both sides cannot overshoot.
            const float before = rise(key - 1, index), after = rise(key, index);
            // Slopes of 2 and 6 give 3. Where the signs differ or one is 0 the key lies flat,
            // which also avoids dividing by a zero sum.
            keys[key].slopes.push_back(before * after > 0 ? 2 * before * after / (before + after) : 0);
        }
    }
}

// Gives 0 for a time before the first key too, so `NumberAt` compares the time again. There must
// be at least one key.
std::size_t Keyframes::KeyBefore(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return after == keys.begin() ? 0 : after - keys.begin() - 1;
}

float Keyframes::NumberAt(float time, int index) const {
    if (wave.present) {
        const float turns = time * wave.cycles + wave.phase;
        // A swing makes a full sine each cycle, to both sides of the middle; a bounce makes one
        // hump, to the reach's side alone. Half a turn gives 0 for a swing and 1 for a bounce.
        const float reach = wave.bounces ? std::abs(std::sin(kPi * turns)) : std::sin(2 * kPi * turns);
        return keys[0].numbers[index] + keys[1].numbers[index] * reach;
    }
    const std::size_t before = KeyBefore(time);
    const Key& from = keys[before];
    if (before + 1 == keys.size() || time <= from.time) return from.numbers[index];

    const Key& to = keys[before + 1];
    // The next key lies strictly after `time`, so the span is above zero even where keys share a
    // time.
    const float span = to.time - from.time, t = (time - from.time) / span;
    const float a = from.numbers[index], b = to.numbers[index];
    if (to.ease.kind == KeyEase::Kind::Step) return a;
    if (to.ease.kind == KeyEase::Kind::Curve) return LerpUnclamped(a, b, Eased(to.ease.curve, t));
    // A cubic Hermite curve; the span turns slopes per share of the clip into slopes over this
    // stretch.
    return a + (b - a) * t * t * (3 - 2 * t) +
           span * t * (1 - t) * ((1 - t) * from.slopes[index] - t * to.slopes[index]);
}

std::vector<Value> Keyframes::WrittenValues() const {
    std::vector<Value> values;
    for (const Key& key : keys) values.push_back(key.written);
    return values;
}

} // namespace dawdle
