/*
 * Runs an HTTP server on the loopback address that passes a test driver's commands to the main
 * thread. Handle checks and decodes a request, queues a Job and blocks until it ends; OnFrame
 * works on the job at the front of the queue, and the finished reply becomes the HTTP body. The
 * queue and the `accepting` flag are shared under queueLock. Stopping fails the waiting jobs
 * before it drops the listener, so that a handler blocked in Await can return.
 */
#include "platform/services/test_server/server.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/registry.h"
#include "engine/device/device.h"
#include "engine/device/edition.h"
#include "engine/net/http_server.h"
#include "platform/runtime/debugger.h"
#include "platform/services/test_server/guard.h"
#include "platform/services/test_server/requests.h"

namespace dawdle::QTS {
namespace {

namespace Debugger = Quillora::Diagnostics::Debugger;

const Edition::Keys kEditionKeys{Server::kListenerSetting};

constexpr std::string_view kReady = "Appium-QTS Socket Server Ready";

/// Where a listener address asks to listen.
struct Place {
    std::string address;
    int port = 0;
};

/// The address and port of a loopback URI; nothing for any other host, since the driver and the box share one
/// machine.
std::optional<Place> LoopbackPlace(std::string_view uri) {
    constexpr std::string_view kScheme = "http://";
    if (!uri.starts_with(kScheme)) return std::nullopt;
    uri.remove_prefix(kScheme.size());
    const auto colon = uri.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view host = uri.substr(0, colon), digits = uri.substr(colon + 1);
    std::string address;
    if (host == "127.0.0.1" || host == "localhost") {
        address = "127.0.0.1";
    } else if (host == "[::1]") {
        address = "::1";
    } else {
        return std::nullopt;
    }
    int port = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (fault != std::errc() || end != digits.data() + digits.size() || port <= 0 || port > 65535) return std::nullopt;
    return Place{address, port};
}

/// A driver's commands are small; a connection holds no more than this.
constexpr std::size_t kMaxBodyBytes = 1 << 20;

/// Another program, or another copy of the box, listens there: the server stays off, and says so.
struct PortTaken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace

struct Server::Answer {
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
};

std::string Server::ListenerURI() {
    const std::string configured = Edition::Setting(kListenerSetting);
    return configured.empty() ? std::string(kDefaultListener) : configured;
}

Server::~Server() {
    // A destroyed object's hooks have run; this is for a server that is dropped without them.
    FailWaitingJobs();
    listener.reset();
}

void Server::OnCreate() {
    AddActionHandlers();
}

void Server::OnEnable() {
    // Enabling twice does nothing. After a failed start the state is not STARTED, so the next
    // enabling tries again.
    if (transition == EServerStateTransition::STARTING || state == EServerState::STARTED) return;
    Transition(EServerStateTransition::STARTING);
}

void Server::OnDisable() {
    if (transition == EServerStateTransition::STOPPING || state != EServerState::STARTED) return;
    Transition(EServerStateTransition::STOPPING);
}

void Server::OnDestroy() {
    CloseServer();
}

// The state changes only once the start or stop has returned, so an exception leaves the old one
// in place. The transition goes back to NONE either way; otherwise a later request for the same
// one would be ignored.
void Server::Transition(EServerStateTransition wanted) {
    if (wanted == transition || wanted == EServerStateTransition::NONE) return;
    transition = wanted;
    try {
        if (wanted == EServerStateTransition::STARTING) {
            StartServer();
            state = EServerState::STARTED;
        } else {
            StopServer();
            state = EServerState::STOPPED;
        }
    } catch (const PortTaken& taken) {
        // PortTaken has to be caught before std::exception, its base, to be logged as a mere
        // warning.
        Debugger::LogWarning(taken.what());
    } catch (const std::exception& failure) {
        Debugger::LogError(failure.what());
    }
    transition = EServerStateTransition::NONE;
}

void Server::StartServer() {
    if (Device::Is(DevicePlatform::Web)) {
        throw std::runtime_error(
            "Server: The HttpListener class is unsupported!  I will not be able to provide Appium with data.");
    }
    const std::string uri = ListenerURI();
    const auto place = LoopbackPlace(uri);
    if (!place) {
        throw std::runtime_error(
            fmt::format("Server: {} is not a loopback address (http://127.0.0.1:<port>, http://localhost:<port> or "
                        "http://[::1]:<port>); the server only listens there",
                        uri));
    }
    {
        // Set before the listener exists, because a request may arrive as soon as the port is open
        // and QueueActionRequest turns it away while this is false.
        std::scoped_lock hold(queueLock);
        accepting = true;
    }
    listener = std::make_unique<HttpServer>(
        [this, port = place->port](const HttpServer::Request& request) {
            Answer answer = Handle(request, port);
            return HttpServer::Reply{
                .body = std::move(answer.body), .contentType = answer.contentType, .chunkBytes = kPieceBytes};
        },
        place->port, place->address, HttpServer::Limits{.bodyBytes = kMaxBodyBytes});
    if (!listener->IsListening()) {
        listener.reset();
        throw PortTaken(fmt::format("Server: cannot listen on {}: the port is taken", uri));
    }
    Started.Raise();
    Debugger::Log("Server: Started QTS Server");
}

void Server::StopServer() {
    // Must come before the reset. It wakes the handlers that wait for a job and makes later ones
    // fail instead of queueing a job that no frame would run.
    FailWaitingJobs();
    listener.reset();
    Stopped.Raise();
    Debugger::Log("Server: Stopped QTS Server");
}

// Works in any state and goes around Transition, so Stopped is not raised here.
void Server::CloseServer() {
    Debugger::Log("Server: Closing QTS Server");
    // The listener's threads must not outlive the component they call into.
    FailWaitingJobs();
    listener.reset();
    state = EServerState::STOPPED;
}

std::string Server::Address() const {
    return listener ? listener->Url() : std::string();
}

void Server::AddActionHandler(std::string requestCommand, RequestFactory factory) {
    if (!factory) throw std::invalid_argument("Server: requestType must be of type JobRequest");
    // Has to come first, since the next line moves the name away.
    requestCommands.push_back(requestCommand);
    registry.insert_or_assign(std::move(requestCommand), std::move(factory));
}

void Server::AddActionHandlers() {
    for (auto& [name, factory] : Requests::All()) {
        // A handler registered earlier under the same name stays; the built-in one does not
        // replace it.
        if (!registry.contains(name)) AddActionHandler(std::string(name), std::move(factory));
    }
}

std::shared_ptr<Job> Server::QueueActionRequest(std::string_view task) {
    // Expects a shape such as {"cmd":"action","action":"PageSource","params":{}}. Text that does
    // not parse leaves `command` empty, so it ends in the error for an unknown command type, with
    // an empty kind. The same goes for a "cmd" that is a map or list.
    const auto command = ValueFromJson(task);
    if (command) Guard::CheckTexts(*command);
    const Value* cmd = command ? command->Find("cmd") : nullptr;
    const std::string kind = cmd && !cmd->IsMap() && !cmd->IsList() ? cmd->AsText() : std::string();
    if (kind != "action") throw std::runtime_error("Server: Cannot queue an action of unknown command type: " + kind);
    const Value* action = command->Find("action");
    const std::string name = action && !action->IsMap() && !action->IsList() ? action->AsText() : std::string();

    std::unique_ptr<JobRequest> request;
    if (const auto found = registry.find(name); found != registry.end()) {
        // Find gives null when "params" is absent, and the JobRequest constructor throws on that.
        // Nothing is queued then, and the driver gets an empty body.
        request = found->second(command->Find("params"));
    } else {
        // An unknown action is still queued, without a request. Job::Process throws for it on the
        // main thread and OnFrame fails the job, so the driver gets a status 13 reply, not an
        // empty body.
        Debugger::Log("Server: unhandled action: " + name);
    }
    auto job = std::make_shared<Job>(std::move(request));
    std::scoped_lock hold(queueLock);
    // Checked under the lock that FailWaitingJobs holds while it clears the queue, so no job can
    // slip in afterwards and wait forever.
    if (!accepting) throw std::runtime_error("Server: the server is stopping");
    jobs.push_back(job);
    return job;
}

Server::Answer Server::Handle(const HttpServer::Request& request, int port) {
    // Held until the reply is ready, so requests are served one at a time; one for "/alive" also
    // waits for a running command.
    const std::scoped_lock one(connectionLock);
    const std::string& path = request.path;
    std::shared_ptr<Job> job;
    try {
        // Comes before the path is looked at, so "/alive" is closed to foreign senders too.
        Guard::CheckSender(request, port);
        if (path.starts_with("/alive")) return {std::string(kReady), "text/plain; charset=utf-8"};
        if (!path.starts_with("/action")) return {ErrorResponse().ToJson()};
        job = QueueActionRequest(Guard::BodyText(request));
    } catch (const Guard::Refused& refused) {
        Debugger::LogWarning(refused.what());
        StringResponse answer(refused.what());
        answer.SetStatus(static_cast<int>(JobResponse::EStatus::UnhandledError));
        return {answer.ToJson()};
    } catch (const std::exception& failure) {
        // A request that is no command gets no reply body.
        Debugger::LogError(failure.what());
        return {std::string()};
    }
    job->Await();
    return {job->Reply().ToJson()};
}

void Server::OnFrame() {
    // The listener's own thread ended on a failure: the server stops itself.
    if (listener && !listener->IsListening() && state == EServerState::STARTED &&
        transition == EServerStateTransition::NONE) {
        Debugger::LogError("Server: the listener stopped");
        Transition(EServerStateTransition::STOPPING);
        return;
    }
    std::shared_ptr<Job> job;
    {
        std::scoped_lock hold(queueLock);
        if (jobs.empty()) return;
        // The copied pointer keeps the job alive if the queue is cleared while it runs. The lock
        // is released before Process, because a command that stops the server reaches
        // FailWaitingJobs on this same thread and would deadlock.
        job = jobs.front();
    }
    try {
        Debugger::Log(fmt::format("Process.QTS.Requests.{}", job->Request ? job->Request->Name() : "none"));
        job->Process();
    } catch (const std::exception& failure) {
        Debugger::LogError(fmt::format("Server: {}", failure.what()));
        // Exceptions from the request itself are already handled in Job::Process; this covers
        // those thrown around it, such as for a job without a request.
        job->Fail(ErrorResponse());
    }
    // A job that needs another frame stays in front and runs again next time, while those behind
    // it wait.
    if (job->IsComplete()) {
        std::scoped_lock hold(queueLock);
        // Compares the front again, since the queue may have been cleared during Process.
        if (!jobs.empty() && jobs.front() == job) jobs.pop_front();
    }
}

// May be called repeatedly: a second call finds the queue empty. A job that has already ended
// keeps its reply, and the others get the error reply, which wakes their waiters.
void Server::FailWaitingJobs() {
    std::scoped_lock hold(queueLock);
    accepting = false;
    for (const auto& job : jobs) {
        if (!job->IsComplete()) job->Fail(ErrorResponse());
    }
    jobs.clear();
}

REGISTER_COMPONENT(Server, requestCommands);

} // namespace dawdle::QTS
