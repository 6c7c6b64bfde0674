#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace dawdle {

/// Something with a key under which a record of the player's progress is saved. It joins the `ContextPool`.
class ContextHolderBase : public Tracked {
public:
    std::string key;

    ContextHolderBase();
    ContextHolderBase(const ContextHolderBase& other);
    ContextHolderBase& operator=(const ContextHolderBase&) = default;

    const std::string& GetKey() const { return key; }
    /// False when nothing usable is stored under the key; the record is then a fresh one.
    virtual bool LoadContext() = 0;
    /// A record that was never read is never written.
    virtual void SaveContext() = 0;
};

/// Holds a record of type `T`, which is read on first use and written only when asked.
template <class T>
class ContextHolder : public ContextHolderBase {
public:
    using Record = T;

    T& record() {
        if (!loaded) LoadContext();
        return *loaded;
    }
    bool LoadContext() override;
    void SaveContext() override;

private:
    std::optional<T> loaded;
};

/// The holders made since the level data was last loaded.
namespace ContextPool {

/// Those that still exist, oldest first.
std::vector<Ref<ContextHolderBase>> list();
void Add(Ref<ContextHolderBase> one);
void Reset();
void LoadAllContext();
void SaveAllContext();

} // namespace ContextPool

namespace ContextPoolAdapter = ContextPool;

} // namespace dawdle
