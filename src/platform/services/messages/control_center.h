#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/device/cloud_messaging.h"

/// Lets the server speak to the app: it sets the user level and sends messages, some with a gift.
namespace dawdle::Quillora::ControlCenter {

inline constexpr std::string_view protocolVersion = "2.1";

/// A message from the server or the push service.
struct Msg {
    std::string idx;         ///< also the settings key that marks it as used
    std::string title, desc; ///< URL-escaped
    std::string item;        ///< the gift's inventory item, if any
    std::string amount;
    std::string needAck; ///< "1" when the server wants to hear that it was used
    std::string url;
    bool pushed = false; ///< push messages may share an index, so the used mark does not stop them
    FIELDS(idx, title, desc, item, amount, needAck, url);
};

/// The server's reply.
struct Data {
    std::string protocolVer;
    int userLv = 0;
    std::vector<Msg> message;
    FIELDS(protocolVer, userLv, message);
};

/// The last reply that could be read.
inline std::optional<Data> data;
/// When set, it gets every message in place of the alert, and calls `UseMessage` if it sees fit.
inline std::function<void(const Msg&)> OnMessageArrived;
inline bool isDataDownLoading = false;

/// Asks the server, unless there is no network or no address, a request is under way, or the device is in the EU.
void GetControlCenterInfo();
std::optional<Data> ParseControlCenterInfo(const std::string& json);
/// Drops the messages that are empty, used, or have an index that cannot be stored.
void ValidateMessage(Data& reply);
void InvokeMessageCallback(const Msg& msg);
void ShowAlert(const Msg& msg);
/// Credits the gift, marks the message and acknowledges it.
void UseMessage(const Msg& msg);
void OnFIRMessageReceived(const CloudMessage& message);

} // namespace dawdle::Quillora::ControlCenter
