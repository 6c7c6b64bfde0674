#pragma once

// The bubble shooter's vocabulary. The numbers are stored in level data.
namespace dawdle {

enum class BubbleType {
    Normal = 0,
    Lego = 1,
    Copy = 2,
    Spike = 3,
    Morph = 4,
    Lightning = 5,
    Bomb = 7,
    Rainbow = 8,
    Cloud = 9,
    Wood = 10,
    Fusion = 11,
    Rocket = 12,
    Honey = 13,
    Beachball = 14,
    Pinata = 15,
    Rope = 16,
    FrogOpen = 17,
    FrogClose = 18,
    Leaves = 19,
    GhostEnable = 20,
    GhostDisable = 21,
    WaterBomb = 22,
    Wing = 23,
    PlusTurn = 24,
    MinusTurn = 25,
    Bee = 26,
    Ladybird = 27,
    SpikeEnable = 30,
    SpikeDisable = 31,
    Waterballoon = 32,
    Event = 50,
    Plus = 60,
    Minus = 61,
    Paint = 62,
    RubberDuck = 1000,
    Wolf = 1100,
    WolfNeighbor = 1101,
    Carrot = 1200,
    Spinner = 1300,
};

enum class BubbleColor { Red, Green, Blue, Yellow, Purple, Orange };

/// What is happening to a live bubble.
enum class BubbleState {
    Stay,
    Match,
    Lightning,
    Bomb,
    Rainbow,
    Drop,
    Spike,
    LightningMatch,
    BombMatch,
    RainbowMatch,
    Copy,
    Cloud,
    Wood,
    Link,
    Unlink,
    Rocket,
    RocketMatch,
    WaterBomb,
    WaterBombMatch,
    Beachball,
    Pinata,
    Fly,
};

/// The items of the play screen and the item store.
enum class BubbleItems { None = 0, Rainbow = 1, Bomb = 2, Lightning = 3, Rocket = 5 };

/// A cell's colour code: one colour below 10, base + 10 * overlay up to 98, or `kRandom`.
namespace ColorCode {

inline constexpr int kColors = 6;
inline constexpr int kDuckColors = 5; ///< there is no orange duck
inline constexpr int kRandom = 99;    ///< one of the level's colours, drawn when the board is built

constexpr bool IsPair(int code) {
    return code >= 10;
}
constexpr int Base(int code) {
    return code % 10;
}
constexpr int Overlay(int code) {
    return code / 10;
}
/// The larger colour becomes the overlay.
constexpr int Pair(int a, int b) {
    return a < b ? a + 10 * b : b + 10 * a;
}
constexpr bool Carries(int code, int color) {
    return IsPair(code) ? Base(code) == color || Overlay(code) == color : code == color;
}

} // namespace ColorCode

template <class... Kinds>
constexpr bool IsOneOf(BubbleType type, Kinds... kinds) {
    return ((type == kinds) || ...);
}

constexpr bool IsColorType(BubbleType type) {
    using enum BubbleType;
    return IsOneOf(type, Normal, Morph, Fusion, Honey, GhostEnable, GhostDisable, Wing, Bee, Ladybird, Event, Plus,
                   Minus, Paint, RubberDuck);
}
constexpr bool IsCoverType(BubbleType type) {
    using enum BubbleType;
    return IsOneOf(type, Honey, Rope, FrogOpen, FrogClose, Leaves, Wing);
}
constexpr bool IsCreatorType(BubbleType type) {
    return IsOneOf(type, BubbleType::Bee, BubbleType::Ladybird);
}
/// Kinds that clear an area when they go off.
constexpr bool IsSpecialBubble(BubbleType type) {
    using enum BubbleType;
    return IsOneOf(type, Lightning, Bomb, Rocket, WaterBomb);
}
constexpr bool IsItemBubble(BubbleType type) {
    return IsOneOf(type, BubbleType::Lightning, BubbleType::Rainbow);
}
/// Kinds that a gauge charges.
constexpr bool IsChargingBubble(BubbleType type) {
    return IsOneOf(type, BubbleType::Bomb, BubbleType::Rocket);
}
constexpr bool IsBombBubble(BubbleType type) {
    return type == BubbleType::Bomb;
}
constexpr bool IsRocketBubble(BubbleType type) {
    return type == BubbleType::Rocket;
}
constexpr bool IsRainbowBubble(BubbleType type) {
    return type == BubbleType::Rainbow;
}
constexpr bool IsLightningBubble(BubbleType type) {
    return type == BubbleType::Lightning;
}
/// Kinds that a shot sets off just by touching them.
constexpr bool IsMatchableWithoutColor(BubbleType type) {
    using enum BubbleType;
    return IsOneOf(type, Lightning, Bomb, Rainbow, Cloud, Wood, Rocket, Beachball, Pinata, WaterBomb, PlusTurn,
                   MinusTurn, Waterballoon);
}
/// Kinds that can be popped; the others only ever fall.
constexpr bool IsDestroyType(BubbleType type) {
    using enum BubbleType;
    return (IsColorType(type) && type != GhostDisable) || IsMatchableWithoutColor(type) ||
           IsOneOf(type, Copy, Rope, FrogOpen, Leaves, Carrot);
}
/// Kinds that burst a plain shot which lands beside them without making a match.
constexpr bool IsAroundMatchBubble(BubbleType type) {
    using enum BubbleType;
    return IsOneOf(type, Spike, Wood, Beachball, Pinata, SpikeEnable);
}

} // namespace dawdle
