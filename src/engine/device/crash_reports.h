#pragma once

#include <string>
#include <string_view>

/// The crash-reporting service: reports go to a file in the data folder and nowhere else. Calls are
/// recorded as "crash"/"breadcrumb", "log" and "exception". Callable from any thread; never logs.
namespace dawdle::CrashReports {

inline constexpr std::string_view kFileName = "crash-reports.log";

/// A line of context; the latest ones are written out with the next report.
void AddBreadcrumb(std::string_view line);
/// A line of the service's own log.
void WriteLog(std::string_view line);
/// Reports a fault that the app survived.
void RecordException(std::string_view name, std::string_view reason, std::string_view stack);
/// The caller's stack, one frame a line, as module and offset for a symbolizer to look up.
std::string CallStack();

} // namespace dawdle::CrashReports
