/*
 * Receives gifts pushed to the device, hands the valid ones to the game, and keeps the
 * notification switch. The first use of the switch or of AddMessageHandler starts the service
 * through StartOnce, which subscribes the two OnFIR functions. A message with data then goes to
 * ProcessMessageData, which parses it into a Msg and raises onMsgReceived unless it is wrong.
 * Crediting is left to the subscriber, through ProcessGainItem.
 */
#include "platform/services/messages/push.h"

#include "engine/core/strings.h"
#include "engine/device/settings.h"
#include "platform/runtime/debugger.h"
#include "platform/services/analytics/telvo.h"
#include "platform/services/wallet/wallet.h"

namespace dawdle::QZCommon {

std::unique_ptr<FIRMImpl> FIRMImpl::Create() {
    return std::make_unique<FIRMRuntimeImpl>();
}

void FIRMRuntimeImpl::AddTokenReceivedEvent(Lifetime owner, TokenHandler handler) {
    CloudMessaging::tokenReceived.Subscribe(owner, std::move(handler));
}

int FIRMRuntimeImpl::AddMessageHandler(Lifetime owner, MessageHandler handler) {
    return CloudMessaging::messageReceived.Subscribe(owner, std::move(handler));
}

int FIRMDummyImpl::AddMessageHandler(Lifetime owner, MessageHandler handler) {
    return messageHandler.Subscribe(owner, std::move(handler));
}

void FIRMDummyImpl::DoAction() {
    if (messageHandler.Empty()) return;
    messageHandler({});
    Debugger::Log("call event handler");
}

namespace Push {
namespace {

constexpr std::string_view kSwitchKey = "push_noti";

std::unique_ptr<FIRMImpl> impl;
bool enable = false;
Event<const Msg&> onMsgReceived;

void StartOnce() {
    if (impl) return;
    // impl must be set before SetEnable runs, because SetEnable and, through GetNotificationValue,
    // Enable call StartOnce again; the check above then returns at once instead of recursing.
    impl = FIRMImpl::Create();
    impl->AddTokenReceivedEvent(Lifetime::Forever(), OnFIRTokenReceived);
    impl->AddMessageHandler(Lifetime::Forever(), OnFIRMessageReceived);
    SetEnable(Settings::GetInt(kSwitchKey) == 1);
}

bool IsWholeNumber(std::string_view text) {
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

Msg::Msg(const CloudMessage::Data& data) {
    const auto field = [&](const char* key) { return data.contains(key) ? data.at(key) : ""; };
    title = field("title");
    desc = field("desc");
    item = field("item");
    const std::string count = field("amount");
    const auto number = ParseInt(count);
    // The checks run in order and stop at the first failure, so number is dereferenced only once
    // it is known to hold a value. For a known item, "3.5" fails the format, "-3" passes it but
    // fails the last check, and digits too large for ParseInt are caught in between.
    isWrong = !(Debugger::Assert(Quillora::Wallet::Get(item), "QZCommon.Push _ itemKey is wrong") &&
                Debugger::Assert(IsWholeNumber(Trim(count)), "QZCommon.Push _ amount value _ wrong format") &&
                Debugger::Assert(number, "QZCommon.Push _ amount value _ overflow") &&
                Debugger::Assert(*number > 0, "QZCommon.Push _ item amount <= 0"));
    if (!isWrong) amount = *number;
}

bool Enable() {
    StartOnce();
    return enable;
}

void SetEnable(bool on) {
    StartOnce();
    enable = on;
    Settings::SetInt(kSwitchKey, on);
    CloudMessaging::SetUserProperty("noti", GetNotificationValue());
}

std::string GetNotificationValue() {
    return Enable() ? "1" : "0";
}

void AddMessageHandler(Lifetime owner, std::function<void(const Msg&)> callback) {
    StartOnce();
    onMsgReceived.Subscribe(owner, std::move(callback));
}

void RemoveMessageHandler(Lifetime owner) {
    onMsgReceived.Unsubscribe(owner);
}

void ProcessMessageData(const CloudMessage::Data& data) {
    const Msg msg(data);
    if (Debugger::Assert(!msg.isWrong, "---- QZCommon.Push _  Message is wrong format")) onMsgReceived(msg);
}

// Call it once per message: nothing here remembers that a gift was credited.
void ProcessGainItem(const Msg& msg) {
    Quillora::Wallet::Gain(msg.item, msg.amount);
    Quillora::Wallet::Save();
}

void OnFIRMessageReceived(const CloudMessage& message) {
    if (message.data) ProcessMessageData(*message.data);
}

void OnFIRTokenReceived(const std::string& token) {
    Debugger::Log("devicetoken : received"); // the token itself is a secret
    TELVOHelper::logEvent("devicetoken", {token});
}

} // namespace Push
} // namespace dawdle::QZCommon
