/*
 * Hooks into the log for the lifetime of an object, so that a test can count the lines that hold a
 * given text.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace dawdle::test {

/// Collects what the main thread logs while it lives.
class LogLines {
public:
    LogLines() : hook(Log::AddHook([this](LogKind, std::string_view text) { lines.emplace_back(text); })) {}
    // The hook captures this object's address, and a copy would remove the same hook a second
    // time.
    LogLines(const LogLines&) = delete;
    ~LogLines() { Log::RemoveHook(hook); }

    int Holding(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(lines, [&](const auto& line) { return Contains(line, text); }));
    }

private:
    // Declared before the hook, so the list exists by the time the first line can arrive.
    std::vector<std::string> lines;
    int hook;
};

} // namespace dawdle::test
