/*
 * Builds one static vertex buffer with three full-screen quads followed by 200 sprite quads, then
 * draws the two runs with the flat shader, one call each. The offsets in Draw must match the order
 * in which the constructor adds the quads.
 */
#include "engine/render/floor_frame.h"

#include "engine/core/screen.h"

namespace dawdle {
namespace {

constexpr int kLayers = 3;
constexpr int kCornersPerQuad = 6;

gpu::Image Translucent(int width, int height) {
    return {width, height, std::vector(width * height, Pixel{120, 100, 80, 200})};
}

/// Position in clip space, then texture coordinate.
void AddQuad(std::vector<Vec4>& corners, Vec2 low, Vec2 size) {
    for (const int corner : {0, 1, 2, 2, 1, 3})
        corners.emplace_back(low + Picture::kUvs[corner] * size, Picture::kUvs[corner]);
}

} // namespace

FloorFrame::FloorFrame() : layer(Translucent(Screen::kWidth / 2, Screen::kMinHeight / 2)), sprite(Translucent(64, 64)) {
    std::vector<Vec4> corners;
    for (int i = 0; i < kLayers; ++i) AddQuad(corners, Vec2(-1), Vec2(2));
    const Vec2 size = 2 * kSpriteSide / Screen::Size();
    constexpr Vec2 kEvenSpread{0.7548777f, 0.5698403f};
    // Scatters the sprites over the same places on every run. fract gives 0..1, which is scaled by
    // 2 - size and lowered by 1, so that each sprite stays wholly within -1..1.
    for (int i = 0; i < kSprites; ++i) AddQuad(corners, glm::fract(kEvenSpread * float(i)) * (2.f - size) - 1.f, size);

    glBindVertexArray(vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Get());
    glBufferData(GL_ARRAY_BUFFER, std::span(corners).size_bytes(), corners.data(), GL_STATIC_DRAW);
    for (const GLuint index : {0, 1}) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, 2, GL_FLOAT, GL_FALSE, sizeof(Vec4),
                              reinterpret_cast<void*>(index * sizeof(Vec2)));
    }
}

void FloorFrame::Draw(gpu::Target& target) {
    target.AttachDepth(false);
    glViewport(0, 0, target.width, target.height);
    // glClear keeps to the scissor rectangle, so the test has to be off by then.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glClear(GL_COLOR_BUFFER_BIT);
    gpu::Program& program = *gpu::FindProgram(gpu::kFlatShader);
    program.Use();
    program.Set("viewProjection", Mat4(1));
    gpu::SetBlend(Blend::Alpha);
    glBindVertexArray(vertexArray.Get());
    // No array feeds attribute 2, so all corners take this constant.
    glVertexAttrib4f(2, 1, 1, 1, 1);
    layer.Bind(0);
    glDrawArrays(GL_TRIANGLES, 0, kLayers * kCornersPerQuad);
    sprite.Bind(0);
    glDrawArrays(GL_TRIANGLES, kLayers * kCornersPerQuad, kSprites * kCornersPerQuad);
}

} // namespace dawdle
