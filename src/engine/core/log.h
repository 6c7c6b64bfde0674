#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace dawdle {

enum class LogKind { Info, Warning, Error, Assert, Exception };

/// The log. Any thread may write to it. An error, assertion or exception that a test did not announce fails it.
namespace Log {

using Hook = std::function<void(LogKind, std::string_view)>;

void Write(LogKind kind, std::string_view text);
/// A warning about the program itself rather than the player's machine or saves (the platform library's own checks,
/// say): hooks get it like any warning, and the terminal only with the whole log.
void WriteDeveloperWarning(std::string_view text);
/// The hook runs on the thread that logs; what it logs itself is not passed to hooks. Returns its id.
int AddHook(Hook hook);
void RemoveHook(int id);
/// Whether `Info` lines and developers' warnings reach the terminal too; the other kinds always do.
void SetVerbose(bool verbose);
constexpr bool IsFault(LogKind kind) {
    return kind >= LogKind::Error;
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void DeveloperWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteDeveloperWarning(fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace Log

class Tracked;
void LogException(const Tracked* where, const std::exception& error);

/// Runs a callback, logging what it throws with the path of `where` (an object, a component or null).
template <class Callback>
void Guarded(const Tracked* where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        LogException(where, error);
    }
}

} // namespace dawdle
