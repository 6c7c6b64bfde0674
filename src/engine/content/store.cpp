/*
 * Answers where content lies and reads it, over an ordered list of sources. Mounted sources go to
 * the front and the base folder stays last, so the latest mount wins for a name that several hold.
 * Lookups use only the sources' indexes; a file's bytes are touched by `Read`. The base folder is
 * opened on the first lookup if nobody opened one. `Check` loads an asset while `Resolve` notes
 * each name it finds, which gives the assets it depends on.
 */
#include "engine/content/store.h"

#include <algorithm>

#include "engine/content/asset_cache.h"
#include "engine/content/templates.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace dawdle {
namespace {

class FolderSource : public ContentSource {
public:
    explicit FolderSource(std::filesystem::path path) : folder(std::move(path)) {
        Guarded(nullptr, [&] {
            const auto bytes = ReadFile(folder / ContentIndex::kFileName);
            if (!bytes) throw std::runtime_error("there is no baked content in " + folder.string());
            try {
                // Assigned only once decoding has succeeded, so a damaged index leaves this one
                // empty, not half filled.
                index = ContentIndex::Decode(*bytes);
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("the content index {} is damaged: {}",
                                                     (folder / ContentIndex::kFileName).string(), error.what()));
            }
        });
    }
    const ContentIndex& Index() const override { return index; }
    std::optional<Bytes> Read(std::string_view assetName) const override { return ReadFile(folder / assetName); }

    const std::filesystem::path folder;

private:
    ContentIndex index;
};

struct Store {
    std::shared_ptr<FolderSource> base;
    std::vector<std::shared_ptr<ContentSource>> sources; ///< in the order they are asked
    std::set<std::string>* named = nullptr;              ///< collects what `Resolve` finds during a check
};

Store& TheStore() {
    [[clang::no_destroy]] static Store store;
    return store;
}

const std::vector<std::shared_ptr<ContentSource>>& Sources() {
    // Sources mounted before this stay ahead, since `OpenFolder` adds the base at the end.
    if (!TheStore().base) Content::OpenFolder(ProgramFolder().parent_path() / "content");
    return TheStore().sources;
}

std::string WithExtension(std::string_view path, std::string_view extension) {
    return fmt::format("{}.{}", path, extension);
}

} // namespace

Bytes ContentIndex::Encode() const {
    ByteWriter out;
    // The count tells `Decode` where the asset names stop. The pairs after them need none, as they
    // run to the end of the bytes.
    out.Write(static_cast<std::uint32_t>(assets.size()));
    for (const auto& name : assets) out.WriteText(name);
    for (const auto& [path, name] : resources) {
        out.WriteText(path);
        out.WriteText(name);
    }
    return std::move(out.bytes);
}

ContentIndex ContentIndex::Decode(std::string_view bytes) {
    ByteReader in(bytes);
    ContentIndex index;
    for (auto left = in.Read<std::uint32_t>(); left > 0; --left)
        index.assets.emplace_hint(index.assets.end(), in.ReadText());
    while (!in.AtEnd()) {
        // Read into a variable first: as two arguments of one call, the reads could happen in
        // either order and swap path and name.
        const auto path = in.ReadText();
        index.resources.emplace(path, in.ReadText());
    }
    return index;
}

namespace Content {

void OpenFolder(const std::filesystem::path& folder) {
    Store& store = TheStore();
    std::erase(store.sources, store.base);
    store.base = std::make_shared<FolderSource>(folder);
    store.sources.push_back(store.base);
}

std::filesystem::path Folder() {
    // Called for its side effect, so that `base` is not null below.
    Sources();
    return TheStore().base->folder;
}

void Mount(std::shared_ptr<ContentSource> source) {
    TheStore().sources.insert(TheStore().sources.begin(), std::move(source));
    // An asset that failed to load before may well be in the new source.
    AssetCache::ForgetFailures();
}

void Unmount(const std::shared_ptr<ContentSource>& source) {
    std::erase(TheStore().sources, source);
}

bool Has(std::string_view assetName) {
    return std::ranges::any_of(Sources(),
                               [&](const auto& source) { return source->Index().assets.contains(assetName); });
}

std::optional<Bytes> Read(std::string_view assetName) {
    for (const auto& source : Sources()) {
        // The first source that lists the name decides; later ones are not asked, even when its
        // read gives nothing.
        if (source->Index().assets.contains(assetName)) return source->Read(assetName);
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view extension) {
    std::set<std::string> names;
    // An empty extension gives an empty ending, which every name has, so everything is listed. The
    // set merges names that several sources hold.
    const std::string ending = extension.empty() ? "" : WithExtension("", extension);
    for (const auto& source : Sources()) {
        for (const auto& name : source->Index().assets) {
            if (name.ends_with(ending)) names.insert(name);
        }
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> PlacesToLook(std::string_view name, std::string_view folder) {
    std::vector<std::string> places;
    const auto add = [&](std::string place) {
        // Indexes are searched by exact name, so "toys/a/../b.picture" must become
        // "toys/b.picture" to be found.
        places.push_back(Contains(name, "..") ? std::filesystem::path(place).lexically_normal().string() : place);
    };
    // For "tap.sound" written in "toys/bubble_wrap" the places are "toys/bubble_wrap/tap.sound",
    // "toys/tap.sound", "tap.sound" and "common/tap.sound". The loop ends because `FolderOf` gives
    // an empty view once no slash is left.
    for (; !folder.empty(); folder = FolderOf(folder)) add(fmt::format("{}/{}", folder, name));
    add(std::string(name));
    add(fmt::format("common/{}", name));
    return places;
}

std::string_view FolderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

std::string Resolve(const Value& name, std::string_view extension) {
    std::string bare = name.AsText();
    for (const std::string_view sourceEnding : {".svg", ".yaml", ".txt", ".json", ".xml", ".csv", ".bin"}) {
        // Authors may write the source file's name: "door.svg" wanted as a "picture" is looked up
        // as "door.picture".
        if (bare.ends_with(sourceEnding)) bare.resize(bare.size() - sourceEnding.size());
    }
    for (const auto& place : PlacesToLook(WithExtension(bare, extension), FolderOf(name.File()))) {
        if (!Has(place)) continue;
        if (TheStore().named) TheStore().named->insert(place);
        return place;
    }
    throw ContentError(name, fmt::format("there is no {} named \"{}\"", extension, name.AsText()));
}

std::optional<std::string> FindResource(std::string_view path, std::string_view extension) {
    const std::string name = WithExtension(path, extension);
    for (const auto& source : Sources()) {
        const auto& resources = source->Index().resources;
        if (const auto found = resources.find(name); found != resources.end()) return found->second;
    }
    // A resource entry in any source comes before a plain path under content/.
    return Has(name) ? std::optional(name) : std::nullopt;
}

std::vector<std::string> ListResources(std::string_view prefix, std::string_view extension) {
    std::set<std::string> paths;
    const std::string ending = WithExtension("", extension);
    for (const auto& source : Sources()) {
        const auto& resources = source->Index().resources;
        // The map is sorted, so all paths with the prefix lie side by side and the walk can stop
        // at the first without it.
        for (auto at = resources.lower_bound(prefix); at != resources.end() && at->first.starts_with(prefix); ++at) {
            if (at->first.ends_with(ending)) paths.insert(at->first.substr(0, at->first.size() - ending.size()));
        }
    }
    return {paths.begin(), paths.end()};
}

std::set<std::string> Check(const std::string& assetName) {
    const auto bytes = Read(assetName);
    if (!bytes) throw std::runtime_error(assetName + " is missing");
    std::set<std::string> named;
    // Works as a scope guard: the "deleter" frees nothing but clears the pointer, also when
    // loading throws, so `Resolve` never writes to a set that is gone. It resets to null and not
    // to an earlier set, so checks must not nest.
    const auto restore = [](std::set<std::string>*) { TheStore().named = nullptr; };
    const std::unique_ptr<std::set<std::string>, decltype(restore)> collecting(TheStore().named = &named);

    const std::string extension = assetName.substr(assetName.rfind('.') + 1);
    // Built only for the names that get resolved on the way, then destroyed at once.
    if (extension == kTemplateExtension) DestroyNow(BuildTemplate(Value::Decode(*bytes)));
    for (const AssetKind& kind : Kinds()) {
        if (kind.isDocument && kind.extension == extension) kind.load({assetName, *bytes});
    }
    return named;
}

} // namespace Content
} // namespace dawdle
