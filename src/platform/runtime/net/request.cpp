/*
 * Sends requests and turns each response into one string for the callback. Watch joins the two
 * halves: GET reads the reply through Deciphered, GET_Plain through AsReceived, and both readers
 * turn failure into "".
 */
#include "platform/runtime/net/request.h"

#include "engine/core/strings.h"
#include "engine/net/crypto.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/net/encryptor.h"

namespace dawdle::Quillora {
namespace {

std::string Deciphered(const HttpResponse& response) {
    if (!response.Ok()) {
        Debugger::LogWarning("QuilloraRequest error : " + response.error);
        return "";
    }
    // An empty optional means failure, while an empty text is a valid reply. The callback sees ""
    // for both; only the log tells them apart.
    const auto text = Encryptor::Decrypt(response.body);
    if (!text) {
        Debugger::LogError("QuilloraRequest.decrypt Fail.. text : " + response.body);
        return "";
    }
    // Log lines end up in crash reports, so the text itself stays out of them.
    Debugger::Log(fmt::format("QuilloraRequest.decrypted : {} bytes", text->size()));
    return *text;
}

std::string AsReceived(const HttpResponse& response) {
    if (response.Ok()) return response.body;
    Debugger::LogWarning("QuilloraRequest Lite error : " + response.error);
    return "";
}

std::optional<HttpCall> Watch(HttpCall call, std::string (*read)(const HttpResponse&),
                              QuilloraRequest::Callback callback) {
    // The request has already been made by the caller, so returning here gives up only the handle.
    if (!callback) return {};
    // Forever ties the callback to no object, so whatever it captures must stay valid until the
    // reply comes.
    return call.Then(Lifetime::Forever(), [read, callback = std::move(callback)](const HttpResponse& response) {
        callback(read(response));
    });
}

} // namespace

std::string WWWQuillora::GetParametar(const HttpForm& dic) {
    if (!Encryptor::HasKey()) return "";
    std::vector<std::string> pairs;
    for (const auto& [key, value] : dic) pairs.push_back(key + "=" + value);
    // Base64 may contain "+", "/" and "=", which have a meaning of their own in an address, so the
    // enciphered text is escaped last. The pairs a=1 and b=2 are enciphered as "a=1&b=2".
    return Crypto::UrlEscape(Encryptor::Encrypt(Join(pairs, "&")));
}

std::optional<HttpCall> QuilloraRequest::GET(const std::string& url, Callback callback) {
    Debugger::Log("QuilloraRequest.Get " + url);
    // An empty address fails without touching the network.
    return Watch(Http::Get(Encryptor::HasKey() ? url : "", limits), Deciphered, std::move(callback));
}

std::optional<HttpCall> QuilloraRequest::GET_Plain(const std::string& url, Callback callback) {
    Debugger::Log("QuilloraRequest.GET_Plain " + url);
    return Watch(Http::Get(url, limits), AsReceived, std::move(callback));
}

} // namespace dawdle::Quillora
