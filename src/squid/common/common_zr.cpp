#include "squid/common/common_zr.h"

#include "engine/game_kit.h"

namespace dawdle {
namespace {

constexpr float kDesignWidth = 1080;
constexpr float kDesignAspect = 0.5625f;

void Shrink(Ref<Object> parent, float factor) {
    if (factor < 1) parent->SetLocalScale(Vec3(factor));
}

} // namespace

void CommonZR::onAdaptationScreen(Ref<Object> t_parent) {
    Shrink(t_parent, Screen::Size().x / kDesignWidth);
}

void CommonZR::onAdaptationScreenModel(Ref<Object> t_parent) {
    Shrink(t_parent, Screen::Aspect() / kDesignAspect);
}

} // namespace dawdle
