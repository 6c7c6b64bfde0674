/*
 * Rubs holes into a private copy of an image and hides the whole image once the count of cleared
 * pixels reaches its share. RubAtPointer drives a rub: it maps the pointer to a texture pixel,
 * clears a disc there and then checks for completion. OnStart has to run first, as it makes the
 * copy that the other steps read and write.
 */
#include "minigames/parts/scratch_layer.h"

#include "engine/game_kit.h"

namespace dawdle {

void ScratchLayer::OnStart() {
    m_IsDrag = false;
    m_UITex = object->Get<RawImage>();
    m_MyTex = m_UITex->image->CopyPixels();
    m_UITex->SetTexture(m_MyTex);
}

void ScratchLayer::ChangePixelColorByCircle(int x, int y) {
    const int width = m_MyTex->Width();
    const PixelRect block =
        PixelRect{x - Radius, y - Radius, 2 * Radius, 2 * Radius}.Intersection({0, 0, width, m_MyTex->Height()});
    for (int row = block.y; row < block.y + block.height; ++row) {
        for (int column = block.x; column < block.x + block.width; ++column) {
            const int dx = column - x, dy = row - y;
            if (dx * dx + dy * dy > Radius * Radius) continue;
            // A raw image repeats, so the last column would bleed into a cleared first one.
            if (column == 0) TexturePixel{*m_MyTex, width - 1, row}.Scratch(m_Col);
            const TexturePixel pixel{*m_MyTex, column, row};
            // Overlapping rubs count a pixel once.
            if (pixel.GetPixel()) continue;
            ++m_PixelAcount;
            pixel.Scratch(m_Col);
        }
    }
}

Vec2 ScratchLayer::ScreenPoint2Pixel() const {
    return ScreenPoint2Pixel(Input::PointerPosition());
}

Vec2 ScratchLayer::ScreenPoint2Pixel(Vec2 screenPoint) const {
    const Vec2 local = imageRectTransform->ScreenToLocal(screenPoint).value_or(Vec2{0});
    // Local zero is the texture's middle: at x = -50 in a rect 200 wide, -0.25 + 0.5 gives 0.25,
    // which is column 25 of 100.
    return (local / imageRectTransform->Size() + 0.5f) * Vec2(m_MyTex->Width(), m_MyTex->Height());
}

bool ScratchLayer::RubAtPointer() {
    if (m_IsDrag) return false;
    const glm::ivec2 pixel = ScreenPoint2Pixel();
    ChangePixelColorByCircle(pixel.x, pixel.y);
    SetAllPixelFadeAlpha();
    return true;
}

void ScratchLayer::SetAllPixelFadeAlpha() {
    ++m_PixelAcount;
    if (m_Complete * static_cast<float>(m_MyTex->Pixels().size()) > static_cast<float>(m_PixelAcount)) return;
    m_UITex->color = kTransparent;
    // Set before OnCleared, so a rub made from there is already refused.
    m_IsDrag = true;
    OnCleared();
}

} // namespace dawdle
