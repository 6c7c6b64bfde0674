#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The cipher of the server's queries and replies: padded UTF-8 text, AES-CBC, Base64.
namespace dawdle::Quillora::Encryptor {

/// The edition's setting with the 16 characters that are both key and vector.
inline constexpr std::string_view kKeySetting = "platform.cipherKey";
bool HasKey();

/// Throws `Crypto::Error` when the key or the vector has the wrong length.
std::string Encrypt(std::string_view s);
std::string Encrypt(std::string_view s, std::string_view key, std::string_view iv);
/// Nothing when it cannot be deciphered.
std::optional<std::string> Decrypt(std::string_view s);
std::optional<std::string> Decrypt(std::string_view s, std::string_view key, std::string_view iv);

// The server pads by UTF-16 units, not by bytes.
std::string PKCS7_Pad(std::string_view val);
std::optional<std::string> PKCS7_UnPad(std::string_view val);

/// The low bytes of text xor key, by UTF-16 unit, in Base64. Throws for an empty key.
std::string EncodeWithKey(std::string_view text, std::string_view key);

} // namespace dawdle::Quillora::Encryptor
