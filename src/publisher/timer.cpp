/*
 * Keeps the timers in one static list, which a single driver object walks every frame. `Add`
 * appends with rising tags, so the list stays sorted by tag, and the search in `OnFrame` depends
 * on that. `lateChannel` holds the callbacks that wait through `CallerLate`; removing a timer must
 * clear its entry there too, or that callback could not be queued again.
 */
#include "publisher/timer.h"

#include <algorithm>

#include "engine/core/core.h"

namespace dawdle {

std::vector<NqTimer::TimerComponent> NqTimer::_components;

// The first timer also creates the driver. Tags start at 1001.
int NqTimer::Add(float interval, SharedCallback callback, int times) {
    _components.push_back({.tag = ++_tagCount, .life = interval, .count = times, .func = std::move(callback)});
    if (!_inited) Init();
    return _tagCount;
}

int NqTimer::SetInterval(float interval, Callback callback, int times) {
    return Add(interval, std::make_shared<const Callback>(std::move(callback)), times);
}

int NqTimer::SetTimeout(float delay, Callback callback) {
    return SetInterval(delay, std::move(callback), 1);
}

void NqTimer::CallerLate(float delay, const SharedCallback& callback) {
    // Sameness is that of the pointer: two separate callbacks with equal code both wait.
    if (lateChannel.insert(callback).second) Add(delay, callback, 1);
}

void NqTimer::ClearTimer(int tag) {
    const auto found = std::ranges::find(_components, tag, &TimerComponent::tag);
    if (found == _components.end()) return;
    lateChannel.erase(found->func);
    _components.erase(found);
}

void NqTimer::ClearTimers() {
    _components.clear();
    lateChannel.clear();
}

const NqTimer::TimerComponent* NqTimer::GetTimer(int tag) {
    const auto found = std::ranges::find(_components, tag, &TimerComponent::tag);
    return found == _components.end() ? nullptr : &*found;
}

void NqTimer::Init() {
    _inited = true;
    Object::Create("TimerNode")->Add<NqTimer>();
}

void NqTimer::OnCreate() {
    KeepAcrossScenes(object);
}

void NqTimer::OnFrame() {
    if (isBackground) return;
    // Walking by tag, which only grows, stays right whatever the callbacks add or clear.
    for (int visited = 0;;) {
        const auto timer = std::ranges::upper_bound(_components, visited, {}, &TimerComponent::tag);
        if (timer == _components.end()) return;
        visited = timer->tag;
        timer->tm += Time::Delta();
        if (timer->tm < timer->life) continue;

        // The overshoot is carried over: an interval of 1 reached at 1.02 starts again from 0.02.
        timer->tm -= timer->life;
        // Holding the callback here keeps it alive when its timer is erased, by the next lines or
        // by the callback itself. A last firing is removed before the call, so the callback can
        // queue itself again.
        const SharedCallback callback = timer->func;
        if (timer->count == 1) {
            ClearTimer(visited);
        } else if (timer->count > 1) {
            --timer->count;
        }
        Guarded(this, *callback);
    }
}

REGISTER_COMPONENT(NqTimer);

} // namespace dawdle
