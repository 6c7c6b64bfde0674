#pragma once

#include <chrono>

namespace dawdle {

/// Hands the window's waiting events to `Inject`; minimising pauses the app and closing asks it to quit.
/// The host calls this before it steps. It does nothing while no display is open. Says whether any event came.
bool PumpEvents();
/// Waits until `until` or until an event from the window is waiting, whichever is first, and says whether one is
/// (it stays for `PumpEvents`). A window that cannot wake the loop, such as the offscreen driver's, sleeps to the end.
bool AwaitEvent(std::chrono::steady_clock::time_point until);

} // namespace dawdle
