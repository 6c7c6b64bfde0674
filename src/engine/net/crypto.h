#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Ciphers, digests and text encodings. Bytes travel as strings.
namespace dawdle::Crypto {

/// A key, vector or input of the wrong length, or bad padding.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kAesBlockSize = 16;
enum class Padding { Pkcs7, None };

/// AES in CBC mode with a key of 16, 24 or 32 bytes. Both throw Error.
std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv,
                          Padding padding = Padding::Pkcs7);
std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv,
                          Padding padding = Padding::Pkcs7);
/// PBKDF2 with HMAC-SHA-256.
std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations, std::size_t length);
/// Overwrites key material in a way the compiler cannot drop.
void Wipe(std::string& secret);
std::string RandomBytes(std::size_t count);

/// Digests as raw bytes; `Hex` makes them readable.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// In lower case.
std::string Hex(std::string_view bytes);
std::string Base64Encode(std::string_view bytes);
/// Skips white space; nothing for any other fault.
std::optional<std::string> Base64Decode(std::string_view text);
/// Form escaping: letters, digits and "-_." stay, a blank becomes "+", the rest %xx in lower case.
std::string UrlEscape(std::string_view text);
std::string UrlUnescape(std::string_view text);

} // namespace dawdle::Crypto
