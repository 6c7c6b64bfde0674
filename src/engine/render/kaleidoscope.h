#pragma once

#include <string_view>

namespace dawdle {

/// A full-screen pass that folds a camera's image into wedges about the middle of its view, as a kaleidoscope's
/// mirrors do: `effect: {shader: kaleidoscope, numbers: {_Divisor: 1.0472}, keywords: [SYMMETRY_ON]}`.
/// Its numbers, all in radians: "_Divisor", the angle of one wedge; "_Offset", which turns the wedges on the screen;
/// "_Roll", where in the image the wedge that they all show begins, counted from the right. With the keyword
/// "SYMMETRY_ON" every second wedge is a mirror image of its neighbours, so that the pattern has no seams; without it,
/// each wedge repeats the first.
inline constexpr std::string_view kKaleidoscopeShader = "kaleidoscope";

} // namespace dawdle
