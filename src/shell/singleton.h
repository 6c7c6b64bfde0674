#pragma once

#include "engine/core/log.h"
#include "engine/core/registry.h"

namespace dawdle {

/// The base of a registered component of which there is one: found in the scene, or else created and kept.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        if (_instance) return _instance;
        const auto found = FindComponents<T>();
        if (found.size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
        }
        return _instance = found.empty() ? CreateHost() : found.front();
    }

private:
    static Ref<T> CreateHost() {
        const auto host = Object::Create(fmt::format("(singleton) {}", FindType(typeid(T))->ShortName()));
        KeepAcrossScenes(host);
        Log::Info("[Singleton] The scene needed an instance, so '{}' was created.", host->name);
        return host->template Add<T>();
    }

    static inline Ref<T> _instance;
};

template <class T>
using Singleton_Toy = Singleton<T>;

} // namespace dawdle
