#pragma once

#include <string>
#include <string_view>

namespace dawdle {

/// AES-256 in CBC mode, keyed by the settings "publisher.aesPassword", "publisher.aesSalt" and "publisher.aesIv"
/// (the last two in Base64). Every failure throws.
struct NqAESUtils {
    static std::string DecryptKey();

    /// From text to Base64, and back.
    static std::string AESEncrypt(std::string_view text);
    static std::string AESDecrypt(std::string_view base64);
    /// The same for raw bytes.
    static std::string AESEncryptBytes(std::string_view bytes);
    static std::string AESDecrypt(std::string_view bytes, std::string_view password);
};

} // namespace dawdle
