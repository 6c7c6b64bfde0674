/*
 * Queues calls with their due times on one shared component, whose OnFrame makes each in the first
 * frame at or after its time.
 */
#include "toys/common/invoker.h"

#include "engine/core/core.h"

namespace dawdle {

Ref<Invoker> Invoker::Instance() {
    static Ref<Invoker> instance;
    // The reference empties when the scene takes the host away, so the next use builds a new one.
    if (!instance) instance = Object::Create("Invoker")->Add<Invoker>();
    return instance;
}

void Invoker::InvokeDelayed(Invokable func, float delaySeconds, Lifetime owner) {
    Instance()->invokeList.push_back({std::move(func), Time::PreciseRealNow() + delaySeconds, owner});
}

void Invoker::OnCreate() {
    fRealTimeLastFrame = Time::PreciseRealNow();
}

void Invoker::OnFrame() {
    const double now = Time::PreciseRealNow();
    fRealDeltaTime = static_cast<float>(now - std::exchange(fRealTimeLastFrame, now));

    // The due calls leave the list first, so that whatever they add waits for the next frame.
    const auto due =
        std::ranges::stable_partition(invokeList, [&](const auto& item) { return item.executeAtTime > now; });
    // Due calls keep the order they were added in, not that of their due times. They are moved to
    // a separate list because a call may add to `invokeList` and invalidate its iterators.
    const std::vector<InvokableItem> invokeListExecuted(due.begin(), due.end());
    invokeList.erase(due.begin(), due.end());
    for (const InvokableItem& item : invokeListExecuted) {
        // Checked just before each call, so an owner destroyed by an earlier call in this batch is
        // noticed.
        if (item.owner.Alive()) Guarded(this, item.func);
    }
}

REGISTER_COMPONENT(Invoker);

} // namespace dawdle
