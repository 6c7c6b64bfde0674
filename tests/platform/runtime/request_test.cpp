/*
 * Checks the request cipher against the openssl command and then sends requests to a small local
 * server that deciphers queries and enciphers its replies. The cipher tests compare both
 * directions and feed in damaged text, which must give an empty result. The server test goes from
 * having no key to having one, and counts the requests that arrive to show which calls went out.
 */
#include "platform/runtime/net/request.h"

#include <atomic>

#include "engine/core/files.h"
#include "engine/device/edition.h"
#include "engine/net/crypto.h"
#include "engine/net/http_server.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/net/encryptor.h"
#include "support/log_lines.h"
#include "support/support.h"

namespace dawdle::Quillora {
namespace {

// Sixteen bytes, as AES-128 needs for a key and for an initial vector; the tests use it as both.
constexpr std::string_view kKey = "0123456789abcdef";

// Needs the openssl command on the machine. The result is Base64 on a single line; with "-nopad"
// the input must already fill whole blocks of 16 bytes.
std::string EncipherWithOpenssl(const std::string& bytes, std::string_view options = "") {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "in", bytes);
    const std::string command =
        fmt::format("cd '{0}' && openssl enc -aes-128-cbc -K {1} -iv {1} -a -A {2} -in in -out out",
                    folder.Path().string(), Crypto::Hex(kKey), options);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return std::string(Trim(ReadFile(folder.Path() / "out").value_or("")));
}

TEST(Cipher, AgreesWithTheOpensslCommand) {
    for (const std::string text :
         {"", "idx=7", "fifteen letters", "sixteen letters!", "protocolVer=2.1&appId=box&UUID="}) {
        // The lengths 0, 15 and 16 lie on the block's edges: 15 bytes need one byte of padding,
        // while 0 and 16 need a whole extra block.
        const std::string expected = EncipherWithOpenssl(text);
        EXPECT_EQ(Encryptor::Encrypt(text, kKey, kKey), expected);
        EXPECT_EQ(Encryptor::Decrypt(expected, kKey, kKey), text);
    }
    // Four UTF-16 units in ten bytes: twelve pad characters, then zeros to the end of the block.
    const std::string wide = "泡泡😀";
    // The sum 10 + 12 + 10 fills exactly two blocks, so openssl can take it without padding of its
    // own.
    const std::string expected = EncipherWithOpenssl(wide + std::string(12, 12) + std::string(10, 0), "-nopad");
    EXPECT_EQ(Encryptor::Encrypt(wide, kKey, kKey), expected);
    EXPECT_EQ(Encryptor::Decrypt(expected, kKey, kKey), wide);
    // The key repeats over the text by exclusive or: "a" with a space gives "A", "b" with 1 gives
    // "c", "c" with a space gives "C".
    EXPECT_EQ(Encryptor::EncodeWithKey("abc", " \x01"), Crypto::Base64Encode("AcC"));
}

TEST(Cipher, RefusesDamagedText) {
    // In order: not Base64, not a whole block, nothing at all, a pad value of 17 that exceeds a
    // block, no padding, and a pad value of 9 that stands there just once.
    for (const std::string& broken :
         {std::string("<html>"), std::string("AAAA"), std::string(), EncipherWithOpenssl(std::string(32, 17), "-nopad"),
          EncipherWithOpenssl(std::string(16, 0), "-nopad"),
          EncipherWithOpenssl("ab\x09" + std::string(13, 0), "-nopad")}) {
        EXPECT_FALSE(Encryptor::Decrypt(broken, kKey, kKey)) << broken;
    }
}

TEST(PlatformRequest, TalksToTheServerOnlyWithAKeyAndLogsNoReply) {
    // Atomic, because the server's handler counts on another thread than the one that checks.
    std::atomic<int> received = 0;
    const HttpServer server([&](const HttpServer::Request& request) {
        ++received;
        const auto query = Encryptor::Decrypt(Crypto::UrlUnescape(request.query), kKey, kKey);
        return HttpServer::Reply{query ? Encryptor::Encrypt("gift for " + *query, kKey, kKey) : "not ciphered"};
    });
    const auto ask = [&](auto get, const std::string& query) {
        std::optional<std::string> reply;
        get(server.Url() + "/?" + query, [&](const std::string& text) { reply = text; });
        // The callback writes into a local variable, so the wait must see it run before the
        // function returns.
        EXPECT_TRUE(test::AwaitThreads([&] { return reply.has_value(); }));
        return reply.value_or("none");
    };
    const test::LogLines log;
    // With the local log on, finding no reply in it really means that replies are not logged.
    Debugger::SetEnableLocalLog(true);
    // Without a key the callback still gets an empty text, but nothing is sent.
    EXPECT_EQ(ask(QuilloraRequest::GET, WWWQuillora::GetParametar({{"idx", "7"}})), "");
    EXPECT_EQ(received, 0);

    Edition::Set(Encryptor::kKeySetting, kKey);
    // The reply shows that the parameters keep their order, that an empty value stays and that
    // non-ASCII text survives the trip.
    EXPECT_EQ(ask(QuilloraRequest::GET, WWWQuillora::GetParametar({{"z", "泡"}, {"a", ""}})), "gift for z=泡&a=");
    EXPECT_EQ(log.Holding("gift"), 0);
    EXPECT_EQ(ask(QuilloraRequest::GET_Plain, "x"), "not ciphered");
    test::ExpectError("QuilloraRequest.decrypt Fail.. text : not ciphered");
    EXPECT_EQ(ask(QuilloraRequest::GET, "x"), "");
    // Without a callback there is no handle to wait on, yet the request is sent: it is the fourth,
    // after two with GET and one with GET_Plain.
    EXPECT_FALSE(QuilloraRequest::GET(server.Url()));
    EXPECT_TRUE(test::AwaitThreads([&] { return received == 4; }));
}

} // namespace
} // namespace dawdle::Quillora
