#pragma once

#include <memory>
#include <string>

#include "engine/game_kit.h"
#include "engine/render/camera.h"
#include "engine/render/kaleidoscope.h"

namespace dawdle {

/// Beside a camera: folds what it draws into mirrored wedges, and turns the pattern by itself.
class Mirror : public Component, public CameraEffect {
public:
    float velocitaOffset = 0; ///< degrees a second
    float velocitaRoll = 0;   ///< degrees a second
    int _repeat = 6;          ///< wedges; fewer than 1 count as 1
    float _offset = 0;        ///< degrees
    float _roll = 0;          ///< degrees
    bool _symmetry = true;
    std::string _shader{kKaleidoscopeShader};

    void OnFrame() override;
    const Material* EffectMaterial() override;

private:
    std::unique_ptr<Material> _material; ///< its own, made at the first image
};

} // namespace dawdle
