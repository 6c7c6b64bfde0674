/*
 * Turns JSON text into a list of scenes and gives back the whole graph or nothing. A missing key
 * falls back to an empty value, while bad syntax or a value of the wrong kind is logged with a
 * position.
 */
#include "platform/runtime/toolkit/scene_graph.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/content/resources.h"

namespace dawdle::QZCommon {

std::optional<SceneGraph> SceneGraph::Get() {
    if (const auto text = Resources::Text("SceneGraph")) return Parse(*text);
    Log::Error("SceneGraph.txt is not exist");
    return {};
}

std::optional<SceneGraph> SceneGraph::Parse(std::string_view json) try {
    using Names = std::vector<std::string>;
    SceneGraph graph;
    for (const auto& scene : nlohmann::json::parse(json).value("uScenes", nlohmann::json::array())) {
        graph.uScenes.push_back(
            {scene.value("name", ""), scene.value("scenes", Names()), scene.value("popups", Names())});
    }
    return graph;
} catch (const nlohmann::json::exception& error) {
    // A value of the wrong kind is only noticed once the whole text has been read.
    const auto* syntax = dynamic_cast<const nlohmann::json::parse_error*>(&error);
    const std::string_view before = json.substr(0, syntax ? syntax->byte - 1 : json.size());
    const std::size_t lineStart = before.rfind('\n') + 1;
    Log::Error("SceneGraph {} on Line:{}  Col:{}", error.what(), std::ranges::count(before, '\n') + 1,
               before.size() - lineStart + 1);
    return {};
}

} // namespace dawdle::QZCommon
