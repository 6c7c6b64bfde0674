#pragma once

#include <array>
#include <atomic>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

/// Turns logged errors, exceptions and failed assertions into crash reports.
namespace dawdle::Quillora::Diagnostics::TraceListener {

using Table = std::map<std::string, std::string>;

inline std::atomic<bool> enableLocalLog = false;
/// Facts about the session; there is none before `Init`.
inline std::optional<Table> defaultTable;

/// Only the first call counts. Without consent at that moment nothing is reported for the rest of the run.
void Init(const Table& param);
void AddDefaultTable(const std::string& key, const std::string& val);

void OnLogCallbackHandler(std::string_view condition, std::string_view stacktrace, LogKind kind);
/// Reports a plain exception that is ending the process; one of a more special class is left alone.
void OnUnresolvedExceptionHandler(std::exception_ptr exception);
void ProcessCallbackEventLog(std::string_view condition, std::string_view stacktrace, LogKind kind);
/// The trimmed texts around the first delimiter; without one, "Exception" and the message.
std::array<std::string, 2> GetMessageParts(std::string_view message, std::string_view delim);

/// One report, as the flood filter remembers it.
struct EventLog {
    std::string condition;
    std::string stacktrace;
    std::string type;
    float tick = Time::RealNow();

    std::string ToString() const;
    /// Whatever their times.
    bool Equals(const EventLog& other) const;
};

enum class FilterType { Duration, Duplicate };

/// A limit of `count` reports, or of that many equal ones, within `time` seconds; a count of 0 is no limit.
struct Filter {
    FilterType type;
    float time;
    int count;

    bool IsFiltered(const std::vector<EventLog>& queue, const EventLog& item) const;
};

/// The reports that the flood filter let through, oldest first.
inline std::vector<EventLog> queueMsg;
/// Remembers the report unless it would go over a limit.
bool FilterPolicyAdd(const EventLog& item);
/// Forgets the reports that are too old or too many.
void FilterPolicyRemove();

} // namespace dawdle::Quillora::Diagnostics::TraceListener
