#pragma once

#include <array>
#include <string_view>

#include "bubble/data/bubble_kinds.h"
#include "engine/render/picture.h"

/// The bubble shooter's pictures by name. They are all in content/bubble/sprites.
namespace dawdle::BubbleSprites {

template <std::size_t N>
using Names = std::array<std::string_view, N>;

// By colour.
inline constexpr Names<6> bubbleName{"bbl_red", "bbl_green", "bbl_blue", "bbl_yellow", "bbl_purple", "bbl_orange"};
inline constexpr Names<6> bubbleFusionName{"bbl_fusion_red",    "bbl_fusion_green",  "bbl_fusion_blue",
                                           "bbl_fusion_yellow", "bbl_fusion_purple", "bbl_fusion_orange"};
/// Whatever their names say, the last three are drawn yellow, purple and orange.
inline constexpr Names<6> bubbleGhostName{"bbl_ghost_red",    "bbl_ghost_green", "bbl_ghost_blue",
                                          "bbl_ghost_orange", "bbl_ghost_pink",  "bbl_ghost_sky"};
inline constexpr Names<5> bubbleRubberDuckName{"duck_red", "duck_green", "duck_blue", "duck_yellow", "duck_purple"};
// By the hits that they survive.
inline constexpr Names<3> bubbleWoodName{"bbl_wood03", "bbl_wood02", "bbl_wood01"};
inline constexpr Names<2> bubblePinataName{"bbl_pinata2", "bbl_pinata1"};

/// The nearest entry stands in for an index that the table lacks.
template <std::size_t N>
constexpr std::string_view Pick(const Names<N>& names, int index) {
    return names[Clamp(index, 0, static_cast<int>(N) - 1)];
}

/// The plain bubble of a colour, or of `ColorCode::kRandom`.
std::string_view OfColor(int color);
/// A kind's own picture; empty for those that have none.
std::string_view OfKind(BubbleType type);
Asset<Picture> Get(std::string_view name);

} // namespace dawdle::BubbleSprites
