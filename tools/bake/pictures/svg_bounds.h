#pragma once

#include <optional>

#include <pugixml.hpp>

#include "engine/core/math.h"

namespace dawdle::bake::svg {

/// A group's attribute: how far its filter spreads beyond what it holds.
inline constexpr const char* kReach = "data-reach";

/// A box that holds all that the children of a plain SVG element draw, in that element's space.
std::optional<Rect> ContentBounds(pugi::xml_node element);
/// Throws for path data that would be drawn only in part.
void CheckPath(std::string_view data);

} // namespace dawdle::bake::svg
