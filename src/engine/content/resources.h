#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace dawdle {

/// A .txt, .json, .xml, .csv or .bin file of the content, as it was written.
struct TextFile {
    static constexpr std::string_view kExtension = "text";
    static std::shared_ptr<TextFile> Load(const AssetFile& file);

    std::string text;
};

/// Content that code asks for by path. A path is a template's `resource:` line, the place of an asset below any
/// folder named "resources", or its place under content/; always without an extension.
namespace Resources {

/// The path under content/ of a resource, without its extension.
std::optional<std::string> Locate(std::string_view path, std::string_view extension);

/// Empty, and nothing is logged, when there is none.
template <class T>
Asset<T> Load(std::string_view path) {
    const auto found = Locate(path, T::kExtension);
    return found ? Asset<T>(*found) : Asset<T>();
}

/// A template to give to `Instantiate`; empty when there is none.
Ref<Object> Template(std::string_view path);
std::optional<std::string> Text(std::string_view path);

} // namespace Resources

} // namespace dawdle
