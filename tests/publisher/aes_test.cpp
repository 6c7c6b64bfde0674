/*
 * Checks AES encryption against a value made with the openssl command, and that unusable input
 * throws. Password, salt and vector come from Edition, so the call made before they are set must
 * fail.
 */
#include "publisher/aes.h"

#include "engine/device/edition.h"
#include "support/support.h"

namespace dawdle {

TEST(NqAes, MatchesOpenSslAndRefusesBadInput) {
    EXPECT_THROW(NqAESUtils::AESEncrypt("no key is built in"), std::invalid_argument);
    Edition::Set("publisher.aesPassword", "0123456789abcdef");
    Edition::Set("publisher.aesSalt", "c2FsdHNhbHRzYWx0c2FsdA==");
    Edition::Set("publisher.aesIv", "aXZpdml2aXZpdml2aXZJVg==");

    // From `openssl enc -aes-256-cbc`, keyed by 100 rounds of `openssl dgst -sha256` over password and salt.
    const std::string plain = "Dawdle 慢慢玩, longer than a block";
    // The 37 bytes of UTF-8 text are padded to 48, three blocks, which Base64 writes as 64
    // characters.
    const std::string cipher = "T2xXubWP8Gk6dmeY5R2nCSxRqQD9PnBFvULK1ff1tzA0xCkzzAxfCDNS0YRJdIvo";
    EXPECT_EQ(NqAESUtils::AESEncrypt(plain), cipher);
    EXPECT_EQ(NqAESUtils::AESDecrypt(cipher), plain);

    EXPECT_THROW(NqAESUtils::AESEncrypt(""), std::invalid_argument);
    EXPECT_THROW(NqAESUtils::AESDecrypt(""), std::invalid_argument);
    EXPECT_ANY_THROW(NqAESUtils::AESDecrypt(NqAESUtils::AESEncryptBytes(plain), "another password"));
}

} // namespace dawdle
