#pragma once

#include <functional>
#include <vector>

#include "engine/core/value.h"
#include "engine/tween/ease.h"

namespace dawdle {

/// How a value gets from one key to the next.
struct KeyEase {
    enum class Kind { Smooth, Step, Curve };
    Kind kind = Kind::Smooth; ///< smooth flows through the keys and never passes beyond them
    Ease curve = Ease::Linear;

    /// "smooth", "step" or the name of an `Ease`.
    static KeyEase Named(const Value& name);
};

/// What a clip tells its tracks while they are read.
struct KeyTiming {
    float length = 1;
    bool loop = false;
    KeyEase ease;
};

/// A time as written ("0.4" seconds or "50%") as a share of the clip.
float ReadClipTime(const std::string& text, const Value& where, float length);

/// Values over a clip, as keys or as a wave. Times are shares of the clip's length.
class Keyframes {
public:
    /// Turns a written key into its numbers.
    using Reader = std::function<std::vector<float>(const Value&)>;

    Keyframes() = default;
    /// Without a reader the values are not blended: each holds until the next.
    Keyframes(const Value& written, const KeyTiming& timing, const Reader& reader);

    /// How many numbers a value has.
    int Width() const { return keys.empty() ? 0 : static_cast<int>(keys.front().numbers.size()); }
    float NumberAt(float time, int index) const;
    /// The last key at or before `time`, as it was written.
    const Value& WrittenAt(float time) const { return keys[KeyBefore(time)].written; }
    std::vector<Value> WrittenValues() const;

private:
    struct Key {
        float time = 0;
        KeyEase ease; ///< on the way to this key
        Value written;
        std::vector<float> numbers, slopes;
    };
    /// Its two keys are the middle and the reach.
    struct Wave {
        bool present = false, bounces = false;
        float cycles = 1, phase = 0;
    };

    void ReadWave(const Value& written, const Reader& reader);
    void ReadTimedKeys(const Value& written, const KeyTiming& timing);
    void FindSlopes(bool loop);
    std::size_t KeyBefore(float time) const;

    std::vector<Key> keys;
    Wave wave;
};

} // namespace dawdle
