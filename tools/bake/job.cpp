/*
 * Gives a baker its access to the content folder and collects what it makes. Whatever it looks at
 * through Exists, Read, List or Locate is noted as a dependency, from which the cache later builds
 * its key. Bakers and the steps after a bake enter themselves into static lists when they are
 * constructed.
 */
#include <algorithm>

#include "bake/baker.h"
#include "bake/expand.h"
#include "engine/content/store.h"
#include "engine/core/files.h"

namespace dawdle::bake {

namespace fs = std::filesystem;

// The paths begin with `folder` and are sorted, since the file system promises no order and the
// cache hashes this list. Subfolders are not searched, and a missing folder gives an empty list.
std::vector<std::string> ListFolder(const std::string& contentFolder, const std::string& folder,
                                    std::string_view suffix) {
    std::vector<std::string> paths;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(fs::path(contentFolder) / folder, missing)) {
        const std::string path = fs::path(folder) / entry.path().filename();
        if (entry.is_regular_file() && path.ends_with(suffix)) paths.push_back(path);
    }
    std::ranges::sort(paths);
    return paths;
}

// The file is read through the members, as the parameters have been moved from; `contentFolder`
// and `path` must therefore be declared before `source`.
BakeJob::BakeJob(std::string folder, std::string sourcePath)
    : contentFolder(std::move(folder)),
      path(std::move(sourcePath)),
      source(ReadFile(fs::path(contentFolder) / path).value_or("")) {}

BakeJob::BakeJob(std::string folder, std::string sourcePath, Bytes text)
    : contentFolder(std::move(folder)), path(std::move(sourcePath)), source(std::move(text)) {}

std::string BakeJob::Folder() const {
    return std::string(Content::FolderOf(path));
}

std::string BakeJob::Stem() const {
    const std::string name = fs::path(path).filename();
    // Cuts at the first dot, so "oak.tree.yaml" gives "oak".
    return name.substr(0, name.find('.'));
}

Value BakeJob::Document() {
    return ExpandDocument(ParseYaml(source, path));
}

void BakeJob::DependOn(const std::string& dependency) {
    // Keeps the order of first use, which is part of the cache key.
    if (std::ranges::count(result.dependencies, dependency) == 0) result.dependencies.push_back(dependency);
}

bool BakeJob::Exists(const std::string& otherPath) {
    // Noted even if the file is absent, so that the source is baked again once it appears.
    DependOn(otherPath);
    return fs::is_regular_file(fs::path(contentFolder) / otherPath);
}

Bytes BakeJob::Read(const std::string& otherPath) {
    DependOn(otherPath);
    auto bytes = ReadFile(fs::path(contentFolder) / otherPath);
    if (!bytes) throw ContentError(path, 1, "cannot read " + otherPath);
    return std::move(*bytes);
}

Value BakeJob::ReadYaml(const std::string& otherPath) {
    return ParseYaml(Read(otherPath), otherPath);
}

std::vector<std::string> BakeJob::List(const std::string& folder, std::string_view suffix) {
    // DependencyHash splits this at the star and lists the folder again.
    DependOn(fmt::format("{}*{}", folder, suffix));
    return ListFolder(contentFolder, folder, suffix);
}

std::string BakeJob::Locate(std::string_view name, std::string_view fromFolder) {
    for (const auto& place : Content::PlacesToLook(name, fromFolder)) {
        // Places tried in vain have become dependencies too, so a file that later turns up in an
        // earlier place is noticed.
        if (Exists(place)) return place;
    }
    return {};
}

std::string BakeJob::AssetName(std::string_view name, std::string_view extension) const {
    return fs::path(Folder()) / fmt::format("{}.{}", name, extension);
}

void BakeJob::Emit(std::string_view name, std::string_view extension, Bytes bytes) {
    const std::string asset = AssetName(name, extension);
    if (!result.assets.emplace(asset, std::move(bytes)).second) throw ContentError(path, 1, asset + " is made twice");
    constexpr std::string_view kResourceFolder = "/resources/";
    // The leading slash lets a resources folder at the very top match as well.
    // "town/resources/ui/icon.png" becomes the resource "ui/icon.png".
    const std::string rooted = "/" + asset;
    if (const auto at = rooted.rfind(kResourceFolder); at != std::string::npos) {
        result.resources[rooted.substr(at + kResourceFolder.size())] = asset;
    }
}

void BakeJob::NameResource(std::string_view resourcePath, std::string_view name, std::string_view extension) {
    // Names an asset made from this source whatever folder it is in; a second call for the same
    // path replaces the first.
    result.resources[fmt::format("{}.{}", resourcePath, extension)] = AssetName(name, extension);
}

Baker::Baker(std::string suffix, std::string code, std::function<void(BakeJob&)> bake)
    : suffix(std::move(suffix)), code(std::move(code)), bake(std::move(bake)) {
    // The list holds a copy, so later changes to this object do not reach it.
    All().push_back(*this);
}

std::vector<Baker>& Baker::All() {
    // A static inside the function exists from the first call on, so constructors of globals in
    // other source files can use it at program start.
    static std::vector<Baker> bakers;
    return bakers;
}

AfterBake::AfterBake(Step step) {
    All().push_back(std::move(step));
}

std::vector<AfterBake::Step>& AfterBake::All() {
    static std::vector<Step> steps;
    return steps;
}

} // namespace dawdle::bake
