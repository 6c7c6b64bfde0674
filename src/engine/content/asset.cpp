/*
 * Keeps one shared slot per asset name, fills it from content through the loader registered for
 * its extension, and empties slots that go unused. Releasing takes two stages: `BeginRelease`
 * clears every slot's mark, and some frames later `StepRelease` drops the data of those still
 * unmarked. The slots themselves stay in the map, so handles to them remain valid and can load
 * again.
 */
#include "engine/content/asset.h"

#include <malloc.h>

#include <algorithm>

#include "engine/content/asset_cache.h"
#include "engine/content/store.h"
#include "engine/core/loop.h"

namespace dawdle {
namespace {

/// How long an asset has to show that it is still in use.
constexpr int kReleaseFrames = 10;
// Zero means that no release is under way.
int framesUntilRelease = 0;

std::vector<AssetKind>& KindList() {
    // Built on first call, so that kinds can be registered during static initialisation, whichever
    // source file comes first.
    static std::vector<AssetKind> kinds;
    return kinds;
}

/// By asset name.
std::map<std::string, std::shared_ptr<AssetSlot>>& Slots() {
    [[clang::no_destroy]] static std::map<std::string, std::shared_ptr<AssetSlot>> slots;
    return slots;
}

const FrameStep kReleaseStep(FramePhase::EndOfFrame, AssetCache::StepRelease);

} // namespace

std::shared_ptr<AssetSlot> AssetCache::Slot(std::string_view path, std::string_view extension) {
    const auto [entry, added] = Slots().try_emplace(fmt::format("{}.{}", path, extension));
    if (added) {
        entry->second = std::make_shared<AssetSlot>();
        entry->second->path = path;
        entry->second->name = path.substr(path.rfind('/') + 1);
        // Cut from the map's own key, which stays put, and not from the argument, whose text may
        // not outlive the call. For "fx/pop" and "sound" the key is "fx/pop.sound" and the name
        // "pop".
        entry->second->extension = std::string_view(entry->first).substr(path.size() + 1);
    }
    return entry->second;
}

void AssetCache::ForgetFailures() {
    for (const auto& [name, slot] : Slots()) slot->failed = false;
}

// Calling this again during a countdown clears the marks and starts the full wait over.
void AssetCache::BeginRelease() {
    for (const auto& [name, slot] : Slots()) slot->used = false;
    framesUntilRelease = kReleaseFrames;
}

void AssetCache::StepRelease() {
    // The tenth call after `BeginRelease` brings the count to 0 and goes on to release; later
    // calls return at the first test.
    if (framesUntilRelease == 0 || --framesUntilRelease > 0) return;
    for (const auto& [name, slot] : Slots()) {
        // `released` does not keep the data alive, but lets `Load` find it again while someone
        // else still holds it.
        if (!slot->used && slot->data) slot->released = std::exchange(slot->data, nullptr);
    }
    malloc_trim(0); // what a game has freed lies between things that stay, and would never go back by itself
}

int AssetCache::LoadedCount() {
    return static_cast<int>(
        std::ranges::count_if(Slots(), [](const auto& entry) { return entry.second->data != nullptr; }));
}

std::shared_ptr<AssetSlot> AssetSlot::Named(std::string_view path, std::string_view extension) {
    return path.empty() ? nullptr : AssetCache::Slot(path, extension);
}

std::shared_ptr<AssetSlot> AssetSlot::Written(const Value& name, std::string_view extension) {
    const std::string found = Content::Resolve(name, extension);
    return Named(std::string_view(found).substr(0, found.rfind('.')), extension);
}

// Such a slot is not entered in the map, so it is neither shared by name, counted as loaded nor
// emptied by `StepRelease`.
std::shared_ptr<AssetSlot> AssetSlot::Made(std::shared_ptr<void> data, std::string name) {
    if (!data) return nullptr;
    auto slot = std::make_shared<AssetSlot>();
    slot->data = std::move(data);
    slot->name = std::move(name);
    return slot;
}

void AssetSlot::Load() {
    // Taking back data that is still held elsewhere avoids a second copy of the same asset. This
    // overwrites `data`, so call it on a slot that has none.
    data = released.lock();
    if (data || failed) return;
    // Set before the attempt and cleared on success, so every way of failing leaves it set. The
    // error is then logged once, not at each use, until `ForgetFailures` allows another try.
    failed = true;
    const std::string assetName = fmt::format("{}.{}", path, extension);
    try {
        const auto kind = std::ranges::find(KindList(), extension, &AssetKind::extension);
        auto bytes = Content::Read(assetName);
        if (!bytes || kind == KindList().end()) throw std::runtime_error("it is missing");
        // A loader may return null or throw, as `SoundClip::FromWav` does; both end in the log
        // line below.
        data = kind->load({assetName, std::move(*bytes)});
        if (!data) throw std::runtime_error("it is damaged");
        failed = false;
    } catch (const std::exception& error) {
        Log::Error("cannot load {}: {}", assetName, error.what());
    }
}

void AssetSlot::ThrowMissing(const AssetSlot* slot) {
    throw std::runtime_error(slot ? "used the missing asset " + slot->path : "used an empty asset");
}

bool detail::RegisterAssetKind(AssetKind kind) {
    KindList().push_back(kind);
    // The result lets a registration serve as the initialiser of a static variable.
    return true;
}

std::vector<AssetKind> Content::Kinds() {
    return KindList();
}

void Content::ReleaseUnused() {
    AssetCache::BeginRelease();
}

int Content::LoadedAssetCount() {
    return AssetCache::LoadedCount();
}

} // namespace dawdle
