#pragma once

namespace dawdle {

/// The player's ear: one volume and one pause switch over every sound.
class Listener {
public:
    static float Volume();
    static void SetVolume(float volume);

    /// While paused, sounds keep their place and still count as playing.
    static bool Paused();
    static void SetPaused(bool paused);
};

} // namespace dawdle
