#include "engine/core/screen.h"

namespace dawdle::Screen {
namespace {

int screenHeight = kMinHeight;

} // namespace

int Height() {
    return screenHeight;
}

Vec2 Size() {
    return {kWidth, screenHeight};
}

float Aspect() {
    return static_cast<float>(kWidth) / screenHeight;
}

void SetHeight(int height) {
    screenHeight = std::clamp(height, kMinHeight, kMaxHeight);
}

} // namespace dawdle::Screen
