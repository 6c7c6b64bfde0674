#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/sprites/sprite_scroll_area.h"
#include "engine/tween/tween.h"

namespace dawdle {

/// A thin scrollbar at the right edge of the screen, seen only while its area moves. Its parent's origin is the
/// top of the area.
class Kit2dUIScrollbarExt : public SpriteScrollbar {
public:
    static constexpr float SCROLLBAR_OFFSET_MULIPLE = 0.05f;

    /// Half a millimetre in world units; 0 while no camera draws the bar.
    float SCROLLBAR_WIDTH();
    void SetBarData(float visibleAreaLength, float contentLength);
    void CreateThumb();
    void UpdateScrollBarAppearance() { ResizeThumb(0); }
    /// Squashes the thumb for content that is pulled that far past its start (below 0) or end.
    void ResizeThumb(float flowAmount);

    void InitScrollBar(float visibleAreaLength, float contentLength) override;
    void UpdateScrollBar(float visibleAreaLength, float contentLength) override;
    void AnimateShow() override { Fade(0.5f, 0.2f); }
    void AnimateHide() override { Fade(0, 0.3f).After(0.35f); }
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Tween Fade(float alpha, float seconds);

    std::shared_ptr<Material> mat;
    Ref<Object> pivot, center, top, bot;
    float thumbImgLength = 0; ///< as drawn at rest
    float _SCROLLBAR_WIDTH = 0;
};

} // namespace dawdle
