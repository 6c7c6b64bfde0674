#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/device/device_calls.h"

namespace dawdle {

/// A push message: data for the app, a notification for the player, or both.
struct CloudMessage {
    using Data = std::map<std::string, std::string>;
    struct Notification {
        std::string title;
        std::string body;
    };

    std::optional<Data> data;
    std::optional<Notification> notification;
};

/// The push service. The stand-in records under "messaging"; raising an event delivers a message or a token.
namespace CloudMessaging {

inline Event<const CloudMessage&> messageReceived;
inline Event<const std::string&> tokenReceived;

inline void Subscribe(const std::string& topic) {
    DeviceCalls::Record("messaging", "subscribe", {topic});
}

inline void Unsubscribe(const std::string& topic) {
    DeviceCalls::Record("messaging", "unsubscribe", {topic});
}

/// A property by which the service picks the receivers of a message.
inline void SetUserProperty(const std::string& name, const std::string& value) {
    DeviceCalls::Record("messaging", "userProperty", {name, value});
}

/// Ends the link to the service: nothing more is delivered.
inline void Dispose() {
    DeviceCalls::Record("messaging", "dispose");
    messageReceived.Clear();
    tokenReceived.Clear();
}

} // namespace CloudMessaging
} // namespace dawdle
