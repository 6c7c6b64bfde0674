/*
 * Advances two angles by their speeds each frame and hands them to the shader in radians.
 */
#include "toys/kaleidoscope.h"

#include <algorithm>

namespace dawdle {
namespace {

constexpr float kFullTurn = 360;

} // namespace

void Mirror::OnFrame() {
    _roll += velocitaRoll * Time::Delta();
    _offset += velocitaOffset * Time::Delta();
    if (_offset > kFullTurn) _offset = 0;
    if (_roll > kFullTurn) _roll = 0;
}

const Material* Mirror::EffectMaterial() {
    // Built once, so the shader name is read only here; the values below are refreshed on every
    // call.
    if (!_material) {
        _material = std::make_unique<Material>();
        _material->shader = _shader;
    }
    // The angle of one wedge: 6 repeats give about 1.047 radians. The max keeps 0 from dividing.
    _material->numbers["_Divisor"] = glm::two_pi<float>() / static_cast<float>(std::max(1, _repeat));
    _material->numbers["_Offset"] = glm::radians(_offset);
    _material->numbers["_Roll"] = glm::radians(_roll);
    _material->SetKeyword("SYMMETRY_ON", _symmetry);
    return _material.get();
}

REGISTER_COMPONENT(Mirror, velocitaOffset, velocitaRoll, _repeat, _offset, _roll, _symmetry, _shader);

} // namespace dawdle
