#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace dawdle {

/// A reminder that the phone would show at a set time.
struct LocalNotification {
    int slot = 0;
    std::string title;
    std::string message;
    std::chrono::local_seconds time;
    bool sound = false;
};

/// Keeps the reminders without ever showing them. Recorded as "notification"/"schedule" and "cancel".
namespace Notifications {

/// Replaces whatever the slot held.
void Schedule(LocalNotification notification);
void Cancel(int slot);
/// In slot order.
std::vector<LocalNotification> Scheduled();

} // namespace Notifications
} // namespace dawdle
