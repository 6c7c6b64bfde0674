/*
 * Holds at most one reminder per slot in a map ordered by slot number, and records each scheduling
 * and cancelling.
 */
#include "engine/device/notifications.h"

#include <map>

#include "engine/device/device_calls.h"

namespace dawdle::Notifications {
namespace {

std::map<int, LocalNotification> slots;

} // namespace

void Schedule(LocalNotification notification) {
    // Read before the move below, which hands the whole notification to the map.
    const int slot = notification.slot;
    DeviceCalls::Record("notification", "schedule", {std::to_string(slot), notification.title, notification.message});
    slots[slot] = std::move(notification);
}

void Cancel(int slot) {
    DeviceCalls::Record("notification", "cancel", {std::to_string(slot)});
    // Cancelling an empty slot is recorded too and removes nothing.
    slots.erase(slot);
}

std::vector<LocalNotification> Scheduled() {
    std::vector<LocalNotification> all;
    for (const auto& [slot, notification] : slots) all.push_back(notification);
    return all;
}

} // namespace dawdle::Notifications
