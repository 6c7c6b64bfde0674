#include "drive/stage.h"

#include <execinfo.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <ctime>

#include "app/app.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_output.h"
#include "engine/content/scenes.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/openers.h"
#include "engine/device/device.h"
#include "engine/net/http.h"

namespace dawdle::drive {
namespace {

constexpr int kOpenFrames = 30 * Time::kFramesPerSecond;
constexpr unsigned kHangSeconds = 120;
constexpr int kReported = 3; ///< the exit code of a process that has said why it failed
constexpr std::size_t kPlaceSize = 512;

/// A window draws every frame; a script draws one in so many, where it changed, which takes the same way for a tenth
/// of the time.
constexpr int kDrawEvery = 6;
/// A frame's own work, the game's step and its drawing, past which a player sees the game stall. The sanitizers
/// make the same work some three times slower.
constexpr double kLongestFrameMs = __has_feature(address_sanitizer) ? 1000 : 250;

/// Shared with the parent process, which reads it after a crash.
char* place = nullptr;

/// Prints the stack of a crash, for `addr2line` to name, before the process dies of it as it would have.
void PrintCrashStack(int) {
    std::array<void*, 64> frames;
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), STDERR_FILENO);
}

/// The sanitizers print their own report of a crash; without them a crash would say only where the script was.
void ReportCrashes() {
    if (__has_feature(address_sanitizer)) return;
    // Loaded now, since the unwinder may not load itself inside the handler; and a stack of its own, for a crash
    // that is the main stack running out.
    std::array<void*, 1> frame;
    backtrace(frame.data(), frame.size());
    static std::array<char, 1 << 16> crashStack;
    const stack_t alternate{.ss_sp = crashStack.data(), .ss_flags = 0, .ss_size = crashStack.size()};
    sigaltstack(&alternate, nullptr);
    struct sigaction action{};
    action.sa_handler = PrintCrashStack;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(signal, &action, nullptr);
}

} // namespace

Stage::Stage(DriveOptions given) : options(std::move(given)), stepFrame([this] { PlayFrame(); }) {
    using namespace std::chrono;
    SeedRandom(options.seed);
    Calendar::Set(sys_days(2025y / June / 15) + 12h);
    Device::Info().language = "en";
    App::Prepare(options.app);
    if (!options.shots.empty()) OpenDisplay();
    if (!options.hear.empty() && !SoundOutput::OpenLoopback()) throw AppFault("cannot mix into memory");
    sceneWatch = Scenes::Loaded().Subscribe(Lifetime::Forever(), [this](const std::string&) { opening = true; });
}

Stage::~Stage() {
    Scenes::Loaded().Unsubscribe(sceneWatch);
    if (pictures.size() < 2) return;
    constexpr int kColumns = 4, kCellWidth = 400;
    Guarded(nullptr, [&] { ContactSheet(pictures, kColumns, kCellWidth).SavePng(options.shots / "sheet.png"); });
}

void Stage::Boot() {
    if (std::exchange(booted, true)) return;
    App::Boot();
    if (!options.app.open.empty()) Open(options.app.open);
}

void Stage::Step(int frames) {
    Boot();
    for (int frame = 0; frame < frames; ++frame) {
        alarm(kHangSeconds);
        // Scripted frames outrun any network, and a run must not depend on its speed.
        Http::WaitForAnswers();
        stepFrame();
        if (!options.hear.empty()) std::ranges::copy(SoundOutput::Hear(Time::kFrameStep), std::back_inserter(mix));
        ThrowSurprises();
    }
}

void Stage::PlayFrame() {
    const double start = ThreadMilliseconds();
    StepFrame();
    const bool drawn = Time::FrameCount() % kDrawEvery == 0;
    if (drawn) {
        Display& shown = OpenDisplay();
        if (shown.Draw()) shown.Present();
    }
    const double taken = ThreadMilliseconds() - start;
    // A scene's loading and the first drawing of what it shows (its pictures unpacked, its shaders compiled) are its
    // opening, which has a budget of its own.
    if (!opening && taken > kLongestFrameMs) Log::Error("Frame {} took {:.0f} ms", Time::FrameCount(), taken);
    if (drawn) opening = false;
}

void Stage::Open(const std::string& name) {
    const std::string full = App::NameToOpen(name);
    Step();
    if (watchOpening) watchOpening(false);
    for (int frame = 0; !TryOpen(full); ++frame) {
        if (frame == kOpenFrames) throw AppFault(full + " does not open");
        Step();
    }
    Step();
    if (watchOpening) watchOpening(true);
}

void Stage::Shot(const std::string& name) {
    Boot();
    if (options.shots.empty()) return;
    display->Draw();
    pictures.push_back({name, display->Capture()});
    std::filesystem::create_directories(options.shots);
    pictures.back().picture.SavePng(options.shots / (name + ".png"));
    ThrowSurprises();
}

Display& Stage::OpenDisplay(bool drawsWhole) {
    if (!display) {
        display.emplace(DisplayOptions{
            .width = options.app.width, .height = options.app.height, .offscreen = true, .drawsWhole = drawsWhole});
    }
    return *display;
}

void Stage::Finish() {
    // A crash from here on is the shutting down's, not that of the script's last line.
    if (place) NotePlace(std::string(place) + ", shutting down");
    if (!options.hear.empty()) WriteMix();
    ShutDown();
    ThrowSurprises();
    for (const auto& text : faults.Missing()) throw std::runtime_error("the announced error never came: " + text);
}

void Stage::WriteMix() const {
    SoundClip clip{.name = "mix"};
    for (const float sample : mix) {
        clip.samples.push_back(static_cast<std::int16_t>(std::lrint(std::clamp(sample, -1.f, 1.f) * INT16_MAX)));
    }
    if (!WriteFile(options.hear, clip.ToWav())) throw std::runtime_error("cannot write " + options.hear.string());
}

void Stage::ThrowSurprises() {
    for (const auto& text : faults.TakeSurprises()) throw AppFault("an error was logged: " + text);
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

bool RunIsolated(const std::function<void()>& work) {
    place = static_cast<char*>(mmap(nullptr, kPlaceSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (place == MAP_FAILED) throw std::runtime_error("out of memory");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
        ReportCrashes();
        int code = 0;
        try {
            work();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", place, error.what());
            code = kReported;
        }
        std::exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) {
        fmt::print(stderr, "{}: {}\n", place,
                   WTERMSIG(status) == SIGALRM ? "a frame hangs" : strsignal(WTERMSIG(status)));
    } else if (status != 0 && WEXITSTATUS(status) != kReported) {
        fmt::print(stderr, "{}: stopped with code {}\n", place, WEXITSTATUS(status));
    }
    munmap(std::exchange(place, nullptr), kPlaceSize);
    return status == 0;
}

void NotePlace(std::string_view text) {
    if (place) place[text.copy(place, kPlaceSize - 1)] = '\0';
}

} // namespace dawdle::drive
