#include "engine/core/screen.h"

#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"

namespace dawdle::Screen {
namespace {

int screenHeight = kMinHeight;
int roomBelow = 0;
constexpr float kRoomSeconds = 0.25f;
/// The room shown as the change began, and how far into the change the frames are.
float roomFrom = 0, roomShown = 0, roomSeconds = kRoomSeconds;

void EaseRoom() {
    if (roomSeconds >= kRoomSeconds) return;
    roomSeconds = std::min(roomSeconds + Time::RealDelta(), kRoomSeconds);
    roomShown = std::lerp(roomFrom, static_cast<float>(roomBelow), Eased(Ease::OutCubic, roomSeconds / kRoomSeconds));
}

// At the end of the frame, just before it is drawn, so that a banner shown in this frame starts to make room in it.
const FrameStep kEaseRoom(FramePhase::EndOfFrame, EaseRoom);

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

float ShownRoomBelow() {
    return roomShown;
}

void SetRoomBelow(int pixels, bool eased) {
    pixels = std::max(pixels, 0);
    if (pixels == roomBelow && (eased || roomSeconds >= kRoomSeconds)) return;
    roomBelow = pixels;
    roomFrom = roomShown;
    roomSeconds = eased ? 0 : kRoomSeconds;
    if (!eased) roomShown = static_cast<float>(pixels);
}

} // namespace dawdle::Screen
