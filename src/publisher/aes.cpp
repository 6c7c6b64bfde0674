#include "publisher/aes.h"

#include <stdexcept>

#include "engine/device/edition.h"
#include "engine/net/crypto.h"

namespace dawdle {
namespace {

const Edition::Keys kEditionKeys{"publisher.aesSalt", "publisher.aesIv", "publisher.aesPassword"};

std::string FromBase64(std::string_view text) {
    auto bytes = Crypto::Base64Decode(text);
    if (!bytes) throw std::invalid_argument("not Base64");
    return std::move(*bytes);
}

/// PBKDF1 over SHA-256, whose digest is just the length of the key. It is wiped however the call ends.
class DerivedKey {
public:
    explicit DerivedKey(std::string_view password) {
        constexpr int kRounds = 100;
        if (password.empty()) throw std::invalid_argument("密钥不得为空");
        const std::string salt = FromBase64(Edition::Setting("publisher.aesSalt"));
        bytes = std::string(password) + salt;
        for (int round = 0; round < kRounds; ++round) {
            std::string next = Crypto::Sha256(bytes);
            bytes.swap(next);
            Crypto::Wipe(next);
        }
    }
    ~DerivedKey() { Crypto::Wipe(bytes); }

    std::string bytes;
};

std::string InitialVector() {
    return FromBase64(Edition::Setting("publisher.aesIv"));
}

} // namespace

std::string NqAESUtils::DecryptKey() {
    return Edition::Setting("publisher.aesPassword");
}

std::string NqAESUtils::AESEncrypt(std::string_view text) {
    return Crypto::Base64Encode(AESEncryptBytes(text));
}

std::string NqAESUtils::AESDecrypt(std::string_view base64) {
    return AESDecrypt(FromBase64(base64), DecryptKey());
}

std::string NqAESUtils::AESEncryptBytes(std::string_view bytes) {
    if (bytes.empty()) throw std::invalid_argument("明文不得为空");
    const DerivedKey key(DecryptKey());
    return Crypto::AesCbcEncrypt(bytes, key.bytes, InitialVector());
}

std::string NqAESUtils::AESDecrypt(std::string_view bytes, std::string_view password) {
    if (bytes.empty()) throw std::invalid_argument("密文不得为空");
    const DerivedKey key(password);
    return Crypto::AesCbcDecrypt(bytes, key.bytes, InitialVector());
}

} // namespace dawdle
