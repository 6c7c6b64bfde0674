/*
 * Triangles gather in `corners` and `indices` until something they depend on is about to change;
 * `Flush` then draws them in one call and empties the lists. The methods that change the image,
 * clip, mask, depth test or view therefore flush before touching GPU state, so triangles are drawn
 * under the settings they were added with. Clips live in the scissor rectangle, masks in the
 * stencil buffer, which is cleared only when first needed. `Begin` must come before any drawing,
 * as it supplies the target and view that the rest read.
 */
#include "engine/render/batcher.h"

#include "engine/core/time.h"
#include "engine/render/frame_record.h"

namespace dawdle {
namespace {

// The stencil's top bit is the camera's mask; the others count the nested masks that a pixel is inside.
constexpr GLuint kCameraMaskBit = 0x80;
constexpr GLuint kNestingBits = 0x7f;
// Unit 0 holds the state's own image, so the picture that `Cover` hands to a material sits beside
// it here.
constexpr int kPreviousUnit = 1;

const Shader plain{"plain", {}, "void main() { result = tint; }"};
// A discarded fragment leaves the stencil untouched, so only what is at least half opaque counts
// as part of the shape: a texel of alpha 0.6 under a tint of 0.5 gives 0.3 and is left out.
const Shader maskShape{"mask shape", {}, R"(
void main() {
    if (texture(picture, uv).a * tint.a < 0.5) discard;
    result = tint;
})"};

} // namespace

// What is still gathered belongs to the old target and view, so it is drawn before they are
// replaced. Clearing `stencilReady` makes the first mask on the new target wipe its stencil.
void Batcher::Begin(gpu::Target& newTarget, const DrawView& newView) {
    Flush();
    target = &newTarget;
    view = newView;
    state = {};
    clips.clear();
    masks.clear();
    masking = Masking::None;
    writingMask = stencilReady = depthTest = false;
    opacity = 1;
    target->Bind();
    glViewport(view.viewport.x, view.viewport.y, view.viewport.width, view.viewport.height);
    ApplyClip();
    ApplyStencil();
}

// The colour is premultiplied like the corners: half-transparent white clears to 0.5 in all four
// channels. `glClear` obeys the write masks, and `ApplyStencil` may have narrowed the stencil's,
// so both are opened first. The scissor keeps the wipe inside the current clip.
void Batcher::Clear(std::optional<Color> color, bool depth) {
    if (!color && !depth) return;
    Flush();
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
    stencilReady |= depth;
}

void Batcher::SetDepthTest(bool test) {
    Flush();
    depthTest = test;
}

// The two triangles share the diagonal between the second and third corners: with 8 corners
// already gathered, the indices are 8, 9, 10 and 10, 9, 11.
void Batcher::AddQuad(const std::array<Corner, 4>& quad) {
    const auto first = static_cast<std::uint32_t>(corners.size());
    pieces.push_back({first, static_cast<std::uint32_t>(indices.size())});
    corners.insert(corners.end(), quad.begin(), quad.end());
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

// The indices are checked before anything is added, so a throw leaves the batch as it was. Each is
// shifted past the corners already there: with 4 gathered, index 2 becomes 6. The returned span
// must be filled before the next addition or flush, either of which may move or empty the list.
std::span<Batcher::Corner> Batcher::AddTriangles(std::size_t cornerCount, std::span<const std::uint32_t> triangles) {
    if (triangles.size() % 3 != 0 || std::ranges::any_of(triangles, [&](auto index) { return index >= cornerCount; })) {
        throw std::out_of_range("the indices are not triangles of these vertices");
    }
    const auto first = static_cast<std::uint32_t>(corners.size());
    pieces.push_back({first, static_cast<std::uint32_t>(indices.size())});
    for (const std::uint32_t index : triangles) indices.push_back(first + index);
    corners.resize(first + cornerCount);
    return std::span(corners).subspan(first);
}

// Mask shapes come first because they write only the stencil, whatever material is set. When this
// gives null, `Flush` drops the triangles undrawn.
gpu::Program* Batcher::ChooseProgram() const {
    if (writingMask || masking == Masking::Shape) return gpu::FindProgram(maskShape.name);
    if (state.material) return gpu::FindProgram(*state.material, gpu::kFlatShader);
    return gpu::FindProgram(state.image ? gpu::kFlatShader : plain.name);
}

void Batcher::Upload() {
    const bool described = vertexArray.Exists();
    glBindVertexArray(vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Get());
    if (!described) {
        // The vertex array remembers the index buffer and the attributes, so they are set once;
        // the `GL_ARRAY_BUFFER` binding is not part of it and is made on each upload.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Get());
        const auto attribute = [](GLuint index, int size, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(index);
            // Types other than float are normalised, so a tint byte of 255 reaches the shader as
            // 1.
            glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Corner), reinterpret_cast<void*>(offset));
        };
        attribute(0, 3, GL_FLOAT, offsetof(Corner, position));
        attribute(1, 2, GL_FLOAT, offsetof(Corner, uv));
        attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Corner, tint));
    }
    NoteShapes();
    glBufferData(GL_ARRAY_BUFFER, std::span(corners).size_bytes(), corners.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void Batcher::Flush() {
    if (gpu::Program* program = indices.empty() ? nullptr : ChooseProgram()) {
        program->Use();
        program->Set("viewProjection", view.viewProjection);
        if (state.material) {
            program->Set("time", Time::Now());
            program->Set("resolution", Vec2(view.viewport.width, view.viewport.height));
            program->Set("previous", kPreviousUnit);
            program->SetProperties(*state.material, state.properties);
        }
        (state.image ? *state.image : gpu::WholeImage(nullptr)).Bind(0, state.repeat);
        gpu::SetBlend(state.blend);
        gpu::SetDepth(depthTest, false);
        glDisable(GL_CULL_FACE);
        Upload();
        glDrawElements(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, nullptr);
        gpu::CountDrawCall(static_cast<long>(indices.size() / 3));
    }
    corners.clear();
    indices.clear();
    pieces.clear();
}

void Batcher::NoteShapes() {
    if (!gpu::Recording()) return;
    static_assert(sizeof(Corner) == sizeof(Vec3) + sizeof(Vec2) + sizeof(Pixel), "compared as bytes");
    // A shader of its own may move the corners anywhere.
    const Shader* shader = state.material ? Shader::Find(state.material->shader) : nullptr;
    // A mask shape is drawn without the material's shader, so its corners stay where they were
    // put.
    const bool anywhere = shader && !shader->vertex.empty() && !writingMask && masking != Masking::Shape;
    const PixelRect whole{0, 0, target->width, target->height};
    shapeBytes.clear();
    shapes.clear();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const std::uint32_t cornerEnd = i + 1 < pieces.size() ? pieces[i + 1].firstCorner : corners.size();
        const std::uint32_t indexEnd = i + 1 < pieces.size() ? pieces[i + 1].firstIndex : indices.size();
        gpu::Shape shape{shapeBytes.size()};
        const auto cornerBytes =
            std::as_bytes(std::span(corners).subspan(piece.firstCorner, cornerEnd - piece.firstCorner));
        shapeBytes.insert(shapeBytes.end(), cornerBytes.begin(), cornerBytes.end());
        for (std::uint32_t k = piece.firstIndex; k < indexEnd; ++k) {
            // Counted from the piece's own first corner, so an unchanged quad gives the same bytes
            // wherever it falls in the batch: index 10 in a piece starting at 8 is noted as 2.
            const std::uint32_t local = indices[k] - piece.firstCorner;
            const auto at = reinterpret_cast<const std::byte*>(&local);
            shapeBytes.insert(shapeBytes.end(), at, at + sizeof local);
        }
        shape.size = shapeBytes.size() - shape.first;
        Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
        bool bounded = !anywhere;
        for (std::uint32_t k = piece.firstCorner; k < cornerEnd && bounded; ++k) {
            const Vec4 clip = view.viewProjection * Vec4(corners[k].position, 1);
            // A corner at or behind the eye has no meaningful pixel, so the piece is taken to
            // cover the whole target.
            bounded = clip.w > 1e-3f;
            const Vec2 at = ToPixels(corners[k].position);
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        if (bounded && cornerEnd > piece.firstCorner) {
            // Rounded outwards to whole pixels: a span from 10.3 to 20.2 becomes 10 to 21, 11
            // wide.
            const glm::ivec2 from = glm::floor(glm::max(low, Vec2(-1))),
                             to = glm::ceil(glm::min(high, Vec2(whole.width + 1, whole.height + 1)));
            shape.box = PixelRect{from.x, from.y, to.x - from.x, to.y - from.y}.Intersection(whole);
        } else {
            shape.box = whole;
        }
        shapes.push_back(shape);
    }
    gpu::NoteShapes(shapeBytes, shapes);
}

void Batcher::Cover(gpu::Image& image, const Material* material, gpu::Image* previous) {
    Flush();
    const Mat4 viewProjection = std::exchange(view.viewProjection, Mat4(1));
    const bool tested = std::exchange(depthTest, false);
    if (previous) previous->Bind(kPreviousUnit);
    state = {.image = &image, .blend = Blend::Opaque, .material = material};
    const Pixel tint = Pixel::From(material ? material->color : kWhite).Premultiplied();
    std::array<Corner, 4> quad;
    std::ranges::transform(Picture::kUvs, quad.begin(), [&](Vec2 uv) { return Corner{{uv * 2.f - 1.f, 0}, uv, tint}; });
    AddQuad(quad);
    // Leaving the quad's state flushes it, which must happen while the identity projection is in
    // place and the depth test is off.
    SetState({});
    view.viewProjection = viewProjection;
    depthTest = tested;
}

// A clip x of 0.5 at w 1 is a share of 0.75, which is pixel 700 in a viewport 800 wide starting at
// 100. The floor on w avoids dividing by zero or a negative.
Vec2 Batcher::ToPixels(Vec3 point) const {
    constexpr float kNearestW = 1e-3f;
    const Vec4 clip = view.viewProjection * Vec4(point, 1);
    const Vec2 share = Vec2(clip) / std::max(clip.w, kNearestW) * 0.5f + 0.5f;
    return Vec2(view.viewport.x, view.viewport.y) + share * Vec2(view.viewport.width, view.viewport.height);
}

void Batcher::ApplyClip() {
    const PixelRect& clip = clips.empty() ? view.viewport : clips.back();
    if (clip == PixelRect{0, 0, target->width, target->height}) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip.x, clip.y, clip.width, clip.height);
}

void Batcher::PushClip(const PixelRect& rect) {
    Flush();
    // Nested clips can only narrow: 50 to 200 inside 0 to 100 leaves 50 to 100.
    clips.push_back(rect.Intersection(clips.empty() ? view.viewport : clips.back()));
    ApplyClip();
}

void Batcher::PopClip() {
    if (clips.empty()) return;
    Flush();
    clips.pop_back();
    ApplyClip();
}

void Batcher::PrepareStencil() {
    if (std::exchange(stencilReady, true)) return;
    target->AttachDepth(true);
    // The scissor would confine the clear to the current clip and leave old counts outside it.
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xff);
    glClear(GL_STENCIL_BUFFER_BIT);
    ApplyClip();
}

// With two nested masks, `Inside` wants exactly 0x82 and `Outside` exactly 0x02, while `None`
// compares only the lower bits with 2. `Shape` hides colour and sets the top bit where the nested
// masks let it through.
void Batcher::ApplyStencil() {
    const bool shows = masking != Masking::Shape;
    glColorMask(shows, shows, shows, shows);
    if (masks.empty() && masking == Masking::None) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(kCameraMaskBit);
    glStencilOp(GL_KEEP, GL_KEEP, shows ? GL_KEEP : GL_REPLACE);
    const bool testsCameraMask = masking == Masking::Inside || masking == Masking::Outside;
    const GLuint cameraBit = masking == Masking::Outside ? 0 : kCameraMaskBit;
    glStencilFunc(GL_EQUAL, cameraBit | masks.size(), kNestingBits | (testsCameraMask ? kCameraMaskBit : 0));
}

// Only pixels at the present depth change, so overlapping triangles count once: with one mask in
// place, a pixel goes from 1 to 2 and then no longer matches. The stencil stays set for writing
// until the caller runs `ApplyStencil`.
void Batcher::DrawMaskShape(const std::function<void()>& shape, GLenum operation) {
    Flush();
    PrepareStencil();
    glEnable(GL_STENCIL_TEST);
    glColorMask(false, false, false, false);
    glStencilMask(kNestingBits);
    glStencilFunc(GL_EQUAL, masks.size(), kNestingBits);
    glStencilOp(GL_KEEP, GL_KEEP, operation);
    // A fading panel keeps its shape.
    const float outerOpacity = std::exchange(opacity, 1);
    writingMask = true;
    shape();
    Flush();
    writingMask = false;
    opacity = outerOpacity;
}

void Batcher::PushMask(std::function<void()> shape) {
    DrawMaskShape(shape, GL_INCR);
    masks.push_back(std::move(shape));
    ApplyStencil();
}

// The shape is drawn again while still in the list, so the depth tested is its own: of two masks,
// pixels at 2 return to 1.
void Batcher::PopMask() {
    if (masks.empty()) return;
    DrawMaskShape(masks.back(), GL_DECR);
    masks.pop_back();
    ApplyStencil();
}

void Batcher::SetMasking(Masking next) {
    if (next == masking) return;
    Flush();
    PrepareStencil();
    masking = next;
    ApplyStencil();
}

// `writingMask` may still be set if a shape threw midway, so the flush comes before it is reset,
// lest leftover mask triangles be drawn as ordinary ones.
void Batcher::Unwind() {
    opacity = 1;
    if (clips.empty() && masks.empty() && !writingMask) return;
    Flush();
    clips.clear();
    masks.clear();
    writingMask = false;
    ApplyClip();
    ApplyStencil();
}

} // namespace dawdle
