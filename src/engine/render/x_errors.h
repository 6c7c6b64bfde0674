#pragma once

namespace dawdle {

/// On an X desktop, an error that the server gives for a request, such as one about a window that a window manager
/// took away while it restarted, is logged and the program goes on, where Xlib would end it. Call once SDL's video
/// is up; elsewhere it does nothing.
void SurviveXErrors();

} // namespace dawdle
