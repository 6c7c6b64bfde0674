#pragma once

#include "engine/render/renderer.h"
#include "engine/sprites/polygon.h"

namespace dawdle {

/// The part of a picture that lies inside an outline; with no picture, the outline filled with a colour.
class PolygonSprite : public Renderer {
public:
    Asset<Picture> image; ///< lies as it would in a Sprite on the same object
    Polygon outline;
    Color color{1, 1, 1, 1};

    Bounds LocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    Polygon triangulated; ///< the outline that `triangles` covers
    std::vector<std::uint32_t> triangles;
};

} // namespace dawdle
