#include <random>
#include <utility>

#include "app/app.h"
#include "engine/audio/sound_output.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/openers.h"
#include "engine/core/pacer.h"
#include "engine/device/data_folder.h"
#include "engine/device/device.h"
#include "engine/input/event_pump.h"
#include "engine/render/display.h"

namespace dawdle {
namespace {

void Play(Options options) {
    Display::LoadDriverAhead();
    if (options.dataFolder.empty()) options.dataFolder = DataFolder::Default();
    // All 64 bits, since the ids a player's device makes come from the seed too.
    std::random_device entropy;
    SeedRandom(std::uint64_t{entropy()} << 32 | entropy());
    Device::DetectLocale();
    App::Prepare(options);
    std::string opening = options.open.empty() ? "" : App::NameToOpen(options.open);
    Display display({.width = options.width, .height = options.height});
    SoundOutput::OpenDevice();
    App::Boot();
    // What a minimised window costs shows in the log (with --verbose), and when it draws again, as the first frame
    // does; so does what --open asked for, once it is up.
    bool drawing = false;
    const int watch = AppPauseChanged().Subscribe(Lifetime::Forever(), [&display, &drawing](bool paused) {
        Log::Info("{} after {} frames drawn", paused ? "Paused" : "Going on", display.FramesDrawn());
        drawing = false;
    });

    StillScreen still;
    for (Pacer pacer; !QuitRequested();) {
        // A minimised window only waits for the event that brings it back.
        const int batch = AppPaused() ? StillScreen::kLookEvery : still.StepsPerLook();
        const int steps = pacer.AwaitSteps(batch, AwaitEvent);
        if (PumpEvents()) still.Heard();
        if (AppPaused()) continue;
        for (int step = 0; step < steps; ++step) {
            StepFrame();
            if (!opening.empty() && TryOpen(opening)) {
                Log::Info("Opened {}", opening);
                opening.clear();
            }
        }
        const bool drawn = display.Draw();
        still.Saw(drawn);
        if (!drawn) continue;
        display.Present();
        if (!std::exchange(drawing, true)) Log::Info("Drawing from frame {}", display.FramesDrawn());
    }
    AppPauseChanged().Unsubscribe(watch);
    ShutDown();
}

} // namespace
} // namespace dawdle

int main(int count, char** arguments) {
    using namespace dawdle;
    try {
        Options options;
        const auto others = options.Read({arguments + 1, arguments + count});
        if (!others.empty()) throw std::invalid_argument("unknown option " + others.front() + "; try --help");
        if (options.help) {
            fmt::print("{}", kHelp);
        } else {
            Play(options);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "dawdle: {}\n", error.what());
        return 1;
    }
}
