/*
 * Converts colours between RGB, HSV and the text that content uses, which is a palette name or a
 * '#' with hex digits. Hue runs from 0 to 1 around the colour circle, both in and out.
 */
#include <charconv>
#include <utility>

#include "engine/core/math.h"

namespace dawdle {
namespace {

constexpr std::pair<std::string_view, Color> kPalette[] = {
    {"ink", Color::Hex(0x3D3550)},
    {"paper", Color::Hex(0xFBF4E9)},
    {"card", Color::Hex(0xFFFDF9)},
    {"coral", Color::Hex(0xF76C5E)},
    {"yellow", Color::Hex(0xFFC629)},
    {"green", Color::Hex(0x4CC552)},
    {"teal", Color::Hex(0x3FB8B2)},
    {"blue", Color::Hex(0x3C9BF5)},
    {"violet", Color::Hex(0x8F83C9)},
    {"pink", Color::Hex(0xFF8FB0)},
    {"white", kWhite},
    {"black", kBlack},
    {"clear", kWhite.WithAlpha(0)},
};

} // namespace

Color Color::FromHsv(float hue, float saturation, float value, float alpha) {
    // Each channel is the same curve over six sectors, shifted by its offset. For hue 0 at full
    // saturation and value, offset 5 gives 1 and offsets 3 and 1 give 0, which is red.
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + hue * 6, 6);
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, color] : kPalette) {
        if (name == text) return color;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    // Starting from ones leaves alpha opaque for 3 or 6 digits.
    Vec4 channels(1);
    for (int index = 0; !text.empty(); ++index, text.remove_prefix(digits)) {
        unsigned number = 0;
        if (std::from_chars(text.data(), text.data() + digits, number, 16).ptr != text.data() + digits) return {};
        // One digit spans 0 to 15, so "#f80" gives 1, 0.533 and 0.
        channels[index] = number / (digits == 1 ? 15.f : 255.f);
    }
    return Color{channels.r, channels.g, channels.b, channels.a};
}

Vec3 Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float range = high - std::min({r, g, b});
    // Greys have no hue, and returning here avoids dividing by zero.
    if (range <= 0) return {0, 0, high};
    const float sector = high == r ? (g - b) / range : high == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    return {Repeat(sector / 6, 1), range / high, high};
}

} // namespace dawdle
