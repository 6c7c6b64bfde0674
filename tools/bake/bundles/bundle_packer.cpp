/*
 * Packs the baked assets into one archive for each bundle rule and lists the archives in a
 * manifest. PackBundles reads the index that the bake left in the output folder, Select narrows it
 * to what a rule asks for, and Update either keeps the archive on disk or packs it anew. Each rule
 * selects on its own, so an asset may end up in several bundles.
 */
#include <algorithm>

#include "bake/baker.h"
#include "bake/build/cache.h"
#include "bake/bundles/zip_writer.h"
#include "engine/content/bundle.h"
#include "engine/core/files.h"

namespace dawdle::bake {
namespace {

namespace fs = std::filesystem;

/// One entry of content/bundles.yaml.
struct BundleRule {
    static constexpr std::string_view kExtension = "bundle";

    std::vector<std::string> prefixes; ///< of resource paths
    FIELDS(prefixes);
};

REGISTER_ASSET(BundleRule);

void AddWithNeeds(const std::string& asset, const AssetNeeds& needs, ContentIndex& contents) {
    const auto found = needs.find(asset);
    // Inserting first marks the asset as visited, which ends the recursion when assets need each
    // other in a circle.
    if (!contents.assets.insert(asset).second || found == needs.end()) return;
    for (const std::string& needed : found->second) AddWithNeeds(needed, needs, contents);
}

ContentIndex Select(const BundleRule& rule, const ContentIndex& all, const AssetNeeds& needs) {
    ContentIndex contents;
    for (const auto& [path, asset] : all.resources) {
        // Prefixes are compared as plain text, so "level1" also takes "level10/map". A rule
        // without prefixes selects nothing.
        if (std::ranges::none_of(rule.prefixes, [&](const auto& prefix) { return path.starts_with(prefix); })) continue;
        contents.resources.emplace(path, asset);
        AddWithNeeds(asset, needs, contents);
    }
    return contents;
}

/// Changes whenever one of the files does, without reading any.
std::string Stamp(const ContentIndex& contents, const fs::path& output) {
    // The encoded index brings in the names, so a resource that is added or renamed changes the
    // stamp even when the files stay as they were.
    std::string all = contents.Encode();
    for (const std::string& asset : contents.assets) {
        all += fmt::format("{} {} ", fs::last_write_time(output / asset).time_since_epoch().count(),
                           fs::file_size(output / asset));
    }
    return HashOf(all);
}

Bytes Pack(const ContentIndex& contents, const fs::path& output) {
    ZipWriter zip;
    // The bundle carries its own index, which covers just the selected part.
    zip.Add(ContentIndex::kFileName, contents.Encode());
    for (const std::string& asset : contents.assets) zip.Add(asset, ReadFile(output / asset).value());
    return std::move(zip).Finish();
}

void Put(const fs::path& file, std::string_view bytes) {
    if (!WriteFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

/// Packs the bundle unless the archive on disk is current. A note beside it holds its stamp and manifest entry.
BundleManifest::Entry Update(const std::string& name, const ContentIndex& contents, const fs::path& output) {
    const fs::path archive = Bundle::Folder() / name, notePath = Bundle::Folder() / ("." + name);
    // The line break ends the stamp, so a stamp that merely begins like this one does not match.
    // The manifest entry follows it.
    const std::string stamp = Stamp(contents, output) + "\n";
    if (const Bytes note = ReadFile(notePath).value_or(""); note.starts_with(stamp) && fs::exists(archive)) {
        const auto noted = BundleManifest::Parse(note.substr(stamp.size()));
        if (noted && noted->Find(name)) return *noted->Find(name);
    }
    // The old note goes before the archive is touched, and the new one comes last. A run that
    // stops in between leaves no note, so the next one packs again.
    fs::remove(notePath);
    const Bytes packed = Pack(contents, output);
    const auto entry = BundleManifest::Entry::Of(name, packed);
    Put(archive, packed);
    Put(notePath, stamp + BundleManifest{{entry}}.ToText());
    return entry;
}

void PackBundles(const std::string& outputFolder, const AssetNeeds& needs) {
    const fs::path output = outputFolder;
    const auto all = ContentIndex::Decode(ReadFile(output / ContentIndex::kFileName).value());
    BundleManifest manifest;
    for (const std::string& ruleName : Content::List(BundleRule::kExtension)) {
        const auto rule = ValueAs<BundleRule>(Value::Decode(Content::Read(ruleName).value()));
        manifest.entries.push_back(Update(fs::path(ruleName).stem(), Select(rule, all, needs), output));
    }
    // The manifest is written once the archives it lists are in place.
    Put(Bundle::Folder() / BundleManifest::kFileName, manifest.ToText());
}

// Constructing this object at program start adds the step to AfterBake's list.
const AfterBake packing{PackBundles};

} // namespace
} // namespace dawdle::bake
