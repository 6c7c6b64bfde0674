/*
 * Keeps the list of enabled renderers and gives a renderer a private material on demand. OnEnable
 * appends to the list and stores the index in `slot`; OnDisable and the destructor both end in
 * Unlist, where a slot of -1 makes a second removal do nothing. Adding or removing shifts the
 * storage, so a span from All() must not be held across either.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"

namespace dawdle {
namespace {

// Never destroyed, as renderers of templates may go after the program's statics.
[[clang::no_destroy]] std::vector<Renderer*> enabledRenderers;

} // namespace

Renderer::~Renderer() {
    Unlist();
}

Material& Renderer::OwnMaterial() {
    const Material* current = material.get();
    // A material assigned since the last copy no longer matches `ownMaterial`, so it is copied
    // afresh.
    if (!current || current != ownMaterial.lock().get()) {
        auto copy = current ? std::make_shared<Material>(*current) : std::make_shared<Material>();
        ownMaterial = copy;
        material = Asset<Material>(std::move(copy), material.Name());
    }
    return *material;
}

Bounds Renderer::WorldBounds() const {
    return LocalBounds().Transformed(object->WorldMatrix());
}

bool Renderer::IsVisible() const {
    if (!ActiveAndEnabled()) return false;
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(Camera::All(),
                               [&](const Camera* camera) { return camera->Shows(*object) && camera->Sees(bounds); });
}

std::span<Renderer* const> Renderer::All() {
    return enabledRenderers;
}

std::uint64_t Renderer::NextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

void Renderer::OnEnable() {
    if (slot >= 0) return;
    slot = static_cast<int>(enabledRenderers.size());
    enabledRenderers.push_back(this);
}

void Renderer::OnDisable() {
    Unlist();
}

void Renderer::Unlist() {
    if (slot < 0) return;
    // The last entry fills the gap. If that entry is this renderer, the next line writes its own
    // slot, so -1 must be set afterwards.
    enabledRenderers[slot] = enabledRenderers.back();
    enabledRenderers[slot]->slot = slot;
    enabledRenderers.pop_back();
    slot = -1;
}

REGISTER_COMPONENT(Renderer, sortingLayer, sortingOrder, material, properties, masking);

} // namespace dawdle
