/*
 * Turns colours and kinds into picture names, and names into picture assets. The lookups only
 * return names, so a caller passes the result to `Get` to have the picture itself.
 */
#include "bubble/board/bubble_sprites.h"

#include <algorithm>
#include <string>
#include <utility>

namespace dawdle::BubbleSprites {

std::string_view OfColor(int color) {
    // Random is tested first, because `Pick` would clamp it to a real colour. Other codes out of
    // range do clamp: -1 gives red and 9 gives orange.
    return color == ColorCode::kRandom ? "bubble_6" : Pick(bubbleName, color);
}

std::string_view OfKind(BubbleType type) {
    using enum BubbleType;
    using Entry = std::pair<BubbleType, std::string_view>;
    static constexpr Entry kPictures[]{
        {Carrot, "bbl_carrot"},
        {Lego, "bbl_lego"},
        {Copy, "bbl_copy"},
        {Spike, "bbl_spike_pink"},
        {Morph, "bbl_morph"},
        {Lightning, "icon_lightning"},
        {Bomb, "booster_bomb"},
        {Rainbow, "icon_rainbow"},
        {Rocket, "icon_rocket"},
        {Honey, "bbl_honey"},
        {Cloud, "bbl_cloud"},
        {SpikeEnable, "bbl_sleepyspike"},
        {SpikeDisable, "bbl_sleepingspike"},
        {Plus, "bbl_plus"},
        {Minus, "bbl_minus"},
        {Paint, "bbl_paint"},
        {WaterBomb, "bbl_waterbomb"},
        {Waterballoon, "bbl_waterballoon"},
        {Beachball, "bbl_beachball"},
        {Rope, "bbl_rope"},
        {FrogOpen, "bbl_frog_open"},
        {FrogClose, "bbl_frog_close"},
        {Leaves, "bbl_leaves"},
        {Wing, "img_wing"},
        {PlusTurn, "bbl_plus_turn"},
        {MinusTurn, "bbl_minus_turn"},
        {Bee, "creator_bee"},
        {Ladybird, "creator_ladybird"},
    };
    // A kind missing from the table yields an empty name, which callers should test for, as `Get`
    // would append it unchecked.
    const auto found = std::ranges::find(kPictures, type, &Entry::first);
    return found == std::end(kPictures) ? std::string_view() : found->second;
}

Asset<Picture> Get(std::string_view name) {
    return Asset<Picture>(std::string("bubble/sprites/").append(name));
}

} // namespace dawdle::BubbleSprites
