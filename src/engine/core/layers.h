#pragma once

#include <cstdint>
#include <string_view>

namespace dawdle {

inline constexpr int kLayerCount = 32;
inline constexpr int kUiLayer = 5;

/// The number of a named layer, or -1. The names are listed in layers.cpp.
int LayerNamed(std::string_view name);

/// A set of layers; all of them by default. In a template: `all`, `none`, or a list of layer names and numbers.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace dawdle
