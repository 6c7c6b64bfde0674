#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/net/http.h"

namespace dawdle {

/// One exchange with a server, on a thread of its own. Nothing here waits for the network unless it says so.
class HttpTransfer {
public:
    using Clock = std::chrono::steady_clock;

    struct Request {
        std::string method;
        std::string url; ///< starts with "http://" or "https://"
        std::string form;
        HttpOptions options;
    };

    static std::shared_ptr<HttpTransfer> Start(Request request);
    HttpTransfer() = default;
    ~HttpTransfer();

    /// The outcome, once and for all; running out of time is one.
    std::optional<HttpResponse> TakeResponse();
    /// Blocks until `TakeResponse` has something.
    void Wait();
    /// Breaks the connection, so that the thread ends soon.
    void Abort();
    float Progress() const { return progress; }

    /// How many redirects a request follows at most.
    static constexpr int kMaxRedirects = 5;

private:
    HttpResponse Exchange(const Request& request);
    /// One request, which leaves a redirect's target in `location`.
    HttpResponse ExchangeOnce(const Request& request, std::string& location);
    void WatchSocket(int opened);

    Clock::time_point deadline;
    std::atomic<float> progress = 0;
    std::atomic<bool> aborted = false;
    std::mutex mutex;
    std::condition_variable ended;
    std::optional<HttpResponse> response;
    int socket = -1; ///< our own descriptor of the connection, which stays valid whenever the client closes its one
};

} // namespace dawdle
