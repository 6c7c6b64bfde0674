#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// Plain loopback connections, for the tests that must say to a server what no HTTP client would.
namespace dawdle::test {

/// A connected socket to 127.0.0.1 or [::1], or -1.
inline int ConnectLoopback(int port, bool six = false) {
    const int socket = ::socket(six ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_storage address{};
    socklen_t size = 0;
    if (six) {
        auto& v6 = reinterpret_cast<sockaddr_in6&>(address);
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(static_cast<std::uint16_t>(port));
        v6.sin6_addr = in6addr_loopback;
        size = sizeof v6;
    } else {
        auto& v4 = reinterpret_cast<sockaddr_in&>(address);
        v4.sin_family = AF_INET;
        v4.sin_port = htons(static_cast<std::uint16_t>(port));
        v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        size = sizeof v4;
    }
    if (socket >= 0 && ::connect(socket, reinterpret_cast<sockaddr*>(&address), size) == 0) return socket;
    if (socket >= 0) ::close(socket);
    return -1;
}

inline bool SendText(int socket, std::string_view text) {
    return ::send(socket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

/// What the peer sends until it closes, or until `seconds` have passed.
inline std::string ReadUntilClosed(int socket, double seconds = 5) {
    std::string all;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    char buffer[4096];
    while (std::chrono::steady_clock::now() < until) {
        pollfd wait{.fd = socket, .events = POLLIN};
        if (::poll(&wait, 1, 50) <= 0) continue;
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        all.append(buffer, static_cast<std::size_t>(got));
    }
    return all;
}

/// True when the peer has closed the connection, within `seconds`.
inline bool ClosedWithin(int socket, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    char buffer[4096];
    while (std::chrono::steady_clock::now() < until) {
        pollfd wait{.fd = socket, .events = POLLIN};
        if (::poll(&wait, 1, 50) <= 0) continue;
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN)) return true;
    }
    return false;
}

/// One request on a fresh connection, and the whole reply.
inline std::string Exchange(int port, std::string_view request, bool six = false) {
    const int socket = ConnectLoopback(port, six);
    if (socket < 0) return "";
    SendText(socket, request);
    std::string reply = ReadUntilClosed(socket);
    ::close(socket);
    return reply;
}

} // namespace dawdle::test
