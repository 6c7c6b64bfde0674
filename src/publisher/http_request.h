#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/net/http.h"

namespace dawdle {

/// The two ways a request can end; either may be left empty.
struct HttpRequestCallBack {
    std::function<void(const std::string& response)> onSuccess = {};
    std::function<void(const std::string& error)> onFail = {};
};

/// One request as a routine, for the caller to start on a host of its choice.
struct NqHttpRequest {
    static Routine GetRequest(std::string url, HttpRequestCallBack callBack);
    static Routine PostRequest(std::string url, HttpForm form, HttpRequestCallBack callBack);
};

} // namespace dawdle
