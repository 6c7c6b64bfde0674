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
#include "support/support.h"

namespace dawdle {
namespace {

HttpResponse Await(HttpCall call) {
    EXPECT_FALSE(call.IsDone());
    EXPECT_TRUE(test::AwaitThreads([&] { return call.IsDone(); }));
    return call.Response();
}

TEST(Http, SendsQueriesAndFormsAndAnswersOnTheMainThread) {
    const HttpServer server([](const HttpServer::Request& request) {
        return HttpServer::Reply{request.method == "GET" ? request.query : request.parameters.at("data")};
    });
    EXPECT_EQ(Await(Http::Get(server.Url() + "?q=a%2bb+c d\r\n#part")).body, "q=a%2bb+c%20d%0d%0a");

    std::string answer;
    const HttpCall call = Http::Post(server.Url() + "/event", {{"data", "{\"a\": \"泡 &=+%\"}"}});
    call.Then(Lifetime::Forever(), [&, main = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        answer += response.body;
    });
    Http::WaitForAnswers();
    EXPECT_EQ(answer, "");
    test::Step(3);
    EXPECT_EQ(answer, "{\"a\": \"泡 &=+%\"}");
    EXPECT_EQ(call.Progress(), 1);
    EXPECT_FALSE(HttpServer({}, server.Port()).IsListening());
}

TEST(Http, EveryFailureIsAnError) {
    auto server = std::make_optional<HttpServer>([](const HttpServer::Request& request) {
        HttpServer::Reply reply{std::string(1000, 'x')};
        if (request.path == "/missing") reply.status = 404;
        if (request.path == "/cut") reply.cutAfter = 500;
        return reply;
    });
    const std::string url = server->Url();
    EXPECT_TRUE(Await(Http::Get(url)).Ok());
    EXPECT_EQ(Await(Http::Get(url + "/missing")).error, "HTTP 404");
    EXPECT_EQ(Await(Http::Get(url + "/cut")).error, "the connection broke");
    EXPECT_EQ(Await(Http::Get(url, {.maxBodyBytes = 999})).error, "the answer is too long");
    for (const char* address : {"", "file:///etc/passwd", "http://127.0.0.1:99999999999/"}) {
        EXPECT_FALSE(Await(Http::Get(address)).Ok()) << address;
    }
    Device::Info().reachable = false;
    EXPECT_EQ(Await(Http::Get(url)).error, "there is no network");
    Device::Info().reachable = true;
    server.reset();
    EXPECT_EQ(Await(Http::Get(url)).error, "cannot connect");
}

TEST(Http, FollowsAFewRedirectsAndSaysWhere) {
    const HttpServer server([](const HttpServer::Request& request) {
        const auto hops = ParseInt(request.path.substr(request.path.rfind('/') + 1));
        if (!hops || *hops == 0) return HttpServer::Reply{request.method + " " + request.path};
        const std::string next = fmt::format("{}", *hops - 1);
        return HttpServer::Reply{.status = request.method == "POST" ? 303 : 302,
                                 .headers = {{"Location", request.path.starts_with("/near/") ? next : "/far/" + next}}};
    });
    const test::LogLines log;
    EXPECT_EQ(Await(Http::Get(server.Url() + "/near/" + std::to_string(HttpTransfer::kMaxRedirects))).body,
              "GET /near/0");
    EXPECT_EQ(log.Holding("/near/1 is redirected to http://127.0.0.1"), 1);
    EXPECT_EQ(Await(Http::Post(server.Url() + "/far/1", {{"a", "b"}})).body, "GET /far/0");
    EXPECT_EQ(Await(Http::Get(server.Url() + "/far/" + std::to_string(HttpTransfer::kMaxRedirects + 1))).error,
              "the server redirects too often");
}

TEST(Http, ASilentServerTimesOutAndRequestsDieWithTheirOwner) {
    std::promise<void> release;
    const HttpServer server([released = release.get_future().share()](const HttpServer::Request&) {
        released.wait();
        return HttpServer::Reply{"late"};
    });
    EXPECT_EQ(Await(Http::Get(server.Url(), {.timeoutSeconds = 0.1f})).error, "timed out");

    const auto owner = Object::Create("owner");
    const HttpCall call = Http::Get(server.Url()).Then(owner, [](const HttpResponse&) { ADD_FAILURE(); });
    DestroyNow(owner);
    test::Step();
    EXPECT_EQ(call.Response().error, "cancelled");
    release.set_value();
    EXPECT_EQ(Await(Http::Get(server.Url())).body, "late");
}

TEST(Http, ChecksTheCertificateAndItsName) {
    const TemporaryFolder folder;
    const std::string certificate = folder.Path() / "certificate", key = folder.Path() / "key";
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=localhost "
        "-addext subjectAltName=DNS:localhost -out '{}' -keyout '{}' 2>/dev/null",
        certificate, key);
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer server(certificate.c_str(), key.c_str());
    server.Get("/", [](const httplib::Request&, httplib::Response& response) { response.body = "secret"; });
    const HttpServer plain([](const HttpServer::Request&) { return HttpServer::Reply{"in the clear"}; });
    server.Get("/down",
               [&](const httplib::Request&, httplib::Response& response) { response.set_redirect(plain.Url()); });
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&] { server.listen_after_bind(); });
    const auto fetch = [&](const char* host) { return Await(Http::Get(fmt::format("https://{}:{}/", host, port))); };

    EXPECT_EQ(fetch("localhost").error, "the server's certificate is not trusted");
    setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    EXPECT_EQ(fetch("localhost").body, "secret");
    EXPECT_EQ(Await(Http::Get(fmt::format("https://localhost:{}/down", port))).error,
              fmt::format("a redirect to {} is refused", plain.Url()));
    EXPECT_EQ(fetch("127.0.0.1").error, "the server's certificate is not trusted");
    server.stop();
}

} // namespace
} // namespace dawdle
