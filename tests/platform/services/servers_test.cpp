/*
 * Tests the platform's network services against a real HTTP server on a loopback port. A test sets
 * the replies with Serve or ServeMessages, starts the service, and lets frames run with Settle
 * until the answers have been handled. It then checks the queries the server recorded, and what
 * reached the settings, the wallet, the log or the data folder. Replies and queries are shared
 * with the server's handler under one mutex. The offline tests at the end use no server and set no
 * addresses.
 */
#include <condition_variable>
#include <mutex>
#include <set>

#include "engine/core/files.h"
#include "engine/core/loop.h"
#include "engine/core/strings.h"
#include "engine/device/alerts.h"
#include "engine/device/data_folder.h"
#include "engine/device/device.h"
#include "engine/device/edition.h"
#include "engine/device/settings.h"
#include "engine/net/crypto.h"
#include "engine/net/http_server.h"
#include "platform/runtime/native_interface.h"
#include "platform/runtime/net/encryptor.h"
#include "platform/runtime/net/request.h"
#include "platform/runtime/platform.h"
#include "platform/services/addresses.h"
#include "platform/services/ads/configuration.h"
#include "platform/services/analytics/apps_flyer.h"
#include "platform/services/analytics/telvo.h"
#include "platform/services/messages/control_center.h"
#include "platform/services/messages/push.h"
#include "platform/services/profile.h"
#include "platform/services/remoteconfig/data_model.h"
#include "platform/services/wallet/wallet.h"
#include "support/log_lines.h"
#include "support/support.h"

namespace dawdle::test {
using namespace Quillora;

namespace {

/// Every server of the platform on one loopback port.
class ServicesServers : public testing::Test {
protected:
    // The server member is already listening when this body runs, so its address can be handed out
    // here. The key has to be set before ServeMessages, which encrypts with it. The country lies
    // outside the EU, where the services may send.
    ServicesServers() {
        Device::Info().country = "US";
        Edition::Set(Encryptor::kKeySetting, "0123456789abcdef");
        Edition::Set(ServiceAddress::kMessages, server.Url() + "/messages?");
        Edition::Set(ServiceAddress::kAcknowledgements, server.Url() + "/ack?");
        Edition::Set(ServiceAddress::kAnalytics, server.Url() + "/");
        Edition::Set(ServiceAddress::kAttributionClicks, server.Url() + "/click/");
        Edition::Set(RemoteConfig::kUrlSetting, server.Url() + "/config");
        ServeMessages("");
    }
    // This body runs before the members are destroyed, so handlers still waiting on a silent path
    // are woken before the server goes. Without it the end of a test could wait for their ten
    // seconds to run out.
    ~ServicesServers() override {
        const std::scoped_lock lock(mutex);
        ending = true;
        released.notify_all();
    }

    void Serve(const std::string& path, HttpServer::Reply reply) {
        const std::scoped_lock lock(mutex);
        replies[path] = std::move(reply);
    }
    // Takes message objects joined by commas, or an empty string for a reply without messages. The
    // whole JSON text is encrypted, as the client expects it.
    void ServeMessages(const std::string& messages) {
        Serve("/messages", {Encryptor::Encrypt(R"({"userLv":2048,"news":1,"message":[)" + messages + "]}")});
    }
    /// While silent, a path takes requests and never answers them, and meanwhile every request gives up soon.
    void Silence(const std::string& path, bool silent = true) {
        const std::scoped_lock lock(mutex);
        if (silent) {
            silentPaths.insert(path);
        } else {
            silentPaths.erase(path);
        }
        // The limit is shared by all paths, so it returns to the default only when the last silent
        // path answers again.
        QuilloraRequest::limits.timeoutSeconds = silentPaths.empty() ? HttpOptions().timeoutSeconds : 0.2f;
        released.notify_all();
    }
    std::vector<std::string> Queries(const std::string& path) {
        const std::scoped_lock lock(mutex);
        // A path that was never asked gives an empty list, so tests can compare its size without a
        // check first.
        return queries[path];
    }
    static void Settle() {
        // One answer can lead to another request, as a configuration leads to its file, so waiting
        // and stepping are repeated.
        for (int round = 0; round < 4; ++round) {
            Http::WaitForAnswers();
            Step(2);
        }
    }
    // Fetches the messages and accepts each alert in turn. An acknowledgement sent by the last
    // acceptance may still be under way on return, so call Settle before counting those.
    static void AskAndConfirm() {
        ControlCenter::GetControlCenterInfo();
        Settle();
        while (Alerts::Current()) Alerts::Answer(true);
    }

    std::mutex mutex;
    std::condition_variable released;
    bool ending = false;
    std::set<std::string> silentPaths;
    std::map<std::string, HttpServer::Reply> replies;
    std::map<std::string, std::vector<std::string>> queries;
    // Declared last, so the members its handler uses exist before the first request and outlive
    // the server.
    HttpServer server{[this](const HttpServer::Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before the wait, so requests to a silent path are counted too.
        queries[request.path].push_back(request.query);
        // Waiting gives up the mutex, so other paths are still served and Silence can change the
        // set. The ten seconds keep a forgotten silence from blocking for good.
        released.wait_for(lock, std::chrono::seconds(10),
                          [&] { return ending || !silentPaths.contains(request.path); });
        return replies[request.path];
    }};
};

// The plus sign in the description is shown as a space, and the item gamemoney is credited as
// coin.
const std::string kGift =
    R"({"idx":"m1","title":"Hi","desc":"A+gift","item":"gamemoney","amount":"100","needAck":"1"})";

// Undoes the client's steps in reverse: first the URL escapes, then the encryption. A failure
// comes back as readable text, so the failed comparison shows the query.
std::string Deciphered(const std::string& query) {
    return Encryptor::Decrypt(Crypto::UrlUnescape(query)).value_or("undecipherable: " + query);
}

} // namespace

TEST_F(ServicesServers, AGiftIsCreditedExactlyOnce) {
    ServeMessages(kGift + "," + kGift);
    Platform::Init();
    // Platform::Init has already started a fetch. This second call must not add another, so
    // exactly one request is expected below.
    ControlCenter::GetControlCenterInfo();
    Settle();
    ASSERT_EQ(Queries("/messages").size(), 1u);
    EXPECT_TRUE(Deciphered(Queries("/messages")[0]).ends_with("&country=US&platform=go&device=phone"));
    EXPECT_EQ(Profile::AdFrequency(), 2);
    ASSERT_TRUE(Alerts::Current());
    EXPECT_EQ(Alerts::Current()->message, "A gift\ncoin x 100");

    AskAndConfirm(); // fetched again before the first is confirmed
    // The same gift has now come four times, twice in each of two fetches, yet 300 coins have
    // grown by 100 just once.
    EXPECT_TRUE(Settings::GetString("wallet_inventory").starts_with(R"(["coin",400,)"));
    ControlCenter::GetControlCenterInfo();
    Settle();
    EXPECT_FALSE(Alerts::Current());
    // One credited gift means one acknowledgement, however often the message was received.
    ASSERT_EQ(Queries("/ack").size(), 1u);
    EXPECT_EQ(Deciphered(Queries("/ack")[0]), "protocolVer=2.1&aid=" + Profile::ADID() + "&idx=m1");
}

TEST_F(ServicesServers, AGiftIsCreditedOnceAcrossRestarts) {
    ServeMessages(kGift);
    const TemporaryFolder folder;
    // Each launch is a process of its own, so nothing in memory survives and only the folder
    // carries state from one to the next. The result comes back as text: whether an alert was
    // shown, and the coins.
    const auto launch = [&](bool confirm) {
        return InAnotherProcess([&] {
            Settings::Open(folder.Path());
            Platform::Init();
            Settle();
            const bool shown = Alerts::Current() != nullptr;
            if (shown && confirm) Alerts::Answer(true);
            return fmt::format("{} {}", shown ? "shown" : "none", Wallet::GetItemCount("coin"));
        });
    };
    // Showing the gift credits nothing; without a confirmation it must appear again at the next
    // launch.
    EXPECT_EQ(launch(false), "shown 300");
    EXPECT_EQ(launch(true), "shown 400"); // and the app ends before the acknowledgement is answered
    // The server still offers the gift, so it is the record saved on the device that keeps it from
    // being shown again.
    EXPECT_EQ(launch(true), "none 400");
    EXPECT_EQ(Queries("/messages").size(), 3u);
}

TEST_F(ServicesServers, BrokenRepliesChangeNothingAndDoNotBlockTheNext) {
    const std::string good = Encryptor::Encrypt(R"({"userLv":2048,"message":[)" + kGift + "]}");
    // In order: a connection cut after 20 bytes, a complete reply with part of the ciphertext, a
    // good body under status 500, text that is not encrypted, two mebibytes of one letter, JSON
    // that stops midway, a number far beyond an integer, an object in place of the list, and
    // 100000 nested brackets.
    const HttpServer::Reply broken[] = {
        {.body = good, .cutAfter = 20},
        {good.substr(0, 24)},
        {good, 500},
        {"<html>"},
        {std::string(2 << 20, 'A')},
        {Encryptor::Encrypt(R"({"userLv":2048,"message":[{"idx":)")},
        {Encryptor::Encrypt(R"({"userLv":1e99})")},
        {Encryptor::Encrypt(R"({"userLv":2048,"message":{"idx":[]}})")},
        {Encryptor::Encrypt(std::string(100000, '['))},
    };
    ExpectError("JsonDeserializationException");
    AllowError("ecrypt");
    AllowError("PKCS7");
    // The fetch that Init starts gets an empty reply, so the loop begins from an untouched profile
    // and wallet.
    Serve("/messages", {});
    Platform::Init();
    Settle();
    for (const auto& reply : broken) {
        Serve("/messages", reply);
        AskAndConfirm();
    }
    Serve("/messages", {good});
    // Even a good reply must change nothing when it does not arrive in time; the request gives up
    // after 0.2 seconds.
    Silence("/messages");
    AskAndConfirm();
    // The replies carry 2048, so 1024 shows that no part of a broken one was taken over.
    EXPECT_EQ(Profile::UserLv(), 1024);
    EXPECT_EQ(Wallet::GetItemCount("coin"), 300);

    Silence("/messages", false);
    // A fetch that timed out must not leave the service thinking it is still loading, or this one
    // would never go out.
    AskAndConfirm();
    EXPECT_EQ(Wallet::GetItemCount("coin"), 400);
}

TEST_F(ServicesServers, HostileMessagesTouchNeitherOtherKeysNorTheWallet) {
    ServeMessages(R"({"idx":"GDPR_Agreed","desc":"x"},{"idx":"","item":"coin","amount":"5"},
                     {"idx":"m2","item":"coin","amount":"-7"})");
    ExpectError("amount_is_Zero");
    Platform::CheckAndFixedFirebase = true;
    Platform::Init();
    // Saved now, so that the key named by the first push below already holds the wallet.
    Wallet::Save();
    Settings::SetString("of_a_new_game", "kept");
    const auto push = [](const char* idx) {
        CloudMessaging::messageReceived(
            {CloudMessage::Data{{"idx", idx}, {"title", "t"}, {"desc", "d"}, {"item", "bomb"}, {"amount", "1"}}, {}});
    };
    for (const char* idx : {"wallet_inventory", "of_a_new_game", "sale", "sale"}) push(idx);
    AskAndConfirm();
    EXPECT_FALSE(Settings::Has("GDPR_Agreed") || Settings::Has("m2") || Settings::Has(""));
    EXPECT_EQ(Settings::GetString("of_a_new_game"), "kept");
    // Four pushes of one bomb each leave two bombs, and neither the 5 coins without an idx nor the
    // -7 changes the 300.
    EXPECT_TRUE(Settings::GetString("wallet_inventory").starts_with(R"(["coin",300,"bomb",2,)"));
}

TEST_F(ServicesServers, ARecoverPointSkipsOneReturn) {
    Platform::Init();
    // The first return to the app uses the point up: the count stays at the one request made at
    // the start. The second return fetches again, which makes two.
    Platform::SetRecoverPoint("support");
    for (const std::size_t requests : {1, 2}) {
        Settle();
        SetAppPaused(true);
        SetAppPaused(false);
        Settle();
        EXPECT_EQ(Queries("/messages").size(), requests);
    }
}

TEST_F(ServicesServers, AnalyticsAreSentButThePushTokenIsNeverLogged) {
    const LogLines log;
    Profile::SetUserLv(Profile::LOG_LOCAL);
    // The reply breaks off after two bytes, but the events have reached the server by then and
    // still count.
    Serve("/log.xlg", {.body = "never read", .cutAfter = 2});
    TELVOLight::logEvent("Load time", {"a&b", 1});
    Settle();
    Platform::OnFIRTokenReceived("s3cret");
    // The token is reported along both ways but makes a single event, so with "Load time" two are
    // sent.
    QZCommon::Push::OnFIRTokenReceived("s3cret");
    // Without "c" no click is sent, so the list for /click/id42 below holds just the second call.
    AppsFlyerCustomSender::SendCPClickEvent(
        {{"appid", "42"}, {"af_siteid", "s"}, {"af_ad", "a"}, {"af_cost_value", "1"}});
    AppsFlyerCustomSender::SendCPClickEvent(
        {{"c", "x y"}, {"appid", "42"}, {"af_siteid", "s"}, {"af_ad", "a"}, {"af_cost_value", "1"}});
    Settle();
    const auto sent = Queries("/log.xlg");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].starts_with("a=box&u=" + Profile::UUID())) << sent[0];
    // Values are numbered v1, v2 in the order given and escaped one by one, so the ampersand in
    // "a&b" cannot start a new parameter. The time comes from the test clock.
    EXPECT_TRUE(sent[0].ends_with("&e=Load+time&v1=a%26b&v2=1&ts=2025-06-15+12%3a00%3a00+GMT")) << sent[0];
    EXPECT_TRUE(Contains(sent[1], "&v1=s3cret"));
    EXPECT_EQ(log.Holding("s3cret"), 0);
    EXPECT_EQ(log.Holding(" v1:a&b"), 1);
    // The appid becomes part of the path, and the other values keep the order in which they were
    // passed.
    EXPECT_EQ(Queries("/click/id42"),
              std::vector<std::string>{
                  "&c=x+y&af_siteid=s&af_ad=a&af_cost_value=1&pid=quillora&af_cost_model=CPI&af_cost_currency=USD"});
}

TEST_F(ServicesServers, AnalyticsGiveUpOnASilentServerAndReadNothingFromAHostileOne) {
    const LogLines log;
    const auto send = [] {
        TELVOLight::logEvent("Load time", {1});
        AppsFlyerCustomSender::SendCPClickEvent(
            {{"c", "x"}, {"appid", "42"}, {"af_siteid", "s"}, {"af_ad", "a"}, {"af_cost_value", "1"}});
        Settle();
    };
    Platform::Init();
    send();
    Profile::SetUserLv(Profile::LOG_LOCAL);
    // Noted after a normal send, so whatever keys ordinary sending writes are already in the list.
    const auto keys = Settings::Keys();

    Silence("/log.xlg");
    Silence("/click/id42");
    const auto start = std::chrono::steady_clock::now();
    send();
    // Well under the server's ten seconds, which shows that the client's own limit ended the
    // requests.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(log.Holding("TELVOLight.SendLog failed : timed out"), 1);
    EXPECT_EQ(log.Holding("AppsFlyerCustomSender.SendLog result : timed out"), 1);
    Silence("/log.xlg", false);
    Silence("/click/id42", false);

    const HttpServer::Reply hostile[] = {
        {.body = R"({"userLv":1})", .cutAfter = 3},
        {std::string(2 << 20, '{')},
        {R"({"userLv":1e999,"message":[{"idx":"m1","item":"coin","amount":"100"}],"wallet_inventory":-1})"},
        {"<html>", 500},
    };
    for (const auto& reply : hostile) {
        Serve("/log.xlg", reply);
        Serve("/click/id42", reply);
        send();
    }
    // One timeout and three of the four replies count as failures. The third arrives whole with a
    // good status, so it is no failure, but nothing in it may be used.
    EXPECT_EQ(log.Holding("TELVOLight.SendLog failed"), 4);
    // One normal send, one to the silent server and four to the hostile one.
    EXPECT_EQ(Queries("/log.xlg").size(), 6u);
    EXPECT_EQ(Queries("/click/id42").size(), 6u);
    EXPECT_EQ(Settings::Keys(), keys);
    EXPECT_EQ(Wallet::GetItemCount("coin"), 300);
}

TEST_F(ServicesServers, NothingIsSentFromTheEU) {
    // Overrides the fixture's country before Init, which decides by it. Agreeing to the GDPR
    // question later does not open the connection either.
    Device::Info().country = "FR";
    Settings::SetInt("Profile.userLv", Profile::ENABLE_CHEAT);
    Platform::Init();
    EXPECT_FALSE(Context::AppsFlyerHelper);
    Platform::SetIsGDPRAgreed(true);
    EXPECT_EQ(DeviceCalls::Count("http"), 0);
    EXPECT_EQ(Profile::UserLv(), 1024);
}

TEST_F(ServicesServers, OnlyADownloadThatPassesItsChecksumReplacesTheFile) {
    const std::string levels = "the new levels";
    // The checksum is inserted as raw JSON, so a case can pass a number or a list; a text needs
    // its own quotes. Doubled braces are single ones after formatting.
    const auto config = [&](const std::string& checksum, const std::string& file = "/file") {
        return fmt::format(R"({{"ApkVersion":"{}","DataVersion":"+7","checksum":{},"AndroidURL":"{}",
                               "adconfig":[{{"Name":"A","When":1}}]}})",
                           NativeInterface::GetBundleVersion(), checksum, server.Url() + file);
    };
    const std::string good = config('"' + Crypto::Hex(Crypto::Md5(levels)) + '"');
    DataFolder::Write(RemoteConfigDataModel::kFileName, "old");
    const auto model = RemoteConfigDataModel::s_Instance();
    std::string heard;
    // Writes F or x for the configuration and D or d for the file, so one short text shows which
    // events came and in what order.
    model->OnFetchComplete.Subscribe(model, [&](bool fetched) { heard += fetched ? "F" : "x"; });
    model->OnDownloadComplete.Subscribe(model, [&](bool placed) { heard += placed ? "D" : "d"; });
    // What was heard, and what the file then holds.
    const auto fetchWith = [&](const HttpServer::Reply& configuration, const HttpServer::Reply& file) {
        heard.clear();
        Serve("/config", configuration);
        Serve("/file", file);
        model->FetchDataAsync();
        Settle();
        return heard + " " + DataFolder::Read(RemoteConfigDataModel::kFileName).value_or("(none)");
    };
    EXPECT_EQ(fetchWith({good}, {"tampered"}), "Fd old");
    EXPECT_EQ(fetchWith({good}, {.body = levels, .cutAfter = 4}), "Fd old");
    EXPECT_EQ(fetchWith({good}, {levels, 404}), "Fd old");
    // A configuration whose checksum is no usable text is still fetched, but its file is never
    // accepted.
    for (const char* checksum : {"5", "[]", "null", "\"\""})
        EXPECT_EQ(fetchWith({config(checksum)}, {levels}), "Fd old");
    // The doubled backslashes leave JSON escapes, so the address read from the configuration
    // contains a real line break.
    EXPECT_EQ(fetchWith({config("\"\"", "/file?\\r\\nHost: elsewhere")}, {levels}), "Fd old");
    Silence("/file");
    EXPECT_EQ(fetchWith({good}, {levels}), "Fd old");
    Silence("/file", false);
    Silence("/config");
    EXPECT_EQ(fetchWith({good}, {levels}), "x old");
    Silence("/config", false);
    // Here the configuration itself fails, so no file event follows the x. A checksum of 5 merely
    // spoils the download, while 1e999 spoils the whole configuration.
    for (const HttpServer::Reply& broken : std::initializer_list<HttpServer::Reply>{{"[1"},
                                                                                    {.body = good, .cutAfter = 30},
                                                                                    {std::string(2 << 20, ' ')},
                                                                                    {good, 503},
                                                                                    {config("1e999")},
                                                                                    {R"({"ApkVersion":1e999})"}}) {
        EXPECT_EQ(fetchWith(broken, {levels}), "x old");
    }
    // A configuration for another app version raises neither event.
    EXPECT_EQ(fetchWith({R"({"ApkVersion":"0"})"}, {levels}), " old");
    // The failed downloads have left no partial files beside the old one.
    EXPECT_EQ(DataFolder::List().size(), 1u);

    EXPECT_EQ(fetchWith({good}, {levels}), "FD " + levels);
    // The file already matches the checksum, so no download is announced and the different body on
    // the server is not taken.
    EXPECT_EQ(fetchWith({good}, {"not asked for"}), "F " + levels);
    EXPECT_EQ(DataFolder::List().size(), 1u);
    EXPECT_TRUE(TELVOHelper::Version.ends_with("+7"));

    // The path /config still serves the good configuration of the last fetch, with its entry for
    // A.
    Promotion::Configuration::FetchDataAsync();
    Settle();
    EXPECT_TRUE(Promotion::Configuration::GetConfig()->IsMatchCondition("A", true));
}

TEST(ServicesOffline, WithoutAddressesNothingIsSent) {
    Platform::Init();
    Platform::SetIsGDPRAgreed(true);
    EXPECT_EQ(DeviceCalls::Count("http"), 0);
    // Without an address the fetch must not leave the loading flag set.
    EXPECT_FALSE(ControlCenter::isDataDownLoading);
}

TEST(ServicesOffline, APushedGiftNeedsAKnownItemAndAPositiveAmount) {
    Platform::Init();
    QZCommon::Push::AddMessageHandler(Lifetime::Forever(), QZCommon::Push::ProcessGainItem);
    for (const char* error : {"itemKey_is_wrong", "_wrong_format", "overflow", "amount_<=_0"}) ExpectError(error);
    // The first four fail in the order of the errors above: unknown item, no number, more than 32
    // bits hold, not positive. The last is credited, so 300 becomes 305 and a bad gift does not
    // block the next.
    const std::pair<const char*, const char*> gifts[] = {
        {"ghost", "1"}, {"coin", "x"}, {"coin", "99999999999"}, {"coin", "-1"}, {"coin", "5"}};
    for (const auto& [item, amount] : gifts)
        CloudMessaging::messageReceived({CloudMessage::Data{{"item", item}, {"amount", amount}}, {}});
    EXPECT_EQ(Wallet::GetItemCount("coin"), 305);
}

} // namespace dawdle::test
