#pragma once

#include <string_view>
#include <vector>

#include "engine/render/font.h"

namespace dawdle {

/// How words are to be set. Lengths are logical pixels.
struct TextSetting {
    float size = 48;
    FontWeight weight = FontWeight::Bold;
    float lineSpacing = 1;
    float align = 0; ///< 0 left, 0.5 centred, 1 right
    Vec2 box{0};     ///< 0 is no limit
    bool wrap = true;
    float minSize = 0; ///< when set, the size shrinks as far as this to fit the box

    bool operator==(const TextSetting&) const = default;
};

/// Words set in lines. Points count from the top left of the block, y up.
struct TextLayout {
    struct Glyph {
        char32_t character = 0;
        Vec2 pen{0}; ///< on the baseline
    };
    std::vector<Glyph> glyphs;
    Vec2 extent{0};
    Vec2 end{0}; ///< the middle of the caret after the last character
    float size = 0;
    int lineCount = 0;
    bool splitsWord = false;
};

/// Lines break at spaces and between Chinese characters, and inside a word only when it is wider than the box.
TextLayout LayOutText(std::string_view utf8, const TextSetting& setting);

} // namespace dawdle
