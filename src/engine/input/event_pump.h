#pragma once

namespace dawdle {

/// Hands the window's waiting events to `Inject`; minimising pauses the app and closing asks it to quit.
/// The host calls this before it steps. It does nothing while no display is open. Says whether any event came.
bool PumpEvents();

} // namespace dawdle
