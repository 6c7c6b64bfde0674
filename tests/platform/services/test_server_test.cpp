/*
 * Tests the server through which an outside test driver finds and operates the UI, by sending it
 * real HTTP requests over loopback. Actions are carried out in the game's frames, so the fixture
 * sends from a second thread while the test thread keeps stepping; waiting for the reply without
 * stepping would block both. The fixture starts the server by setting its address, raising the
 * user level and running one frame. The later tests without the fixture check start-up, element
 * ids, stickies and chunked replies on their own.
 */
#include "platform/services/test_server/server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <regex>

#include <httplib.h>

#include "engine/core/json.h"
#include "engine/device/edition.h"
#include "engine/net/http_server.h"
#include "engine/render/text.h"
#include "engine/sprites/touch_item.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_rect.h"
#include "platform/services/profile.h"
#include "platform/services/test_server/element.h"
#include "support/sockets.h"
#include "support/support.h"

namespace dawdle {
namespace {

using namespace QTS;
namespace Profile = Quillora::Profile;
using test::Step;

// Lets the system pick a port and gives it back when the probe is destroyed on return. Nothing
// reserves it after that, so the caller should bind it straight away.
int FreePort() {
    HttpServer probe([](const HttpServer::Request&) { return HttpServer::Reply{}; });
    return probe.Port();
}

/// The box with its test server listening, as a driver meets it.
class TestServer : public ::testing::Test {
protected:
    // The address has to be set before the user level, since the next frame creates the host and
    // starts listening. The search includes inactive objects, so a server that failed to start is
    // found and reported by its state. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        port = FreePort();
        Edition::Set(Server::kListenerSetting, "http://127.0.0.1:" + std::to_string(port));
        Profile::SetUserLv(Profile::AD_TEST);
        Step();
        host = FindObject("AppiumServer", Inactive::Include);
        ASSERT_TRUE(host);
        server = host->Get<Server>();
        ASSERT_TRUE(server);
        ASSERT_EQ(server->State(), Server::EServerState::STARTED);
    }

    /// Sends on a thread of its own, as the driver would, while the frames go on.
    httplib::Result Send(const std::string& path, const std::string& body = {}) {
        // An empty body means GET, anything else a JSON POST. The references captured here stay
        // valid, because the future is finished before this function returns.
        auto reply = std::async(std::launch::async, [&] {
            httplib::Client client("127.0.0.1", port);
            client.set_read_timeout(20);
            return body.empty() ? client.Get(path) : client.Post(path, body, "application/json");
        });
        // Asks without waiting whether the reply is there, and lets frames run until it is.
        // Calling get() first would stop the frames that the reply depends on.
        EXPECT_TRUE(
            test::AwaitThreads([&] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        return reply.get();
    }

    /// A request as written, on a thread of its own while the frames go on; the reply's body.
    std::string Raw(const std::string& request) {
        auto reply = std::async(std::launch::async, [&] { return test::Exchange(port, request); });
        EXPECT_TRUE(
            test::AwaitThreads([&] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        const std::string all = reply.get();
        const std::size_t body = all.find("\r\n\r\n");
        // Without a blank line there are no complete headers, so everything received is returned
        // and shows up in the failed comparison.
        return body == std::string::npos ? all : Unchunked(all.substr(body + 4));
    }
    // Joins the pieces of a chunked body. Each piece is its size in hexadecimal, a line break, the
    // data and another line break; size 0 ends the body. For "3\r\nabc\r\n" the data starts at 3
    // and 1 + 2 + 3 + 2 = 8 characters are removed.
    static std::string Unchunked(std::string_view chunks) {
        std::string body;
        while (!chunks.empty()) {
            const std::size_t end = chunks.find("\r\n");
            const std::size_t size = std::stoul(std::string(chunks.substr(0, end)), nullptr, 16);
            if (size == 0 || end == std::string_view::npos) break;
            body += chunks.substr(end + 2, size);
            // Limited to what is left, because removing more than the view holds is undefined, as
            // when the reply was cut short.
            chunks.remove_prefix(std::min(chunks.size(), end + 2 + size + 2));
        }
        return body;
    }
    // Each header passed in must bring its own line break. The length is counted in bytes, so
    // bodies with zero bytes or in other charsets are sent whole.
    static std::string Post(std::string_view headers, std::string_view body) {
        return fmt::format("POST /action/ HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", headers, body.size(), body);
    }

    /// The reply to one action, read back as JSON.
    Value Action(const std::string& action, const std::string& params = "{}") {
        const auto reply =
            Send("/action/", fmt::format(R"({{"cmd": "action", "action": "{}", "params": {}}})", action, params));
        EXPECT_TRUE(reply);
        if (!reply) return {};
        const auto parsed = ValueFromJson(reply->body);
        EXPECT_TRUE(parsed) << reply->body;
        return parsed ? *parsed : Value();
    }

    // An object or list is turned back into JSON text, so a test can compare any value as a string
    // or parse it once more.
    static std::string ValueOf(const Value& reply) {
        return reply.At("value").IsMap() || reply.At("value").IsList() ? ValueToJson(reply.At("value"))
                                                                       : reply.At("value").AsText();
    }
    // In these replies "0" means success and "13" an error.
    static std::string StatusOf(const Value& reply) { return reply.At("status").AsText(); }

    int port = 0;
    Ref<Object> host;
    Ref<Server> server;
};

TEST_F(TestServer, AnswersTheDriversRoutesAndRefusesWhatIsNoCommand) {
    const auto alive = Send("/alive/");
    ASSERT_TRUE(alive);
    EXPECT_EQ(alive->body, "Appium-QTS Socket Server Ready");

    const Value closed = Action("ClosePopup");
    EXPECT_EQ(StatusOf(closed), "0");
    EXPECT_EQ(ValueOf(closed), "");

    // The command is checked before the action: ClosePopup is known, but under "status" it is not
    // queued and the reply is empty.
    test::ExpectError("Cannot queue an action of unknown command type: status");
    const auto status = Send("/action/", R"({"cmd": "status", "action": "ClosePopup", "params": {}})");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->body, "");

    test::ExpectError("has no request");
    const Value unknown = Action("FlyToTheMoon");
    EXPECT_EQ(StatusOf(unknown), "13");
    EXPECT_EQ(ValueOf(unknown), "");

    // An unknown path still gets a JSON reply with an error status, so the driver can read it like
    // any other.
    const auto elsewhere = Send("/elsewhere");
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(StatusOf(*ValueFromJson(elsewhere->body)), "13");

    const Value commands = Action("GetEngineCommandList");
    const std::string list = ValueFromJson(ValueOf(commands))->At("commands").AsText();
    EXPECT_TRUE(list.starts_with("AdShow, CallAdManagerMethod, CallStatic, ChangeScene, ")) << list;
    EXPECT_NE(list.find("GetSceneGraph, GetEngineCommandList, LoadLevel, "), std::string::npos) << list;
    EXPECT_TRUE(list.ends_with("TouchMoveElement, TouchUpElement, ")) << list;
    // Each name is followed by a comma, even the last, so 30 commas mean 30 commands. Adding a
    // command changes this number.
    EXPECT_EQ(std::ranges::count(list, ','), 30);

    // The layout a driver reads: every member on its own line.
    EXPECT_EQ(StringResponse().ToJson(), "{ \n  \"status\": \"0\", \n  \"value\": \"\"\n  }");
}

TEST_F(TestServer, FindsElementsAndActsOnThem) {
    const Ref<Object> menu = Object::Create("Menu (1)");
    menu->Add<UiRect>();
    menu->Add<Canvas>();
    const Ref<Object> play = Object::Create("Play Button", menu);
    play->Add<UiRect>()->SetSize({200, 100});
    const Ref<Button> button = play->Add<Button>();
    int clicks = 0;
    button->onClick.Subscribe(button, [&] { ++clicks; });
    const Ref<Object> field = Object::Create("Name", menu);
    field->Add<UiRect>();
    // The field starts with text, so that the test below can tell appending from replacing.
    field->Add<InputField>()->text = "ab";
    // Gives the new components a frame to start before the driver looks for them.
    Step();

    // The selector names an object and, after the colon, a component on it. The id that comes back
    // belongs to the component, here the button, not to its object.
    const Value found = Action("FindElement", R"({"strategy": "name", "selector": "Play Button:Button"})");
    ASSERT_EQ(StatusOf(found), "0") << ValueOf(found);
    const std::string id = ValueFromJson(ValueOf(found))->At("ELEMENT").AsText();
    EXPECT_EQ(id, std::to_string(button->InstanceId()));

    EXPECT_EQ(StatusOf(Action("ClickElement", fmt::format(R"({{"elementId": "{}", "x": 10, "y": 10}})", id))), "0");
    EXPECT_EQ(clicks, 1);
    // Since the id stands for the component, its name is Button and not Play Button.
    EXPECT_EQ(ValueOf(Action("GetElementAttribute", fmt::format(R"({{"elementId": "{}", "attribute": "name"}})", id))),
              "Button");
    const Value wrong =
        Action("GetElementAttribute", fmt::format(R"({{"elementId": "{}", "attribute": "colour"}})", id));
    EXPECT_EQ(StatusOf(wrong), "13");
    EXPECT_EQ(ValueOf(wrong), "Unsupported element request");

    // Sizes are sent as texts, and a flat element has depth 0.
    EXPECT_EQ(ValueOf(Action("GetElementSize", fmt::format(R"({{"elementId": "{}"}})", id))),
              R"({"width":"200","height":"100","depth":"0"})");
    EXPECT_EQ(
        ValueOf(Action("GetElementAttribute", fmt::format(R"({{"elementId": "{}", "attribute": "displayed"}})", id))),
        "true");
    // Half off the right edge: not displayed, though active.
    play->Get<UiRect>()->SetAnchoredPosition({540, 0});
    // The new position takes effect for the driver after a frame.
    Step();
    EXPECT_EQ(
        ValueOf(Action("GetElementAttribute", fmt::format(R"({{"elementId": "{}", "attribute": "displayed"}})", id))),
        "false");

    const Value nameField = Action("FindElement", R"({"strategy": "name", "selector": "Name"})");
    const std::string fieldId = ValueFromJson(ValueOf(nameField))->At("ELEMENT").AsText();
    // The text is added to what the field holds: "ab" and "c" make "abc".
    Action("SetElementText", fmt::format(R"({{"elementId": "{}", "text": "c"}})", fieldId));
    EXPECT_EQ(field->Get<InputField>()->text, "abc");
    EXPECT_EQ(ValueOf(Action("GetElementText", fmt::format(R"({{"elementId": "{}"}})", fieldId))), "abc");

    // Without a component in the selector the search is for a Transform, which is why the message
    // names one.
    const Value missing = Action("FindElement", R"({"strategy": "name", "selector": "Nowhere"})");
    EXPECT_EQ(StatusOf(missing), "13");
    EXPECT_EQ(ValueOf(missing), "Could not find <Transform> on <Nowhere>");
    // Asking for several elements and finding none is a success with an empty list, unlike the
    // single search above.
    const Value none = Action("FindElement", R"({"strategy": "tag name", "selector": "nothing", "multiple": true})");
    EXPECT_EQ(StatusOf(none), "0");
    EXPECT_EQ(ValueOf(none), "[]");

    // The page source nests the UI as the objects are nested, with names XML can take.
    const std::string page = ValueOf(Action("PageSource"));
    // The space in "Play Button" becomes a dot, since an XML name cannot contain one.
    EXPECT_NE(page.find("<Play.Button "), std::string::npos) << page;
    EXPECT_NE(page.find("clickable=\"true\""), std::string::npos) << page;
    EXPECT_NE(page.find("resource-id=\"\""), std::string::npos) << page;
}

TEST_F(TestServer, HoldsALongPressForItsTimeBeforeItAnswers) {
    const Ref<Object> knob = Object::Create("Knob");
    const Ref<TouchItem> item = knob->Add<TouchItem>();
    std::vector<std::pair<std::string, int>> heard;
    // The frame number is noted with each event, so the length of the press can be measured in
    // frames.
    item->onDown.Subscribe(item, [&] { heard.emplace_back("down", Time::FrameCount()); });
    item->onRelease.Subscribe(item, [&] { heard.emplace_back("up", Time::FrameCount()); });
    Step();
    const std::string id = std::to_string(knob->InstanceId());
    const Value held = Action("TouchLongClickElement", fmt::format(R"({{"elementId": "{}", "duration": 0.5}})", id));
    EXPECT_EQ(StatusOf(held), "0");
    // Both events have come by the time the reply is here, so the answer waits for the release.
    // The ASSERT protects the indexing below.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, "down");
    EXPECT_EQ(heard[1].first, "up");
    // Half a second is 30 frames at 60 frames a second; a few more are accepted.
    EXPECT_GE(heard[1].second - heard[0].second, 30);
}

TEST_F(TestServer, ReleasesAWaitingDriverWhenItStops) {
    std::promise<std::string> body;
    // Does not use Send, which would run frames and so carry out the action instead of leaving it
    // waiting.
    std::thread driver([&] {
        httplib::Client client("127.0.0.1", port);
        const auto reply =
            client.Post("/action/", R"({"cmd": "action", "action": "ClosePopup", "params": {}})", "application/json");
        body.set_value(reply ? reply->body : "no reply");
    });
    // No frame runs the job: the server is switched off first.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Switching the host off has to free the driver's thread, or the join below would never
    // return.
    host->SetActive(false);
    driver.join();
    // Released with the error reply, or with its connection closed when the listener stopped first.
    const std::string reply = body.get_future().get();
    EXPECT_TRUE(reply == "no reply" || reply.find("\"13\"") != std::string::npos) << reply;
    EXPECT_EQ(server->State(), Server::EServerState::STOPPED);
}

TEST_F(TestServer, RefusesLongTextsAtOnceWithTheirReason) {
    const Ref<Object> panel = Object::Create("Panel");
    panel->Add<UiRect>();
    Step();
    // A selector no driver writes: refused before it is searched, and the window goes on.
    for (const std::size_t length : {8'000u, 64'000u}) {
        const auto started = std::chrono::steady_clock::now();
        const Value refused =
            Action("FindElement", fmt::format(R"({{"strategy": "name", "selector": "{}"}})", std::string(length, 'x')));
        EXPECT_EQ(StatusOf(refused), "13");
        // The message gives the real length and the limit, so whoever wrote the driver's script
        // can see what to shorten.
        EXPECT_EQ(ValueOf(refused), fmt::format("Server: \"selector\" is {} bytes long; the server takes texts of at "
                                                "most 4096 bytes",
                                                length));
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    }
    // The long text sits inside a list, so the limit has to reach nested values as well. The reply
    // speaks of the length and not of the element.
    const Value text =
        Action("SetElementText", fmt::format(R"({{"elementId": "1", "text": ["{}"]}})", std::string(5000, 'y')));
    EXPECT_EQ(StatusOf(text), "13");
    EXPECT_NE(ValueOf(text).find("\"text\" is 5000 bytes long"), std::string::npos) << ValueOf(text);
    // The same kind of search with a short selector, "Panel:UiRect", still works after the
    // refusals.
    const Value found =
        Action("FindElement", fmt::format(R"({{"strategy": "name", "selector": "Panel{}:UiRect"}})", ""));
    EXPECT_EQ(StatusOf(found), "0") << ValueOf(found);
}

TEST_F(TestServer, AnswersItsDriverAloneNotAPageOrAForeignName) {
    const Ref<Object> play = Object::Create("Play");
    play->Add<UiRect>()->SetSize({100, 100});
    int clicks = 0;
    const Ref<Button> button = play->Add<Button>();
    button->onClick.Subscribe(button, [&] { ++clicks; });
    Step();
    const std::string ours = std::to_string(port);
    // Host may be absent. If present, its name must be a loopback one as a whole: localhost, [::1]
    // or an address in 127.x.x.x, with or without a port. "127.0.0.1.evil.example" merely begins
    // like one and fails. An Origin must also be plain http on loopback with this server's own
    // port, so port 1, https and "null" are refused.
    struct Case {
        std::string headers;
        bool answered;
    } cases[] = {
        {"", true},
        {"Host: 127.0.0.1:" + ours + "\r\n", true},
        {"Host: localhost\r\n", true},
        {"Host: [::1]:" + ours + "\r\n", true},
        {"Host: 127.1.2.3\r\nOrigin: http://localhost:" + ours + "\r\n", true},
        {"Host: 127.0.0.1\r\nOrigin: http://[::1]:" + ours + "\r\n", true},
        {"Host: evil.example\r\n", false},
        {"Host: evil.example:" + ours + "\r\n", false},
        {"Host: 127.0.0.1.evil.example\r\n", false},
        {"Host: [::2]:" + ours + "\r\n", false},
        {"Host: 10.0.0.1\r\n", false},
        {"Host: 127.0.0.1\r\nOrigin: http://evil.example\r\n", false},
        {"Host: 127.0.0.1\r\nOrigin: null\r\n", false},
        {"Host: 127.0.0.1\r\nOrigin: http://127.0.0.1:1\r\n", false},
        {"Host: 127.0.0.1\r\nOrigin: http://127.0.0.1:" + ours + ".evil.example\r\n", false},
        {"Host: 127.0.0.1\r\nOrigin: https://127.0.0.1:" + ours + "\r\n", false},
    };
    test::AllowError("is refused");
    for (const Case& each : cases) {
        const std::string alive = Raw("GET /alive/ HTTP/1.1\r\n" + each.headers + "\r\n");
        // The left side says whether the greeting came back, the right side whether it should
        // have.
        EXPECT_EQ(alive == "Appium-QTS Socket Server Ready", each.answered) << each.headers << alive;
        if (!each.answered) EXPECT_NE(alive.find("\"13\""), std::string::npos) << alive;
    }
    // A page's form post is refused before it is read, so nothing is tapped.
    const std::string click = fmt::format(
        R"({{"cmd": "action", "action": "ClickElement", "params": {{"elementId": "{}"}}}})", button->InstanceId());
    // A browser sends a text/plain post to another site without asking that site first, so the
    // server itself has to turn it away.
    const std::string refused =
        Raw(Post("Host: 127.0.0.1\r\nOrigin: http://evil.example\r\nContent-Type: text/plain\r\n", click));
    EXPECT_NE(refused.find("a request from the page http://evil.example is refused"), std::string::npos) << refused;
    EXPECT_EQ(clicks, 0);
    // The same command without the Origin does click. This shows that the zero above came from the
    // refusal and not from a faulty command.
    Raw(Post("Host: 127.0.0.1\r\n", click));
    EXPECT_EQ(clicks, 1);
}

TEST_F(TestServer, ReadsTheBodyInTheCharsetItDeclares) {
    const Ref<Object> field = Object::Create("Field");
    field->Add<UiRect>();
    field->Add<InputField>();
    Step();
    // Contains é, which needs two bytes in UTF-8 but one in ISO-8859-1, and ☕, which ISO-8859-1
    // does not have.
    const std::string command = fmt::format(
        R"({{"cmd": "action", "action": "SetElementText", "params": {{"elementId": "{}", "text": "Café ☕"}}}})",
        field->Get<InputField>()->InstanceId());
    // Writes the command as UTF-16, with the high byte first when big is set and with a byte order
    // mark when mark is set. One unit per character is enough, because the characters lie below
    // U+10000: ☕ is U+2615 and becomes 26 15, or 15 26 with the low byte first.
    const auto utf16 = [&](bool big, bool mark) {
        std::string bytes = mark ? (big ? "\xFE\xFF" : "\xFF\xFE") : "";
        for (const char32_t code : DecodeUtf8(command)) {
            const char high = static_cast<char>(code >> 8), low = static_cast<char>(code & 0xFF);
            // Built from a list of characters, so the zero bytes of plain letters are kept instead
            // of ending the string.
            bytes += big ? std::string{high, low} : std::string{low, high};
        }
        return bytes;
    };
    std::string latin;
    // ISO-8859-1 bytes equal the code points up to 255, so é becomes the single byte E9. The ☕ is
    // taken out first, since its code would not fit.
    for (const char32_t code : DecodeUtf8(ReplaceAll(command, " ☕", ""))) latin += static_cast<char>(code);
    // A charset may be quoted and in either case. UTF-16 is read in both byte orders, with a mark
    // or without one, and a mark is recognised even when no charset is declared. A mark in front
    // of UTF-8 must not become part of the JSON.
    struct Case {
        std::string type, body, text;
    } cases[] = {
        {"application/json", command, "Café ☕"},
        {"application/json; charset=UTF-8", "\xEF\xBB\xBF" + command, "Café ☕"},
        {"text/plain; charset=ISO-8859-1", latin, "Café"},
        {"application/json; charset=\"utf-16\"", utf16(false, true), "Café ☕"},
        {"application/json; charset=utf-16", utf16(true, true), "Café ☕"},
        {"application/json; charset=utf-16", utf16(false, false), "Café ☕"},
        {"application/json; charset=utf-16", utf16(true, false), "Café ☕"},
        {"application/json; charset=UTF-16BE", utf16(true, false), "Café ☕"},
        {"application/json", utf16(false, true), "Café ☕"},
    };
    for (const Case& each : cases) {
        // Emptied each time, because SetElementText appends and the cases would otherwise pile up.
        field->Get<InputField>()->text = "";
        const std::string reply = Raw(Post("Content-Type: " + each.type + "\r\n", each.body));
        EXPECT_NE(reply.find("\"status\": \"0\""), std::string::npos) << each.type << reply;
        EXPECT_EQ(field->Get<InputField>()->text, each.text) << each.type;
    }
    test::AllowError("is refused");
    test::AllowError("no UTF-16 text");
    // The view made from this literal ends at its zero, so the body is a single byte, half a
    // UTF-16 unit.
    const std::string odd = Raw(Post("Content-Type: application/json; charset=utf-16le\r\n", "{\0\""));
    EXPECT_NE(odd.find("no UTF-16 text: its length is odd"), std::string::npos) << odd;
    const std::string shift = Raw(Post("Content-Type: application/json; charset=Shift_JIS\r\n", command));
    // The reply names the charset in lower case, whatever case the header used.
    EXPECT_NE(shift.find("the body's charset shift_jis is refused: the server reads UTF-8, ISO-8859-1 and UTF-16"),
              std::string::npos)
        << shift;
}

TEST_F(TestServer, TricklingConnectionsDoNotKeepTheDriverWaiting) {
    // More half-sent requests than the listener holds, each sending a line now and then.
    std::vector<int> slow;
    for (int i = 0; i < 100; ++i) {
        slow.push_back(test::ConnectLoopback(port));
        ASSERT_GE(slow.back(), 0);
        // Left without the closing blank line, so the server cannot treat the request as complete.
        test::SendText(slow.back(), "POST /action/ HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    // Atomic, because this thread sets it while the other one reads it.
    std::atomic<bool> done = false;
    std::thread trickle([&] {
        while (!done) {
            // A line every 200 milliseconds keeps each connection active, so waiting for them to
            // fall silent would not get rid of them.
            for (const int socket : slow) test::SendText(socket, "X-Slow: 1\r\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    // Three attempts with pauses between them, so that one lucky moment is not enough to pass.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(Raw("GET /alive/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"), "Appium-QTS Socket Server Ready");
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    done = true;
    // The thread still writes to the sockets, so it has to end before they are closed.
    trickle.join();
    for (const int socket : slow) close(socket);
}

TEST(TestServerParts, ListensOnTheIpv6LoopbackAndRefusesOtherAddresses) {
    const int port = FreePort();
    Edition::Set(Server::kListenerSetting, "http://[::1]:" + std::to_string(port));
    Profile::SetUserLv(Profile::AD_TEST);
    test::Step();
    const Ref<Object> host = FindObject("AppiumServer", Inactive::Include);
    ASSERT_TRUE(host);
    EXPECT_EQ(host->Get<Server>()->State(), Server::EServerState::STARTED);
    // The last argument makes the exchange use IPv6, where the server listens this time.
    const std::string reply = test::Exchange(port, "GET /alive/ HTTP/1.1\r\nHost: [::1]\r\n\r\n", true);
    EXPECT_NE(reply.find("Appium-QTS Socket Server Ready"), std::string::npos) << reply;
    // Removed at once; otherwise the searches below would find this host instead of the new one.
    DestroyNow(host);

    // The level has to drop for a frame, so that raising it again starts a new server with the
    // next address.
    Profile::SetUserLv(Profile::DEFAULT_USER_LV);
    test::Step();
    // An address in a private network, the neighbour of the IPv6 loopback, and the one that stands
    // for all interfaces: none of them is loopback.
    for (const char* elsewhere : {"http://10.0.0.1:4723", "http://[::2]:4723", "http://0.0.0.0:4723"}) {
        Edition::Set(Server::kListenerSetting, elsewhere);
        test::ExpectError(fmt::format("Server: {} is not a loopback address", elsewhere));
        Profile::SetUserLv(Profile::AD_TEST);
        test::Step();
        const Ref<Object> refused = FindObject("AppiumServer", Inactive::Include);
        ASSERT_TRUE(refused);
        // A refused address still creates the host, but its server stays stopped.
        EXPECT_EQ(refused->Get<Server>()->State(), Server::EServerState::STOPPED);
        DestroyNow(refused);
        Profile::SetUserLv(Profile::DEFAULT_USER_LV);
        test::Step();
    }
}

TEST(TestServerParts, ElementIdsSplitAsTheDriverWritesThem) {
    // The object part ends at the first colon and the component part starts after the last, so
    // "a:b:c" gives a and c. Without a colon the component is Transform, and an index in brackets
    // is dropped. With nothing between the last colon and the bracket, the component reaches
    // further back: "Panel:[0]" gives Panel and "a:b:[1]" gives "b:". Ids in the QTS form and
    // plain numbers count as sticky.
    struct Case {
        std::string id, object, component;
        bool sticky;
    } cases[] = {
        {"QTS-0a1b2c3d-0000-1111-2222-333344445555:Button", "QTS-0a1b2c3d-0000-1111-2222-333344445555", "Button", true},
        {"Panel", "Panel", "Transform", false},
        {"Panel:[0]", "Panel", "Panel", false},
        {"-42", "-42", "Transform", true},
        {"a:b:c", "a", "c", false},
        {"a:b:[1]", "a", "b:", false},
        {"Panel:Image[2]", "Panel", "Image", false},
        // Long enough to take seconds, or the stack, of a backtracking search.
        {std::string(100'000, 'x') + ":Button", std::string(100'000, 'x'), "Button", false},
        {"p" + std::string(100'000, ':') + "[", "p", ":", false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ElementId::ObjectPart(each.id), each.object) << each.id;
        EXPECT_EQ(ElementId::ComponentPart(each.id), each.component) << each.id;
        EXPECT_EQ(ElementId::IsSticky(each.id), each.sticky) << each.id;
    }
}

TEST(TestServerParts, AStickyLendsItsObjectAnIdAndStaysAlone) {
    const Ref<Object> placed = Object::Create("Placed");
    // The function passed to Add sets the field as part of adding the component, so the id made
    // later already follows it.
    placed->Add<Sticky>([](Sticky& sticky) { sticky.unsafe = false; });
    const Ref<Object> added = Object::Create("Added");
    const Ref<Sticky> late = added->Add<Sticky>();
    test::Step();
    // After the prefix come 36 characters, the length of a UUID with its dashes.
    EXPECT_TRUE(std::regex_match(placed->Get<Sticky>()->Id(), std::regex("QTS-[0-9a-f-]{36}")));
    // Without that setting the id carries the word UNSAFE, so the two kinds can be told apart by
    // the text alone.
    EXPECT_TRUE(late->Id().starts_with("QTS-UNSAFE-"));
    EXPECT_EQ(ConstructElementId({added, late}), late->Id() + ":Sticky");
    // Looking the id up leads back to the object that carries the sticky.
    EXPECT_EQ(GetElementById(late->Id()).object, added);

    const Ref<Object> twice = Object::Create("Twice");
    twice->Add<Sticky>();
    twice->Add<Sticky>();
    // Adding the second sticky reports nothing yet; the error comes with the next frame, so it is
    // announced before the step.
    test::ExpectError("You cannot attach more than one Sticky component to a single game object.");
    test::Step();
}

TEST(TestServerParts, APortThatIsTakenLeavesTheServerOffWithAWarning) {
    // Holds the port until the test ends, so the server cannot bind it.
    HttpServer other([](const HttpServer::Request&) { return HttpServer::Reply{}; });
    Edition::Set(Server::kListenerSetting, "http://127.0.0.1:" + std::to_string(other.Port()));
    Profile::SetUserLv(Profile::AD_TEST);
    test::Step();
    const Ref<Object> host = FindObject("AppiumServer", Inactive::Include);
    ASSERT_TRUE(host);
    // A port that is taken leaves the host in place with its server stopped, and the app goes on.
    EXPECT_EQ(host->Get<Server>()->State(), Server::EServerState::STOPPED);
}

TEST(TestServerParts, WithTheTestBitClearNothingListens) {
    Profile::SetUserLv(Profile::DEFAULT_USER_LV);
    test::Step();
    // Inactive objects are searched too, so this shows that no host was created at all, not just
    // that it is switched off.
    EXPECT_FALSE(FindObject("AppiumServer", Inactive::Include));
}

/// The sizes of the chunks of a chunked reply, as they come over the wire.
std::vector<std::size_t> ChunkSizes(int port, const std::string& path) {
    // Reads from a plain socket, because an HTTP client would join the chunks and hide their
    // sizes.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Port and address go into the structure in network byte order.
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A failed connection gives an empty list, which the caller's comparison then reports.
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return {};
    // Asks the server to close afterwards, because the loop below reads until the connection ends.
    const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    ::send(socket, request.data(), request.size(), 0);
    std::string all;
    char buffer[4096];
    for (ssize_t got; (got = ::recv(socket, buffer, sizeof buffer, 0)) > 0;)
        all.append(buffer, static_cast<std::size_t>(got));
    ::close(socket);
    std::vector<std::size_t> sizes;
    std::size_t at = all.find("\r\n\r\n");
    if (at == std::string::npos) return {};
    // Starts after the four characters of the blank line and goes from one size line to the next.
    for (at += 4; at < all.size();) {
        const std::size_t end = all.find("\r\n", at);
        // Sizes are hexadecimal: "3e8" is 1000 and "1f4" is 500.
        const std::size_t size = std::stoul(all.substr(at, end - at), nullptr, 16);
        if (size == 0) break;
        sizes.push_back(size);
        // Skips the line break after the size, the data, and the line break that follows it.
        at = end + 2 + size + 2;
    }
    return sizes;
}

TEST(TestServerParts, ALongReplyGoesOutInPiecesOfAThousandBytes) {
    HttpServer listener([](const HttpServer::Request&) {
        // Uses a bare listener with the test server's piece size, so no UI or frame is needed.
        // 2500 bytes make two full pieces and a rest of 500.
        return HttpServer::Reply{.body = std::string(2500, 'x'), .chunkBytes = Server::kPieceBytes};
    });
    EXPECT_EQ(ChunkSizes(listener.Port(), "/"), (std::vector<std::size_t>{1000, 1000, 500}));
}

} // namespace
} // namespace dawdle
