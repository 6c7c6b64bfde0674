#pragma once

#include <span>

#include "engine/core/object.h"
#include "engine/render/material.h"

namespace dawdle {

class DrawList;

/// A renderer's part in its camera's mask.
enum class Masking {
    None,
    Shape,   ///< not seen itself: its shape joins the mask
    Inside,  ///< seen only within the mask
    Outside, ///< the mask cuts holes in it
};

/// When a renderer is drawn.
enum class DrawPass {
    Opaque,  ///< first, near to far, writing depth
    Sorted,  ///< by sorting layer, then order, then far to near; tests depth if anything wrote it
    Overlay, ///< after the cameras, by layer and order, in logical pixels
    None,    ///< not by itself: a DrawGroup draws it, or it has nothing to show
};

/// The base of every component that shows something. Subclasses that override OnEnable or OnDisable call these.
class Renderer : public Component {
public:
    int sortingLayer = 0;     ///< higher is in front
    int sortingOrder = 0;     ///< within the layer
    Asset<Material> material; ///< shared with other renderers; change OwnMaterial() instead
    PropertyBlock properties; ///< overrides the material's values for this renderer alone
    Masking masking = Masking::None;

    ~Renderer() override;

    /// This renderer's own copy of its material, made at the first call.
    Material& OwnMaterial();

    /// The box around what is drawn, in the object's space.
    virtual Bounds LocalBounds() const = 0;
    /// The same in the world. Renderers that draw in world space override this too.
    virtual Bounds WorldBounds() const;
    /// Whether any enabled camera has it in view.
    bool IsVisible() const;

    virtual DrawPass Pass() const { return DrawPass::Sorted; }
    /// Whether it fills the whole view with opaque pixels, so that nothing behind it needs drawing.
    virtual bool Covers(const Mat4& /*viewProjection*/) const { return false; }
    /// Must not change the scene or the state of a game: frames are not always drawn.
    virtual void Draw(DrawList& list) = 0;

    /// Every enabled renderer on an active object, in no particular order.
    static std::span<Renderer* const> All();
    /// Breaks ties in sorting: what was created later is drawn later.
    std::uint64_t Serial() const { return serial; }

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::uint64_t NextSerial();
    void Unlist();

    std::uint64_t serial = NextSerial();
    int slot = -1; ///< index in All()
    std::weak_ptr<Material> ownMaterial;
};

/// A canvas: it draws the Text components beneath it itself, in tree order, and their unit is the pixel.
class DrawGroup {
public:
    virtual ~DrawGroup() = default;
};

/// A component that gives its object a rectangle, which a Text on the same object fills.
class LayoutBox {
public:
    virtual ~LayoutBox() = default;
    virtual Rect LocalRect() const = 0;
};

/// The axis-aligned box around a transformed box.
inline Bounds TransformBounds(const Mat4& matrix, const Bounds& bounds) {
    return bounds.Transformed(matrix);
}

} // namespace dawdle
