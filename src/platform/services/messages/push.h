#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/device/cloud_messaging.h"

namespace dawdle::QZCommon {

/// The push service behind an interface. A handler lasts as long as its owner.
class FIRMImpl {
public:
    using MessageHandler = std::function<void(const CloudMessage&)>;
    using TokenHandler = std::function<void(const std::string&)>;

    static std::unique_ptr<FIRMImpl> Create();
    virtual ~FIRMImpl() = default;

    virtual void Subscribe(const std::string& /*topic*/) {}
    virtual void UnSubscribe(const std::string& /*topic*/) {}
    virtual void RemoveMessageHandler(int /*handler*/) {}
    virtual void AddTokenReceivedEvent(Lifetime /*owner*/, TokenHandler) {}
    /// Gives the number by which it is removed.
    virtual int AddMessageHandler(Lifetime /*owner*/, MessageHandler) { return 0; }
    virtual void DoAction() {}
};

/// Forwards to the device's push service.
class FIRMRuntimeImpl : public FIRMImpl {
public:
    void Subscribe(const std::string& topic) override { CloudMessaging::Subscribe(topic); }
    void UnSubscribe(const std::string& topic) override { CloudMessaging::Unsubscribe(topic); }
    void RemoveMessageHandler(int handler) override { CloudMessaging::messageReceived.Unsubscribe(handler); }
    void AddTokenReceivedEvent(Lifetime owner, TokenHandler handler) override;
    int AddMessageHandler(Lifetime owner, MessageHandler handler) override;
};

/// Works without a push service: `DoAction` delivers an empty message.
class FIRMDummyImpl : public FIRMImpl {
public:
    std::map<std::string, bool> topics; ///< whether each is subscribed

    void Subscribe(const std::string& topic) override { topics[topic] = true; }
    void UnSubscribe(const std::string& topic) override { topics[topic] = false; }
    void RemoveMessageHandler(int handler) override { messageHandler.Unsubscribe(handler); }
    int AddMessageHandler(Lifetime owner, MessageHandler handler) override;
    void DoAction() override;

private:
    Event<const CloudMessage&> messageHandler;
};

/// Receives pushed gifts, and keeps the player's switch for notifications. It starts at its first use.
namespace Push {

/// A pushed gift.
struct Msg {
    explicit Msg(const CloudMessage::Data& data);

    bool isWrong = true;
    std::string title, desc, item;
    int amount = 0;
};

bool Enable();
void SetEnable(bool enable);
std::string GetNotificationValue();

/// The handler decides when to call `ProcessGainItem`.
void AddMessageHandler(Lifetime owner, std::function<void(const Msg&)> callback);
void RemoveMessageHandler(Lifetime owner);
void ProcessMessageData(const CloudMessage::Data& data);
void ProcessGainItem(const Msg& msg);
void OnFIRMessageReceived(const CloudMessage& message);
void OnFIRTokenReceived(const std::string& token);

} // namespace Push
} // namespace dawdle::QZCommon
