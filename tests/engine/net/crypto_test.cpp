/*
 * Checks hashes and key derivation against known results, AES in CBC mode for a round trip and for
 * refusals, and the Base64 and URL encodings in both directions.
 */
#include "engine/net/crypto.h"

#include "support/support.h"

namespace dawdle::Crypto {
namespace {

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(Hex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hex(Pbkdf2("passwd", "salt", 1, 16)), "554dd37fe6a9693b2cee02541a3cf978");
}

TEST(Crypto, AesRefusesWhatDoesNotFit) {
    const std::string key(32, 'k'), iv(16, 'i'), cipher = AesCbcEncrypt("sixteen letters!", key, iv);
    // The padding always adds at least a byte, so 16 bytes of text fill a second block.
    EXPECT_EQ(cipher.size(), 32u);
    EXPECT_EQ(AesCbcDecrypt(cipher, key, iv), "sixteen letters!");
    EXPECT_THROW(AesCbcDecrypt(cipher.substr(1), key, iv), Error);
    // The first block alone decrypts to the text itself, whose last byte, 33, is no valid padding
    // length.
    EXPECT_THROW(AesCbcDecrypt(cipher.substr(0, 16), key, iv), Error);
    EXPECT_THROW(AesCbcEncrypt("", "short", iv), Error);
    EXPECT_THROW(AesCbcEncrypt("", key, "short"), Error);
}

TEST(Crypto, TextEncodingsGoBothWaysAndAreStrict) {
    const char* cases[][2] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xfb\xff\xfe!", "+//+IQ=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    EXPECT_EQ(Base64Decode(" Zm\r\n9v\n"), "foo");
    // Padding that is missing, too long or followed by more data, and a character outside the
    // alphabet.
    for (const char* broken : {"Zg", "Z===", "Zg==Zg==", "Zm9!"}) EXPECT_FALSE(Base64Decode(broken)) << broken;

    EXPECT_EQ(UrlEscape("a b+/=é-_."), "a+b%2b%2f%3d%c3%a9-_.");
    // Broken escapes stay as they are: %4 lacks its second digit and is kept, while the %41 after
    // it becomes A.
    EXPECT_EQ(UrlUnescape("a+b%2B%zz%4%41"), "a b+%zz%4A");
}

} // namespace
} // namespace dawdle::Crypto
