/*
 * Carries a driver's command to the main thread and its reply back as JSON text. A waiter blocks
 * in Await while Process runs the request, again on later calls if it gave no answer yet. Finish
 * stores the end state and the reply under the job's lock and wakes the waiter, which then takes a
 * copy through Reply. A reply is one map of status and value, which Write lays out recursively.
 */
#include "platform/services/test_server/job.h"

#include <stdexcept>

#include "engine/core/json.h"

namespace dawdle::QTS {
namespace {

/// A scalar as the driver reads every value: a JSON string of its text.
std::string Quoted(const Value& scalar) {
    return ValueToJson(Value(scalar.IsNull() ? std::string() : scalar.AsText()));
}

// Members are indented by 2 * level + 2 spaces, and the closing bracket stands at that same
// indent, not at the parent's. An empty map at level 0 still takes two lines: "{ ", then two
// spaces and "}".
void Write(const Value& value, int level, std::string& out) {
    if (!value.IsMap() && !value.IsList()) {
        out += Quoted(value);
        return;
    }
    const bool map = value.IsMap();
    const std::string indent(2 * level + 2, ' ');
    out += map ? "{ " : "[ ";
    const std::size_t count = map ? value.Entries().size() : value.Items().size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) out += ", ";
        out += '\n';
        out += indent;
        if (map) {
            const auto& entry = value.Entries()[i];
            out += ValueToJson(Value(entry.key));
            out += ": ";
            Write(entry.value, level + 1, out);
        } else {
            Write(value.Items()[i], level + 1, out);
        }
    }
    out += '\n';
    out += indent;
    out += map ? "}" : "]";
}

/// Scalars become their text, maps and lists keep their shape.
Value AsTexts(const Value& value) {
    if (value.IsMap()) {
        Value map = Value::Map();
        for (const auto& entry : value.Entries()) map.Set(entry.key, AsTexts(entry.value));
        return map;
    }
    if (value.IsList()) {
        std::vector<Value> items;
        for (const auto& item : value.Items()) items.push_back(AsTexts(item));
        return Value::List(std::move(items));
    }
    return Value(value.IsNull() ? std::string() : value.AsText());
}

} // namespace

std::string LayOut(const Value& value) {
    std::string out;
    Write(value, 0, out);
    return out;
}

JobResponse::JobResponse(Value value) : reply(Value::Map()) {
    reply.Set("status", Value("0"));
    reply.Set("value", std::move(value));
}

int JobResponse::Status() const {
    // std::stoi throws on text that is no number; the constructor and SetStatus write only digits
    // here.
    return std::stoi(reply.At("status").AsText());
}

void JobResponse::SetStatus(int status) {
    reply.Set("status", Value(std::to_string(status)));
}

const Value& JobResponse::Content() const {
    return reply.At("value");
}

void JobResponse::SetContent(Value value) {
    reply.Set("value", std::move(value));
}

std::string JobResponse::ToJson() const {
    return LayOut(reply);
}

JSONResponse JSONResponse::FromObject(const std::vector<std::pair<std::string, std::string>>& members) {
    Value map = Value::Map();
    for (const auto& [name, text] : members) map.Set(name, Value(text));
    return JSONResponse(std::move(map));
}

JSONResponse JSONResponse::FromArray(std::vector<Value> entries, const std::function<Value(const Value&)>& formatter) {
    // AsTexts runs after the formatter, so scalars the formatter returns become text as well.
    for (auto& entry : entries) entry = AsTexts(formatter ? formatter(entry) : entry);
    return JSONResponse(Value::List(std::move(entries)));
}

ErrorResponse::ErrorResponse() : JobResponse(Value("")) {
    SetStatus(static_cast<int>(EStatus::UnhandledError));
}

JobRequest::JobRequest(const Value* data) {
    // A missing "params" and an explicit null are refused alike; an empty map is accepted.
    if (!data || data->IsNull()) throw std::invalid_argument("JobRequest cannot assign null data");
    Data = *data;
}

void Job::Process() {
    if (!Request) throw std::logic_error("the job has no request");
    {
        // The lock covers only the change of state. Finish takes the same non-recursive mutex, so
        // holding it while the request runs would deadlock.
        std::scoped_lock hold(lock);
        if (state == EState::IDLE) signalled = false;
        state = EState::RUNNING;
    }
    try {
        // No answer leaves the state at RUNNING and the waiter asleep until a later call to
        // Process.
        if (auto answer = Request->Process()) {
            // Overwrites any status the request set itself. A request reports failure by throwing,
            // and the exception's message then becomes the value under status 13.
            answer->SetStatus(static_cast<int>(JobResponse::EStatus::Success));
            Finish(EState::COMPLETE, std::move(*answer));
        }
    } catch (const std::exception& failure) {
        StringResponse answer(failure.what());
        answer.SetStatus(static_cast<int>(JobResponse::EStatus::UnhandledError));
        Finish(EState::ERROR, std::move(answer));
    }
}

void Job::Finish(EState newState, JobResponse answer) {
    {
        std::scoped_lock hold(lock);
        state = newState;
        response = std::move(answer);
        signalled = true;
    }
    // Notifying after the lock is released lets the woken thread take it at once.
    finished.notify_all();
}

void Job::Fail(JobResponse answer) {
    Finish(EState::ERROR, std::move(answer));
}

void Job::Await() {
    std::unique_lock hold(lock);
    // The flag covers both a spurious wake-up and a job that finished before the wait began.
    finished.wait(hold, [this] { return signalled; });
}

JobResponse Job::Reply() const {
    std::scoped_lock hold(lock);
    return response ? *response : ErrorResponse();
}

Job::EState Job::State() const {
    std::scoped_lock hold(lock);
    return state;
}

bool Job::IsComplete() const {
    const EState now = State();
    return now == EState::COMPLETE || now == EState::ERROR;
}

} // namespace dawdle::QTS
