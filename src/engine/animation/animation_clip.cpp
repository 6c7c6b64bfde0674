/*
 * Builds clips from their written form and reads numbers out of them during playback. `ReadValue`
 * starts from an empty clip or a copy of the one named by `like`, lays the written settings over
 * it, and passes each object's entries on to become axis tracks or field tracks. A track replaces
 * an earlier one for the same object and target, which is how a clip overrides what it inherits.
 * Wrong content throws while the clip is read, so playback can take the tracks as they are.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/strings.h"

namespace dawdle {
namespace {

/// A clip as it is written.
struct WrittenClip {
    Asset<AnimationClip> like;
    float amount = 1; ///< how much of the other clip's movement is taken
    // Optional, so that a setting left out keeps the inherited value while a written `false` still
    // overrides an inherited `true`.
    std::optional<float> length;
    std::optional<bool> loop, absolute;
    Value ease, tracks, events;

    FIELDS(like, amount, length, loop, absolute, ease, tracks, events);
};

/// The axes that a track's name stands for.
struct Channel {
    // `first` is an index into the nine numbers of `Axis`; `rotation` covers 3, 4 and 5.
    int first, count;
};

const std::map<std::string, Channel> kChannels{
    {"x", {0, 1}},  {"y", {1, 1}},  {"z", {2, 1}},  {"position", {Axis::kPosition, 3}},
    {"rx", {3, 1}}, {"ry", {4, 1}}, {"rz", {5, 1}}, {"rotation", {Axis::kRotation, 3}},
    {"sx", {6, 1}}, {"sy", {7, 1}}, {"sz", {8, 1}}, {"scale", {Axis::kScale, 3}}};

// The list returned has as many numbers as the channel has axes, since each track later picks its
// own by index. A bare number for `rotation` is a turn about z: 90 becomes 0, 0, 90.
std::vector<float> ReadAxes(const Value& key, Channel channel, bool isWave) {
    if (channel.count == 1) return {key.AsFloat()};
    if (channel.first == Axis::kRotation && key.IsNumber()) return {0, 0, key.AsFloat()};
    if (channel.first == Axis::kPosition && !key.IsList()) {
        throw ContentError(key, "a position's keys are lists, as in [[0, 0], [1, 2]]; or use x, y and z");
    }
    // The default is one for a scale's keys, the factor that changes nothing, and zero for a
    // wave's, the swing that does not move.
    const Vec3 vector = ValueAs(key, channel.first == Axis::kScale && !isWave ? kOne : kZero);
    return {vector.x, vector.y, vector.z};
}

// All axes of a channel share one set of keyframes. `position` gives three tracks, for axes 0, 1
// and 2, that read numbers 0, 1 and 2 of the same keys.
std::vector<AxisTrack> ReadAxisTracks(const Value& written, Channel channel, const KeyTiming& timing) {
    const bool isWave = written.Find("swing") || written.Find("bounce");
    const auto keys =
        std::make_shared<Keyframes>(written, timing, [&](const Value& key) { return ReadAxes(key, channel, isWave); });
    // A scale is written as a factor, but a wave without a middle swings about 1 as it is.
    const bool isFactor = channel.first >= Axis::kScale && (!isWave || written.Find("around"));
    std::vector<AxisTrack> tracks;
    for (int i = 0; i < channel.count; ++i) {
        // Takes a factor to a share gained: a key of 1.2 counts as 0.2, and a key of 1 as no
        // change.
        tracks.push_back({.axis = channel.first + i, .keys = keys, .index = i, .offset = isFactor ? -1.f : 0.f});
    }
    return tracks;
}

AnimatedField FindField(const Value::Entry& entry) {
    using Kind = AnimatedField::Kind;
    if (entry.key == "active") return {Kind::Active};
    // Split at the last dot, so the component's name may contain dots itself.
    const std::size_t dot = entry.key.rfind('.');
    const TypeInfo* type = dot == std::string::npos ? nullptr : FindType(entry.key.substr(0, dot));
    if (!type || !type->create) {
        throw ContentError(entry.value,
                           fmt::format("'{}' is none of x y z position, rx ry rz rotation, sx sy sz scale, "
                                       "active, mirror, alternate, phase and Component.field",
                                       entry.key));
    }
    const std::string name = entry.key.substr(dot + 1);
    if (name == "enabled") return {Kind::Enabled, type};
    if (const MemberInfo* member = type->Member(name)) {
        if (!member->field) return {Kind::Method, type, member};
        const AnimatedField numbers{Kind::Numbers, type, member};
        // Tried out on a fresh component. The width of 1 grows an empty float list to one entry,
        // so that it counts as numbers and not as `Other`.
        return numbers.NumbersIn(type->create().get(), 1).empty() ? AnimatedField{Kind::Other, type, member} : numbers;
    }
    const MemberInfo* color = type->Member("color");
    // Reached only when the component has no member called `alpha` itself; the name then stands
    // for the last number of its `color`.
    if (name == "alpha" && color && color->field && *color->field->type == typeid(Color))
        return {Kind::Alpha, type, color};
    throw ContentError(entry.value, fmt::format("{} has no field '{}'", type->DottedName(), name));
}

FieldTrack ReadFieldTrack(const Value::Entry& entry, const KeyTiming& timing) {
    using Kind = AnimatedField::Kind;
    const AnimatedField field = FindField(entry);
    // Keys are read into a spare component, so that a wrong one or a missing picture stops the build.
    const auto spare = field.type ? field.type->create() : nullptr;
    const auto readIntoSpare = [&](const Value& key) {
        field.member->field->read(key, field.member->address(spare.get()), ReadContext{});
    };
    Keyframes::Reader reader;
    if (field.kind == Kind::Alpha || field.kind == Kind::Method) {
        reader = [](const Value& key) { return std::vector{key.AsFloat()}; };
    } else if (field.kind == Kind::Numbers) {
        reader = [&](const Value& key) {
            readIntoSpare(key);
            const auto numbers = field.NumbersIn(spare.get());
            // Copied out, because the span points into the spare, which the next key overwrites.
            return std::vector(numbers.begin(), numbers.end());
        };
    }
    const auto keys = std::make_shared<Keyframes>(entry.value, timing, reader);
    // Without a reader the keys stay as written, so they are checked here: `Other` keys by reading
    // them into the spare, those of `active` and `enabled` by taking them as booleans.
    for (const Value& key : reader ? std::vector<Value>() : keys->WrittenValues()) {
        if (field.kind == Kind::Other) {
            readIntoSpare(key);
        } else {
            key.AsBool();
        }
    }
    return {.field = field, .keys = keys};
}

void Add(AnimationClip& clip, const std::string& object, AxisTrack track) {
    track.object = object;
    std::erase_if(clip.axes, [&](const AxisTrack& old) { return old.object == object && old.axis == track.axis; });
    clip.axes.push_back(std::move(track));
}

void Add(AnimationClip& clip, const std::string& object, FieldTrack track) {
    track.object = object;
    // Fields match only if kind, type and member all do, so `alpha` and `color` of one component
    // remain two tracks.
    std::erase_if(clip.fields, [&](const FieldTrack& old) { return old.object == object && old.field == track.field; });
    clip.fields.push_back(std::move(track));
}

/// The same movement on the other side of the body.
AxisTrack Mirrored(AxisTrack track, float delay) {
    // A reflection across the plane x = 0 turns round the x position and the turns about y and z;
    // the other six numbers stay as they are.
    const bool flips =
        track.axis == Axis::kPosition || track.axis == Axis::kRotation + 1 || track.axis == Axis::kRotation + 2;
    if (flips) track.gain = -track.gain;
    track.phase += delay;
    return track;
}

void ReadObjectTracks(AnimationClip& clip, const std::string& object, const Value& written, const KeyTiming& timing) {
    const Value *mirror = written.Find("mirror"), *alternate = written.Find("alternate"),
                *phase = written.Find("phase");
    for (const auto& entry : written.Entries()) {
        // These three are settings, not tracks. They are looked up before the loop so that they
        // apply wherever they stand among the entries.
        if (&entry.value == mirror || &entry.value == alternate || &entry.value == phase) continue;
        const auto channel = kChannels.find(entry.key);
        if (channel == kChannels.end()) {
            Add(clip, object, ReadFieldTrack(entry, timing));
            continue;
        }
        for (AxisTrack track : ReadAxisTracks(entry.value, channel->second, timing)) {
            track.phase = phase ? phase->AsFloat() : 0;
            Add(clip, object, track);
            if (mirror) Add(clip, mirror->AsText(), Mirrored(track, 0));
            // The other object runs half a clip ahead, as the second leg of a walk does: with a
            // phase of 0.25 it gets 0.75. Only axis tracks are carried over to another object;
            // field tracks stay with their own.
            if (alternate) Add(clip, alternate->AsText(), Mirrored(track, 0.5f));
        }
    }
}

// Loading the other clip can lead back here for the clip that one is like, so the depth counts the
// nested calls, and a circle ends in an error instead of endless recursion.
AnimationClip Inherited(const WrittenClip& written, const Value& where) {
    constexpr int kDeepestLike = 16;
    static thread_local int depth = 0;
    if (depth == kDeepestLike) throw ContentError(where, "the clips are like each other in a circle");
    ++depth;
    const auto other = written.like.Share();
    --depth;
    if (!other) throw ContentError(where, "the clip that this one is like cannot be loaded");
    AnimationClip clip = *other;
    // Scales this clip's copy of the tracks, while the keyframes stay shared. The factor
    // multiplies along a chain: half of a half leaves a quarter. Field tracks and events are
    // inherited unscaled.
    for (AxisTrack& track : clip.axes) track.gain *= written.amount;
    return clip;
}

} // namespace

float AxisTrack::At(float time) const {
    // A phase wraps round: time 0.8 with phase 0.5 reads the keys at 0.3. Without one the time is
    // not wrapped, so that time 1 reads the end of the clip and not its start.
    return gain * (keys->NumberAt(phase == 0 ? time : Repeat(time + phase, 1), index) + offset);
}

// The span looks into the component's own storage, so writing through it sets the field. An empty
// span means the field is not made of numbers, which `FindField` relies on.
std::span<float> AnimatedField::NumbersIn(Component* component, int width) const {
    if (auto* color = member->FieldAs<Color>(component)) {
        return kind == Kind::Alpha ? std::span(&color->a, 1) : std::span(&color->r, 4);
    }
    if (auto* number = member->FieldAs<float>(component)) return {number, 1};
    if (auto* vector = member->FieldAs<Vec2>(component)) return {&vector->x, 2};
    if (auto* vector = member->FieldAs<Vec3>(component)) return {&vector->x, 3};
    if (auto* vector = member->FieldAs<Vec4>(component)) return {&vector->x, 4};
    if (auto* list = member->FieldAs<std::vector<float>>(component)) {
        // A list only grows; one longer than `width` is returned whole.
        if (std::ssize(*list) < width) list->resize(width);
        return *list;
    }
    return {};
}

void ReadValue(const Value& value, AnimationClip& out, const ReadContext&) {
    const auto written = ValueAs<WrittenClip>(value);
    out = written.like ? Inherited(written, value) : AnimationClip{};
    out.length = written.length.value_or(out.length);
    out.loop = written.loop.value_or(out.loop);
    out.absolute = written.absolute.value_or(out.absolute);
    // Put as a negation so that a length that is not a number is refused too.
    if (!(out.length > 0)) throw ContentError(value, "a clip's length must be above 0");

    // Uses the merged length and loop, so new keys in a clip that inherits its length are timed by
    // that length.
    const KeyTiming timing{out.length, out.loop, written.ease.IsNull() ? KeyEase{} : KeyEase::Named(written.ease)};
    for (const auto& [objects, tracks] : written.tracks.Entries()) {
        // One entry may name several objects: `a, b` gives both the same tracks.
        for (const std::string& object : Split(objects, ',')) {
            ReadObjectTracks(out, std::string(Trim(object)), tracks, timing);
        }
    }
    for (const auto& [when, calls] : written.events.Entries()) {
        // Added to the inherited events, not put in their place. Times are shares, so an inherited
        // event at 0.5 comes after 2 seconds once the length is 4.
        out.events.push_back({ReadClipTime(when, calls, out.length), calls});
    }
    std::ranges::sort(out.events, {}, &ClipEvent::time);
}

REGISTER_ASSET(AnimationClip);

} // namespace dawdle
