#pragma once

#include "engine/render/renderer.h"

namespace dawdle {

/// Gives every renderer under `root` that uses `shared` one copy of it, so that changes end with the toy.
inline Asset<Material> CopyMaterialUnder(Ref<Object> root, const Asset<Material>& shared) {
    const Asset<Material> copy = std::make_shared<Material>(*shared);
    for (const auto& renderer : root->GetAllInChildren<Renderer>(Inactive::Include)) {
        if (renderer->material.get() == shared.get()) renderer->material = copy;
    }
    return copy;
}

} // namespace dawdle
