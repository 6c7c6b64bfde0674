#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dawdle::QZCommon {

/// Which screens and popups each of the bubble shooter's engine scenes holds.
struct SceneGraph {
    struct EngineScene {
        std::string name;
        std::vector<std::string> scenes;
        std::vector<std::string> popups;
    };
    std::vector<EngineScene> uScenes;

    /// Reads the text resource "SceneGraph" afresh. Nothing, after an error line, when it is missing or broken.
    static std::optional<SceneGraph> Get();
    static std::optional<SceneGraph> Parse(std::string_view json);
};

} // namespace dawdle::QZCommon
