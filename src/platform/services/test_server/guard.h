#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "engine/net/http_server.h"

/// What the test server refuses before a command reaches the main thread. A driver runs on the same machine and
/// sends no Origin, a loopback Host and short texts; a web page in the player's browser, or a name that a foreign
/// DNS server points at this machine, does not.
namespace dawdle::QTS::Guard {

/// Longer than any element id, selector or text a driver sends; a longer one is refused, never searched.
inline constexpr std::size_t kMaxTextBytes = 4096;

/// A request refused with its reason, answered with status "13".
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// "localhost", an address of 127.0.0.0/8 or "[::1]", with or without a port.
bool IsLoopbackHost(std::string_view host);
/// Throws Refused for a Host that is no loopback name, or an Origin other than this server's, on `port`.
void CheckSender(const HttpServer::Request& request, int port);
/// The body as UTF-8, read in the charset its Content-Type declares: UTF-8 (also when none is declared),
/// ISO-8859-1 or UTF-16 (by its byte-order mark, or its order named, or else by where the zero bytes of the command's
/// opening brace fall). Throws Refused for another charset or bytes that are not of it.
std::string BodyText(const HttpServer::Request& request);
/// Throws Refused for a name or text of the command past kMaxTextBytes.
void CheckTexts(const Value& command);

} // namespace dawdle::QTS::Guard
