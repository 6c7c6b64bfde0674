/*
 * Runs the analytics client against a real HTTP server on this machine and compares what arrives,
 * field by field and in order. A test passes its sending code and the server's reply to Exchange,
 * which returns the path and data received. The login comes first: its answer brings the user id
 * that later requests carry and may replace the configuration. The server's handler and the test
 * share the reply and the received text under one mutex.
 */
#include "publisher/analytics.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/device/settings.h"
#include "engine/net/http_server.h"
#include "publisher/services.h"

namespace dawdle {
using namespace test;
namespace {

/// The analytics server, on the loopback interface.
class NqAnalytics : public testing::Test {
protected:
    // The members are built before this body runs, so the server already has its port. The address
    // must be set before StartServices sends the login.
    NqAnalytics() { Edition::Set("publisher.analyticsUrl", fmt::format("http://127.0.0.1:{}/", server.Port())); }

    /// Lets the request under way finish with this answer, and gives its path and its field "data".
    std::string Exchange(const std::function<void()>& send, std::string reply = R"({"code": 0})") {
        {
            // The lock ends with this block, before sending. The handler takes the same mutex, so
            // holding it through the wait would block the answer being waited for.
            const std::lock_guard lock(mutex);
            answer = std::move(reply);
            heard.clear();
        }
        send();
        Http::WaitForAnswers();
        // The answer has arrived by now; the steps let the client act on it before the test looks
        // at the results.
        Step(2);
        const std::lock_guard lock(mutex);
        return heard;
    }

    // Gives the fields that requests have in common, without braces, so that a test can put others
    // before or after them. The uuid is read from the settings at the call, so it must exist by
    // then.
    static std::string Common(int uid) {
        return fmt::format(R"("app_id":"app7","sdk_version":"1.0.8","app_type":3,"country":"CN","uuid":"{}",)"
                           R"("uid":{},"is_aes":false)",
                           Settings::GetString("st_key_uuid"), uid);
    }

    // Leaves the client with user 42, which is why the tests that call this expect Common(42).
    void LogIn() {
        Exchange([] { StartServices(DevicePlatform::Web); }, R"({"code": 0, "data": {"uid": 42}})");
    }

    // Declared before the server so that they are destroyed after it, as its handler uses all
    // three.
    std::mutex mutex;
    std::string answer, heard;
    HttpServer server{[this](const HttpServer::Request& request) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");
        // A single parameter proves that the JSON was escaped: a bare "&" in it would split the
        // form into more.
        EXPECT_EQ(request.parameters.size(), 1u);
        const std::lock_guard lock(mutex);
        // Appending rather than assigning makes a second request within one exchange visible in
        // the result.
        heard += request.path + " " + request.parameters.at("data");
        return HttpServer::Reply{answer};
    }};
};

} // namespace

TEST_F(NqAnalytics, TheLoginBringsTheUserAndTheConfigurationBeforeTheQueueRuns) {
    std::vector<int> seen;
    const auto start = [&] {
        StartServices(DevicePlatform::Web, R"("x": 1)");
        // The events are registered after the start but before the answer, so they wait in the
        // queue.
        for (const int order : {10, 20}) {
            NqUtils::registerServerInitEvent(
                Lifetime::Forever(), [&, order] { seen.push_back(order + NqUtils::getConfigIntValue("x", 0)); });
        }
    };
    const auto request = Exchange(start, R"({"code": 0, "data": {"uid": 42}, "app_data": {"x": 2}})");
    // No user is known yet, so the login itself carries the uid -1.
    EXPECT_EQ(request, "/as/login/v2 {" + Common(-1) + "}");
    EXPECT_EQ(Settings::GetString("st_key_uuid").size(), 32u);
    EXPECT_EQ(Settings::GetInt("st_key_uid"), 42);
    // 10 + 2 and 20 + 2: the server's x of 2 has replaced the local 1 before either event runs,
    // and they run in order of registration.
    EXPECT_EQ(seen, (std::vector{12, 22}));
}

TEST_F(NqAnalytics, EveryLoginIsAnsweredOnceAndNonsenseChangesNothing) {
    ExpectError("测试模式拉取配置失败");
    Exchange([] { StartServices(DevicePlatform::Web, R"("x": 1)"); }, "<html>");
    // An unreadable answer still completes the start, so code waiting for it is not held up.
    EXPECT_TRUE(NqUtils::commonIsInit);

    // Each reply is paired with the success the login should report. A reply with code 5 succeeds
    // when it has "app_data", while code 0 with empty data does not.
    const std::pair<std::string, bool> cases[] = {
        {"{}", false},
        {"[0]", false},
        {std::string(100000, '[') + std::string(100000, ']'), false},
        {R"({"code": 0, "data": {}})", false},
        {R"({"code": 5, "app_data": {}})", true},
        {R"({"code": 0, "data": {"uid": 1}, "app_data": "none"})", true},
    };
    for (const auto& [reply, success] : cases) {
        std::vector<bool> answers;
        Exchange([&] { NqGameAnalytics::login([&](bool ok, const std::string&) { answers.push_back(ok); }); }, reply);
        // Comparing the whole list catches a callback that is called twice or not at all.
        EXPECT_EQ(answers, std::vector{success}) << reply.substr(0, 60);
        EXPECT_EQ(NqUtils::getConfigIntValue("x", 0), 1);
    }
}

TEST_F(NqAnalytics, LevelsAndEventsGoOutFieldByField) {
    LogIn();
    const auto check = [&](const std::function<void()>& send, std::string start) {
        // The clock is read just before sending, so the comparison relies on the request being
        // built within the same unit of time.
        start = ReplaceAll(start, "NOW", std::to_string(NqUtils::ConvertDateTimeToLong()));
        EXPECT_EQ(Exchange(send), start + Common(42) + "}");
    };
    using A = NqGameAnalytics;
    check([] { A::GameStart(5, "x"); }, R"(/ae/glevel {"level_id":5,"status":1,"time":NOW,)");
    check([] { A::GameWin(6); }, R"(/ae/glevel {"level_id":6,"status":2,"time":NOW,)");
    check([] { A::GameFail(7); }, R"(/ae/glevel {"level_id":7,"status":3,"time":NOW,)");
    const std::string event = R"(/ae/event {"event_key":"泡&","event_type":2,)";
    check([] { A::EventWithName("泡&"); }, event + R"("event_value_type":0,)");
    check([] { A::EventWithNameAndIntValue("泡&", 1.5); }, event + R"("event_value":1.5,"event_value_type":1,)");
    check([] { A::EventWithNameAndstringValue("泡&", "v"); }, event + R"("event_value":"v","event_value_type":2,)");
    // The JSON value travels as text inside a string, hence the escaped quotes.
    check([] { A::EventWithNameAndJsonValue("泡&", {{"k", 1}}); },
          event + R"("event_value":"{\"k\":1}","event_value_type":3,)");
}

TEST_F(NqAnalytics, WechatAddsItsAccount) {
    PlatUtils::isWechat = true;
    StartServices(DevicePlatform::Web, R"("app_id": "w", "banner_configs": [], "version": "2",
        "reward_video_pos_id": "", "interstitial_configs": [])");
    const auto request = Exchange([] { NqGameAnalytics::GameStart(5); });
    // Only the end is compared, which leaves out the level's own fields and its time. Without
    // LogIn the uid is still -1.
    EXPECT_TRUE(request.ends_with(Common(-1) + R"(,"channel":"wechat","app_version":"2","pmr_app_id":"w"})"))
        << request;
}

TEST_F(NqAnalytics, AdEventsLeaveTheQueueOnlyInAnAcceptedBatch) {
    LogIn();
    const auto now = NqUtils::ConvertDateTimeToLong();
    NqGameAnalytics::EventAd(NqAdType::BANNER, NqAdStatus::CLICK);
    NqGameAnalytics::EventAdWithObj(NqAdType::SPLASH, NqAdStatus::AD_ID_REQUEST, AdEventParameter{"id", 7, "why"});
    const NqJson events = fmt::format(R"([{{"ad_type":1,"ad_status":5,"time":{0}}},{{"ad_type":4,"ad_status":10,)"
                                      R"("ad_id":"id","ad_info":{{"adId":"id","code":7,"msg":"why"}},"time":{0}}}])",
                                      now);
    const auto batch = "/ae/ad {" + Common(42) + R"(,"ad_data":)" + events.dump() + "}";
    // The timer sends the batch within 10.1 seconds. Code 1 refuses it, so both events stay queued
    // and the next exchange sends exactly the same batch.
    EXPECT_EQ(Exchange([] { StepSeconds(10.1f); }, R"({"code": 1})"), batch);

    // The second call comes while the first batch is under way and must send nothing. The event
    // added in between is not part of that batch, so it alone remains after the batch is accepted.
    const auto sendTwiceAndAddOne = [] {
        NqGameAnalytics::processEventAdQueue();
        NqGameAnalytics::EventAd(NqAdType::NATIVE, NqAdStatus::REQUEST);
        NqGameAnalytics::processEventAdQueue();
    };
    EXPECT_EQ(Exchange(sendTwiceAndAddOne), batch);
    ASSERT_EQ(NqGameAnalytics::eventAdList.size(), 1u);
    EXPECT_EQ(NqGameAnalytics::eventAdList[0].adType, NqAdType::NATIVE);
}

TEST_F(NqAnalytics, NothingIsSentFromTheEditorOrWithoutAnAddress) {
    StartServices(DevicePlatform::Editor);
    EXPECT_TRUE(NqUtils::commonIsInit);
    NqGameAnalytics::GameStart(1);

    Device::Info().platform = DevicePlatform::Web;
    Edition::Set("publisher.analyticsUrl", "");
    // Left empty, it tells a callback that never came from one that reported false; the answer
    // must come without a step.
    std::optional<bool> answered;
    NqGameAnalytics::login([&](bool ok, const std::string&) { answered = ok; });
    EXPECT_EQ(answered, false);
    // Covers the whole test: the start, the level event and the login have made no HTTP call.
    EXPECT_EQ(DeviceCalls::Count("http"), 0);
}

} // namespace dawdle
