#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/value.h"

/// The commands of an outside test driver, as jobs that run on the main thread, and their replies.
namespace dawdle::QTS {

/// A reply: a map of exactly "status" (a number written as text) and "value".
class JobResponse {
public:
    /// The statuses of the test driver's wire protocol; the server itself writes only these two.
    enum class EStatus { Success = 0, UnhandledError = 13 };

    explicit JobResponse(Value value = Value(""));

    int Status() const;
    void SetStatus(int status);
    const Value& Content() const;
    void SetContent(Value value);
    /// Laid out as the driver expects: every member on a line of its own.
    std::string ToJson() const;

private:
    Value reply;
};

/// A text, "" when there is none.
class StringResponse : public JobResponse {
public:
    explicit StringResponse(std::string text = {}) : JobResponse(Value(std::move(text))) {}
};

/// A map or a list whose scalars are written as their text.
class JSONResponse : public JobResponse {
public:
    /// The members in the order given.
    static JSONResponse FromObject(const std::vector<std::pair<std::string, std::string>>& members);
    /// Each entry is passed through `formatter` first when one is given.
    static JSONResponse FromArray(std::vector<Value> entries, const std::function<Value(const Value&)>& formatter = {});
    explicit JSONResponse(Value value) : JobResponse(std::move(value)) {}
};

/// Status 13 and the value "".
class ErrorResponse : public JobResponse {
public:
    ErrorResponse();
};

/// The common JSON layout of the replies, exposed for tests: "{ ", members on new lines, ", " between them.
std::string LayOut(const Value& value);

/// One command. `Process` runs on the main thread; nothing means it needs another frame.
class JobRequest {
public:
    /// Fails with "JobRequest cannot assign null data" when the command had no "params".
    explicit JobRequest(const Value* data);
    virtual ~JobRequest() = default;
    virtual std::optional<JobResponse> Process() = 0;
    /// As the log names it, "QTS.Requests.<name>".
    virtual std::string_view Name() const = 0;

    Value Data;
};

class Job {
public:
    enum class EState { IDLE = 0, RUNNING = 1, COMPLETE = 2, ERROR = 3 };

    explicit Job(std::unique_ptr<JobRequest> request) : Request(std::move(request)) {}

    /// On the main thread; throws when the job has no request.
    void Process();
    /// Blocks until the main thread has finished the job.
    void Await();
    /// Ends the job as failed and wakes its waiter, from any thread; for a job that can no longer run.
    void Fail(JobResponse response);
    /// The reply for the waiter: the error reply when the job never got one.
    JobResponse Reply() const;
    EState State() const;
    bool IsComplete() const;

    std::unique_ptr<JobRequest> Request;

private:
    void Finish(EState state, JobResponse response);

    mutable std::mutex lock;
    std::condition_variable finished;
    bool signalled = false;
    EState state = EState::IDLE;
    std::optional<JobResponse> response;
};

} // namespace dawdle::QTS
