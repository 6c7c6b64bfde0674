/*
 * Keeps the card as one text of comma-separated 0s and 1s, which Load accepts whole or not at all.
 */
#include "bubble/popups/attendance.h"

#include "engine/core/core.h"
#include "engine/device/settings.h"

namespace dawdle::Attendance {
namespace {

constexpr std::string_view kKey = "REWARD";

} // namespace

Flags Load() {
    const std::string stored = Settings::GetString(kKey);
    const auto words = Split(stored, ',');
    if (words.size() != kDays) return {};
    Flags taken{};
    for (int day = 0; day < kDays; ++day) {
        if (words[day] != "0" && words[day] != "1") return {};
        taken[day] = words[day] == "1";
    }
    return taken;
}

void Save(const Flags& taken) {
    std::string text;
    // Each flag brings its own comma, so the leading one is cut off below: ",1,0" becomes "1,0".
    for (const bool day : taken) text += day ? ",1" : ",0";
    Settings::SetString(kKey, text.substr(1));
    Settings::Save();
}

} // namespace dawdle::Attendance
