#pragma once

#include "engine/render/gpu.h"

namespace dawdle {

/// The yardstick for frame times: three blended full-screen layers and 200 sprites, with none of the engine's work.
class FloorFrame {
public:
    static constexpr int kSprites = 200;
    static constexpr float kSpriteSide = 96; ///< logical pixels

    FloorFrame();
    void Draw(gpu::Target& target);

private:
    gpu::Image layer, sprite;
    gpu::Name vertexArray{gpu::Kind::VertexArray};
    gpu::Name vertexBuffer{gpu::Kind::Buffer};
};

} // namespace dawdle
