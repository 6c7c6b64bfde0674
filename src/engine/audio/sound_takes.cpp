/*
 * Picks among several clips for one sound, avoiding the previous pick, and converts the set to and
 * from template values. Both constructors drop empty clips, so whatever is drawn from a non-empty
 * set is a real clip.
 */
#include "engine/audio/sound_takes.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"

namespace dawdle {

SoundTakes::SoundTakes(Asset<SoundClip> clip) {
    if (clip) takes.push_back(std::move(clip));
}

SoundTakes::SoundTakes(std::vector<Asset<SoundClip>> clips) : takes(std::move(clips)) {
    std::erase_if(takes, [](const Asset<SoundClip>& clip) { return !clip; });
}

const Asset<SoundClip>& SoundTakes::Next() {
    static const Asset<SoundClip> kNone;
    const int count = static_cast<int>(takes.size());
    if (count <= 1) return count == 0 ? kNone : takes.front();
    // One draw among the others: every take but the last is as likely.
    int take = RandomInt(0, last < 0 ? count : count - 1);
    // Skips over the previous take: of three with `last` 1, the draw is 0 or 1, and 1 becomes 2.
    // With two takes they simply alternate.
    if (last >= 0 && take >= last) ++take;
    last = take;
    return takes[take];
}

void ReadValue(const Value& value, SoundTakes& out, const ReadContext& context) {
    std::vector<Asset<SoundClip>> clips;
    ReadValue(value, clips, context);
    out = SoundTakes(std::move(clips));
}

Value WriteValue(const SoundTakes& sound) {
    // A single take is written bare, not as a list of one.
    if (sound.All().size() == 1) return WriteValue(sound.All().front());
    Value list = Value::List();
    for (const auto& take : sound.All()) list.Items().push_back(WriteValue(take));
    return list;
}

} // namespace dawdle
