#include "engine/render/text_layout.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace dawdle {
namespace {

// In ems. The baseline lies where capitals, digits and Chinese characters are centred in their line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.95f;
constexpr float kSlack = 0.01f;
constexpr char32_t kReplacement = U'?';

/// The characters to lay out: tabs become spaces, and other control characters but line breaks are dropped.
std::u32string Decode(std::string_view utf8) {
    std::u32string text = DecodeUtf8(utf8, kReplacement);
    std::ranges::replace(text, U'\t', U' ');
    std::erase_if(text, [](char32_t character) { return character < U' ' && character != U'\n'; });
    return text;
}

bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosers = U" ，。！？、；：）》」』】”’…,.!?;:)%", kOpeners = U"（《「『【“‘(";
    if (kClosers.find(after) != kClosers.npos || kOpeners.find(before) != kOpeners.npos) return false;
    return before == U' ' || before == U'-' || IsIdeographic(before) || IsIdeographic(after);
}

/// How far the pen moves over a character, with the kerning between it and the one before, in ems.
float Step(std::u32string_view text, std::size_t i, FontWeight weight) {
    const float kerning = i > 0 ? GlyphKerning(text[i - 1], text[i], weight) : 0;
    return kerning + GlyphAdvance(text[i], weight);
}

float Width(std::u32string_view text, FontWeight weight) {
    float ems = 0;
    for (std::size_t i = 0; i < text.size(); ++i) ems += Step(text, i, weight);
    return ems;
}

/// How many characters go on the first line, without its line feed.
std::size_t LineLength(std::u32string_view text, FontWeight weight, float limit, bool& splitsWord) {
    std::size_t lastBreak = 0;
    float ems = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') return i;
        if (i > 0 && MayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        ems += Step(text, i, weight);
        if (ems <= limit || i == 0 || text[i] == U' ') continue;
        splitsWord |= lastBreak == 0;
        return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

TextLayout LayOutAt(std::u32string_view text, const TextSetting& setting, float size) {
    TextLayout layout{.size = size};
    const float limit = setting.wrap && setting.box.x > 0 ? (setting.box.x + kSlack) / size : INFINITY;
    std::vector<std::u32string_view> lines;
    for (bool more = true; more;) {
        auto line = text.substr(0, LineLength(text, setting.weight, limit, layout.splitsWord));
        text.remove_prefix(line.size());
        more = !text.empty();
        if (text.starts_with(U'\n')) text.remove_prefix(1);
        while (more && line.ends_with(U' ')) line.remove_suffix(1);
        lines.push_back(line);
        layout.extent.x = std::max(layout.extent.x, Width(line, setting.weight) * size);
    }
    float top = 0;
    for (const auto line : lines) {
        Vec2 pen{(layout.extent.x - Width(line, setting.weight) * size) * setting.align, top - kBaseline * size};
        for (std::size_t i = 0; i < line.size(); ++i) {
            const float kerning = i > 0 ? GlyphKerning(line[i - 1], line[i], setting.weight) : 0;
            pen.x += kerning * size;
            if (line[i] != U' ') layout.glyphs.push_back({line[i], pen});
            pen.x += GlyphAdvance(line[i], setting.weight) * size;
        }
        layout.end = {pen.x, top - kLineHeight * size / 2};
        layout.extent.y = kLineHeight * size - top;
        top -= kLineHeight * size * setting.lineSpacing;
    }
    layout.lineCount = static_cast<int>(lines.size());
    return layout;
}

bool Fits(const TextLayout& layout, Vec2 box) {
    return !layout.splitsWord && (box.x <= 0 || layout.extent.x <= box.x + kSlack) &&
           (box.y <= 0 || layout.extent.y <= box.y + kSlack);
}

} // namespace

TextLayout LayOutText(std::string_view utf8, const TextSetting& setting) {
    const std::u32string text = Decode(utf8);
    TextLayout layout = LayOutAt(text, setting, setting.size);
    if (setting.minSize <= 0 || setting.minSize >= setting.size || Fits(layout, setting.box)) return layout;
    float fitting = setting.minSize, tooLarge = setting.size;
    while (tooLarge - fitting > 0.5f) {
        const float size = (fitting + tooLarge) / 2;
        (Fits(LayOutAt(text, setting, size), setting.box) ? fitting : tooLarge) = size;
    }
    return LayOutAt(text, setting, fitting);
}

} // namespace dawdle
