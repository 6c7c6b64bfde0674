/*
 * Draws a polyline into a copy of the sheet's pixels and sends the changed part to the texture.
 * Pointer events only append points, as shares of the sheet; each frame turns them into pixels and
 * draws the whole line again. Put notes which pixels really changed, and Upload copies the
 * rectangle around them. OnEnable has to come first, since it sets the sizes that the other steps
 * divide and index by.
 */
#include "minigames/tuYa/line_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/game_kit.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"

namespace dawdle {

std::vector<PixelPoint> BresenhamLine(PixelPoint start, PixelPoint end) {
    // Steep lines are walked with x and y swapped, so that each step along the longer axis gives
    // one pixel and leaves no gaps.
    const bool steep = std::abs(end.y - start.y) > std::abs(end.x - start.x);
    PixelPoint from = start, to = end;
    if (steep) {
        std::swap(from.x, from.y);
        std::swap(to.x, to.y);
    }
    const bool backwards = from.x > to.x;
    if (backwards) std::swap(from, to);
    const int major = to.x - from.x;
    const int minor = std::abs(to.y - from.y);
    const int step = from.y < to.y ? 1 : -1;
    // The minor axis moves on when the error drops below zero. From (0,0) to (4,2) it starts at 2
    // and gives (0,0), (1,0), (2,1), (3,1), (4,2).
    int error = major / 2;
    int y = from.y;
    std::vector<PixelPoint> points;
    for (int x = from.x; x <= to.x; ++x) {
        points.push_back(steep ? PixelPoint(y, x) : PixelPoint(x, y));
        error -= minor;
        if (error < 0) {
            y += step;
            error += major;
        }
    }
    // The walk runs towards rising x, so a line that was swapped is turned round to begin at
    // `start` again.
    if (backwards) std::ranges::reverse(points);
    return points;
}

void tuYa_DrawLines::OnEnable() {
    // Enabling the sheet again keeps the drawing.
    if (canvasTexture) return;
    // A pixel of the sheet is a pixel of the frame, so that a line one pixel wide shows whole rather than blurred
    // into a pale half of two.
    sheetSize = drawingImage->object->Get<UiRect>()->Size();
    const Display* display = Display::Current();
    const float density = display ? display->PixelsPerLogical() : 1;
    size = glm::max(PixelPoint(glm::round(sheetSize * density)), PixelPoint(1));
    canvasTexture = std::make_shared<Texture>(size.x, size.y);
    drawingImage->SetTexture(canvasTexture);
    if (lineEdge) {
        lineEdge->SetTexture(canvasTexture);
        // One pixel of the frame in UI units: half a unit at a density of 2.
        lineEdge->object->Get<UiRect>()->SetAnchoredPosition(Vec2(1, -1) / density);
    }
    const auto pixels = canvasTexture->Pixels();
    canvasColors.assign(pixels.begin(), pixels.end());
}

Vec2 tuYa_DrawLines::PointOf(Vec2 screen) const {
    return screen / sheetSize;
}

void tuYa_DrawLines::OnPointerDown(const PointerEvent& event) {
    drawingPoints.push_back(PointOf(event.position));
    isDrawing = true;
}

void tuYa_DrawLines::OnDrag(const PointerEvent& event) {
    drawingPoints.push_back(PointOf(event.position));
}

void tuYa_DrawLines::OnFrame() {
    // The right button is no finger, so it is asked for here.
    if (Input::PointerPressed(MouseButton::Right)) EraseLine(PointOf(Input::PointerPosition()));
    if (!isDrawing) return;
    DrawLine();
    Upload();
}

void tuYa_DrawLines::Upload() {
    // The whole line is drawn again each frame, but only what changed since the last upload differs from it.
    const PixelRect block = changed.Intersection({0, 0, size.x, size.y});
    changed = {};
    if (block.Empty()) return;
    const auto to = canvasTexture->Edit(block);
    for (int y = block.y; y < block.y + block.height; ++y) {
        // Both sides are indexed as whole sheets, so a row is size.x long even when the block is
        // narrow.
        const auto row = canvasColors.begin() + y * size.x + block.x;
        std::copy(row, row + block.width, to.begin() + y * size.x + block.x);
    }
}

void tuYa_DrawLines::DrawLine() {
    const auto pixel = [this](Vec2 point) {
        return PixelPoint(static_cast<int>(point.x * size.x), static_cast<int>(point.y * size.y));
    };
    // A single point has no segment and draws nothing yet.
    for (std::size_t i = 1; i < drawingPoints.size(); ++i) {
        for (const PixelPoint& at : BresenhamLine(pixel(drawingPoints[i - 1]), pixel(drawingPoints[i]))) Put(at, kLine);
    }
}

void tuYa_DrawLines::EraseLine(Vec2 erasePos) {
    const PixelPoint centre(static_cast<int>(erasePos.x * size.x), static_cast<int>(erasePos.y * size.y));
    for (int x = centre.x - kEraserReach; x <= centre.x + kEraserReach; ++x) {
        for (int y = centre.y - kEraserReach; y <= centre.y + kEraserReach; ++y) Put({x, y}, Pixel{});
    }
}

void tuYa_DrawLines::Put(PixelPoint pixel, Pixel color) {
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= size.x || pixel.y >= size.y) return;
    Pixel& was = canvasColors[pixel.x + pixel.y * size.x];
    // This keeps the full redraw cheap to upload: pixels that already have the colour don't
    // enlarge the rectangle.
    if (was == color) return;
    was = color;
    const PixelRect dot{pixel.x, pixel.y, 1, 1};
    // One rectangle covers all changes: dots at (2,3) and (10,5) make a block of 9 by 3.
    changed = changed.Empty() ? dot : changed.Union(dot);
}

REGISTER_COMPONENT(tuYa_DrawLines, drawingImage, lineEdge, drawingPoints, isDrawing, EraseLine);

/// The line-drawing sheet's root, which has nothing of its own to do.
class enterGame_tuYa : public Component {};

REGISTER_COMPONENT(enterGame_tuYa);

} // namespace dawdle
