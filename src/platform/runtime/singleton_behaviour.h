#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace dawdle {

/// The base of a component that exists once: `class Director : public SingletonBehaviour<Director>`.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// The registered one, without looking for one or making one; a destroyed one tests false.
    static inline Ref<T> instance;

    /// The registered one, else the first in the scene, else a temporary one.
    static Ref<T> Instance() {
        if (!instance) instance = FindComponent<T>();
        if (instance) return instance;
        const TypeInfo* type = FindType(typeid(T));
        const std::string typeName = type ? type->DottedName() : typeid(T).name();
        Log::DeveloperWarning("No instance of {}, a temporary one is created.", typeName);
        instance = Object::Create("Temp Instance of " + typeName)->Add<T>();
        if (!instance) Log::Error("Problem during the creation of {}", typeName);
        return instance;
    }

    void OnCreate() override {
        if (instance && !IsRegistered()) {
            Log::Error("Destory for SingletonBehaviour");
            return Destroy(Ref<Component>(this));
        }
        instance = static_cast<T*>(this);
        Init();
    }
    /// The set-up of the one that was registered.
    virtual void Init() {}
    void OnQuit() override { instance = {}; }

    void Idle() {}
    bool IsValid() const { return Instance() && IsRegistered(); }

private:
    bool IsRegistered() const { return instance.get() == this; }
};

} // namespace dawdle
