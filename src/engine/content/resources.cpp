/*
 * Finds content by the path that code asks for, by way of `Content::FindResource`, and registers
 * text files as an asset kind.
 */
#include "engine/content/resources.h"

#include "engine/content/store.h"
#include "engine/content/templates.h"

namespace dawdle {

std::shared_ptr<TextFile> TextFile::Load(const AssetFile& file) {
    return std::make_shared<TextFile>(file.bytes);
}

REGISTER_ASSET(TextFile);

std::optional<std::string> Resources::Locate(std::string_view path, std::string_view extension) {
    auto found = Content::FindResource(path, extension);
    // The asset found may lie elsewhere than the path asked for; "toys/a.text" is cut to "toys/a",
    // the form that an `Asset` takes.
    if (found) found->resize(found->rfind('.'));
    return found;
}

Ref<Object> Resources::Template(std::string_view path) {
    Ref<Object> loaded;
    if (const auto found = Content::FindResource(path, kTemplateExtension)) {
        Guarded(nullptr, [&] { loaded = LoadTemplate(*found); });
    }
    return loaded;
}

std::optional<std::string> Resources::Text(std::string_view path) {
    const auto found = Content::FindResource(path, TextFile::kExtension);
    return found ? Content::Read(*found) : std::nullopt;
}

} // namespace dawdle
