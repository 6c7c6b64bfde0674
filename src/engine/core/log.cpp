/*
 * Decides which log lines reach stderr and hands lines to the registered hooks. The public calls
 * first settle whether a line may be printed, then a shared function prints it and calls the hooks
 * on the logging thread. What a hook throws comes back as a new line, and a per-thread flag keeps
 * that line from the hooks, so the log can't feed itself.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/registry.h"

namespace dawdle {
namespace {

struct Hooks {
    std::mutex mutex;
    std::map<int, Log::Hook> byId;
    int lastId = 0;
};

Hooks& TheHooks() {
    // Never destroyed, so destructors of other statics can still log at exit.
    [[clang::no_destroy]] static Hooks hooks;
    return hooks;
}

std::atomic<bool> showInfo = false;
thread_local bool insideHook = false;

// Indexed by the value of `LogKind`, so both lists must keep the same order.
constexpr std::string_view kKindNames[] = {"info", "warning", "error", "assertion", "exception"};

/// Whether the line reaches the terminal. A warning that comes again does so only with the whole log: one that a
/// routine check gives at every turn would bury the rest. Hooks get every line.
bool ToTerminal(LogKind kind, std::string_view text) {
    if (showInfo || kind > LogKind::Warning) return true;
    if (kind == LogKind::Info) return false;
    [[clang::no_destroy]] static std::mutex mutex;
    [[clang::no_destroy]] static std::set<std::string, std::less<>> shown;
    const std::scoped_lock lock(mutex);
    // The whole text is the key: the same warning with another number in it prints again.
    return shown.emplace(text).second;
}

void WriteLine(LogKind kind, std::string_view text, bool toTerminal) {
    if (toTerminal) std::fputs(fmt::format("{}: {}\n", kKindNames[static_cast<int>(kind)], text).c_str(), stderr);
    if (insideHook) return;
    // Calls a copy, outside the lock, so that a hook may add or remove hooks without a deadlock. A
    // hook removed meanwhile may still get this line.
    const auto hooks = [] {
        const std::scoped_lock lock(TheHooks().mutex);
        return TheHooks().byId;
    }();
    insideHook = true;
    for (const auto& entry : hooks) Guarded(nullptr, [&] { entry.second(kind, text); });
    insideHook = false;
}

} // namespace

void Log::Write(LogKind kind, std::string_view text) {
    WriteLine(kind, text, ToTerminal(kind, text));
}

void Log::WriteDeveloperWarning(std::string_view text) {
    WriteLine(LogKind::Warning, text, showInfo);
}

int Log::AddHook(Hook hook) {
    const std::scoped_lock lock(TheHooks().mutex);
    TheHooks().byId.emplace(++TheHooks().lastId, std::move(hook));
    return TheHooks().lastId;
}

void Log::RemoveHook(int id) {
    const std::scoped_lock lock(TheHooks().mutex);
    TheHooks().byId.erase(id);
}

void Log::SetVerbose(bool verbose) {
    showInfo = verbose;
}

void LogException(const Tracked* where, const std::exception& error) {
    std::string place = detail::PathOf(where);
    if (const auto* component = dynamic_cast<const Component*>(where); component && component->Type()) {
        place += ":" + component->Type()->DottedName();
    }
    Log::Write(LogKind::Exception, place.empty() ? error.what() : fmt::format("{} (in {})", error.what(), place));
}

} // namespace dawdle
