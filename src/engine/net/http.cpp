/*
 * Requests are handed to a transfer and kept in a pending list that a frame step polls until their
 * answers are in. Delivery moves the response into the shared state, marks it done and runs the
 * callback. Refused requests take the same path without a transfer, so their errors also arrive at
 * a delivery step. Dropping a handle does not end the request, because the list shares the state
 * with it.
 */
#include "engine/net/http.h"

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/device/device_calls.h"
#include "engine/net/crypto.h"
#include "engine/net/http_transfer.h"

namespace dawdle {

/// The main thread's side of a request.
struct HttpCall::State {
    std::shared_ptr<HttpTransfer> transfer; ///< null for a request that was refused, or is over
    HttpResponse response;
    bool done = false;
    Lifetime owner = Lifetime::Forever();
    std::function<void(const HttpResponse&)> callback;

    ~State() {
        if (transfer) transfer->Abort();
    }
};

namespace {

using SharedState = std::shared_ptr<HttpCall::State>;

std::vector<SharedState>& Pending() {
    static std::vector<SharedState> pending;
    return pending;
}

HttpCall Begin(HttpTransfer::Request request) {
    DeviceCalls::Record("http", request.method, {request.url, request.form});
    const auto state = std::make_shared<HttpCall::State>();
    if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
        state->response.error = "not a web address";
    } else if (!Device::Info().reachable) {
        state->response.error = "there is no network";
    } else {
        state->transfer = HttpTransfer::Start(std::move(request));
    }
    Pending().push_back(state);
    return HttpCall(state);
}

/// True once there is nothing more to do for the request.
bool Advance(const SharedState& state) {
    // The owner is checked before the answer, so a response that is ready is still discarded when
    // its owner is gone.
    if (!state->owner.Alive()) {
        HttpCall(state).Cancel();
        return true;
    }
    if (state->transfer) {
        auto response = state->transfer->TakeResponse();
        if (!response) return false;
        state->response = std::move(*response);
        state->transfer.reset();
    }
    state->done = true;
    // The callback is moved out first, so it runs once and whatever it captured, perhaps this very
    // call, is released afterwards.
    if (const auto callback = std::exchange(state->callback, {})) Guarded(nullptr, [&] { callback(state->response); });
    return true;
}

void DeliverAnswers() {
    // A copy, since callbacks start new requests.
    for (const SharedState& state : std::vector(Pending())) {
        if (Advance(state)) std::erase(Pending(), state);
    }
}

void CancelAll() {
    for (const SharedState& state : std::exchange(Pending(), {})) HttpCall(state).Cancel();
}

const FrameStep deliverStep{FramePhase::Input, DeliverAnswers, 100};
const FrameStep shutdownStep{FramePhase::Shutdown, CancelAll};

} // namespace

HttpCall HttpCall::Then(Lifetime owner, std::function<void(const HttpResponse&)> callback) const {
    state->owner = owner;
    state->callback = std::move(callback);
    // A delivered call has left the list, so it is queued again to have the new callback run at
    // the next delivery.
    if (state->done) Pending().push_back(state);
    return *this;
}

bool HttpCall::IsDone() const {
    return state->done;
}

const HttpResponse& HttpCall::Response() const {
    return state->response;
}

float HttpCall::Progress() const {
    return state->transfer ? state->transfer->Progress() : state->done ? 1.f : 0.f;
}

void HttpCall::Cancel() const {
    // Cleared even for a finished call, whose callback may still be waiting for delivery; its
    // response stays as it was.
    state->callback = {};
    if (std::exchange(state->done, true)) return;
    if (const auto transfer = std::exchange(state->transfer, {})) transfer->Abort();
    state->response = {.error = "cancelled"};
}

HttpCall Http::Get(const std::string& url, HttpOptions options) {
    return Begin({"GET", url, "", options});
}

HttpCall Http::Post(const std::string& url, const HttpForm& form, HttpOptions options) {
    std::vector<std::string> fields;
    // The field "a b" with the value "1&2" becomes a+b=1%262, so its '&' does not read as a
    // separator.
    for (const auto& [name, value] : form) fields.push_back(Crypto::UrlEscape(name) + "=" + Crypto::UrlEscape(value));
    return Begin({"POST", url, Join(fields, "&"), options});
}

void Http::WaitForAnswers() {
    for (const SharedState& state : Pending()) {
        // Calls whose owner is gone are skipped, as delivery would cancel them anyway.
        if (state->transfer && state->owner.Alive()) state->transfer->Wait();
    }
}

} // namespace dawdle
