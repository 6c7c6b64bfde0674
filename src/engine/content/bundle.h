#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/store.h"

namespace dawdle {

/// The list of bundles, with the size and hash that each must have.
struct BundleManifest {
    /// Its name beside the bundles, in their folder and on a server.
    static constexpr std::string_view kFileName = "webGl";
    /// The text is this line, then "<name> <size> <SHA-256>" for each bundle.
    static constexpr std::string_view kHeading = "AssetBundleManifest";

    struct Entry {
        std::string name;
        std::size_t size = 0;
        std::string sha256; ///< in hexadecimal

        static Entry Of(std::string name, std::string_view archive);
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;

    /// Far beyond the text of any list of bundles: a server that sends more sends no manifest.
    static constexpr std::size_t kMaxBytes = 64 << 10;

    /// Nothing for a text that is no manifest.
    static std::optional<BundleManifest> Parse(std::string_view text);
    std::string ToText() const;
    std::vector<std::string> Names() const;
    const Entry* Find(std::string_view name) const;
};

/// A zip archive of baked content, packed as content/bundles.yaml says. Opening one mounts it for the rest of the
/// run, so that its assets are read from it from then on.
class Bundle : public ContentSource {
public:
    /// Where the bundles that ship with the app lie, with their manifest; a content server serves a copy of it.
    static std::filesystem::path Folder();
    /// Null, and nothing is logged, when the file is missing or is no bundle.
    static std::shared_ptr<Bundle> Open(const std::filesystem::path& file);
    /// Opens a download. Null, with a warning, unless it is exactly what the manifest lists under that name.
    static std::shared_ptr<Bundle> FromDownload(const BundleManifest& manifest, std::string_view name, Bytes archive);
    ~Bundle() override;

    /// One of its resources, by its whole path or its last segments ("ab1_enterGame_paoMo"); empty when it has none.
    Ref<Object> Template(std::string_view name) const;
    template <class T>
    Asset<T> Load(std::string_view name) const {
        const auto found = Locate(name, T::kExtension);
        return found ? Asset<T>(*found) : Asset<T>();
    }

    const ContentIndex& Index() const override { return index; }
    std::optional<Bytes> Read(std::string_view assetName) const override;

private:
    struct Archive;
    static std::shared_ptr<Bundle> Mounted(std::unique_ptr<Archive> archive);
    std::optional<Bytes> ReadAtMost(std::string_view assetName, std::uintmax_t limit) const;
    /// The path under content/, without the extension.
    std::optional<std::string> Locate(std::string_view name, std::string_view extension) const;

    std::unique_ptr<Archive> archive;
    ContentIndex index;
};

} // namespace dawdle
