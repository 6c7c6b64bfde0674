#pragma once

#include <memory>
#include <vector>

#include "engine/game_kit.h"
#include "engine/render/texture.h"

namespace dawdle {

class RawImage;

using PixelPoint = glm::ivec2;

/// The pixels from one point to another, both included, in the order from `start` to `end`.
std::vector<PixelPoint> BresenhamLine(PixelPoint start, PixelPoint end);

/// A sheet that the finger draws one-pixel lines on, all of them one line that goes on from stroke to stroke; the
/// right button rubs out a small square. The sheet's texture has as many pixels as the sheet covers in the frame.
class tuYa_DrawLines : public Component, public PressHandler, public DragHandler {
public:
    Ref<RawImage> drawingImage;
    /// Optional: shows the sheet again a pixel lower and to the right, faintly, as the soft edge of a pencil's lead.
    Ref<RawImage> lineEdge;
    std::shared_ptr<Texture> canvasTexture;
    std::vector<Pixel> canvasColors; ///< a copy of the pixels, row by row from the bottom
    std::vector<Vec2> drawingPoints; ///< shares of the rectangle's width and height
    bool isDrawing = false;

    void OnEnable() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    void EraseLine(Vec2 erasePos);

private:
    Vec2 PointOf(Vec2 screen) const;
    void DrawLine();
    void Upload();
    /// Sets a pixel of the copy; one outside the sheet is left alone rather than wrapping into the next row.
    void Put(PixelPoint pixel, Pixel color);

    static constexpr int kEraserReach = 3; ///< the rubber's square is twice this and one across
    static constexpr Pixel kLine{0, 0, 0, 255};

    Vec2 sheetSize{0};  ///< of the rectangle, in UI units
    PixelPoint size{0}; ///< of the texture
    PixelRect changed;  ///< of the copy, since the last upload
};

} // namespace dawdle
