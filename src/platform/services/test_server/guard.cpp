/*
 * Screens a request before it becomes a command: the sender's headers are checked, the body is
 * decoded to UTF-8, and the parsed command is searched for texts that are too long. The caller
 * keeps that order, because the length check needs the parsed value and parsing needs the decoded
 * body. A refusal is a thrown Refused whose message goes back to the driver. No state is kept
 * between calls.
 */
#include "platform/services/test_server/guard.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace dawdle::QTS::Guard {
namespace {

// Takes a code point up to 0x10FFFF and does not look for surrogates; Utf16 has joined or refused
// those before it calls this. Shifts bind tighter than "|", so U+20AC gives 0xE0 | 0x2, 0x80 |
// 0x02, 0x80 | 0x2C, the bytes E2 82 AC.
void AppendUtf8(char32_t character, std::string& out) {
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | character >> 6);
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += static_cast<char>(0xE0 | character >> 12);
        out += static_cast<char>(0x80 | (character >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | character >> 18);
        out += static_cast<char>(0x80 | (character >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (character >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

/// Digits of a port, or nothing.
bool IsPort(std::string_view digits) {
    int port = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // The end check turns away "80a", and from_chars itself fails on empty text, a leading space
    // or a number too large for int. It does read a minus sign, which the lower bound then rules
    // out.
    return fault == std::errc() && end == digits.data() + digits.size() && port > 0 && port <= 65535;
}

/// The value of a parameter of a header such as Content-Type, in lower case; "" when it is absent.
std::string Parameter(std::string_view header, std::string_view name) {
    // `name` must be given in lower case, since only the header's side is lowered. For
    // `application/json; Charset="UTF-8"` the first piece has no "=" and is skipped, and the
    // second gives utf-8.
    for (const std::string& part : Split(header, ';')) {
        const std::string_view piece = Trim(part);
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos || ToLower(Trim(piece.substr(0, equals))) != name) continue;
        std::string_view value = Trim(piece.substr(equals + 1));
        // The size check keeps a single quote mark from counting as both ends, where size minus 2
        // would wrap around.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return ToLower(value);
    }
    return "";
}

std::string Utf16(std::string_view bytes, bool bigEndian) {
    // An even length is what lets unit() read the byte after `at` without a check of its own.
    if (bytes.size() % 2 != 0) throw Refused("Server: the body is no UTF-16 text: its length is odd");
    std::string text;
    const auto unit = [&](std::size_t at) {
        // The cast to unsigned keeps a byte such as 0xE9 from being sign-extended and filling the
        // upper bits.
        const auto high = static_cast<unsigned char>(bytes[bigEndian ? at : at + 1]);
        const auto low = static_cast<unsigned char>(bytes[bigEndian ? at + 1 : at]);
        return static_cast<char32_t>(high << 8 | low);
    };
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        char32_t code = unit(at);
        if (code >= 0xD800 && code <= 0xDBFF && at + 3 < bytes.size() && unit(at + 2) >= 0xDC00 &&
            unit(at + 2) <= 0xDFFF) {
            // D83D DE00 gives 0x3D << 10 | 0x200 = 0xF600, plus 0x10000 is U+1F600. The extra step
            // of two skips the low half just consumed.
            code = 0x10000 + ((code - 0xD800) << 10 | (unit(at + 2) - 0xDC00));
            at += 2;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            throw Refused("Server: the body is no UTF-16 text: half of a surrogate pair stands alone");
        }
        AppendUtf8(code, text);
    }
    return text;
}

void CheckText(std::string_view text, std::string_view where) {
    // Counts UTF-8 bytes, not characters; exactly kMaxTextBytes still passes.
    if (text.size() <= kMaxTextBytes) return;
    throw Refused(fmt::format("Server: {} is {} bytes long; the server takes texts of at most {} bytes", where,
                              text.size(), kMaxTextBytes));
}

// `name` is the key of the nearest enclosing map and serves only the message, so an overlong text
// inside the list "ids" is reported as "ids". Each key is checked before its value, which keeps
// the name quoted in a message within the limit too. Numbers, flags and nulls pass unchecked.
void CheckTextsIn(const Value& value, std::string_view name) {
    if (value.IsMap()) {
        for (const auto& entry : value.Entries()) {
            CheckText(entry.key, "a name");
            CheckTextsIn(entry.value, entry.key);
        }
    } else if (value.IsList()) {
        for (const Value& item : value.Items()) CheckTextsIn(item, name);
    } else if (value.IsText()) {
        CheckText(value.AsText(), name.empty() ? std::string("the command") : fmt::format("\"{}\"", name));
    }
}

} // namespace

bool IsLoopbackHost(std::string_view host) {
    std::string_view name = host;
    // Brackets are handled first because the colons inside them would be mistaken for the one
    // before a port. Only the spelling "::1" matches; a longer form of the same address does not.
    if (host.starts_with('[')) {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) return false;
        const std::string_view rest = host.substr(close + 1);
        if (!rest.empty() && !(rest.starts_with(':') && IsPort(rest.substr(1)))) return false;
        return host.substr(1, close - 1) == "::1";
    }
    // A colon must be followed by a valid port, so "localhost:" is no match. A bare "::1" reads as
    // the name ":" with port 1 and fails further down.
    if (const std::size_t colon = host.rfind(':'); colon != std::string_view::npos) {
        if (!IsPort(host.substr(colon + 1))) return false;
        name = host.substr(0, colon);
    }
    if (ToLower(name) == "localhost") return true;
    // Four numbers of 0 to 255, the first 127.
    const std::vector<std::string> parts = Split(name, '.');
    // All four parts must be written out: "127.1" has two and is no match. The host is compared as
    // text and never resolved.
    const auto isByte = [](const std::string& part) {
        int number = 0;
        const auto [end, fault] = std::from_chars(part.data(), part.data() + part.size(), number);
        return !part.empty() && part.size() <= 3 && fault == std::errc() && end == part.data() + part.size() &&
               number >= 0 && number <= 255;
    };
    return parts.size() == 4 && std::ranges::all_of(parts, isByte) && parts[0] == "127";
}

void CheckSender(const HttpServer::Request& request, int port) {
    // A request without a Host header passes this check; only a Host that is present and not
    // loopback is refused.
    if (const auto host = request.headers.find("host");
        host != request.headers.end() && !IsLoopbackHost(host->second)) {
        throw Refused(fmt::format(
            "Server: a request for the host {} is refused: the server answers loopback names only", host->second));
    }
    const auto origin = request.headers.find("origin");
    if (origin == request.headers.end()) return;
    constexpr std::string_view kScheme = "http://";
    const std::string_view sender = origin->second;
    // An Origin of another scheme, or the word "null", leaves `place` empty, which finds no colon
    // and is refused.
    const std::string_view place = sender.starts_with(kScheme) ? sender.substr(kScheme.size()) : std::string_view();
    const std::size_t colon = place.rfind(':');
    const bool ours = colon != std::string_view::npos && colon + 1 < place.size() && place.back() != ']' &&
                      IsLoopbackHost(place) && place.substr(colon + 1) == std::to_string(port);
    if (!ours) throw Refused(fmt::format("Server: a request from the page {} is refused", sender));
}

std::string BodyText(const HttpServer::Request& request) {
    const std::string_view body = request.body;
    const auto type = request.headers.find("content-type");
    const std::string charset = type == request.headers.end() ? std::string() : Parameter(type->second, "charset");
    const bool bigMark = body.starts_with("\xFE\xFF"), littleMark = body.starts_with("\xFF\xFE");
    if (charset.empty() || charset == "utf-8" || charset == "utf8") {
        // Without a declared charset a UTF-16 mark decides; a declared UTF-8 is taken at its word.
        // The mark is cut off so that it does not reach the JSON parser.
        if (charset.empty() && (bigMark || littleMark)) return Utf16(body.substr(2), bigMark);
        return std::string(body.starts_with("\xEF\xBB\xBF") ? body.substr(3) : body);
    }
    if (charset == "iso-8859-1" || charset == "latin1" || charset == "iso_8859-1" || charset == "l1" ||
        charset == "us-ascii") {
        std::string text;
        // Each ISO-8859-1 byte is its own code point, so 0xE9 becomes C3 A9 and the text can grow
        // to twice the body's length.
        for (const char byte : body) AppendUtf8(static_cast<unsigned char>(byte), text);
        return text;
    }
    if (charset == "utf-16" || charset == "utf-16be" || charset == "utf-16le") {
        // A mark outranks the order named in the charset: a "utf-16le" body that starts with FE FF
        // is read as big-endian.
        if (bigMark || littleMark) return Utf16(body.substr(2), bigMark);
        if (charset != "utf-16") return Utf16(body, charset == "utf-16be");
        // Without a mark: a command opens with "{", whose zero byte comes first in big-endian order.
        return Utf16(body, !body.empty() && body[0] == '\0');
    }
    throw Refused(fmt::format("Server: the body's charset {} is refused: the server reads UTF-8, ISO-8859-1 and UTF-16",
                              charset));
}

void CheckTexts(const Value& command) {
    CheckTextsIn(command, "");
}

} // namespace dawdle::QTS::Guard
