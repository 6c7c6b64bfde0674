#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include <SDL2/SDL.h>

#include "drive/modes.h"
#include "engine/core/loop.h"
#include "engine/render/atlas.h"

namespace dawdle::drive {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

/// What the program's allocations hold, without the freed memory that the allocator keeps for reuse.
double HeapMebibytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

/// One line of /proc/self/status, such as "RssFile", in MiB.
double StatusMebibytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':') {
            return std::stod(line.substr(key.size() + 1)) / 1024;
        }
    }
    return 0;
}

double ResidentMebibytes() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// What was measured of one game.
struct Measures {
    double openMs = 0, residentMib = 0;
    /// `frameMs` of frames drawn whole; `partMs` of the same drawn only where they changed, as a window draws them.
    /// `logicCpuMs` is the main thread's CPU time for the logic, which a busy machine disturbs far less than the clock.
    std::vector<double> logicMs, logicCpuMs, frameMs, partMs, drawingCpuMs, triangles;
    int drawCalls = 0;

    void Print(const std::string& name) const {
        fmt::print(R"({{"name": "{}", "open_ms": {:.1f}, "logic_p99_ms": {:.2f}, "logic_cpu_p99_ms": {:.2f}, )"
                   R"("frame_p99_ms": {:.2f}, "frame_p50_ms": {:.2f}, "part_p99_ms": {:.2f}, "part_p50_ms": {:.2f}, )"
                   R"("draw_cpu_p50_ms": {:.2f}, "draw_calls": {}, "triangles_p50": {:.0f}, "rss_mib": {:.0f}}})"
                   "\n",
                   name, openMs, Percentile(logicMs, 0.99), Percentile(logicCpuMs, 0.99), Percentile(frameMs, 0.99),
                   Percentile(frameMs, 0.5), Percentile(partMs, 0.99), Percentile(partMs, 0.5),
                   Percentile(drawingCpuMs, 0.5), drawCalls, Percentile(triangles, 0.5),
                   std::max(residentMib, ResidentMebibytes()));
    }
};

} // namespace

bool Bench(const Demo& demo, const DriveOptions& options) {
    return RunIsolated([&] {
        constexpr int kSettleFrames = 30;
        const auto started = Clock::now();
        Stage stage(WithOptionsOf(demo.script, options));
        Display& display = stage.OpenDisplay();
        Measures measures;
        bool opening = false, opened = false;
        // Each frame is drawn in part, as a window draws it, and then again whole over it.
        stage.stepFrame = [&] {
            const auto start = Clock::now();
            const double logicStart = ThreadMilliseconds();
            StepFrame();
            const double logic = MillisecondsSince(start), logicCpu = ThreadMilliseconds() - logicStart;
            display.Draw();
            display.Finish();
            const double inPart = MillisecondsSince(start);
            const auto wholeStart = Clock::now();
            const double drawingStart = ThreadMilliseconds();
            display.ShowAgain();
            display.Draw();
            display.Finish();
            if (opening) return;
            measures.logicMs.push_back(logic);
            measures.logicCpuMs.push_back(logicCpu);
            measures.partMs.push_back(inPart);
            measures.frameMs.push_back(logic + MillisecondsSince(wholeStart));
            measures.drawingCpuMs.push_back(ThreadMilliseconds() - drawingStart);
            measures.drawCalls = std::max(measures.drawCalls, display.DrawCalls());
            measures.triangles.push_back(static_cast<double>(display.Triangles()));
        };
        // The menu opens with the process; everything else opens from a menu that has settled.
        auto openStart = started;
        stage.watchOpening = [&](bool done) {
            if (!done && !opened && demo.name != "menu") {
                stage.Step(kSettleFrames);
                openStart = Clock::now();
            }
            opening = !done;
            if (done && !std::exchange(opened, true)) measures = {MillisecondsSince(openStart), ResidentMebibytes()};
        };
        Player(stage).Run(demo.script);
        measures.Print(demo.name);
        stage.Finish();
    });
}

bool BenchRounds(const std::vector<Demo>& demos, const DriveOptions& options) {
    return RunIsolated([&] {
        // A visit draws every sixth frame, its last among them, which shows all that a game keeps while it is open
        // in a sixth of the time; the settling draws every frame, since pictures are let go after frames drawn.
        constexpr int kRounds = 10, kVisitFrames = 12, kDrawEvery = 6, kSettleFrames = 300;
        Stage stage(options);
        Display& display = stage.OpenDisplay(true);
        int steps = 0, drawEvery = kDrawEvery;
        stage.stepFrame = [&] {
            StepFrame();
            if (++steps % drawEvery != 0) return;
            display.Draw();
            display.Finish();
        };
        for (int round = 1; round <= kRounds; ++round) {
            const auto started = Clock::now();
            for (const Demo& demo : demos) {
                NotePlace(demo.name);
                for (const auto& name : {demo.name, std::string("menu")}) {
                    stage.Open(name);
                    stage.Step(kVisitFrames - steps % kDrawEvery);
                }
            }
            drawEvery = 1;
            stage.Step(kSettleFrames);
            drawEvery = kDrawEvery;
            fmt::print(R"({{"round": {}, "rss_mib": {:.0f}, "anonymous_mib": {:.0f}, "files_mib": {:.0f}, )"
                       R"("heap_mib": {:.0f}, "atlas_mib": {:.0f}, "seconds": {:.0f}}})"
                       "\n",
                       round, ResidentMebibytes(), StatusMebibytes("RssAnon"), StatusMebibytes("RssFile"),
                       HeapMebibytes(), static_cast<double>(Atlas::Get().PixelCount() * sizeof(Pixel)) / (1 << 20),
                       MillisecondsSince(started) / 1000);
            std::fflush(stdout); // a round a line, as it ends, also into a file
        }
        stage.Finish();
    });
}

bool BenchFloor(const DriveOptions& options) {
    return RunIsolated([&] {
        constexpr int kFrames = 600;
        const auto started = Clock::now();
        Display display({.width = options.app.width, .height = options.app.height, .offscreen = true});
        Measures measures;
        for (int frame = 0; frame <= kFrames; ++frame) {
            const auto start = Clock::now();
            const double drawingStart = ThreadMilliseconds();
            display.DrawFloor();
            display.Finish();
            if (frame == 0) measures.openMs = MillisecondsSince(started);
            if (frame > 0) measures.frameMs.push_back(MillisecondsSince(start));
            if (frame > 0) measures.drawingCpuMs.push_back(ThreadMilliseconds() - drawingStart);
        }
        measures.drawCalls = display.DrawCalls();
        measures.Print("floor");
    });
}

bool ShowFloor(const DriveOptions& options) {
    Display display({.title = "Floor", .width = options.app.width, .height = options.app.height});
    for (;;) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return true;
        }
        display.DrawFloor();
        display.Present();
    }
}

} // namespace dawdle::drive
