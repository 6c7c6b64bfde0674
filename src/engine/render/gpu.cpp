/*
 * Owns OpenGL objects through names that are made on first use, and builds textures, render
 * targets and the blend and depth state on them. An image binds its texture before each change to
 * it, and uploads go through a texture unit set aside for them. A target makes its framebuffer
 * when first bound, drawing into its image's texture or, when multisampled, into a renderbuffer.
 * Draw calls and triangles add up in shared counters until they are taken.
 */
#include "engine/render/gpu.h"

#include <utility>

namespace dawdle::gpu {
namespace {

unsigned currentGeneration = 1;
int drawCalls = 0;
long trianglesDrawn = 0;

/// Uploads go through a unit that no shader reads, so that they never disturb what is bound for drawing.
constexpr int kUploadUnit = 15;

/// Leaves the next mipmap at the start of `pixels`, and gives its size.
glm::ivec2 HalveInPlace(std::span<Pixel> pixels, glm::ivec2 size) {
    const glm::ivec2 half = glm::max(size / 2, 1);
    // A side of one pixel has no neighbour, so its offset is 0 and the same pixel counts twice in
    // the mean.
    const int right = size.x > 1 ? 1 : 0, above = size.y > 1 ? size.x : 0;
    for (int y = 0; y < half.y; ++y) {
        // An odd side drops its last row or column: width 5 halves to 2, which reads columns 0 and
        // 1, then 2 and 3. Writing into the same pixels works because each result lands at or
        // before the pixels it came from, which later ones no longer read.
        const Pixel* row = &pixels[y * size.y / half.y * size.x];
        for (int x = 0; x < half.x; ++x) {
            const Pixel* from = row + x * size.x / half.x;
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                const int sum =
                    from[0].*channel + from[right].*channel + from[above].*channel + from[above + right].*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            pixels[y * half.x + x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

} // namespace

unsigned Generation() {
    return currentGeneration;
}

void NextGeneration() {
    ++currentGeneration;
}

Name::Name(Name&& other) noexcept
    : kind(other.kind), name(std::exchange(other.name, 0)), generation(other.generation) {}

// Swaps, so the object held here passes to `other` instead of being lost.
Name& Name::operator=(Name&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(generation, other.generation);
    return *this;
}

// Generating runs at once even while a frame is recorded, so the calls kept back already hold a
// real name.
GLuint Name::Get() {
    if (Exists()) return name;
    generation = Generation();
    // clang-format off
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    // clang-format on
    return name;
}

// While a frame is recorded the deletion waits until its calls have run, so those that use the
// object still find it.
void Name::Reset() {
    if (!Exists()) return;
    // clang-format off
    switch (kind) {
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
    // clang-format on
    name = 0;
}

Image::Image(int width, int height, std::span<const Pixel> pixels) : width(width), height(height) {
    Bind(kUploadUnit);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.empty() ? nullptr : pixels.data());
    // The default filter expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Image::Upload(const PixelRect& block, std::span<const Pixel> pixels) {
    // Passing `repeats` back keeps the wrapping as it is.
    Bind(kUploadUnit, repeats);
    glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width, block.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

// Not glGenerateMipmap, for which a software rasteriser first compiles shaders, for several frames.
void Image::MakeMipmaps(std::vector<Pixel> pixels) {
    // `pixels` must start as the full image, since each level is made from the one before: 8x2
    // gives 4x1, 2x1, then 1x1. The filter changes only once the chain is whole.
    Bind(kUploadUnit, repeats);
    glm::ivec2 size{width, height};
    for (int level = 1; size != glm::ivec2(1); ++level) {
        size = HalveInPlace(pixels, size);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Image::Bind(int unit, bool repeat) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name.Get());
    // Wrapping belongs to the texture, not the unit, so it is set only when it changes.
    if (std::exchange(repeats, repeat) == repeat) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Target::Target(int width, int height, int samples)
    : image(samples > 1 ? 1 : width, samples > 1 ? 1 : height), width(width), height(height), samples(samples) {}

void Target::Bind() {
    // Asked before Get(), which makes the framebuffer. Attachments stay with it, so later binds
    // stop early.
    const bool made = framebuffer.Exists();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    if (made) return;
    if (samples > 1) {
        glBindRenderbuffer(GL_RENDERBUFFER, color.Get());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.Get());
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.Id(), 0);
    }
}

void Target::AttachDepth(bool attached) {
    // Attaching acts on the bound framebuffer, and the target stays bound even when nothing
    // changes.
    Bind();
    if (std::exchange(hasDepth, attached) == attached) return;
    if (!depth.Exists()) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth.Get());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH24_STENCIL8, width,
                                         height);
    }
    // Renderbuffer 0 detaches, while the depth buffer itself is kept for the next time.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, attached ? depth.Get() : 0);
}

void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    if (blend == Blend::Additive) return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    // Gives source * target + target * (1 - alpha), for colours already multiplied by alpha: white
    // at half alpha over 0.8 gives 0.4 + 0.4, no change.
    if (blend == Blend::Multiply) return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetDepth(bool test, bool write) {
    (test || write ? glEnable : glDisable)(GL_DEPTH_TEST);
    // OpenGL writes no depth with the test disabled, so writing alone enables it with a comparison
    // that passes everything.
    glDepthFunc(test ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(write);
}

void CountDrawCall(long triangles) {
    ++drawCalls;
    trianglesDrawn += triangles;
}

// Taking the count also starts it again from 0.
int TakeDrawCalls() {
    return std::exchange(drawCalls, 0);
}

long TakeTriangles() {
    return std::exchange(trianglesDrawn, 0);
}

} // namespace dawdle::gpu
