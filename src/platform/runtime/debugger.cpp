/*
 * Passes messages and failed assertions to the engine's log and to crash reporting, and lets
 * handlers listen to that log. Most entry points first run a one-time setup of the trace listener.
 * Whatever goes to crash reporting as a breadcrumb passes one consent check, and assertion
 * failures pass another. Log handlers sit in a shared list that is replaced as a whole, so logging
 * threads read it without a lock.
 */
#include "platform/runtime/debugger.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/strings.h"
#include "engine/device/crash_reports.h"
#include "engine/device/device.h"
#include "platform/runtime/native_interface.h"
#include "platform/runtime/platform.h"
#include "platform/runtime/trace_listener.h"

namespace dawdle::Quillora::Diagnostics::Debugger {
namespace {

/// `BuildStackTrace` and the assertion itself.
constexpr int kOwnFrames = 2;

// The flag is set before `Init` runs, so a call that comes back here from inside `Init` returns
// instead of recursing.
void SetUp() {
    static std::atomic<bool> begun = false;
    if (begun.exchange(true)) return;
    TraceListener::Init({{"app_id", NativeInterface::GetBundleIdentifier()},
                         {"app_ver", NativeInterface::GetBundleVersion()},
                         {"store_type", "GoogleStore"},
                         {"device_model", Device::Info().model}});
}

void LeaveBreadcrumb(std::string_view message) {
    if (!Platform::IsEUWithoutConsent()) CrashReports::AddBreadcrumb(message);
}

// The consent check comes first, so without consent not even the call stack is collected. A
// failure with the text "no item" is logged as "[ASSERT]_no_item", with the stack starting on the
// next line.
void ReportFailure(std::string_view description) {
    if (Platform::IsEUWithoutConsent()) return;
    dawdle::Log::Write(LogKind::Exception,
                       fmt::format("{}{}{}", assertPrefix, description, BuildStackTrace(kOwnFrames)));
}

using Handlers = std::vector<Application::LogCallback>;
// Empty until the first registration. A published list is not changed any more, only replaced by
// an edited copy.
std::atomic<std::shared_ptr<const Handlers>> logCallback;

// Works on the list as it stood at the load, so a handler may add or remove handlers while it
// runs; the change counts from the next line logged. The pointer is set by then, since the hook is
// added only after a list has been published.
void CallHandlers(LogKind kind, std::string_view text) {
    const auto handlers = logCallback.load();
    for (const auto handler : *handlers) handler(text, "", kind);
}

} // namespace

void Log(std::string_view message) {
    if (EnableLocalLog()) dawdle::Log::Write(LogKind::Info, message);
    LeaveBreadcrumb(message);
}

void LogWarning(std::string_view message) {
    SetUp();
    dawdle::Log::WriteDeveloperWarning(message);
    LeaveBreadcrumb(message);
}

void LogError(std::string_view message) {
    SetUp();
    dawdle::Log::Write(LogKind::Error, message);
    LeaveBreadcrumb(message);
}

bool Assert(bool condition, std::string_view message) {
    SetUp();
    if (!condition) ReportFailure(ReplaceAll(message, " ", "_") + "\n");
    return condition;
}

bool Assert(bool condition) {
    SetUp();
    if (!condition) ReportFailure("");
    return condition;
}

bool EnableLocalLog() {
    SetUp();
    return TraceListener::enableLocalLog;
}

void SetEnableLocalLog(bool on) {
    SetUp();
    TraceListener::enableLocalLog = on;
}

void SetADID(std::string_view adid) {
    SetUp();
    TraceListener::AddDefaultTable("adid", std::string(adid));
}

// Skipping 2 lines of "a\nb\nc" leaves "c"; skipping 5 leaves "c" as well, because a last line
// without a newline stays.
std::string BuildStackTrace(int skipLine) {
    std::string stack = CrashReports::CallStack();
    // With no newline left, npos + 1 erases nothing.
    for (int line = 0; line < skipLine; ++line) stack.erase(0, stack.find('\n') + 1);
    return stack;
}

void Application::RegisterLogCallback(LogCallback handler, bool add) {
    if (!handler) {
        return dawdle::Log::Error(
            "Quillora.Diagnostics.Debugger.Application::RegisterLogCallback - invalid handle, register : {}",
            add ? "True" : "False");
    }
    // A failed exchange loads the newer list into `before`, and the copy is then made afresh, so
    // that changes from two threads both survive. A handler added twice is called twice, and one
    // removal takes out one entry.
    auto before = logCallback.load();
    std::shared_ptr<Handlers> after;
    do {
        after = std::make_shared<Handlers>(before ? *before : Handlers());
        if (add) {
            after->push_back(handler);
        } else if (const auto found = std::ranges::find(*after, handler); found != after->end()) {
            after->erase(found);
        }
    } while (!logCallback.compare_exchange_weak(before, after));

    // One hook serves all handlers; a second would call each of them twice for a line.
    static std::once_flag hooked;
    std::call_once(hooked, [] { dawdle::Log::AddHook(CallHandlers); });
}

} // namespace dawdle::Quillora::Diagnostics::Debugger
