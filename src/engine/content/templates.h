#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/value.h"

namespace dawdle {

inline constexpr std::string_view kTemplateExtension = "template";
/// A scene is a template whose resource path is this and its name; its children become roots.
inline constexpr std::string_view kScenePrefix = "scenes/";

/// Builds the objects of a baked template outside any scene, where no hook runs. Throws its first fault.
Ref<Object> BuildTemplate(const Value& description);
/// The same by asset name, built once and kept. Throws when it is missing or damaged.
Ref<Object> LoadTemplate(const std::string& assetName);

} // namespace dawdle
