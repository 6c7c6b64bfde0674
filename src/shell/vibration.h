#pragma once

namespace dawdle {

/// The phone's motor, whatever the player's switch says: games call `Box::Vibrate` (`shell/box.h`).
struct Vibration {
    static void Vibrate(int milliseconds);
    static void Test();
};

} // namespace dawdle
