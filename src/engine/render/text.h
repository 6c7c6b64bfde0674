#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/font.h"
#include "engine/render/renderer.h"

namespace dawdle {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// A named look for text, written in `styles.yaml`. Lengths are logical pixels.
struct TextStyle {
    static constexpr std::string_view kExtension = "style";

    float size = 48;
    Color color{0.239f, 0.208f, 0.314f, 1};
    FontWeight weight = FontWeight::Bold;
    float lineSpacing = 1;
    float outline = 0; ///< thickness
    Color outlineColor{0.239f, 0.208f, 0.314f, 1};
    Vec2 shadow{0}; ///< offset
    Color shadowColor{0.239f, 0.208f, 0.314f, 0.35f};

    FIELDS(size, color, weight, lineSpacing, outline, outlineColor, shadow, shadowColor);
};

struct TextLayout;

/// Words in the world or on a canvas. Lengths are logical pixels in both: in the world, `pixelsPerUnit` of them
/// make a unit. The text fills its object's LayoutBox or `box`; with neither, `align` places it about the origin.
class Text : public Renderer {
public:
    /// Stands for the style's colour; no written colour equals it.
    static constexpr Color kStyleColor{1, 1, 0.9999f, 1};

    std::string text;
    std::string zh; ///< the Chinese wording, shown in that language until SetText is called
    Asset<TextStyle> style;
    float size = 0;            ///< 0 means the style's
    Color color = kStyleColor; ///< the style's unless set; its alpha fades outline and shadow too
    TextAlign align = TextAlign::Center;
    Vec2 box{0};          ///< centred on the origin; a height of 0 only limits the width
    bool wrap = true;     ///< breaks lines at the width of the box
    bool bestFit = false; ///< shrinks until it fits the box
    float minSize = 12;   ///< but no further than this
    float pixelsPerUnit = kPixelsPerUnit;

    Text();
    ~Text() override;

    /// Shows these words in every language.
    void SetText(std::string words);
    /// The words on show.
    const std::string& Shown() const;
    void SetAlpha(float alpha);

    /// The room the words take, in the object's units, wrapped and fitted as they are drawn.
    Vec2 Measure() const;
    /// The room they would take at full size with no box.
    Vec2 PreferredSize() const;
    /// The size after best fit.
    float FittedSize() const;
    /// The middle of the caret after the last character, in the object's space.
    Vec2 EndPosition() const;
    /// Whether a DrawGroup above it draws it.
    bool OnCanvas() const;

    Bounds LocalBounds() const override;
    DrawPass Pass() const override;
    void Draw(DrawList& list) override;
    void OnCreate() override;
    void OnParentChanged() override;

private:
    struct Cache;
    const TextStyle& Style() const;
    Color ShownColor() const;
    float UnitsPerPixel() const;
    Rect Box() const;
    const TextLayout& Layout() const;

    std::unique_ptr<Cache> cache;
};

} // namespace dawdle
