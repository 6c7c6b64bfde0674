#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/net/http.h"

namespace dawdle::Quillora {

namespace WWWQuillora {

/// The pairs, in order, as an enciphered text to put straight after the server's address. Empty without a key.
std::string GetParametar(const HttpForm& dic);

} // namespace WWWQuillora

/// Calls to the platform's server. The callback comes in a later frame, with "" for any failure, and may outlive its
/// caller. Without a callback the request is sent and forgotten, and there is no handle.
namespace QuilloraRequest {

using Callback = std::function<void(const std::string&)>;

/// For every request to the platform's servers: messages, analytics, remote configuration and downloads (whose
/// files are not held to the length). The replies are short; tests shorten the time.
inline HttpOptions limits{.maxBodyBytes = 1 << 20};

/// Deciphers the reply. Without a cipher key nothing is sent.
std::optional<HttpCall> GET(const std::string& url, Callback callback = {});
std::optional<HttpCall> GET_Plain(const std::string& url, Callback callback = {});

} // namespace QuilloraRequest
} // namespace dawdle::Quillora
