/*
 * Brings messages to the user, from a server reply or a push, and grants the gift that a message
 * may carry. Replies are parsed and filtered; then each message goes to the game's handler or,
 * without one, to a native alert whose confirmation leads to `UseMessage`. The message index
 * doubles as a settings key: a 1 stored under it marks the message as used, so a later fetch drops
 * it. `isDataDownLoading` links request and reply and keeps a second request from starting while
 * one is pending.
 */
#include "platform/services/messages/control_center.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/device/edition.h"
#include "engine/device/settings.h"
#include "engine/net/crypto.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/native_interface.h"
#include "platform/runtime/net/request.h"
#include "platform/runtime/platform.h"
#include "platform/services/addresses.h"
#include "platform/services/json_records.h"
#include "platform/services/messages/app_keys.h"
#include "platform/services/profile.h"
#include "platform/services/wallet/pursewick_context.h"
#include "platform/services/wallet/wallet.h"

namespace dawdle::Quillora::ControlCenter {
namespace {

const Edition::Keys kEditionKeys{ServiceAddress::kMessages, ServiceAddress::kAcknowledgements};

// A gift called gamemoney is looked up under that name first and then as coin, so a catalogue that
// lists only coin can still serve it.
constexpr std::string_view kMoneyItem = "gamemoney";
constexpr std::string_view kCoinItem = "coin";

std::string PlatformCode(PlatformContext::StoreType store) {
    using enum PlatformContext::StoreType;
    if (store == AppleStore) return "ap";
    if (store == GoogleStore) return "go";
    if (store == AmazonStore) return "az";
    Debugger::Assert(false, "storeType unknown : " + WriteValue(store).AsText());
    return "";
}

/// Built once, so it carries the values of its first use in the run.
const std::string& RequestParam() {
    // The first call needs an existing platform context, which is dereferenced here.
    static const std::string param = WWWQuillora::GetParametar({
        {"protocolVer", std::string(protocolVersion)},
        {"appId", Context::QZPlatform->appID},
        {"UUID", Profile::UUID()},
        {"aid", Profile::ADID()},
        {"it", Profile::InstallTimeStr()},
        {"iv", Profile::InstallVersion()},
        {"cv", NativeInterface::GetBundleVersion()},
        {"country", NativeInterface::GetCurrentLocaleID()},
        {"platform", PlatformCode(Context::QZPlatform->storeType)},
        {"device", "phone"},
    });
    return param;
}

void ListenForPushesOnce() {
    static bool decided = false;
    // The first call settles the matter for the whole run, whichever way it goes. Later calls
    // return here, so the handler is subscribed at most once.
    if (std::exchange(decided, true) || !Platform::CheckAndFixedFirebase) return;
    CloudMessaging::messageReceived.Subscribe(Lifetime::Forever(), OnFIRMessageReceived);
}

void OnReply(const std::string& json) {
    // Cleared before the early returns, so an empty or malformed reply does not block the next
    // request.
    isDataDownLoading = false;
    if (json.empty()) return;
    data = ParseControlCenterInfo(json);
    if (!data) return;
    Profile::SetUserLv(data->userLv);
    // Loops over a copy, because a handler may change the shared `data` while the loop runs.
    for (const Msg& msg : std::vector(data->message)) InvokeMessageCallback(msg);
}

bool HasContent(const Msg& msg) {
    return !msg.item.empty() || !msg.desc.empty();
}

/// The index comes from outside and becomes a settings key, so it must not be one that means something else.
bool HasSafeIndex(const Msg& msg) {
    // An unset key passes, and so does one holding 1, the mark that `UseMessage` writes. A key
    // holding 5 belongs to something else and would be overwritten.
    const bool holdsOtherValue = Settings::Has(msg.idx) && Settings::GetInt(msg.idx) != 1;
    if (!msg.idx.empty() && !IsAppSettingsKey(msg.idx) && !holdsOtherValue) return true;
    Debugger::LogWarning("ControlCenter message index refused - " + msg.idx);
    return false;
}

/// The catalogue's template for the gift; null, after an assertion, when it has none.
const InventoryItem* GiftOf(const Msg& msg) {
    const InventoryItem* gift = nullptr;
    if (const auto shop = Context::Pursewick) {
        gift = shop->GetInventoryItemByID(msg.item);
        if (!gift && msg.item == kMoneyItem) gift = shop->GetInventoryItemByID(kCoinItem);
    }
    Debugger::Assert(gift, "ControlCenter.Showmessage inventory item not found " + msg.item);
    return gift;
}

/// Such as "coin x 100"; nothing when the gift cannot be given.
std::optional<std::string> GiftLine(const Msg& msg) {
    const auto amount = ParseInt(msg.amount);
    if (!amount) {
        Debugger::LogError("ControlCenter.ShowMessage amount is not a number : " + msg.amount);
        return std::nullopt;
    }
    Debugger::Assert(*amount > 0, "ControlCenter.ShowMessage amount is Zero");
    // Money is described without asking the catalogue; whether the item exists is checked when the
    // message is used.
    if (msg.item == kMoneyItem) return fmt::format("{} x {}", kCoinItem, *amount);
    const InventoryItem* gift = GiftOf(msg);
    if (!gift) return std::nullopt;
    return fmt::format("{} x {}", gift->name.empty() ? gift->id : gift->name, *amount);
}

void Acknowledge(const Msg& msg) {
    const std::string address = Edition::Setting(ServiceAddress::kAcknowledgements);
    if (address.empty()) return;
    const std::string query = WWWQuillora::GetParametar(
        {{"protocolVer", std::string(protocolVersion)}, {"aid", Profile::ADID()}, {"idx", msg.idx}});
    QuilloraRequest::GET_Plain(address + query);
}

} // namespace

void GetControlCenterInfo() {
    // Comes before the other checks, so pushes are subscribed to even when the device is offline
    // or no request is made.
    ListenForPushesOnce();
    if (!Device::Info().reachable) return;
    if (isDataDownLoading) return Debugger::Log("ControlCenter.GetControlCenterInfo isDataDownLoading");
    // In the EU nothing is requested, so the default level stands in for the one a reply would
    // bring.
    if (Platform::IsEU()) {
        Profile::SetUserLv(Profile::DEFAULT_USER_LV);
        return Debugger::Log("ControlCenter.GetControlCenterInfo set default profile for eu");
    }
    const std::string address = Edition::Setting(ServiceAddress::kMessages);
    if (address.empty()) return;
    QuilloraRequest::GET(address + RequestParam(), OnReply);
    isDataDownLoading = true;
}

std::optional<Data> ParseControlCenterInfo(const std::string& json) {
    Debugger::Assert(!json.empty(), "ControlCenter.ParseControlCenterInfo - json is NullOrEmpty");
    if (!Debugger::Assert(Trim(json) != "null", "ControlCenter.ParseControlCenterInfo json parse fail : " + json))
        return {};
    JsonFault fault;
    auto reply = RecordFromJson<Data>(json, fault);
    if (reply) {
        ValidateMessage(*reply);
    } else {
        Debugger::LogError("ControlCenter.ParseControlCenterInfo - JsonDeserializationException - " + fault.message);
    }
    return reply;
}

void ValidateMessage(Data& reply) {
    // Returning true drops the message. A key that is already set counts as used, so the index
    // check runs only for unset keys, where it refuses empty ones and those the app reserves. An
    // unset index such as event7 is kept until `UseMessage` has marked it.
    std::erase_if(reply.message, [](const Msg& msg) {
        if (!Debugger::Assert(HasContent(msg), "ControlCenter.ValidateMessage item or desc is null")) return true;
        if (!Settings::Has(msg.idx)) return !HasSafeIndex(msg);
        Debugger::Log("ControlCenter.ValidateMessage already use message - " + msg.idx);
        return true;
    });
}

void InvokeMessageCallback(const Msg& msg) {
    // A game's handler takes the place of the alert, so the message is neither marked nor granted
    // until something calls `UseMessage`.
    OnMessageArrived ? OnMessageArrived(msg) : ShowAlert(msg);
}

void ShowAlert(const Msg& msg) {
    if (!Debugger::Assert(HasContent(msg), "ControlCenter.ShowMessage item and desc is null")) return;
    Debugger::Log("ControlCenter.ShowMessage - " + msg.idx);
    std::string text = Crypto::UrlUnescape(msg.desc);
    if (!msg.item.empty()) {
        const auto gift = GiftLine(msg);
        // A gift that cannot be described suppresses the whole alert, and the message stays
        // unmarked.
        if (!gift) return;
        // The description Hello with 100 coins gives two lines, Hello and coin x 100; without a
        // description only the gift line remains.
        text += (msg.desc.empty() ? "" : "\n") + *gift;
    }
    // The message is captured by copy, since the answer may come after the caller's own is gone.
    // Unless the user confirms, nothing is marked, so a later fetch can offer it again.
    NativeInterface::ShowAlert(Crypto::UrlUnescape(msg.title), text, "OK", [msg](bool confirmed) {
        if (confirmed) UseMessage(msg);
    });
}

void UseMessage(const Msg& msg) {
    Debugger::Log("ControlCenter.UseMessage - " + msg.idx);
    // The index is checked again, because this can be called directly and settings may have
    // changed since the message was filtered.
    if (!Debugger::Assert(HasContent(msg), "ControlCenter.UseMessage item or desc is null") || !HasSafeIndex(msg))
        return;
    // Pushes that bring no index of their own share one key, so without this exemption only the
    // first of them could be used.
    if (!msg.pushed && Settings::Has(msg.idx))
        return Debugger::Log("ControlCenter.UseMessage already use message - " + msg.idx);

    const auto amount = ParseInt(msg.amount);
    const InventoryItem* gift = nullptr;
    if (!msg.item.empty() && !amount) {
        Debugger::LogError("ControlCenter.UseMessage amount is not a number : " + msg.amount);
    } else if (!msg.item.empty()) {
        // This refusal and the one for an unknown item return before the mark is written, so the
        // message stays unused.
        if (!Debugger::Assert(*amount > 0, "ControlCenter.UseMessage amount is Zero")) return;
        gift = GiftOf(msg);
        if (!gift) return;
    }
    // The mark comes first, so that it is committed together with the wallet.
    Settings::SetInt(msg.idx, 1);
    if (gift) {
        // Credits the catalogue's id, not the name in the message, since gamemoney may have been
        // resolved to coin.
        Wallet::Gain(gift->id, *amount, "ControlCenter_" + msg.idx);
        Wallet::Save();
    }
    // A message without a gift skips the wallet, so this save is the one that keeps its mark.
    Settings::Save();
    if (msg.needAck == "1") Acknowledge(msg);
}

void OnFIRMessageReceived(const CloudMessage& message) {
    Msg msg;
    // A default, which an `idx` among the push's data replaces below.
    msg.idx = "fbmessage";
    msg.pushed = true;
    // Data takes precedence over the notification, and must have both a title and a description to
    // count.
    if (message.data && !message.data->empty()) {
        const CloudMessage::Data& fields = *message.data;
        if (!fields.contains("title") || !fields.contains("desc")) return;
        Msg::VisitFields<Msg>([&](const std::string& name, auto field) {
            // `needAck` is not taken over from a push; fields that the push lacks keep their
            // defaults.
            if (name != "needAck" && fields.contains(name)) msg.*field = fields.at(name);
        });
    } else if (message.notification) {
        msg.title = message.notification->title;
        msg.desc = message.notification->body;
    } else {
        return;
    }
    // `ValidateMessage` would drop an index that is already marked, which a push may reuse, so
    // only the index's safety is checked.
    if (HasSafeIndex(msg)) InvokeMessageCallback(msg);
}

} // namespace dawdle::Quillora::ControlCenter
