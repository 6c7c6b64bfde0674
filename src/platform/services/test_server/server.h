#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/net/http_server.h"
#include "platform/services/test_server/job.h"

/// The test server: an outside UI-test driver sends commands over HTTP on the loopback interface; each becomes a
/// job that runs on the main thread, one a frame, and is answered with a status and a value. It exists only while
/// the profile's test bit is set (see profile.cpp), on the object "AppiumServer".
namespace dawdle::QTS {

class Server : public Component {
public:
    enum class EServerState { STOPPED = 0, STARTED = 1 };
    enum class EServerStateTransition { NONE = 0, STOPPING = 1, STARTING = 2 };
    using RequestFactory = std::function<std::unique_ptr<JobRequest>(const Value* params)>;

    /// The edition's setting that holds the listener's address.
    static constexpr std::string_view kListenerSetting = "testServer.listenerUri";
    static constexpr std::string_view kDefaultListener = "http://127.0.0.1:4723";
    static constexpr std::size_t kPieceBytes = 1000;

    static float DeviceScreenScalar() { return 1; }
    /// Scheme, host and port, without a path.
    static std::string ListenerURI();

    ~Server() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;

    void StartServer();
    void StopServer();
    void CloseServer();
    void Transition(EServerStateTransition wanted);
    void AddActionHandler(std::string requestCommand, RequestFactory factory);
    void AddActionHandlers();
    /// On a request's thread: parses the command and queues its job. Throws for a command that is no action, and
    /// Guard::Refused for one with a text past Guard::kMaxTextBytes.
    std::shared_ptr<Job> QueueActionRequest(std::string_view task);

    EServerState State() const { return state; }
    /// Where it listens, once started; "" before.
    std::string Address() const;

    std::vector<std::string> requestCommands;
    Event<> Started, Stopped;

private:
    struct Answer;
    Answer Handle(const HttpServer::Request& request, int port);
    void FailWaitingJobs();

    EServerState state = EServerState::STOPPED;
    EServerStateTransition transition = EServerStateTransition::NONE;
    std::map<std::string, RequestFactory, std::less<>> registry;
    std::unique_ptr<HttpServer> listener;
    std::mutex queueLock;
    std::deque<std::shared_ptr<Job>> jobs;
    bool accepting = false; ///< under `queueLock`
    /// One connection is answered at a time, in the order they came.
    std::mutex connectionLock;
};

} // namespace dawdle::QTS
