#pragma once

#include <string>
#include <string_view>
#include <vector>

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

/// The options that mean the same to the game and to the script player; each adds its own lines for the
/// language, the saves and the size, which they treat differently.
inline constexpr std::string_view kOptionsHelp =
    R"(  --edition NAME   desktop (default), android-home, android-overseas, wechat or editor
  --open NAME      go straight to a game (its resource name) or a screen; a wrong name lists them
  --set KEY=VALUE  override a switch or a setting of the edition; a wrong key lists them
  --verbose        show the whole log
)";

} // namespace dawdle
