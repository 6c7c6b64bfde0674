#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/help.h"

namespace dawdle {

/// What the command line asks of the app.
struct Options {
    std::string edition = "desktop";
    std::string language; ///< empty for the edition's or the user's
    std::string dataFolder;
    int width = 0, height = 0; ///< of the window; 0 for the default
    std::string open;
    std::vector<std::string> overrides; ///< "key=value"
    bool verbose = false, help = false;

    /// Takes the options it knows and gives back the other words. Throws `std::invalid_argument`.
    std::vector<std::string> Read(const std::vector<std::string>& words);
};

/// The options that mean the same to the game and to the script player: the first of the game's (src/app/help.txt),
/// before those for the language, the saves and the size, which the two treat differently.
inline constexpr std::string_view kOptionsHelp = [] {
    constexpr std::string_view kStart = "Options:\n";
    const auto start = kHelp.find(kStart) + kStart.size();
    return kHelp.substr(start, kHelp.find("  --lang", start) - start);
}();

} // namespace dawdle
