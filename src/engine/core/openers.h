#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dawdle {

/// A way into some of the app's games or screens, for `--open` and for scripts. Declare one as a constant.
struct Opener {
    using Names = std::function<std::vector<std::string>()>;
    /// Called once a frame until it answers true, so it can wait for start-up or take several steps.
    using Open = std::function<bool(const std::string& name)>;

    /// Whoever offers the name "menu" provides the way home from anywhere.
    Opener(Names names, Open open);
};

std::vector<std::string> OpenableNames();
/// The listed name that `name` is, or is the last segment of; empty when there is none.
std::string FullOpenableName(const std::string& name);
/// One try at opening a listed name; true once it is open.
bool TryOpen(const std::string& name);

} // namespace dawdle
