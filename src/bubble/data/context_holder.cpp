/*
 * Reads and writes the progress records, one by one or all together through a pool. A holder joins
 * the pool as it is constructed and is not taken out when it dies. Its entry then tests as null,
 * and is swept out when the pool is listed or its vector is full.
 */
#include "bubble/data/context_holder.h"

#include <fmt/format.h>

#include "bubble/data/json_file_system.h"
#include "bubble/data/level_data.h"
#include "bubble/data/level_json.h"
#include "platform/runtime/debugger.h"

namespace dawdle {

ContextHolderBase::ContextHolderBase() {
    ContextPool::Add(this);
}

// The copy joins the pool as an entry of its own, under the same key.
ContextHolderBase::ContextHolderBase(const ContextHolderBase& other) : Tracked(), key(other.key) {
    ContextPool::Add(this);
}

template <class T>
bool ContextHolder<T>::LoadContext() {
    // Set before anything can fail, because record() dereferences it whatever this returns.
    loaded = T{};
    if (key.empty()) {
        Debugger::LogWarning(fmt::format("ContextHolder key is null for Type : {}", T::kTypeName));
        return true;
    }
    const std::string text = JsonFileSystem::LoadContext(key);
    if (text.empty()) return false;
    try {
        loaded = LevelJson::Deserialize<T>(text);
        return true;
    } catch (const LevelJson::Error& error) {
        Debugger::LogError(fmt::format("The saved record {} is damaged and starts afresh: {}", key, error.what()));
        return false;
    }
}

template <class T>
void ContextHolder<T>::SaveContext() {
    if (loaded) JsonFileSystem::SaveContext(key, LevelJson::Serialize(*loaded, LevelJson::Layout::Compact));
}

// The members are defined in this file, so a new record type needs a line here to link.
template class ContextHolder<Data::UserRecord>;
template class ContextHolder<Data::PackageRecord>;
template class ContextHolder<Data::LevelRecord>;

namespace ContextPool {
namespace {

// Built on first use, so even a holder constructed during static initialisation finds it ready.
std::vector<Ref<ContextHolderBase>>& Instances() {
    static std::vector<Ref<ContextHolderBase>> instances;
    return instances;
}

void ForgetDead() {
    std::erase_if(Instances(), [](const auto& holder) { return !holder; });
}

} // namespace

// Returns a copy, so the loops below are not upset when a holder joins the pool meanwhile.
std::vector<Ref<ContextHolderBase>> list() {
    ForgetDead();
    return Instances();
}

void Add(Ref<ContextHolderBase> one) {
    // The level tools make and drop levels by the thousand.
    if (Instances().size() == Instances().capacity()) ForgetDead();
    Instances().push_back(one);
}

// The holders themselves live on, but loading or saving all no longer reaches them.
void Reset() {
    Instances().clear();
}

void LoadAllContext() {
    Debugger::Log("LoadAllContext");
    for (const auto& holder : list()) holder->LoadContext();
}

void SaveAllContext() {
    Debugger::Log("SaveAllContext");
    for (const auto& holder : list()) holder->SaveContext();
}

} // namespace ContextPool
} // namespace dawdle
