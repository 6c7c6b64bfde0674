#pragma once

namespace dawdle {

/// The player's ear: one volume and one pause switch over every sound.
class Listener {
public:
    static float Volume();
    static void SetVolume(float volume);
    /// A second factor for a game's own master volume, so that setting it never undoes the box's mute.
    static float GameVolume();
    static void SetGameVolume(float volume);

    /// While paused, sounds keep their place and still count as playing.
    static bool Paused();
    static void SetPaused(bool paused);
};

} // namespace dawdle
