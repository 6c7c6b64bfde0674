/*
 * Turns text into Base64 of AES-CBC blocks and back. Padding is counted in UTF-16 units while the
 * cipher works on bytes, so Encrypt may have to add zeros after the padding, and Decrypt takes the
 * layers off in reverse order. The overloads without a key read it from the edition's settings on
 * each call.
 */
#include "platform/runtime/net/encryptor.h"

#include "engine/core/strings.h"
#include "engine/device/edition.h"
#include "engine/net/crypto.h"
#include "platform/runtime/debugger.h"

namespace dawdle::Quillora::Encryptor {
namespace {

const Edition::Keys kEditionKeys{kKeySetting};

constexpr std::size_t kBlock = Crypto::kAesBlockSize;
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t code : DecodeUtf8(text)) {
        if (code <= 0xffff) {
            units += static_cast<char16_t>(code);
        } else {
            // Splits a code above U+FFFF into a surrogate pair; 0xd7c0 is 0xd800 less the 0x40
            // that the offset of 0x10000 adds after the shift. U+1F600 gives 0xd83d and 0xde00.
            units += {static_cast<char16_t>(0xd7c0 + (code >> 10)), static_cast<char16_t>(0xdc00 | (code & 0x3ff))};
        }
    }
    return units;
}

} // namespace

bool HasKey() {
    return Edition::Setting(kKeySetting).size() == kBlock;
}

std::string Encrypt(std::string_view s) {
    const std::string key = Edition::Setting(kKeySetting);
    return Encrypt(s, key, key);
}

std::string Encrypt(std::string_view s, std::string_view key, std::string_view iv) {
    std::string plain = PKCS7_Pad(s);
    // For "é", one unit but two bytes, the padding is 15 bytes; the 17 bytes are then filled with
    // zeros to 32. ASCII text already fits.
    plain.resize((plain.size() + kBlock - 1) / kBlock * kBlock, '\0');
    return Crypto::Base64Encode(Crypto::AesCbcEncrypt(plain, key, iv, Crypto::Padding::None));
}

std::optional<std::string> Decrypt(std::string_view s) {
    const std::string key = Edition::Setting(kKeySetting);
    return Decrypt(s, key, key);
}

// The handler covers the whole body, so a Crypto::Error becomes an empty result here, while
// Encrypt lets it through.
std::optional<std::string> Decrypt(std::string_view s, std::string_view key, std::string_view iv) try {
    const auto cipher = Crypto::Base64Decode(s);
    if (!cipher) return {};
    std::string plain = Crypto::AesCbcDecrypt(*cipher, key, iv, Crypto::Padding::None);
    // Text beyond ASCII is longer in bytes than in units, so zeros filled its last block.
    plain.erase(plain.find_last_not_of('\0') + 1);
    // Must go before the padding is removed, because the mark would count as a unit in the check
    // there.
    if (plain.starts_with(kByteOrderMark)) plain.erase(0, kByteOrderMark.size());
    return PKCS7_UnPad(plain);
} catch (const Crypto::Error&) {
    return {};
}

std::string PKCS7_Pad(std::string_view val) {
    // Yields 1 to 16: "hello" gets 11 bytes of value 11, and a text of exactly 16 units gets a
    // further 16, so there is always a count to read back.
    const std::size_t count = kBlock - ToUtf16(val).size() % kBlock;
    return std::string(val).append(count, static_cast<char>(count));
}

std::optional<std::string> PKCS7_UnPad(std::string_view val) {
    const std::size_t count = val.empty() ? 0 : static_cast<unsigned char>(val.back());
    // Rejects empty text, a count outside 1 to 16, and one longer than the text, which would make
    // the subtraction below wrap round.
    if (count < 1 || count > kBlock || count > val.size()) return {};
    Debugger::Assert(ToUtf16(val).size() % kBlock == 0);
    return std::string(val.substr(0, val.size() - count));
}

std::string EncodeWithKey(std::string_view text, std::string_view key) {
    const std::u16string keyUnits = ToUtf16(key);
    if (keyUnits.empty()) throw Crypto::Error("the key is empty");
    std::string bytes;
    // Each unit adds one byte, so the size of the result doubles as the position in the repeating
    // key. "A" with key "B" gives 0x41 ^ 0x42 = 0x03.
    for (const char16_t unit : ToUtf16(text))
        bytes += static_cast<char>(unit ^ keyUnits[bytes.size() % keyUnits.size()]);
    return Crypto::Base64Encode(bytes);
}

} // namespace dawdle::Quillora::Encryptor
