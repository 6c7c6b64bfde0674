#include <cstdint>
#include <cstdlib>

#include "engine/core/json.h"
#include "engine/core/loop.h"
#include "engine/device/alerts.h"
#include "engine/device/device.h"
#include "engine/device/device_calls.h"
#include "engine/device/settings.h"
#include "platform/services/messages/control_center.h"
#include "platform/services/wallet/pursewick_context.h"
#include "platform/services/wallet/wallet.h"
#include "seeds.h"

using namespace dawdle;
using namespace dawdle::Quillora;

// A reply with a gift and a link, a stored wallet, and what fills a gift's amount or a message's index.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    ControlCenter::Data reply{.protocolVer = std::string(ControlCenter::protocolVersion), .userLv = 3};
    reply.message = {{.idx = "gift1", .title = "A%20gift", .item = "coin", .amount = "5", .needAck = "1"},
                     {.idx = "news", .desc = "Read%20more", .url = "page"}};
    Value wallet = Value::List();
    wallet.Items() = {Value("coin"), Value(12)};
    FuzzSeeds::Write(*argc, *argv, {ValueToJson(WriteValue(reply)), ValueToJson(wallet), "\"5\"", "gift1"});
    return 0;
}

// The input is tried as a stored wallet, as a reply, and as the inside of a message.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // In the EU without consent, failed assertions stay out of the log.
    Device::Info().country = "DE";
    const std::string bytes(data, data + size);
    Settings::SetString("wallet_inventory", bytes);
    const Ref<Object> shop = Object::Create("shop");
    shop->Add<PursewickContext>([](PursewickContext& made) { made.inventoryItems = {{"coin", "", 300, true}}; });
    const bool wasUnlimited = Wallet::Get("coin")->IsInfinite();

    const std::string gift = R"({"message":[{"idx":"m","item":"coin","amount":)" + bytes + "}]}";
    const std::string index = R"({"message":[{"item":"coin","amount":"2147483647","idx":")" + bytes + "\"}]}";
    for (const std::string& json : {bytes, gift, index}) {
        const auto reply = ControlCenter::ParseControlCenterInfo(json).value_or(ControlCenter::Data());
        for (const auto& msg : reply.message) ControlCenter::InvokeMessageCallback(msg);
        while (Alerts::Current()) Alerts::Answer(true);
    }
    if (Wallet::Get("coin")->IsInfinite() != wasUnlimited || Settings::Has("GDPR_Agreed")) std::abort();
    Wallet::SetCurrent(nullptr);
    DestroyNow(shop);
    // A run that leaves memory behind makes the fuzzer look for leaks after it, which costs a hundred runs: what
    // this one set, recorded or destroyed goes before it ends.
    Settings::DeleteAll();
    DeviceCalls::Clear();
    StepFrame();
    return 0;
}
