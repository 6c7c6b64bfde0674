#include "engine/render/kaleidoscope.h"

#include "engine/render/material.h"

namespace dawdle {
namespace {

// The wedges are measured in the view's own proportions, so that they stay true on any screen. Every wedge shows
// the part of the image that lies between _Roll and _Roll + _Divisor, wherever _Offset has turned it to; a point
// folded beyond the image's edge is reflected back into it.
const Shader kKaleidoscope{std::string(kKaleidoscopeShader), {}, R"(
uniform float _Divisor, _Offset, _Roll;
uniform vec2 resolution;
void main() {
    vec2 scale = vec2(resolution.x / max(resolution.y, 1.0), 1.0);
    vec2 p = (uv - 0.5) * scale;
    float wedge = max(_Divisor, 1e-3);
    float angle = mod(atan(p.y, p.x) - _Offset, 6.2831853);
    float k = floor(angle / wedge);
    float inside = angle - k * wedge;
#ifdef SYMMETRY_ON
    if (mod(k, 2.0) > 0.5) inside = wedge - inside;
#endif
    float turned = inside + _Roll;
    vec2 q = length(p) * vec2(cos(turned), sin(turned)) / scale + 0.5;
    q = 1.0 - abs(1.0 - mod(q, 2.0));
    result = texture(picture, q) * tint;
}
)"};

} // namespace
} // namespace dawdle
