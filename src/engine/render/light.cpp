/*
 * Keeps a list of the enabled lights in the order they were enabled: enabling appends, disabling
 * or destruction removes, and a camera's lookup walks it from the newest back.
 */
#include "engine/render/light.h"

#include "engine/render/camera.h"

namespace dawdle {
namespace {

/// Never destroyed, as lights may outlive the other statics.
std::vector<const Light*>& EnabledLights() {
    static auto& lights = *std::make_unique<std::vector<const Light*>>().release();
    return lights;
}

} // namespace

Light::~Light() {
    // The list holds bare pointers, so a light destroyed while still listed would dangle there;
    // erasing an absent one does nothing.
    std::erase(EnabledLights(), this);
}

const Light* Light::For(const Camera& camera) {
    const auto& lights = EnabledLights();
    // With A enabled before B and both on shown layers, B is found.
    const auto found = std::find_if(lights.rbegin(), lights.rend(),
                                    [&](const Light* light) { return camera.Shows(light->object->layer); });
    return found == lights.rend() ? nullptr : *found;
}

void Light::OnEnable() {
    EnabledLights().push_back(this);
}

void Light::OnDisable() {
    std::erase(EnabledLights(), this);
}

REGISTER_COMPONENT(Light, color, intensity, skyFill, groundFill, shadowStrength, shadowDistance, shadowSoftness);
REGISTER_COMPONENT(Sky, top, horizon, bottom, backdrop, fogStart, fogEnd);

} // namespace dawdle
