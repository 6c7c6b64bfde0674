/*
 * Listens to the log through a hook and sorts faults into announced ones and surprises. The hook
 * and the public methods share both lists under one mutex.
 */
#include "engine/core/fault_watch.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace dawdle {

FaultWatch::FaultWatch() {
    hook = Log::AddHook([this](LogKind kind, std::string_view text) {
        if (!Log::IsFault(kind)) return;
        const std::scoped_lock lock(mutex);
        bool announced = false;
        for (Announcement& announcement : announcements) {
            if (!Contains(text, announcement.text)) continue;
            // The loop goes on after a match, so one logged fault can fulfil several
            // announcements. Later faults with the same text stay announced.
            announcement.awaited = false;
            announced = true;
        }
        if (!announced) surprises.emplace_back(text);
    });
}

FaultWatch::~FaultWatch() {
    // The hook captures this object, so it must not outlive it.
    Log::RemoveHook(hook);
}

void FaultWatch::Announce(std::string text, bool required) {
    const std::scoped_lock lock(mutex);
    // An optional announcement starts as not awaited and therefore cannot be reported as missing.
    announcements.push_back({std::move(text), required});
}

std::vector<std::string> FaultWatch::TakeSurprises() {
    const std::scoped_lock lock(mutex);
    return std::exchange(surprises, {});
}

std::vector<std::string> FaultWatch::Missing() {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> missing;
    for (const Announcement& announcement : announcements) {
        if (announcement.awaited) missing.push_back(announcement.text);
    }
    return missing;
}

} // namespace dawdle
