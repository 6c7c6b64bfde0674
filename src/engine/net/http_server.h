#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace dawdle {

/// An HTTP listener on the loopback interface. Its handler runs on the listener's own threads.
class HttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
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

    /// Starts listening; port 0 takes any free one.
    explicit HttpServer(Handler handler, int port = 0);
    /// Stops listening and waits for the handlers that are running.
    ~HttpServer();

    /// False when the port could not be had.
    bool IsListening() const;
    int Port() const;
    /// "http://127.0.0.1:<port>", with no slash at the end.
    std::string Url() const;

private:
    struct Listener;
    std::unique_ptr<Listener> listener;
};

} // namespace dawdle
