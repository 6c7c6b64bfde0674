#include <cstdint>
#include <cstdlib>

#include "engine/device/device.h"
#include "engine/net/crypto.h"
#include "platform/runtime/net/encryptor.h"

using namespace dawdle;
using namespace dawdle::Quillora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::string_view kKey = "0123456789abcdef";
    // In the EU without consent, failed assertions stay out of the log.
    Device::Info().country = "DE";

    const std::string bytes(data, data + size);
    Encryptor::Decrypt(bytes, kKey, kKey);
    // Enciphering the input lets the fuzzer choose what comes out of the cipher.
    const std::string blocks = bytes.substr(0, size - size % Crypto::kAesBlockSize);
    Encryptor::Decrypt(Crypto::Base64Encode(Crypto::AesCbcEncrypt(blocks, kKey, kKey, Crypto::Padding::None)), kKey,
                       kKey);

    const std::string text = "x" + bytes; // so that it never starts with a byte-order mark
    if (Encryptor::Decrypt(Encryptor::Encrypt(text, kKey, kKey), kKey, kKey) != text) std::abort();
    return 0;
}
