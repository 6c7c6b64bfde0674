/*
 * Makes copies of templates by name and keeps track of them so that they can all be destroyed
 * together. A request finds its template in `molds` or loads it, copies it inactive, files the
 * copy in `pools` and only then switches it on. No copy is handed out twice: an abandoned one is
 * switched off, marked PREPARED a frame later, and stays filed until the pool is cleared.
 * Initialize runs once, on first use, and ties the clearing to the unloading of scenes.
 */
#include "platform/runtime/pool.h"

#include <map>
#include <set>

#include "engine/content/scenes.h"
#include "engine/content/store.h"
#include "engine/core/registry.h"
#include "engine/core/strings.h"
#include "platform/runtime/debugger.h"
#include "platform/runtime/settings_asset.h"
#include "platform/runtime/task_manager.h"

namespace dawdle {

void QZRecycler::Release() {
    object->SetActive(false);
}

void QZRecycler::Reset() {
    object->SetActive(true);
}

REGISTER_COMPONENT(QZRecycler);
REGISTER_ASSET(QZPoolSettings);

namespace QZPool {
namespace {

using Items = std::vector<Ref<QZRecycler>>;

// By lower-case name. Molds and items may die with their scene or by themselves at any time.
std::map<std::string, Ref<Object>> molds;
std::map<std::string, Items> pools;
Items prepareQueue;
// The scenes that were current when a copy was made. Unloading one of them clears the whole pool,
// copies made in other scenes included.
std::set<std::string> scenesThatUsedIt;
bool initialized = false;

bool IsPoolable(Ref<Object> mold) {
    return Debugger::Assert(mold->Get<QZRecycler>(), mold->name + " has not 'QZRecycler'");
}

// Takes the whole queue each frame and leaves an empty one behind, so an item abandoned during the
// loop waits for the next frame. Items that died meanwhile test false and are skipped.
Routine PrepareAbandonedItems() {
    while (true) {
        co_await NextFrame();
        for (const auto& item : std::exchange(prepareQueue, {})) {
            if (item) item->State = RECYCLE_STATE::PREPARED;
        }
    }
}

void Initialize() {
    if (std::exchange(initialized, true)) return;
    for (const auto& prefab : Settings().prefabs) {
        if (prefab && IsPoolable(prefab)) molds[ToLower(prefab->name)] = prefab;
    }
    TaskManager::StartCoroutine(PrepareAbandonedItems());
    // Items without a parent outlive their scene, and not every way out of it passes the scene manager.
    Scenes::Unloaded().Subscribe(Lifetime::Forever(), [](const std::string& scene) {
        if (scenesThatUsedIt.contains(scene)) Clear();
    });
}

// The result also tests false for a template that has been destroyed, so callers load it again and
// overwrite the dead entry.
Ref<Object> RegisteredMold(std::string_view itemName) {
    Initialize();
    const auto found = molds.find(ToLower(itemName));
    return found == molds.end() ? Ref<Object>() : found->second;
}

// Registers an inactive copy of the loaded template, not the template itself. The copy is put
// under `parent`, so it may die with it; the next request then loads anew. With prefabPath
// "bubble/pool", the name "Star" is looked up as "bubble/pool/star".
Ref<Object> CheckMold(std::string_view itemName, Ref<Object> parent) {
    if (const auto known = RegisteredMold(itemName)) return known;
    const std::string key = ToLower(itemName);
    const std::string path = Settings().prefabPath + "/" + key;
    const Ref<Object> loaded = Resources::Template(path);
    if (!Debugger::Assert(loaded, path + " is not located") || !IsPoolable(loaded)) return {};
    // No hook may run on it: effects destroy themselves when they are switched off.
    const Ref<Object> mold = InstantiateInactive(loaded, parent);
    mold->name = key;
    return molds[key] = mold;
}

Ref<Object> RequireMold(std::string_view itemName, Ref<Object> parent) {
    const Ref<Object> mold = CheckMold(itemName, parent);
    if (!mold) Debugger::Assert(false, fmt::format("Can't find item - {}", itemName));
    return mold;
}

// The copy comes back inactive; the caller decides with Reset or Release how it starts.
Ref<QZRecycler> AddCopy(Ref<Object> mold, std::string_view itemName, std::string copyName) {
    const Ref<Object> copy = InstantiateInactive(mold);
    copy->name = std::move(copyName);
    scenesThatUsedIt.insert(Scenes::Current());
    return pools[ToLower(itemName)].emplace_back(copy->Get<QZRecycler>());
}

} // namespace

QZPoolSettings& Settings() {
    static auto settings = LoadSettingsAsset<QZPoolSettings>(poolSettingsAssetName);
    return settings;
}

Ref<Object> GetItem(std::string_view itemName, Ref<Object> parent) {
    const Ref<Object> mold = RequireMold(itemName, parent);
    if (!mold) return {};
    const Ref<QZRecycler> item = AddCopy(mold, itemName, std::string(itemName));
    const Ref<Object> copy = item->object;
    // An item with a parent lives as long as that does; keeping it would keep the parent's whole tree.
    if (parent) {
        copy->SetParent(parent);
    } else {
        KeepAcrossScenes(copy);
    }
    item->Reset();
    // Switching the item on runs its hooks, which may destroy it, hence the second test.
    if (item) item->State = RECYCLE_STATE::OCCUPIED;
    return copy;
}

void Abandon(Ref<Object> go) {
    Initialize();
    if (!go) return;
    const auto item = go->Get<QZRecycler>();
    if (!Debugger::Assert(item, go->name + " is not 'QZRecycler' item")) return;
    // State and queue are settled before Release, because an item may destroy itself when it is
    // switched off; nothing touches it afterwards.
    item->State = RECYCLE_STATE::ABANDONED;
    prepareQueue.push_back(item);
    item->Release();
}

void WarmUpItem(std::string_view itemName, int count) {
    const Ref<Object> mold = RequireMold(itemName, {});
    if (!mold) return;
    // Active and inactive items both count: with 5 asked for and 2 held, 3 copies are made, with
    // the suffixes _0 to _2.
    const auto missing = count - std::ssize(GetUsingItems(itemName));
    for (int number = 0; number < missing; ++number) {
        AddCopy(mold, itemName, fmt::format("{}_{}", itemName, number))->Release();
    }
}

Ref<Object> GetMold(std::string_view itemName) {
    if (const auto known = RegisteredMold(itemName)) return known;
    const Ref<Object> loaded = Resources::Template(fmt::format("{}/{}", Settings().prefabPath, itemName));
    if (!Debugger::Assert(loaded, fmt::format("Can't load resource - {}", itemName)) || !IsPoolable(loaded)) return {};
    // Here the loaded template itself is registered, so later copies of that name are made
    // straight from it.
    return molds[ToLower(itemName)] = loaded;
}

bool Contains(std::string_view itemName) {
    return static_cast<bool>(RegisteredMold(itemName));
}

bool IsOccupied(Ref<Object> go) {
    if (!go) return false;
    const auto item = go->Get<QZRecycler>();
    if (!item) Log::Error("Can't manage SceneObject - {}", go->name);
    return item && item->State == RECYCLE_STATE::OCCUPIED;
}

std::vector<Ref<Object>> GetUsingItems(std::string_view itemName) {
    std::vector<Ref<Object>> objects;
    for (const auto& [key, items] : pools) {
        if (!itemName.empty() && key != ToLower(itemName)) continue;
        for (const auto& item : items) {
            if (item) objects.push_back(item->object);
        }
    }
    return objects;
}

void Clear() {
    // Initialize must not run later than this: it would register the prefabs of the settings again
    // after they were dropped. From here on such a name is looked up in prefabPath.
    Initialize();
    ClearPool();
    molds.clear();
    scenesThatUsedIt.clear();
    Content::ReleaseUnused();
}

void ClearPool() {
    // GetUsingItems returns a list of its own, so destroying items cannot disturb the loop.
    for (const auto& item : GetUsingItems()) Destroy(item);
    pools.clear();
}

} // namespace QZPool
} // namespace dawdle
