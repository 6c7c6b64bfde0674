#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

/// Logging and assertions of the platform library and of all that stands on it. Nothing here throws.
/// On an EU device without consent nothing reaches crash reporting and failed assertions are silent.
namespace dawdle::Quillora::Diagnostics::Debugger {

inline constexpr std::string_view assertPrefix = "[ASSERT]_";

/// Reaches the engine's log only while local logging is on; always a breadcrumb.
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// Logs an exception record when the condition is false, and carries on. Returns the condition, so that
/// `if (!Debugger::Assert(item, "...")) return;` guards what follows.
bool Assert(bool condition, std::string_view message);
bool Assert(bool condition);
/// The same for anything that can be tested, such as a handle.
template <class Testable>
bool Assert(const Testable& condition, std::string_view message) {
    return Assert(static_cast<bool>(condition), message);
}
template <class Testable>
bool Assert(const Testable& condition) {
    return Assert(static_cast<bool>(condition));
}
/// A place for checking a screen's fields before it is entered; it checks nothing at present.
template <class Screen>
void AssertInspector(const Screen&) {}

bool EnableLocalLog();
void SetEnableLocalLog(bool on);
void SetADID(std::string_view adid);
/// The current call stack, one frame a line, without its first lines.
std::string BuildStackTrace(int skipLine);

namespace Application {

using LogCallback = void (*)(std::string_view condition, std::string_view stacktrace, LogKind kind);
/// Adds a handler for every line that the engine logs, or removes it. Any thread may call this.
void RegisterLogCallback(LogCallback handler, bool add);

} // namespace Application

} // namespace dawdle::Quillora::Diagnostics::Debugger

namespace dawdle {
namespace Debugger = Quillora::Diagnostics::Debugger;
}
