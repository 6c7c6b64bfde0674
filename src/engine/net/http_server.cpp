#include "engine/net/http_server.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/core/strings.h"

namespace dawdle {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxRequestBytes = 16 << 20;

HttpServer::Request Convert(const httplib::Request& received) {
    HttpServer::Request request{.method = received.method, .path = received.path, .body = received.body};
    if (const auto mark = received.target.find('?'); mark != std::string::npos) {
        request.query = received.target.substr(mark + 1);
    }
    request.parameters.insert(received.params.begin(), received.params.end());
    for (const auto& [name, value] : received.headers) request.headers[ToLower(name)] = value;
    return request;
}

void Send(HttpServer::Reply reply, httplib::Response& response) {
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (reply.chunkBytes) {
        const std::size_t piece = std::max<std::size_t>(*reply.chunkBytes, 1);
        return response.set_chunked_content_provider(
            reply.contentType, [body = std::move(reply.body), piece](std::size_t offset, httplib::DataSink& sink) {
                if (offset < body.size()) {
                    sink.write(body.data() + offset, std::min(piece, body.size() - offset));
                } else {
                    sink.done();
                }
                return true;
            });
    }
    if (!reply.cutAfter) return response.set_content(reply.body, reply.contentType);
    response.set_content_provider(
        reply.body.size(), reply.contentType,
        [start = reply.body.substr(0, *reply.cutAfter)](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(start.data(), start.size());
            return false;
        });
}

} // namespace

struct HttpServer::Listener {
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> ended = false;
    int port = -1;
};

HttpServer::HttpServer(Handler handler, int port) : listener(std::make_unique<Listener>()) {
    httplib::Server& server = listener->server;
    const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        Send(handler(Convert(request)), response);
    };
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    server.set_payload_max_length(kMaxRequestBytes);
    // An idle connection would hold up the destructor.
    server.set_keep_alive_max_count(1).set_keep_alive_timeout(1);
    // The library's default would let a second listener share the port unnoticed.
    server.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    listener->port = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
    if (!IsListening()) return;
    listener->thread = std::thread([&state = *listener] {
        state.server.listen_after_bind();
        state.ended = true;
    });
    // `stop` does nothing to a server that has yet to run.
    while (!server.is_running() && !listener->ended) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    listener->server.stop();
    if (listener->thread.joinable()) listener->thread.join();
}

bool HttpServer::IsListening() const {
    return listener->port > 0 && !listener->ended;
}

int HttpServer::Port() const {
    return listener->port;
}

std::string HttpServer::Url() const {
    return fmt::format("http://{}:{}", kLoopback, Port());
}

} // namespace dawdle
