/*
 * Wraps OpenSSL's ciphers, key derivation, digests and random source so that they work on byte
 * strings and report failure by throwing, and adds the text encodings that carry such bytes.
 * Encryption and decryption run through one routine that differs by a flag, and both digests share
 * another. The text decoders do not throw: Base64 returns nothing for bad input, while URL
 * unescaping keeps a malformed escape as plain text.
 */
#include "engine/net/crypto.h"

#include <cctype>
#include <charconv>
#include <memory>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace dawdle::Crypto {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int SizeOf(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

const EVP_CIPHER* AesFor(std::string_view key) {
    if (key.size() == 16) return EVP_aes_128_cbc();
    if (key.size() == 24) return EVP_aes_192_cbc();
    if (key.size() == 32) return EVP_aes_256_cbc();
    throw Error("an AES key has 16, 24 or 32 bytes");
}

std::string AesCbc(bool encrypt, std::string_view input, std::string_view key, std::string_view iv, Padding padding) {
    if (iv.size() != kAesBlockSize) throw Error("an AES vector has 16 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // PKCS #7 adds 1 to 16 bytes, so one spare block is enough: 20 bytes of input become 32, and
    // 16 become 32 too. The real length is known only after the final call, which is why the
    // string is cut below.
    std::string output(input.size() + kAesBlockSize, '\0');
    int body = 0, tail = 0;
    // The steps run in order and the first failure skips the rest. Without padding, the final call
    // fails unless the input is a multiple of 16 bytes.
    const bool done = context && EVP_CipherInit_ex(context.get(), AesFor(key), nullptr, In(key), In(iv), encrypt) &&
                      EVP_CIPHER_CTX_set_padding(context.get(), padding == Padding::Pkcs7) &&
                      EVP_CipherUpdate(context.get(), Out(output), &body, In(input), SizeOf(input)) &&
                      EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail);
    if (!done) throw Error("the length or the padding is wrong");
    output.resize(body + tail);
    return output;
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::string digest(EVP_MD_size(kind), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr)) throw Error("no such digest");
    return digest;
}

} // namespace

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv, Padding padding) {
    return AesCbc(true, plain, key, iv, padding);
}

std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv, Padding padding) {
    return AesCbc(false, cipher, key, iv, padding);
}

std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
    std::string key(length, '\0');
    if (!PKCS5_PBKDF2_HMAC(password.data(), SizeOf(password), In(salt), SizeOf(salt), iterations, EVP_sha256(),
                           SizeOf(key), Out(key))) {
        throw Error("the key cannot be derived");
    }
    return key;
}

void Wipe(std::string& secret) {
    OPENSSL_cleanse(secret.data(), secret.size());
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), SizeOf(bytes)) != 1) throw Error("the system has no random source");
    return bytes;
}

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string Hex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
    return text;
}

std::string Base64Encode(std::string_view bytes) {
    // Every started group of 3 bytes takes 4 characters, and `EVP_EncodeBlock` also writes a
    // closing NUL: 4 bytes need 8 + 1. The resize drops the NUL.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes)));
    return text;
}

// OpenSSL's own decoder lets misplaced padding through.
std::optional<std::string> Base64Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char letter) { return std::isspace(letter); });
    if (digits.size() % 4 != 0) return {};
    // At most two '=' come off. Another one is left for the digit search to reject, so "A==="
    // gives nothing.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

    std::string bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char digit : digits) {
        const auto value = kBase64Digits.find(digit);
        if (value == kBase64Digits.npos) return {};
        pending = pending << 6 | static_cast<unsigned>(value);
        pendingBits += 6;
        if (pendingBits < 8) continue;
        pendingBits -= 8;
        bytes += static_cast<char>(pending >> pendingBits);
    }
    return bytes;
}

std::string UrlEscape(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        const auto code = static_cast<unsigned char>(letter);
        // The test against 128 keeps the bytes of a UTF-8 sequence out of the locale-dependent
        // `isalnum`; each becomes its own %xx.
        if ((code < 128 && std::isalnum(code)) || letter == '-' || letter == '_' || letter == '.') {
            escaped += letter;
        } else {
            escaped += letter == ' ' ? "+" : "%" + Hex({&letter, 1});
        }
    }
    return escaped;
}

std::string UrlUnescape(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned char code = 0;
        const char* digits = text.data() + at + 1;
        // An escape needs two hex digits within the text: "%4" at the end and "%4g" pass through
        // unchanged.
        if (text[at] == '%' && at + 2 < text.size() &&
            std::from_chars(digits, digits + 2, code, 16).ptr == digits + 2) {
            plain += static_cast<char>(code);
            at += 2;
        } else {
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

} // namespace dawdle::Crypto
