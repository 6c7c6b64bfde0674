#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "app/options.h"
#include "engine/core/fault_watch.h"
#include "engine/render/display.h"

namespace dawdle::drive {

/// The app's options and those of the driver.
struct DriveOptions {
    Options app;
    int seed = 1;
    int frames = 2000;           ///< of a soak
    std::filesystem::path shots; ///< empty: no picture is taken
    std::filesystem::path hear;  ///< a WAV file for the mix, which is then measured; empty: nothing is heard
};

/// A fault of the app itself, as opposed to a script that did not find what it expected.
struct AppFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The app without a window, stepped by a script. There is one to a process.
class Stage {
public:
    explicit Stage(DriveOptions options);
    ~Stage();

    /// Loads the first scene, unless that or `SkipBoot` has happened.
    void Boot();
    void SkipBoot() { booted = true; }
    /// Throws when an error was logged that nobody announced.
    void Step(int frames = 1);
    void Open(const std::string& name);
    void Shot(const std::string& name);
    /// Drawing every frame whole, as for timing, or only what changed.
    Display& OpenDisplay(bool drawsWhole = false);
    /// Shuts the app down, and throws for errors that should or should not have come.
    void Finish();

    const DriveOptions options;
    FaultWatch faults;
    /// Steps the game by a frame and draws it where it changed, as a window does; replaced for measuring.
    std::function<void()> stepFrame;
    std::function<void(bool done)> watchOpening; ///< hears each `Open` begin and end

private:
    /// Logs an error when the frame's own work, without the script's, takes so long that a player sees it stall.
    void PlayFrame();
    void ThrowSurprises();

    void WriteMix() const;

    std::optional<Display> display;
    std::vector<LabelledSnapshot> pictures;
    std::vector<float> mix;
    bool booted = false;
    int sceneWatch = 0;
    bool opening = true; ///< from a scene's loading to the first frame drawn after it
};

/// The CPU time of the calling thread alone, which other programs on a busy machine disturb far less than the clock.
double ThreadMilliseconds();

/// Runs `work` in a process of its own, since the app cannot be reset. False when it threw, crashed or hung, which is
/// reported with the place last given to `NotePlace`.
bool RunIsolated(const std::function<void()>& work);
void NotePlace(std::string_view place);

} // namespace dawdle::drive
