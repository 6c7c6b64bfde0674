/*
 * Waits for one HTTP request and hands its outcome to one of the two callbacks, skipping an empty
 * one.
 */
#include "publisher/http_request.h"

#include "publisher/utils.h"

namespace dawdle {
namespace {

// Everything is taken by value, so that the routine owns it while it is suspended. Calling an
// empty `std::function` would throw, hence the tests before each call.
Routine Deliver(std::string kind, std::string url, HttpCall call, HttpRequestCallBack callBack) {
    co_await call.Finished();
    const HttpResponse& response = call.Response();
    if (response.Ok()) {
        NqUtils::Info("{} success result:{}", kind, response.body);
        if (callBack.onSuccess) callBack.onSuccess(response.body);
    } else {
        NqUtils::Info("{} #url={} #erro:{}", kind, url, response.error);
        if (callBack.onFail) callBack.onFail(response.error);
    }
}

} // namespace

Routine NqHttpRequest::GetRequest(std::string url, HttpRequestCallBack callBack) {
    NqUtils::Info("GetRequest #url={}", url);
    co_await Deliver("GetRequest", url, Http::Get(url), callBack);
}

Routine NqHttpRequest::PostRequest(std::string url, HttpForm form, HttpRequestCallBack callBack) {
    co_await Deliver("PostRequest", url, Http::Post(url, form), callBack);
}

} // namespace dawdle
