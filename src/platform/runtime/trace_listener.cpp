/*
 * Turns logged faults, and the exception behind a terminating process, into non-fatal crash
 * reports. `Init` installs a hook for each, and both lead through `ProcessCallbackEventLog` to one
 * reporting function, which asks for consent again. The flood filter keeps its own queue of
 * remembered reports, where adding and trimming are separate steps.
 */
#include "platform/runtime/trace_listener.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include <fmt/chrono.h>

#include "engine/core/strings.h"
#include "engine/device/crash_reports.h"
#include "engine/device/device.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/platform.h"

namespace dawdle::Quillora::Diagnostics::TraceListener {
namespace {

// Each row holds a kind, seconds and a count: 2 equal reports in 5 seconds, then 5, 10, 15 and 20
// reports in 5, 20, 80 and 320 seconds. The last row limits nothing, but its count of 0 makes
// `FilterPolicyRemove` drop whatever is older than 320 seconds.
constexpr Filter filters[] = {
    {FilterType::Duplicate, 5, 2},  {FilterType::Duration, 5, 5},    {FilterType::Duration, 20, 10},
    {FilterType::Duration, 80, 15}, {FilterType::Duration, 320, 20}, {FilterType::Duration, 320, 0},
};

std::string StartupTime() {
    // The count is taken as milliseconds: 1500 becomes second 1 and ".500", in UTC.
    const auto milliseconds = Calendar::Now().time_since_epoch().count();
    return fmt::format("{:%F %T}.{:03}", fmt::gmtime(static_cast<std::time_t>(milliseconds / 1000)),
                       milliseconds % 1000);
}

void WatchUnhandledExceptions() {
    // A static needs no capture, and only a lambda without captures converts to the function
    // pointer that `set_terminate` takes.
    static const std::terminate_handler earlier = std::get_terminate();
    std::set_terminate([] {
        OnUnresolvedExceptionHandler(std::current_exception());
        if (earlier) earlier();
        // A terminate handler must not return, so this ends the process when there is no earlier
        // handler or it comes back.
        std::abort();
    });
}

void ReportNonFatal(std::string_view message, std::string_view stack) {
    // Consent may have been withdrawn since the hooks were installed.
    if (Platform::IsEUWithoutConsent()) return;
    CrashReports::WriteLog(fmt::format("Recording exception: {}", message));
    CrashReports::WriteLog(fmt::format("Exception stack trace: {}", stack));
    // "Foo: bar baz" gives the name "Foo", the reason "bar_baz" and a stack that begins with
    // "bar_baz.Foo()". Without a colon the name is "Exception".
    const auto parts = GetMessageParts(message, ":");
    const std::string name = ReplaceAll(parts[0], " ", "_");
    const std::string reason = ReplaceAll(parts[1], " ", "_");
    CrashReports::RecordException(name, reason, fmt::format("{}.{}()\n{}", reason, name, stack));
}

bool IsWithin(const EventLog& entry, float seconds) {
    return Time::RealNow() - entry.tick <= seconds;
}

} // namespace

void Init(const Table& param) {
    if (defaultTable) return;
    defaultTable = param;
    // `emplace` keeps a "startup" or "session" value that the caller has already put in the table.
    defaultTable->emplace("startup", StartupTime());
    defaultTable->emplace("session", Device::NewGuid());
    // Only the hooks depend on consent. The table is filled before this, so `AddDefaultTable`
    // works either way.
    if (Platform::IsEUWithoutConsent()) return;
    WatchUnhandledExceptions();
    Debugger::Application::RegisterLogCallback(OnLogCallbackHandler, true);
}

void AddDefaultTable(const std::string& key, const std::string& val) {
    if (!defaultTable) return Log::Error("AddDefaultTable defaultTable is null : {}/{}", key, val);
    (*defaultTable)[key] = val;
}

void OnLogCallbackHandler(std::string_view condition, std::string_view stacktrace, LogKind kind) {
    if (!Log::IsFault(kind)) return;
    const std::string stack =
        stacktrace.empty() ? ReplaceAll(CrashReports::CallStack(), "   at ", "") : std::string(stacktrace);
    // A failed assertion can arrive as an exception whose text contains the prefix. Everything up
    // to the end of the prefix is cut off, and the rest is passed on as an assertion.
    const auto prefix = condition.find(Debugger::assertPrefix);
    if (kind != LogKind::Exception || prefix == condition.npos) return ProcessCallbackEventLog(condition, stack, kind);
    const auto assertion = condition.substr(prefix + Debugger::assertPrefix.size());
    ProcessCallbackEventLog(fmt::format("Assert: {}", assertion), stack, LogKind::Assert);
}

void OnUnresolvedExceptionHandler(std::exception_ptr exception) {
    if (!exception) return;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        // `typeid` compares the exact class, so an exception derived from `std::runtime_error` is
        // passed over although this catch receives it.
        if (typeid(error) != typeid(std::runtime_error) && typeid(error) != typeid(std::exception)) return;
        // A failure while reporting is held here, so that the terminate handler can still go on to
        // the earlier one.
        try {
            const std::string fullText = fmt::format("{}\n{}", error.what(), CrashReports::CallStack());
            ProcessCallbackEventLog(error.what(), fullText, LogKind::Exception);
        } catch (const std::exception&) {
            Log::Info("Debuger: Failed to resolve exception");
        }
    } catch (...) {
        // Not an exception object, so there is no message to report.
    }
}

void ProcessCallbackEventLog(std::string_view condition, std::string_view stacktrace, LogKind kind) {
    if (kind != LogKind::Assert) return ReportNonFatal(condition, stacktrace);
    // The lines after an assertion's first take the place of the stack: "Assert: a", a line break
    // and "b" are reported as the message "Assert: a" with the stack "b".
    const auto parts = GetMessageParts(condition, "\n");
    ReportNonFatal(parts[0], parts[1]);
}

std::array<std::string, 2> GetMessageParts(std::string_view message, std::string_view delim) {
    // This finds any single character of `delim`, and only one character is skipped after it,
    // which suits one-character delimiters. "a:b:c" gives "a" and "b:c".
    const auto cut = message.find_first_of(delim);
    if (cut == message.npos) return {"Exception", std::string(message)};
    return {std::string(Trim(message.substr(0, cut))), std::string(Trim(message.substr(cut + 1)))};
}

std::string EventLog::ToString() const {
    return fmt::format("{:g}:{}\r\n{}\r\n{}", tick, type, condition, stacktrace);
}

bool EventLog::Equals(const EventLog& other) const {
    return condition == other.condition && stacktrace == other.stacktrace && type == other.type;
}

bool Filter::IsFiltered(const std::vector<EventLog>& queue, const EventLog& item) const {
    const auto counts = [&](const EventLog& entry) {
        return IsWithin(entry, time) && (type == FilterType::Duration || entry.Equals(item));
    };
    // The new report is not in the queue yet, so reaching the count is enough to stop it: with a
    // count of 2, the third equal report is filtered.
    return count > 0 && std::ranges::count_if(queue, counts) >= count;
}

bool FilterPolicyAdd(const EventLog& item) {
    // A refused report is not remembered, so it does not use up any limit itself.
    if (std::ranges::any_of(filters, [&](const Filter& filter) { return filter.IsFiltered(queueMsg, item); }))
        return false;
    queueMsg.push_back(item);
    return true;
}

void FilterPolicyRemove() {
    for (const Filter& filter : filters) {
        if (filter.type != FilterType::Duration) continue;
        int inWindow = 0;
        // Going backwards counts the newest reports first, so they are the ones kept, and an
        // erasure does not shift the indices still to be visited.
        for (auto index = std::ssize(queueMsg) - 1; index >= 0; --index) {
            const bool inside = IsWithin(queueMsg[index], filter.time);
            // With a count of 5, the sixth newest report inside the window and those before it go.
            // Reports outside the window are left to the longer windows.
            const bool drop = filter.count == 0 ? !inside : inside && ++inWindow > filter.count;
            if (drop) queueMsg.erase(queueMsg.begin() + index);
        }
    }
}

} // namespace dawdle::Quillora::Diagnostics::TraceListener
