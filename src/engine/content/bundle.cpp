/*
 * Turns zip archives, shipped on disk or downloaded, into content sources that the store asks
 * ahead of its base folder. Both ways in mount the archive in PhysicsFS under a fresh mount point
 * and end in `Mounted`, which reads the archive's index and only then hands the bundle to the
 * store. A download must first match its manifest entry in size and hash. Lookups by name go
 * through the index to a content path, while raw reads go through PhysicsFS.
 */
#include "engine/content/bundle.h"

#include <algorithm>

#include <physfs.h>

#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/crypto.h"

namespace dawdle {
namespace {

/// Far beyond any baked file; a damaged header must not make us reserve gigabytes.
constexpr std::uintmax_t kMaxAssetBytes = 256 << 20;

bool StartPhysicsFs() {
    // The static keeps the first result, so a PhysicsFS that failed to start is not tried again in
    // this run.
    static const bool started = PHYSFS_init(nullptr) != 0;
    return started;
}

} // namespace

BundleManifest::Entry BundleManifest::Entry::Of(std::string name, std::string_view archive) {
    return {std::move(name), archive.size(), Crypto::Hex(Crypto::Sha256(archive))};
}

std::optional<BundleManifest> BundleManifest::Parse(std::string_view text) {
    // The outer `Trim` drops the line break that `ToText` puts last, which would otherwise leave
    // an empty line and so refuse the text. One bad line refuses the whole manifest: "ui 2048
    // ab12" has three words and passes, "ui 2048" has two and does not.
    const auto lines = Split(Trim(text), '\n');
    if (Trim(lines.front()) != kHeading) return {};
    BundleManifest manifest;
    for (const std::string& line : std::span(lines).subspan(1)) {
        const auto words = Split(Trim(line), ' ');
        const auto size = words.size() == 3 ? ParseLong(words[1]) : std::nullopt;
        // Tested before the cast below, which would turn -1 into an enormous size.
        if (!size || *size < 0) return {};
        manifest.entries.push_back({words[0], static_cast<std::size_t>(*size), words[2]});
    }
    return manifest;
}

std::string BundleManifest::ToText() const {
    std::string text = fmt::format("{}\n", kHeading);
    // Names must hold no space, since `Parse` wants exactly three words in a line.
    for (const Entry& entry : entries) text += fmt::format("{} {} {}\n", entry.name, entry.size, entry.sha256);
    return text;
}

std::vector<std::string> BundleManifest::Names() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries) names.push_back(entry.name);
    return names;
}

// The pointer leads into `entries`, so it holds only until that list changes.
const BundleManifest::Entry* BundleManifest::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

/// An archive in PhysicsFS's one tree, under a mount point of its own.
struct Bundle::Archive {
    Bytes download; ///< PhysicsFS reads a downloaded archive in place
    std::string source;
    std::string mountPoint;
    std::uintmax_t bytes = 0; ///< of the whole archive

    // The body runs before the members go, so PhysicsFS lets go of the archive while `download`
    // still exists.
    ~Archive() {
        if (!mountPoint.empty()) PHYSFS_unmount(source.c_str());
    }
    static std::string NewMountPoint() {
        static int count = 0;
        return fmt::format("bundle{}", ++count);
    }
};

Bundle::~Bundle() = default;

std::filesystem::path Bundle::Folder() {
    return Content::Folder() / "bundles";
}

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
    // PhysicsFS mounts a file only once, so opening it again gives the same bundle.
    static std::map<std::filesystem::path, std::weak_ptr<Bundle>> opened;
    if (auto bundle = opened[file].lock()) return bundle;

    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored) || !StartPhysicsFs()) return nullptr;
    auto archive = std::make_unique<Archive>();
    archive->source = file;
    archive->bytes = std::filesystem::file_size(file, ignored);
    const std::string mountPoint = Archive::NewMountPoint();
    // A bundle that is there but does not read was damaged where it lies: it is said, and what it holds goes without.
    if (!PHYSFS_mount(file.c_str(), mountPoint.c_str(), 1)) {
        Log::Warning("The bundle {} is damaged and stays closed: {}", file.string(),
                     PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
        return nullptr;
    }
    // Set only now, since the destructor takes an empty mount point to mean that there is nothing
    // to unmount.
    archive->mountPoint = mountPoint;
    auto bundle = Mounted(std::move(archive));
    if (!bundle) Log::Warning("The bundle {} is damaged and stays closed: its index does not read", file.string());
    opened[file] = bundle;
    return bundle;
}

std::shared_ptr<Bundle> Bundle::FromDownload(const BundleManifest& manifest, std::string_view name, Bytes bytes) {
    const auto* listed = manifest.Find(name);
    // The entry is computed anew from the bytes under the listed name, so the comparison rests on
    // size and hash.
    if (!listed || *listed != BundleManifest::Entry::Of(listed->name, bytes)) {
        Log::Warning("The download of {} is not what the manifest lists", name);
        return nullptr;
    }
    auto archive = std::make_unique<Archive>();
    archive->download = std::move(bytes);
    archive->bytes = archive->download.size();
    const std::string mountPoint = Archive::NewMountPoint();
    // A download has no file, so it gets a name that is unique in this run, such as "bundle3.zip",
    // by which the destructor unmounts it.
    archive->source = mountPoint + ".zip";
    // The null callback leaves the buffer to `archive`, whose heap address stays the same when the
    // pointer is moved on.
    if (StartPhysicsFs() && PHYSFS_mountMemory(archive->download.data(), archive->download.size(), nullptr,
                                               archive->source.c_str(), mountPoint.c_str(), 1)) {
        archive->mountPoint = mountPoint;
        if (auto bundle = Mounted(std::move(archive))) return bundle;
    }
    Log::Warning("The download of {} is no bundle", name);
    return nullptr;
}

std::shared_ptr<Bundle> Bundle::Mounted(std::unique_ptr<Archive> archive) {
    auto bundle = std::make_shared<Bundle>();
    bundle->archive = std::move(archive);
    // The index lists what the archive holds, and the archive holds at least as many bytes for each entry: one that
    // inflates to more is damaged, or made to fill the memory.
    const auto index = bundle->ReadAtMost(ContentIndex::kFileName, bundle->archive->bytes);
    // Returning here destroys the new bundle and with it the archive, which unmounts itself.
    if (!index) return nullptr;
    try {
        bundle->index = ContentIndex::Decode(*index);
    } catch (const std::exception&) {
        return nullptr;
    }
    // Last, since the store may ask for the index from here on. It also shares the bundle, which
    // keeps the archive mounted.
    Content::Mount(bundle);
    return bundle;
}

Ref<Object> Bundle::Template(std::string_view name) const {
    Ref<Object> loaded;
    if (const auto path = Locate(name, kTemplateExtension)) {
        Guarded(nullptr, [&] { loaded = LoadTemplate(fmt::format("{}.{}", *path, kTemplateExtension)); });
    }
    return loaded;
}

std::optional<Bytes> Bundle::Read(std::string_view assetName) const {
    return ReadAtMost(assetName, kMaxAssetBytes);
}

std::optional<Bytes> Bundle::ReadAtMost(std::string_view assetName, std::uintmax_t limit) const {
    const std::string path = fmt::format("{}/{}", archive->mountPoint, assetName);
    const std::unique_ptr<PHYSFS_File, int (*)(PHYSFS_File*)> file(PHYSFS_openRead(path.c_str()), PHYSFS_close);
    const PHYSFS_sint64 size = file ? PHYSFS_fileLength(file.get()) : -1;
    // The length is -1 for a file that did not open or whose size is unknown. The limit is tested
    // before anything is allocated.
    if (size < 0 || static_cast<std::uintmax_t>(size) > limit) return {};
    Bytes bytes(size, '\0');
    if (PHYSFS_readBytes(file.get(), bytes.data(), size) != size) return {};
    return bytes;
}

std::optional<std::string> Bundle::Locate(std::string_view name, std::string_view extension) const {
    const std::string whole = fmt::format("{}.{}", name, extension);
    // The slash keeps matches to whole segments: "door" finds "ui/door.picture" but not
    // "ui/trapdoor.picture". Of several matches, the first in the map's order wins.
    const std::string tail = "/" + whole;
    auto found = index.resources.find(whole);
    if (found == index.resources.end()) {
        found = std::ranges::find_if(index.resources, [&](const auto& entry) { return entry.first.ends_with(tail); });
    }
    if (found == index.resources.end()) return {};
    return found->second.substr(0, found->second.rfind('.'));
}

} // namespace dawdle
