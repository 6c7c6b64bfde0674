/*
 * Runs one web request on a detached thread while the caller polls or waits for the outcome.
 * `Start` fixes the deadline and launches the thread, which follows redirects in `Exchange`, each
 * hop being one `ExchangeOnce` with a client of its own. The thread leaves its result in
 * `response` under `mutex`, where `TakeResponse` and `Wait` look for it. The same mutex guards
 * `socket`, through which `Abort` breaks the connection from outside the thread.
 */
#include "engine/net/http_transfer.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>

#include "engine/core/log.h"
#include "engine/net/crypto.h"

namespace dawdle {
namespace {

using namespace std::chrono_literals;

constexpr int kFirstErrorStatus = 400;

/// Lets the process end only once the threads have left the TLS library, or are stuck in a name lookup.
class RunningThreads {
public:
    ~RunningThreads() {
        const auto limit = HttpTransfer::Clock::now() + 1s;
        while (*count > 0 && HttpTransfer::Clock::now() < limit) std::this_thread::sleep_for(1ms);
    }
    // Shared with each thread, because a detached one may outlive this object and still has to
    // count itself down.
    const std::shared_ptr<std::atomic<int>> count = std::make_shared<std::atomic<int>>(0);
} runningThreads;

/// Escapes only what may not stand in a request line; the caller has escaped its own values.
std::string RequestTarget(std::string_view afterHost) {
    std::string target = afterHost.starts_with('/') ? "" : "/";
    for (const char letter : afterHost.substr(0, afterHost.find('#'))) {
        const auto code = static_cast<unsigned char>(letter);
        // A space turns into "%20", while "%" passes unchanged, so that escapes already in the URL
        // are not escaped twice.
        target += code > ' ' && code < 127 ? std::string(1, letter) : "%" + Crypto::Hex({&letter, 1});
    }
    return target;
}

/// Writing to a closed connection would otherwise end the whole process.
void BlockBrokenPipeSignal() {
    // The mask belongs to the calling thread alone; a write that fails there then returns an error
    // instead.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// Where a redirect's `Location` leads from `url`, which starts with "http://" or "https://".
std::string Resolve(const std::string& url, const std::string& location) {
    const std::size_t scheme = url.find("://");
    if (location.find("://") != location.npos) return location;
    if (location.starts_with("//")) return url.substr(0, scheme + 1) + location;
    const std::size_t pathStart = std::min(url.find_first_of("/?#", scheme + 3), url.size());
    if (location.starts_with('/')) return url.substr(0, pathStart) + location;
    const std::string path = url.substr(0, std::min(url.find_first_of("?#", pathStart), url.size()));
    const std::size_t lastSlash = path.rfind('/');
    return (lastSlash > pathStart && lastSlash != path.npos ? path.substr(0, lastSlash) : url.substr(0, pathStart)) +
           "/" + location;
}

std::string Describe(httplib::Error error) {
    if (error == httplib::Error::Connection) return "cannot connect";
    if (error == httplib::Error::Read) return "the connection broke";
    if (error == httplib::Error::SSLServerVerification) return "the server's certificate is not trusted";
    return "the request failed: " + httplib::to_string(error);
}

} // namespace

std::shared_ptr<HttpTransfer> HttpTransfer::Start(Request request) {
    auto transfer = std::make_shared<HttpTransfer>();
    const std::chrono::duration<float> timeout(request.options.timeoutSeconds);
    transfer->deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
    // Counted before the thread exists, so that the wait at exit cannot miss one just starting.
    ++*runningThreads.count;
    // The thread owns a share of the transfer, which stays alive even when the caller drops it
    // early.
    std::thread([transfer, request = std::move(request), running = runningThreads.count] {
        BlockBrokenPipeSignal();
        HttpResponse outcome;
        try {
            outcome = transfer->Exchange(request);
        } catch (const std::exception& error) {
            outcome.error = fmt::format("the request failed: {}", error.what());
        }
        // Frees the TLS library's data for this thread before the count drops, as the process may
        // end right after that.
        OPENSSL_thread_stop();
        const std::lock_guard lock(transfer->mutex);
        transfer->response = std::move(outcome);
        transfer->ended.notify_all();
        --*running;
    }).detach();
    return transfer;
}

HttpTransfer::~HttpTransfer() {
    if (socket >= 0) close(socket);
}

std::optional<HttpResponse> HttpTransfer::TakeResponse() {
    // The lock ends with this `if`, which leaves `Abort` free to take the same mutex. A response
    // that has arrived wins even past the deadline.
    if (const std::lock_guard lock(mutex); response) return std::move(response);
    if (Clock::now() < deadline) return {};
    Abort();
    return HttpResponse{.error = "timed out"};
}

void HttpTransfer::Wait() {
    std::unique_lock lock(mutex);
    ended.wait_until(lock, deadline, [this] { return response.has_value(); });
}

void HttpTransfer::Abort() {
    const std::lock_guard lock(mutex);
    aborted = true;
    if (socket >= 0) shutdown(socket, SHUT_RDWR);
}

void HttpTransfer::WatchSocket(int opened) {
    const std::lock_guard lock(mutex);
    if (socket >= 0) close(socket);
    socket = fcntl(opened, F_DUPFD_CLOEXEC, 0);
    // `Abort` may have come before this socket was opened; as both hold the mutex, the later one
    // sees what the earlier one left.
    if (aborted) shutdown(opened, SHUT_RDWR);
}

HttpResponse HttpTransfer::Exchange(const Request& request) {
    Request hop = request;
    for (int redirects = 0;; ++redirects) {
        std::string location;
        HttpResponse response = ExchangeOnce(hop, location);
        // A failed request and a redirect that names no target end here too.
        if (location.empty()) return response;
        if (redirects == kMaxRedirects) return {.error = "the server redirects too often"};
        const std::string next = Resolve(hop.url, location);
        // Plain http may lead to http or https, but https only to https; other schemes are
        // refused.
        if (!next.starts_with("https://") && (hop.url.starts_with("https://") || !next.starts_with("http://"))) {
            return {.error = fmt::format("a redirect to {} is refused", next)};
        }
        Log::Info("{} is redirected to {}", hop.url, next);
        // As browsers do, what a form was posted to sends on to a page that is fetched.
        if (response.status == 303 || (hop.method == "POST" && response.status <= 302)) {
            hop.method = "GET";
            hop.form.clear();
        }
        hop.url = next;
    }
}

HttpResponse HttpTransfer::ExchangeOnce(const Request& request, std::string& location) {
    const std::string& url = request.url;
    const auto hostEnd = std::min(url.find_first_of("/?#", url.find("://") + 3), url.size());
    httplib::Client client(url.substr(0, hostEnd));
    if (!client.is_valid()) return {.error = "not a web address"};

    // The deadline is kept by `TakeResponse`; these only stop the library from giving up earlier.
    const auto patience = std::chrono::ceil<std::chrono::seconds>(deadline - Clock::now()) + 1s;
    // With 2.3 seconds left, each limit is 4 seconds: 2.3 rounded up to 3, and one more.
    client.set_connection_timeout(patience);
    client.set_read_timeout(patience);
    client.set_write_timeout(patience);
    client.enable_server_certificate_verification(true);
    client.set_follow_location(false); // followed by `Exchange`, which bounds where redirects lead
    // `RequestTarget` has already escaped the target, and a second encoding could alter what the
    // caller escaped.
    client.set_url_encode(false);
    client.set_socket_options([this](int opened) { WatchSocket(opened); });

    httplib::Request sent;
    sent.method = request.method;
    sent.path = RequestTarget(std::string_view(url).substr(hostEnd));
    sent.body = request.form;
    if (sent.method == "POST") sent.set_header("Content-Type", "application/x-www-form-urlencoded");

    std::string body;
    bool tooLong = false;
    sent.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t total) {
        // A body of exactly `maxBodyBytes` still passes. The flag is kept outside the callback to
        // tell this refusal from an abort once `send` returns.
        tooLong = body.size() + size > request.options.maxBodyBytes;
        if (tooLong || aborted) return false;
        body.append(data, size);
        if (total > 0) progress = std::min(1.f, static_cast<float>(body.size()) / static_cast<float>(total));
        return true;
    };

    const auto result = client.send(sent);
    if (!result) return {.error = tooLong ? "the answer is too long" : Describe(result.error())};
    const int status = result->status;
    if (IsRedirect(status)) location = result->get_header_value("Location");
    // An error status keeps its body: a 404 page comes back together with the error "HTTP 404".
    return {status, std::move(body), status >= kFirstErrorStatus ? fmt::format("HTTP {}", status) : ""};
}

} // namespace dawdle
