/*
 * Appends reports and log lines to one file in the data folder, and holds the latest breadcrumbs
 * in memory until an exception report takes them along. A single Reporter, shared by all threads,
 * keeps the breadcrumbs and the file's running size under its mutex. The functions that add
 * something record the call in DeviceCalls before they take that lock.
 */
#include "engine/device/crash_reports.h"

#include <array>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/chrono.h>

#include "engine/device/data_folder.h"
#include "engine/device/device_calls.h"

namespace dawdle::CrashReports {
namespace {

constexpr std::size_t kKeptBreadcrumbs = 40;
constexpr int kStackDepth = 14;
/// A fault that repeats every frame must not fill the disk: past this size the file becomes "<name>.old".
constexpr std::size_t kMaxFileBytes = 512 << 10;

struct Reporter {
    std::mutex mutex;
    std::deque<std::string> breadcrumbs;
    std::optional<std::uintmax_t> fileBytes;

    // The caller holds `mutex`. The size is asked for once and then counted here. The check comes
    // before the append, so the file can pass the limit by one text: at 524289 bytes, the next
    // write moves it aside and counts from 0 again.
    void Write(std::string_view text) {
        if (!fileBytes) fileBytes = DataFolder::Size(kFileName).value_or(0);
        if (*fileBytes > kMaxFileBytes) {
            DataFolder::Rename(kFileName, std::string(kFileName) + ".old");
            fileBytes = 0;
        }
        if (DataFolder::Append(kFileName, text)) *fileBytes += text.size();
    }
};

Reporter& TheReporter() {
    static Reporter reporter;
    return reporter;
}

} // namespace

void AddBreadcrumb(std::string_view line) {
    DeviceCalls::Record("crash", "breadcrumb", {std::string(line)});
    Reporter& reporter = TheReporter();
    const std::lock_guard lock(reporter.mutex);
    reporter.breadcrumbs.emplace_back(line);
    if (reporter.breadcrumbs.size() > kKeptBreadcrumbs) reporter.breadcrumbs.pop_front();
}

void WriteLog(std::string_view line) {
    DeviceCalls::Record("crash", "log", {std::string(line)});
    const std::lock_guard lock(TheReporter().mutex);
    TheReporter().Write(fmt::format("{}\n", line));
}

void RecordException(std::string_view name, std::string_view reason, std::string_view stack) {
    DeviceCalls::Record("crash", "exception", {std::string(name), std::string(reason), std::string(stack)});
    std::string report =
        fmt::format("=== {:%F %T} UTC {}: {}\n{}\n", fmt::gmtime(std::time(nullptr)), name, reason, stack);
    Reporter& reporter = TheReporter();
    const std::lock_guard lock(reporter.mutex);
    // Oldest first; clearing them afterwards keeps a breadcrumb from appearing in two reports.
    for (const std::string& line : reporter.breadcrumbs) report += fmt::format("  before: {}\n", line);
    reporter.breadcrumbs.clear();
    reporter.Write(report);
}

std::string CallStack() {
    std::array<void*, kStackDepth> frames;
    const int depth = backtrace(frames.data(), kStackDepth);
    std::string text;
    // Frame 0 is this function itself, so the text starts with its caller and has at most 13
    // lines.
    for (int frame = 1; frame < depth; ++frame) {
        Dl_info module;
        if (!dladdr(frames[frame], &module)) continue;
        // The offset from the module's base does not depend on where the module was loaded in this
        // run.
        text += fmt::format("   at {}+{:#x}\n", std::filesystem::path(module.dli_fname).filename().string(),
                            static_cast<char*>(frames[frame]) - static_cast<char*>(module.dli_fbase));
    }
    return text;
}

} // namespace dawdle::CrashReports
