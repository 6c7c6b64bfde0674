#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/routine.h"

namespace dawdle {

struct HttpResponse {
    int status = 0; ///< 0 when no answer came
    std::string body;
    std::string error; ///< empty on success; network failures and statuses from 400 up are errors

    bool Ok() const { return error.empty(); }
};

struct HttpOptions {
    float timeoutSeconds = 30;             ///< for the whole request, in wall-clock time
    std::size_t maxBodyBytes = 256u << 20; ///< a longer answer is an error
};

using HttpForm = std::vector<std::pair<std::string, std::string>>;

/// A request under way. It runs to its end whether or not the handle is kept, and it finishes on the
/// main thread in a later frame, never inside the call that starts it.
class HttpCall {
public:
    struct State;
    explicit HttpCall(std::shared_ptr<State> state) : state(std::move(state)) {}

    /// Has the answer handed to `callback`. If the owner goes first, the request is cancelled.
    HttpCall Then(Lifetime owner, std::function<void(const HttpResponse&)> callback) const;
    /// For routines: `co_await call.Finished();` and then `call.Response()`.
    auto Finished() const {
        return WaitUntil([call = *this] { return call.IsDone(); });
    }
    bool IsDone() const;
    const HttpResponse& Response() const;
    /// From 0 to 1, as far as the server has told the length.
    float Progress() const;
    /// Ends the request with an error and without its callback.
    void Cancel() const;

private:
    std::shared_ptr<State> state;
};

/// The HTTP and HTTPS client. Certificates are checked. An address that is empty or has no such scheme,
/// or a device without a network, fails without touching the network. Recorded as "http"/"GET" and "POST".
namespace Http {

HttpCall Get(const std::string& url, HttpOptions options = {});
HttpCall Post(const std::string& url, const HttpForm& form, HttpOptions options = {});

/// Blocks until every answer is in; the next frame delivers them. For tests and scripts, whose frames outrun any
/// network.
void WaitForAnswers();

} // namespace Http
} // namespace dawdle
