/*
 * Runs the HTTP client against small servers inside the same process, and then the server's own
 * parser and limits. A request works in the background; Await polls until it is done, while
 * callbacks given to Then wait for a frame step and run on the main thread. A failure arrives as
 * an error text in the response and not as an exception. The server tests feed Parse with raw
 * bytes or talk over plain sockets, which allows requests that the client would not send.
 */
#include "engine/net/http.h"

#include <future>
#include <thread>

#include <httplib.h>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/net/http_server.h"
#include "engine/net/http_transfer.h"
#include "support/log_lines.h"
#include "support/sockets.h"
#include "support/support.h"

namespace dawdle {
namespace {

HttpResponse Await(HttpCall call) {
    // Even a request that is refused at once must not be done yet when the call returns.
    EXPECT_FALSE(call.IsDone());
    EXPECT_TRUE(test::AwaitThreads([&] { return call.IsDone(); }));
    return call.Response();
}

TEST(Http, SendsQueriesAndFormsAndAnswersOnTheMainThread) {
    const HttpServer server([](const HttpServer::Request& request) {
        return HttpServer::Reply{request.method == "GET" ? request.query : request.parameters.at("data")};
    });
    // What is escaped already stays, the space and the line break are escaped, and the part after
    // # is not sent.
    EXPECT_EQ(Await(Http::Get(server.Url() + "?q=a%2bb+c d\r\n#part")).body, "q=a%2bb+c%20d%0d%0a");

    std::string answer;
    const HttpCall call = Http::Post(server.Url() + "/event", {{"data", "{\"a\": \"泡 &=+%\"}"}});
    call.Then(Lifetime::Forever(), [&, main = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        answer += response.body;
    });
    // Waits until the answers are in but does not deliver them, so answer is still empty. The
    // callback runs in a later step.
    Http::WaitForAnswers();
    EXPECT_EQ(answer, "");
    test::Step(3);
    EXPECT_EQ(answer, "{\"a\": \"泡 &=+%\"}");
    EXPECT_EQ(call.Progress(), 1);
    // The port is taken by the first server, and the second reports that instead of throwing.
    EXPECT_FALSE(HttpServer({}, server.Port()).IsListening());
}

TEST(Http, EveryFailureIsAnError) {
    auto server = std::make_optional<HttpServer>([](const HttpServer::Request& request) {
        HttpServer::Reply reply{std::string(1000, 'x')};
        if (request.path == "/missing") reply.status = 404;
        // Breaks off after 500 of the 1,000 bytes, so the client has to notice a body shorter than
        // promised.
        if (request.path == "/cut") reply.cutAfter = 500;
        return reply;
    });
    const std::string url = server->Url();
    EXPECT_TRUE(Await(Http::Get(url)).Ok());
    EXPECT_EQ(Await(Http::Get(url + "/missing")).error, "HTTP 404");
    EXPECT_EQ(Await(Http::Get(url + "/cut")).error, "the connection broke");
    // One byte below the length of the body, so the limit is tested right at its edge.
    EXPECT_EQ(Await(Http::Get(url, {.maxBodyBytes = 999})).error, "the answer is too long");
    for (const char* address : {"", "file:///etc/passwd", "http://127.0.0.1:99999999999/"}) {
        EXPECT_FALSE(Await(Http::Get(address)).Ok()) << address;
    }
    Device::Info().reachable = false;
    EXPECT_EQ(Await(Http::Get(url)).error, "there is no network");
    // Has to be set back before the last check, or that would report the missing network and not
    // the closed server.
    Device::Info().reachable = true;
    // Destroys the server, so that nothing listens at its address any more.
    server.reset();
    EXPECT_EQ(Await(Http::Get(url)).error, "cannot connect");
}

// The number at the end of the path is the count of redirects still to come. Under /near/ the
// Location is relative, so 2 leads from /near/3 to /near/2; under /far/ it is a path from the
// root.
TEST(Http, FollowsAFewRedirectsAndSaysWhere) {
    const HttpServer server([](const HttpServer::Request& request) {
        const auto hops = ParseInt(request.path.substr(request.path.rfind('/') + 1));
        if (!hops || *hops == 0) return HttpServer::Reply{request.method + " " + request.path};
        const std::string next = fmt::format("{}", *hops - 1);
        // A 303 tells the client to go on with GET, which is why the POST below ends as GET
        // /far/0.
        return HttpServer::Reply{.status = request.method == "POST" ? 303 : 302,
                                 .headers = {{"Location", request.path.starts_with("/near/") ? next : "/far/" + next}}};
    });
    const test::LogLines log;
    EXPECT_EQ(Await(Http::Get(server.Url() + "/near/" + std::to_string(HttpTransfer::kMaxRedirects))).body,
              "GET /near/0");
    EXPECT_EQ(log.Holding("/near/1 is redirected to http://127.0.0.1"), 1);
    EXPECT_EQ(Await(Http::Post(server.Url() + "/far/1", {{"a", "b"}})).body, "GET /far/0");
    // One hop more than the limit fails, while exactly the limit passed above.
    EXPECT_EQ(Await(Http::Get(server.Url() + "/far/" + std::to_string(HttpTransfer::kMaxRedirects + 1))).error,
              "the server redirects too often");
}

TEST(Http, ASilentServerTimesOutAndRequestsDieWithTheirOwner) {
    std::promise<void> release;
    // A shared future lets several requests wait for the same release; a plain one could be waited
    // on by a single holder.
    const HttpServer server([released = release.get_future().share()](const HttpServer::Request&) {
        released.wait();
        return HttpServer::Reply{"late"};
    });
    EXPECT_EQ(Await(Http::Get(server.Url(), {.timeoutSeconds = 0.1f})).error, "timed out");

    const auto owner = Object::Create("owner");
    // The callback belongs to owner. Destroying the owner cancels the request, and the callback
    // must not run even then.
    const HttpCall call = Http::Get(server.Url()).Then(owner, [](const HttpResponse&) { ADD_FAILURE(); });
    DestroyNow(owner);
    test::Step();
    EXPECT_EQ(call.Response().error, "cancelled");
    // Lets the handlers go on. Until then they would block the last request as well.
    release.set_value();
    EXPECT_EQ(Await(Http::Get(server.Url())).body, "late");
}

TEST(Http, ChecksTheCertificateAndItsName) {
    const TemporaryFolder folder;
    const std::string certificate = folder.Path() / "certificate", key = folder.Path() / "key";
    // Makes a self-signed certificate for the DNS name localhost, so that no system trusts it
    // beforehand and it does not cover the address 127.0.0.1.
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=localhost "
        "-addext subjectAltName=DNS:localhost -out '{}' -keyout '{}' 2>/dev/null",
        certificate, key);
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer server(certificate.c_str(), key.c_str());
    server.Get("/", [](const httplib::Request&, httplib::Response& response) { response.body = "secret"; });
    // Answers without encryption and is the target of the redirect from /down.
    const HttpServer plain([](const HttpServer::Request&) { return HttpServer::Reply{"in the clear"}; });
    server.Get("/down",
               [&](const httplib::Request&, httplib::Response& response) { response.set_redirect(plain.Url()); });
    // Binding comes before the listener thread starts, so the port is known and connections can
    // already queue.
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&] { server.listen_after_bind(); });
    const auto fetch = [&](const char* host) { return Await(Http::Get(fmt::format("https://{}:{}/", host, port))); };

    EXPECT_EQ(fetch("localhost").error, "the server's certificate is not trusted");
    // OpenSSL takes its trusted certificates from this file. The same fetch that just failed now
    // succeeds, so the setting is not fixed by the first request.
    setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    EXPECT_EQ(fetch("localhost").body, "secret");
    // A redirect from https to plain http is refused and not followed.
    EXPECT_EQ(Await(Http::Get(fmt::format("https://localhost:{}/down", port))).error,
              fmt::format("a redirect to {} is refused", plain.Url()));
    // The certificate is trusted by now, but the name does not match the address.
    EXPECT_EQ(fetch("127.0.0.1").error, "the server's certificate is not trusted");
    // Must come before the end of the test: the jthread joins the listener there, and the listener
    // runs until the server is stopped.
    server.stop();
}

TEST(HttpServer, ReadsARequestOrSaysWhatIsWrongWithIt) {
    using Kind = HttpServer::Parsed::Kind;
    // Small enough for the cases to pass them: a head of 300 letters exceeds 256 bytes, and a
    // promised body of 11 exceeds 10.
    const HttpServer::Limits limits{.headBytes = 256, .bodyBytes = 10};
    // Done is a whole request, More one that could still be completed, and Fault one refused with
    // the given status. A head that is too long is a fault even before it ends, and a body that is
    // too long as soon as its length is announced.
    struct Case {
        std::string bytes;
        Kind kind;
        int status = 0;
    } cases[] = {
        {"GET /a%20b?x=1+2 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", Kind::Done},
        {"POST / HTTP/1.0\nContent-Length: 3\n\nabc", Kind::Done},
        {"POST / HTTP/1.1\r\nContent-Length: 3\r\n\r\nab", Kind::More},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n", Kind::More},
        {"GET / HTTP/1.1\r\nX: " + std::string(300, 'x'), Kind::Fault, 431},
        {"GET / HTTP/1.1\r\nX: " + std::string(300, 'x') + "\r\n\r\n", Kind::Fault, 431},
        {"POST / HTTP/1.1\r\nContent-Length: 11\r\n\r\n", Kind::Fault, 413},
        {"POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", Kind::Fault, 413},
        {"POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", Kind::Fault, 400},
        {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", Kind::Fault, 400},
        {"POST / HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", Kind::Fault, 400},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", Kind::Fault, 501},
        {"GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", Kind::Fault, 400},
        {"GET / HTTP/1.1\r\nX: a\rY: b\r\n\r\n", Kind::Fault, 400},
        {std::string("GET / HTTP/1.1\r\nX: a\0b\r\n\r\n", 27), Kind::Fault, 400},
        {"GET / HTTP/1.1\r\nX: a\r\n folded\r\n\r\n", Kind::Fault, 400},
        {"GET / HTTP/1.1\r\nX : a\r\n\r\n", Kind::Fault, 400},
        {"GET / HTTP/2.0\r\n\r\n", Kind::Fault, 505},
        {"GET http://elsewhere/ HTTP/1.1\r\n\r\n", Kind::Fault, 400},
        {"GET  / HTTP/1.1\r\n\r\n", Kind::Fault, 400},
        {"\r\n\r\n", Kind::Fault, 400},
    };
    for (const Case& each : cases) {
        const auto parsed = HttpServer::Parse(each.bytes, limits);
        EXPECT_EQ(parsed.kind, each.kind) << each.bytes;
        EXPECT_EQ(parsed.status, each.status) << each.bytes;
    }
    const auto read = HttpServer::Parse(cases[0].bytes, limits).request;
    EXPECT_EQ(read.path, "/a b");
    // The query is kept as it was sent, and parameters holds the decoded form, in which a plus is
    // a space.
    EXPECT_EQ(read.query, "x=1+2");
    EXPECT_EQ(read.parameters.at("x"), "1 2");
    // Header names are stored in lower case, so Host is found as host.
    EXPECT_EQ(read.headers.at("host"), "127.0.0.1");
    // A request with bare line feeds is read as well as one with full line ends.
    EXPECT_EQ(HttpServer::Parse(cases[1].bytes, limits).request.body, "abc");
}

TEST(HttpServer, SlowConnectionsHoldNoThreadAndAreClosed) {
    const HttpServer server([](const HttpServer::Request&) { return HttpServer::Reply{"here"}; }, 0, "127.0.0.1",
                            {.headSeconds = 0.5, .connections = 8, .workers = 2});
    // Each sends a line of its head now and then, and never ends it.
    std::vector<int> slow;
    // Twenty connections against a limit of eight, and far more than the two workers could serve
    // if a waiting connection held one.
    for (int i = 0; i < 20; ++i) {
        slow.push_back(test::ConnectLoopback(server.Port()));
        ASSERT_GE(slow.back(), 0);
        // The blank line that would end the head is missing, so the request stays unfinished.
        test::SendText(slow.back(), "GET / HTTP/1.1\r\n");
    }
    const auto started = std::chrono::steady_clock::now();
    const std::string reply = test::Exchange(server.Port(), "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200 OK\r\n")) << reply;
    EXPECT_TRUE(reply.ends_with("\r\n\r\nhere")) << reply;
    // The proper request is answered while the slow ones are still around, and without waiting for
    // them one after another.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    // The oldest made room for the newer ones; the rest run out of time, however often they send a line.
    EXPECT_TRUE(test::ClosedWithin(slow.front(), 0.1));
    const int last = slow.back();
    for (int line = 0; line < 4; ++line) {
        test::SendText(last, "X-Slow: 1\r\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(test::ClosedWithin(last, 1));
    for (const int socket : slow) close(socket);

    // The request line lacks its version. The refusal also shows that the server still answers
    // after the slow connections.
    const std::string refused = test::Exchange(server.Port(), "GET /\r\n\r\n");
    EXPECT_TRUE(refused.starts_with("HTTP/1.1 400 Bad Request\r\n")) << refused;
}

TEST(HttpServer, ListensOnTheLoopbackOfEitherFamily) {
    const HttpServer six([](const HttpServer::Request& request) { return HttpServer::Reply{request.method}; }, 0,
                         "::1");
    ASSERT_TRUE(six.IsListening());
    // An IPv6 address needs brackets in a URL, to keep its colons apart from the one before the
    // port.
    EXPECT_EQ(six.Url(), fmt::format("http://[::1]:{}", six.Port()));
    EXPECT_TRUE(test::Exchange(six.Port(), "PUT / HTTP/1.1\r\n\r\n", true).ends_with("\r\n\r\nPUT"));
    // A host that is not a loopback address is not listened on.
    EXPECT_FALSE(HttpServer({}, 0, "example.org").IsListening());
}

} // namespace
} // namespace dawdle
