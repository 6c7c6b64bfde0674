#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace dawdle {

/// What a folder or an archive of baked content holds. Asset names here have their extension.
struct ContentIndex {
    static constexpr std::string_view kFileName = "index";

    std::set<std::string, std::less<>> assets;
    /// From a resource path with its extension ("Games/enterGame_paoMo.template") to the asset's name.
    std::map<std::string, std::string, std::less<>> resources;

    Bytes Encode() const;
    static ContentIndex Decode(std::string_view bytes);
};

/// Somewhere baked files come from.
class ContentSource {
public:
    virtual ~ContentSource() = default;
    virtual const ContentIndex& Index() const = 0;
    virtual std::optional<Bytes> Read(std::string_view assetName) const = 0;
};

/// The baked content. Unless another folder is opened first, it is the one beside the program's bin folder.
namespace Content {

void OpenFolder(const std::filesystem::path& folder);
std::filesystem::path Folder();
/// A source mounted later is asked first.
void Mount(std::shared_ptr<ContentSource> source);
void Unmount(const std::shared_ptr<ContentSource>& source);

bool Has(std::string_view assetName);
std::optional<Bytes> Read(std::string_view assetName);
/// The names of all assets with that extension, or of all assets.
std::vector<std::string> List(std::string_view extension = {});
/// The paths that `name` may stand for when written in `folder`: there, in its parents, then in common/.
std::vector<std::string> PlacesToLook(std::string_view name, std::string_view folder);
std::string_view FolderOf(std::string_view path);
/// The asset that a content file means by `name`, with its extension; throws when there is none.
std::string Resolve(const Value& name, std::string_view extension);
/// The asset behind a resource path, or behind a plain path under content/.
std::optional<std::string> FindResource(std::string_view path, std::string_view extension);
/// The resource paths that start with `prefix`, without their extension.
std::vector<std::string> ListResources(std::string_view prefix, std::string_view extension);

/// Loads a template or a document, throwing its first fault, and gives the assets it names (with those of
/// the templates that it is the first to load).
std::set<std::string> Check(const std::string& assetName);
std::vector<AssetKind> Kinds();
/// Lets go of every loaded asset that goes unused over the next frames. Called when a game or a scene is left.
void ReleaseUnused();
int LoadedAssetCount();

} // namespace Content

} // namespace dawdle
