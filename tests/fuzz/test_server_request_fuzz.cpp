/*
 * Takes the input through request parsing, the sender check, the decoding of the body, JSON and
 * the limits on texts, in that order, and then hands the texts in params to the element lookup.
 * Input that does not parse to a finished request stops after the first step. Guard::Refused is a
 * normal end at whichever step throws it; another exception escapes and counts as a failure.
 */
#include <cstdint>
#include <cstdlib>

#include "engine/core/json.h"
#include "engine/net/http_server.h"
#include "platform/services/test_server/element.h"
#include "platform/services/test_server/guard.h"
#include "seeds.h"

namespace {

using namespace dawdle;
using namespace std::string_literals;

const HttpServer::Limits kLimits{.headBytes = 4096, .bodyBytes = 16384};

} // namespace

// Requests as a driver sends them, and one as a page would.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string command =
        R"({"cmd":"action","action":"FindElement","params":{"strategy":"name","selector":"QTS-1:Button[0]"}})";
    // The s suffix on the second seed keeps its final zero byte, which a plain literal would lose
    // on becoming a std::string: FF, FE, the brace and the zero make up the 4 bytes its
    // Content-Length states.
    FuzzSeeds::Write(*argc, *argv,
                     {"GET /alive/ HTTP/1.1\r\nHost: 127.0.0.1:4723\r\n\r\n",
                      "POST /action/ HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json; charset=utf-16\r\n"
                      "Content-Length: 4\r\n\r\n\xFF\xFE{\0"s,
                      "POST /action/ HTTP/1.1\r\nHost: [::1]:4723\r\nContent-Type: text/plain; charset=ISO-8859-1\r\n"
                      "Content-Length: " +
                          std::to_string(command.size()) + "\r\n\r\n" + command,
                      "POST /action/ HTTP/1.0\nOrigin: http://evil.example\nContent-Length: 2\n\n{}"});
    return 0;
}

// Every request is read, refused or waits for more bytes, whatever it holds, and the texts that reach the element
// lookup are bounded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const HttpServer::Parsed parsed = HttpServer::Parse(bytes, kLimits);
    if (parsed.kind == HttpServer::Parsed::Kind::Fault && parsed.status < 400) std::abort();
    if (parsed.kind != HttpServer::Parsed::Kind::Done) return 0;
    // A finished request cannot be longer than the input, nor its body longer than the limit the
    // parser was given.
    if (parsed.length > bytes.size() || parsed.request.body.size() > kLimits.bodyBytes) std::abort();
    try {
        QTS::Guard::CheckSender(parsed.request, 4723);
        const std::string text = QTS::Guard::BodyText(parsed.request);
        const auto command = ValueFromJson(text);
        if (!command) return 0;
        QTS::Guard::CheckTexts(*command);
        // Comes after CheckTexts, so ComponentPart is handed only texts that passed it.
        if (const Value* params = command->Find("params"); params && params->IsMap()) {
            for (const auto& entry : params->Entries()) {
                if (entry.value.IsText()) QTS::ElementId::ComponentPart(entry.value.AsText());
            }
        }
    } catch (const QTS::Guard::Refused&) {
    }
    return 0;
}
