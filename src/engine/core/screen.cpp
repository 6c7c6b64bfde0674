#include "engine/core/screen.h"

namespace dawdle::Screen {
namespace {

int screenHeight = kMinHeight;
int roomBelow = 0;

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

int RoomBelow() {
    return roomBelow;
}

void SetRoomBelow(int pixels) {
    roomBelow = std::max(pixels, 0);
}

} // namespace dawdle::Screen
