/*
 * Holds the parts of a component that need the lifecycle or the type registry.
 */
#include "engine/core/component.h"

#include "engine/core/lifecycle.h"
#include "engine/core/registry.h"

namespace dawdle {

void Component::SetEnabled(bool enabled) {
    // The flag is stored even before creation, but hooks are refreshed just for a real change
    // afterwards.
    if (std::exchange(enabledFlag, enabled) != enabled && hookState.created) Lifecycle::Refresh(*this);
}

const TypeInfo* Component::Type() const {
    if (!typeInfo) typeInfo = FindType(typeid(*this));
    return typeInfo;
}

Component& AppHost() {
    static Ref<Component> host;
    if (!host) {
        host = Object::Create("AppHost")->Add<Component>();
        KeepAcrossScenes(host->object);
    }
    return *host;
}

} // namespace dawdle
