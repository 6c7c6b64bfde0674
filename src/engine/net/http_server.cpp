/*
 * Serves HTTP over a listening socket with one reader thread and a pool of workers. The reader
 * polls, accepts connections and gathers bytes until the parser reports a whole request, a fault
 * or a need for more. A whole request goes through a locked queue to a worker, which calls the
 * handler, writes the reply and closes the socket; faults are answered by the reader itself. A
 * connection carries one request, and its socket belongs to the reader until it is queued and to
 * the worker from then on. Destruction stops and joins the threads before it closes what remains.
 */
#include "engine/net/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/net/crypto.h"

namespace dawdle {
namespace {

using Clock = std::chrono::steady_clock;

/// A reply that the peer does not read is given up after this long.
constexpr int kSendSeconds = 10;
constexpr std::size_t kReadPiece = 64 << 10;

bool IsTokenCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

/// The offset just past the blank line that ends a head, when there is one: lines end in CR LF or a bare LF.
std::optional<std::size_t> HeadEnd(std::string_view bytes, std::size_t from = 0) {
    for (std::size_t at = bytes.find('\n', from); at != std::string_view::npos; at = bytes.find('\n', at + 1)) {
        if (at + 1 < bytes.size() && bytes[at + 1] == '\n') return at + 2;
        if (at + 2 < bytes.size() && bytes[at + 1] == '\r' && bytes[at + 2] == '\n') return at + 3;
    }
    return std::nullopt;
}

/// %xx unescaped, "+" kept: a path is no form.
std::string UnescapePath(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char code = 0;
        const char* digits = text.data() + at + 1;
        if (text[at] == '%' && at + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(digits[0])) &&
            std::from_chars(digits, digits + 2, code, 16).ptr == digits + 2) {
            plain += static_cast<char>(code);
            at += 2;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

void AddParameters(std::string_view text, std::map<std::string, std::string>& into) {
    for (const std::string& pair : Split(text, '&')) {
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        // `emplace` keeps the first value of a name: "a=1&a=2&b" gives a the value 1 and b an
        // empty one.
        into.emplace(Crypto::UrlUnescape(std::string_view(pair).substr(0, equals)),
                     equals == std::string::npos ? std::string() : Crypto::UrlUnescape(pair.substr(equals + 1)));
    }
}

HttpServer::Parsed Fault(int status) {
    return {.kind = HttpServer::Parsed::Kind::Fault, .status = status};
}

std::string_view Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 303:
            return "See Other";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 413:
            return "Content Too Large";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 505:
            return "HTTP Version Not Supported";
        default:
            return "Status";
    }
}

/// Writes all of `bytes`, or fails when the peer is gone or reads nothing for too long.
bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // `send` may take only part of the bytes, so the loop goes on with the rest.
        // `MSG_NOSIGNAL` turns a vanished peer into an error instead of a signal that could end
        // the process.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

void Answer(int socket, const HttpServer::Request& request, const HttpServer::Reply& reply) {
    // A cut reply is sent unchunked with the length of its full body: 10 bytes cut after 4
    // announce 10 and send 4, so the client sees the reply break off.
    const bool chunked = reply.chunkBytes && !reply.cutAfter;
    std::string head = fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nConnection: close\r\n", reply.status,
                                   Reason(reply.status), reply.contentType);
    head += chunked ? "Transfer-Encoding: chunked\r\n" : fmt::format("Content-Length: {}\r\n", reply.body.size());
    for (const auto& [name, value] : reply.headers) head += fmt::format("{}: {}\r\n", name, value);
    head += "\r\n";
    if (!SendAll(socket, head) || request.method == "HEAD") return;
    if (chunked) {
        // A piece size of 0 would keep the loop from advancing. A 10-byte body in pieces of 4 goes
        // out as 4, 4 and 2, each behind its size in hex, and the empty chunk below marks the end.
        const std::size_t piece = std::max<std::size_t>(*reply.chunkBytes, 1);
        for (std::size_t at = 0; at < reply.body.size(); at += piece) {
            const std::string_view part = std::string_view(reply.body).substr(at, piece);
            if (!SendAll(socket, fmt::format("{:x}\r\n", part.size())) || !SendAll(socket, part) ||
                !SendAll(socket, "\r\n")) {
                return;
            }
        }
        SendAll(socket, "0\r\n\r\n");
        return;
    }
    SendAll(socket, std::string_view(reply.body).substr(0, reply.cutAfter.value_or(reply.body.size())));
}

/// A short reply to a request that could not be read, from the reading thread: it must not wait on the peer.
void Refuse(int socket, int status) {
    const std::string reply =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status, Reason(status));
    // What the socket cannot take at once is dropped, so a peer that does not read cannot hold up
    // the reader's other connections.
    [[maybe_unused]] const ssize_t sent = send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

} // namespace

HttpServer::Parsed HttpServer::Parse(std::string_view bytes, const Limits& limits) {
    // The search is bounded by the head limit, not by the size of the body. With a limit of 100,
    // 100 bytes without an end ask for more, while 101 without one are refused, as is a head whose
    // end lies past 100.
    const auto headEnd = HeadEnd(bytes.substr(0, limits.headBytes + 3));
    if (!headEnd) return bytes.size() > limits.headBytes ? Fault(431) : Parsed{};
    if (*headEnd > limits.headBytes) return Fault(431);

    Parsed parsed{.headEnd = *headEnd};
    Request& request = parsed.request;
    std::vector<std::string> lines = Split(bytes.substr(0, *headEnd), '\n');
    for (std::string& line : lines) {
        if (line.ends_with('\r')) line.pop_back();
        // A bare CR inside a line, or a NUL, can make two readers see two requests.
        if (line.find_first_of(std::string_view("\r\0", 2)) != std::string::npos) return Fault(400);
    }
    // The head's last lines are the blank ones that end it.
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.empty()) return Fault(400);

    const std::vector<std::string> words = Split(lines.front(), ' ');
    if (words.size() != 3 || words[0].empty() || !std::ranges::all_of(words[0], IsTokenCharacter)) return Fault(400);
    if (words[2] != "HTTP/1.1" && words[2] != "HTTP/1.0")
        return words[2].starts_with("HTTP/") ? Fault(505) : Fault(400);
    const std::string& target = words[1];
    if (!target.starts_with('/')) return Fault(400);
    request.method = words[0];
    const std::size_t mark = target.find('?');
    // The target is split before it is unescaped, so an escaped question mark stays in the path:
    // "/a%3Fb?c=1" gives the path "/a?b" and the query "c=1".
    request.path = UnescapePath(std::string_view(target).substr(0, mark));
    if (mark != std::string::npos) request.query = target.substr(mark + 1);

    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t colon = line.find(':');
        // No folded lines, and no blank between a name and its colon.
        if (colon == std::string::npos || colon == 0 ||
            !std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon), IsTokenCharacter)) {
            return Fault(400);
        }
        // Names are stored in lower case, so the lookups below work however the client wrote them.
        const std::string name = ToLower(std::string_view(line).substr(0, colon));
        const std::string value(Trim(std::string_view(line).substr(colon + 1)));
        const auto [at, fresh] = request.headers.emplace(name, value);
        if (fresh) continue;
        // Two lengths or two hosts make the request mean two things.
        if (name == "content-length" || name == "host") return Fault(400);
        at->second += ", " + value;
    }

    // A chunked body is not decoded here, so where such a request ends could not be told.
    if (request.headers.contains("transfer-encoding")) return Fault(501);
    std::size_t bodyBytes = 0;
    if (const auto length = request.headers.find("content-length"); length != request.headers.end()) {
        const std::string& digits = length->second;
        // The unsigned parse takes no sign, and `end` must reach the last character: "-1", "+5"
        // and "12x" give 400. A number too large for the type is still all digits, so it passes
        // the first check and gets 413.
        const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), bodyBytes);
        if (digits.empty() || fault == std::errc::invalid_argument || end != digits.data() + digits.size()) {
            return Fault(400);
        }
        if (fault == std::errc::result_out_of_range || bodyBytes > limits.bodyBytes) return Fault(413);
    }
    // Set before the body is complete, so the caller learns how much to wait for: a head of 80
    // bytes with a Content-Length of 20 gives 100.
    parsed.length = *headEnd + bodyBytes;
    if (bytes.size() < parsed.length) return parsed;

    request.body = bytes.substr(*headEnd, bodyBytes);
    // The query goes in first, so its value wins over a form field of the same name.
    AddParameters(request.query, request.parameters);
    const auto type = request.headers.find("content-type");
    if (type != request.headers.end() && ToLower(type->second).starts_with("application/x-www-form-urlencoded")) {
        AddParameters(request.body, request.parameters);
    }
    parsed.kind = Parsed::Kind::Done;
    return parsed;
}

// State shared by the reader, the workers and the owning server. It lives on the heap, and the
// threads hold references to it, so it must outlast them. The flags and `answering` are atomic
// because threads also use them without `lock`.
struct HttpServer::Listener {
    struct Connection {
        int socket = -1;
        Clock::time_point opened;
        std::string bytes;
        std::size_t scanned = 0; ///< how far the search for the head's end has looked
        std::size_t length = 0;  ///< of the whole request, once its head is read
    };
    struct Work {
        int socket;
        Request request;
    };

    Handler handler;
    Limits limits;
    std::string host;
    int socket = -1;
    int wake[2] = {-1, -1};
    int port = -1;
    std::atomic<bool> ended = false, stopping = false;
    std::thread reader;
    std::vector<Connection> reading; ///< in the order they opened; only the reader touches them
    std::atomic<std::size_t> answering = 0;

    std::mutex lock;
    std::condition_variable woken;
    std::deque<Work> queue; ///< under `lock`
    std::vector<std::thread> workers;

    void Read();
    void Accept();
    /// False when the connection is done with, answered or closed.
    bool Receive(Connection& connection);
    void Serve();
};

void HttpServer::Listener::Read() {
    std::vector<pollfd> waits;
    while (!stopping) {
        // Slot 0 is the wake pipe, slot 1 the listening socket, and connection i sits in slot i +
        // 2. The 100 ms limit on the poll lets the age check below run even when nothing arrives.
        waits.assign({{.fd = wake[0], .events = POLLIN}, {.fd = socket, .events = POLLIN}});
        for (const Connection& connection : reading) waits.push_back({.fd = connection.socket, .events = POLLIN});
        if (poll(waits.data(), waits.size(), 100) < 0 && errno != EINTR) break;
        if (stopping) break;
        // Readable connections first: the ones accepted now are read on the next turn.
        for (std::size_t i = reading.size(); i-- > 0;) {
            // Going from the back, an erase shifts only entries already visited, so the lower
            // indices still match their slots.
            const short events = waits[i + 2].revents;
            if (events != 0 && !Receive(reading[i])) reading.erase(reading.begin() + static_cast<std::ptrdiff_t>(i));
        }
        const auto now = Clock::now();
        std::erase_if(reading, [&](const Connection& connection) {
            const double age = std::chrono::duration<double>(now - connection.opened).count();
            // Both limits count from the moment the connection opened, so sending a byte now and
            // then does not extend them. The first applies until the head is read, the second to
            // the whole request.
            if (age < (connection.length == 0 ? limits.headSeconds : limits.requestSeconds)) return false;
            close(connection.socket);
            return true;
        });
        if (waits[1].revents & POLLIN) Accept();
        if (waits[1].revents & (POLLERR | POLLNVAL)) break;
    }
    for (const Connection& connection : reading) close(connection.socket);
    reading.clear();
    ended = true;
}

void HttpServer::Listener::Accept() {
    for (;;) {
        const int accepted = accept4(socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (accepted < 0) return;
        // With a limit of 4, one connection being read and three queued or being answered, the new
        // one replaces the one being read. When all are with the workers, the new one is closed
        // instead.
        if (reading.size() + answering >= limits.connections) {
            if (reading.empty()) {
                close(accepted);
                continue;
            }
            // The oldest idle connection makes room: a driver's request comes whole, at once.
            close(reading.front().socket);
            reading.erase(reading.begin());
        }
        reading.push_back({.socket = accepted, .opened = Clock::now()});
    }
}

bool HttpServer::Listener::Receive(Connection& connection) {
    char piece[kReadPiece];
    // One piece per turn keeps a fast sender from starving the others; `poll` reports the socket
    // again while bytes remain.
    const ssize_t received = recv(connection.socket, piece, sizeof piece, 0);
    if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
    if (received <= 0) {
        close(connection.socket);
        return false;
    }
    connection.bytes.append(piece, static_cast<std::size_t>(received));
    if (connection.length == 0) {
        // The head is looked for in the new bytes only, so a trickling head costs no more than a fast one.
        const std::size_t from = connection.scanned > 2 ? connection.scanned - 2 : 0;
        connection.scanned = connection.bytes.size();
        if (!HeadEnd(connection.bytes, from) && connection.bytes.size() <= limits.headBytes) return true;
    } else if (connection.bytes.size() < connection.length) {
        return true;
    }
    Parsed parsed = Parse(connection.bytes, limits);
    if (parsed.kind == Parsed::Kind::More) {
        // A length other than 0 marks the head as read, so later reads just wait for that many
        // bytes before parsing again.
        connection.length = parsed.length;
        return true;
    }
    if (parsed.kind == Parsed::Kind::Fault) {
        Refuse(connection.socket, parsed.status);
        close(connection.socket);
        return false;
    }
    // The worker writes with a blocking socket, given up on after a while.
    fcntl(connection.socket, F_SETFL, fcntl(connection.socket, F_GETFL) & ~O_NONBLOCK);
    const timeval wait{.tv_sec = kSendSeconds, .tv_usec = 0};
    setsockopt(connection.socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    // Counted before a worker can see the request, so its decrement cannot come first and wrap the
    // count below 0.
    ++answering;
    {
        std::scoped_lock hold(lock);
        queue.push_back({connection.socket, std::move(parsed.request)});
    }
    woken.notify_one();
    // The worker owns the socket now; the reader drops its entry without closing it.
    return false;
}

void HttpServer::Listener::Serve() {
    for (;;) {
        Work work;
        {
            std::unique_lock hold(lock);
            woken.wait(hold, [&] { return stopping || !queue.empty(); });
            // Stopping wins over waiting work, whose sockets the destructor closes.
            if (stopping) return;
            work = std::move(queue.front());
            queue.pop_front();
        }
        Reply reply;
        try {
            // Called without the lock held, so with several workers the handler can run on several
            // threads at once.
            reply = handler(work.request);
        } catch (const std::exception& failure) {
            reply = {.body = failure.what(), .status = 500};
        }
        Answer(work.socket, work.request, reply);
        shutdown(work.socket, SHUT_WR);
        close(work.socket);
        --answering;
    }
}

// A failure returns early and leaves `port` at -1 with no thread started, which `IsListening`
// reports; the destructor still closes whatever was opened. The host must be a numeric address,
// since `inet_pton` resolves no names, and a colon in it selects IPv6.
HttpServer::HttpServer(Handler handler, int port, std::string host, Limits limits)
    : listener(std::make_unique<Listener>()) {
    Listener& state = *listener;
    state.handler = std::move(handler);
    state.limits = limits;
    state.host = std::move(host);
    const bool six = state.host.find(':') != std::string::npos;
    state.socket = ::socket(six ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (state.socket < 0) return;
    // Lets a restarted server have its port back at once; two listeners still cannot share one.
    const int yes = 1;
    setsockopt(state.socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_storage address{};
    socklen_t size = 0;
    if (six) {
        setsockopt(state.socket, IPPROTO_IPV6, IPV6_V6ONLY, &yes, sizeof yes);
        auto& v6 = reinterpret_cast<sockaddr_in6&>(address);
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(static_cast<std::uint16_t>(port));
        if (inet_pton(AF_INET6, state.host.c_str(), &v6.sin6_addr) != 1) return;
        size = sizeof v6;
    } else {
        auto& v4 = reinterpret_cast<sockaddr_in&>(address);
        v4.sin_family = AF_INET;
        v4.sin_port = htons(static_cast<std::uint16_t>(port));
        if (inet_pton(AF_INET, state.host.c_str(), &v4.sin_addr) != 1) return;
        size = sizeof v4;
    }
    // The range check catches what the casts to 16 bits hid: 65536 would have become 0. A port of
    // 0 lets the system choose one, and `getsockname` reads back which.
    if (port < 0 || port > 65535 || bind(state.socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(state.socket, 128) != 0 ||
        getsockname(state.socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        pipe2(state.wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    state.port = ntohs(six ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                           : reinterpret_cast<sockaddr_in&>(address).sin_port);
    for (std::size_t i = 0; i < std::max<std::size_t>(limits.workers, 1); ++i) {
        state.workers.emplace_back([&state] { state.Serve(); });
    }
    state.reader = std::thread([&state] { state.Read(); });
}

HttpServer::~HttpServer() {
    Listener& state = *listener;
    {
        // Set under the lock, so a worker between checking the condition and going to sleep cannot
        // miss the notification.
        std::scoped_lock hold(state.lock);
        state.stopping = true;
    }
    if (state.wake[1] >= 0) {
        [[maybe_unused]] const ssize_t written = write(state.wake[1], "x", 1);
    }
    state.woken.notify_all();
    // The reader goes first, as it fills the queue; once the workers have ended too, the queue can
    // be read without the lock. A running handler is waited for, so it must not destroy its own
    // server.
    if (state.reader.joinable()) state.reader.join();
    for (std::thread& worker : state.workers) worker.join();
    for (const auto& work : state.queue) close(work.socket);
    for (const int descriptor : {state.socket, state.wake[0], state.wake[1]}) {
        if (descriptor >= 0) close(descriptor);
    }
}

bool HttpServer::IsListening() const {
    // `ended` turns true when the reader stops, also after an error on the listening socket.
    return listener->port > 0 && !listener->ended;
}

int HttpServer::Port() const {
    return listener->port;
}

std::string HttpServer::Url() const {
    // Brackets keep the colons of an IPv6 address apart from the one before the port.
    return listener->host.find(':') != std::string::npos ? fmt::format("http://[{}]:{}", listener->host, Port())
                                                         : fmt::format("http://{}:{}", listener->host, Port());
}

} // namespace dawdle
