#pragma once

#include "engine/game_kit.h"

namespace dawdle {

/// One pixel of a scratch layer's working texture; made on the spot, since it is only an address.
struct TexturePixel {
    Texture& myTex;
    int x = 0, y = 0;

    void Scratch(const Color& color) const { myTex.SetPixel(x, y, color); }
    /// Whether it is clear already.
    bool GetPixel() const { return myTex.Pixels()[y * myTex.Width() + x].a == 0; }
};

/// A raw image that can be rubbed away, and that vanishes once enough of it has gone. A game derives from it to say
/// what rubs it and what follows.
class ScratchLayer : public Component {
public:
    Ref<UiRect> imageRectTransform; ///< maps screen points to pixels
    int m_PixelAcount = 0;          ///< pixels cleared, and one for each completion check
    bool m_IsDrag = false;          ///< the layer is finished
    int Radius = 10;                ///< of the brush, in texture pixels
    float m_Complete = 1;           ///< the share of all pixels at which it is finished

    /// Clears a disc, which is one pixel shorter on its upper and right sides.
    void ChangePixelColorByCircle(int x, int y);
    /// The texture pixel under the pointer.
    Vec2 ScreenPoint2Pixel() const;
    /// The texture pixel under a point of the screen.
    Vec2 ScreenPoint2Pixel(Vec2 screenPoint) const;
    /// Finishes the layer if enough has been cleared.
    void SetAllPixelFadeAlpha();
    /// Unless the layer is finished, clears the disc under the pointer and finishes the layer if enough has gone.
    /// Whether there was anything left to rub.
    bool RubAtPointer();

    void OnStart() override;

protected:
    virtual void OnCleared() = 0;

    Ref<RawImage> m_UITex;
    std::shared_ptr<Texture> m_MyTex; ///< a copy, so that the template's picture stays whole
    Color m_Col = kTransparent;
};

} // namespace dawdle
