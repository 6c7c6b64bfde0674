#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace dawdle {

enum class CanvasMode {
    Overlay, ///< over the cameras; world units are screen pixels
    Camera,  ///< fills a camera's view at `planeDistance`, sorted among its sprites
    World,   ///< stays where its object is, at its rectangle's size
};

/// The root of a tree of UI elements, which it draws in tree order. A canvas inside another only gives its branch a
/// sorting layer and order of its own.
class Canvas : public Renderer, public DrawGroup {
public:
    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera; ///< the main camera when unset
    float planeDistance = 10;
    Vec2 referenceSize{1080, 1920}; ///< the screen that the elements were laid out for
    float match = 0;                ///< 0 keeps the reference width, 1 its height
    bool touchable = true;          ///< off lets the pointer through the whole canvas

    /// The enabled canvases, oldest first.
    static const std::vector<Canvas*>& Active();

    const Canvas& Root() const;
    /// The camera it is seen through; null for an overlay.
    Camera* ViewCamera() const;
    /// The ray on which everything of this canvas that shows at a screen point lies.
    Ray ScreenRay(Vec2 screenPoint) const;
    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    /// Sizes and places a root canvas for the screen or its camera.
    void Fit();
    /// Enabled, under an enabled root, and with a camera that shows it if it needs one.
    bool Showing() const;

    Bounds LocalBounds() const override;
    DrawPass Pass() const override;
    void Draw(DrawList& list) override;
    void OnCreate() override;
    void OnEnable() override;
    /// Its camera may have come after it in the template.
    void OnStart() override { Fit(); }
    void OnDisable() override;

private:
    Vec2 ViewSize() const;
};

/// Fades a branch of a canvas, and switches its controls or its hit tests off.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool touchable = true; ///< off lets the pointer through the branch
};

/// Confines its children, and their hit tests, to its rectangle.
class UiMask : public Component {
public:
    bool shaped = false;   ///< confine the drawing to the opaque part of the object's Image
    bool showImage = true; ///< also draw that Image

    void OnCreate() override;
};

} // namespace dawdle
