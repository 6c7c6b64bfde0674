#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dawdle {

/// What an HttpServer holds of its peers.
struct HttpServerLimits {
    std::size_t headBytes = 64 << 10;
    std::size_t bodyBytes = 16 << 20;
    /// From the connection's opening to the end of its head, and to the end of its body.
    double headSeconds = 2;
    double requestSeconds = 20;
    /// Connections held open at once, those being answered included.
    std::size_t connections = 64;
    /// Handlers that run at once; requests past them wait their turn.
    std::size_t workers = 8;
};

/// An HTTP listener on the loopback interface. Its handler runs on the listener's own threads. Every connection
/// carries one request and is closed after its reply.
///
/// One thread reads every connection that is still sending its request, so a connection that trickles holds no
/// thread: it is closed when its head has not arrived within `Limits::headSeconds`, or when it is the oldest idle
/// one and a new connection would pass `Limits::connections`.
class HttpServer {
public:
    struct Request {
        std::string method;
        std::string path;  ///< %xx unescaped
        std::string query; ///< what follows the "?", as it was sent
        std::string body;
        std::map<std::string, std::string> parameters; ///< of the query and of a form body, unescaped
        std::map<std::string, std::string> headers;    ///< by lower-case name
    };
    struct Reply {
        std::string body;
        int status = 200;
        std::string contentType = "text/plain; charset=utf-8";
        std::optional<std::size_t> cutAfter = {};   ///< drops the connection after this many bytes of the body
        std::optional<std::size_t> chunkBytes = {}; ///< sends the body chunked, in pieces of at most this many bytes
        std::map<std::string, std::string> headers = {};
    };
    using Handler = std::function<Reply(const Request&)>;

    using Limits = HttpServerLimits;

    /// What the bytes a connection has sent so far make.
    struct Parsed {
        enum class Kind { More, Done, Fault };
        Kind kind = Kind::More;
        Request request = {};
        int status = 0;          ///< the reply to a fault: 400, 413, 431, 501 or 505
        std::size_t length = 0;  ///< of the whole request, head and body, once the head is read
        std::size_t headEnd = 0; ///< where the body starts, once the head is read
    };
    /// Reads a request: a request line, header lines, a blank line and a body of the head's Content-Length.
    static Parsed Parse(std::string_view bytes, const Limits& limits);

    /// Starts listening on `host`, "127.0.0.1" or "::1"; port 0 takes any free one.
    explicit HttpServer(Handler handler, int port = 0, std::string host = "127.0.0.1", Limits limits = {});
    /// Stops listening and waits for the handlers that are running.
    ~HttpServer();

    /// False when the port could not be had.
    bool IsListening() const;
    int Port() const;
    /// "http://127.0.0.1:<port>" or "http://[::1]:<port>", with no slash at the end.
    std::string Url() const;

private:
    struct Listener;
    std::unique_ptr<Listener> listener;
};

} // namespace dawdle
