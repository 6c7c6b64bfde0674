#pragma once

#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/object.h"

namespace dawdle {

enum class RECYCLE_STATE { ABANDONED, PREPARED, OCCUPIED };

/// The base of every component that QZPool hands out.
class QZRecycler : public Component {
public:
    RECYCLE_STATE State = RECYCLE_STATE::PREPARED;

    /// Whether the item could be handed out again; none ever is.
    bool IsPrepared() const { return false; }
    virtual void Release();
    virtual void Reset();
};

/// The resource "QZPoolSetting": `QZPoolSetting: {prefabPath: bubble/pool}` in a resources/pools.yaml.
struct QZPoolSettings {
    static constexpr std::string_view kExtension = "pool";

    std::vector<Ref<Object>> prefabs; ///< known by their names until the first `Clear`
    std::string prefabPath;           ///< the resource folder of the templates that are loaded on demand

    FIELDS(prefabs, prefabPath);
};

/// Hands out new copies of templates by case-insensitive name, and destroys them all together.
/// Templates are those of the resource "QZPoolSetting", or found in its `prefabPath` by lower-case name.
namespace QZPool {

inline constexpr std::string_view poolSettingsAssetName = "QZPoolSetting";

/// The settings in use; change them before the pool's first use.
QZPoolSettings& Settings();

/// A new, active copy named `itemName`; empty after a failed assertion when there is no such template.
Ref<Object> GetItem(std::string_view itemName, Ref<Object> parent = {});
template <class T>
Ref<T> GetItem(std::string_view itemName, Ref<Object> parent = {}) {
    const Ref<Object> item = GetItem(itemName, parent);
    return item ? item->Get<T>() : Ref<T>();
}
/// Deactivates the item; it stays in its pool until `Clear`.
void Abandon(Ref<Object> go);
/// Makes inactive copies until the pool holds `count`.
void WarmUpItem(std::string_view itemName, int count);

/// The template that the item is copied from, loaded by the name as it is written if it is not known yet.
Ref<Object> GetMold(std::string_view itemName);
bool Contains(std::string_view itemName);
bool IsOccupied(Ref<Object> go);
/// Every item of the pool, active or not; with no name, of all pools.
std::vector<Ref<Object>> GetUsingItems(std::string_view itemName = "");
template <class T>
std::vector<Ref<Object>> GetUsingItems(std::string_view itemName = "") {
    auto items = GetUsingItems(itemName);
    std::erase_if(items, [](const Ref<Object>& item) { return !item->Get<T>(); });
    return items;
}

/// Destroys every item and forgets all pools and templates. Unloading a scene that used the pool does this too.
void Clear();
/// Destroys every item but keeps the pools and templates.
void ClearPool();

} // namespace QZPool
} // namespace dawdle
