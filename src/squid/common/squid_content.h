#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/sound_clip.h"
#include "engine/game_kit.h"

/// The party games' content, from the resources or from their bundle as the box's loading mode says.
/// What is missing comes back empty. A `folder` lies under "squid_assetbundle/".
namespace dawdle::SquidContent {

inline constexpr int kFigureCount = 10;
inline constexpr int kPlayerFigure = 8;

Ref<Object> Template(std::string_view folder, std::string_view name);
Asset<SoundClip> Sound(std::string_view name);
std::optional<std::string> Table(std::string_view name);

/// The template "PAA_<number>".
Ref<Object> Figure(int number);
/// A copy of a figure under its own name, at the parent's origin; empty when the figure is missing.
Ref<Object> PlaceFigure(int number, Ref<Object> parent, float scale);
/// A copy of the splash of paint that a beaten figure leaves, at a world position.
Ref<Object> PlaceStain(Ref<Object> parent, Vec3 position);

} // namespace dawdle::SquidContent
