#include "drive/stage.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "app/app.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_output.h"
#include "engine/core/files.h"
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

/// Shared with the parent process, which reads it after a crash.
char* place = nullptr;

} // namespace

Stage::Stage(DriveOptions given) : options(std::move(given)), stepFrame(StepFrame) {
    using namespace std::chrono;
    SeedRandom(options.seed);
    Calendar::Set(sys_days(2025y / June / 15) + 12h);
    Device::Info().language = "en";
    App::Prepare(options.app);
    if (!options.shots.empty()) OpenDisplay();
    if (!options.hear.empty() && !SoundOutput::OpenLoopback()) throw AppFault("cannot mix into memory");
}

Stage::~Stage() {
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

Display& Stage::OpenDisplay() {
    if (!display)
        display.emplace(DisplayOptions{.width = options.app.width, .height = options.app.height, .offscreen = true});
    return *display;
}

void Stage::Finish() {
    if (!options.hear.empty()) WriteMix();
    ShutDown();
    ThrowSurprises();
    for (const auto& text : faults.Missing()) throw std::runtime_error("the announced error never came: " + text);
}

/// Tells how loud the mix is where it sounds, with the lows counting less as they do for the ear, and keeps it. The
/// level of a game is that of its louder moments: the tenth of a second that is louder than nine in ten of the others
/// that sound, so that neither silence nor one bang decides it.
void Stage::WriteMix() const {
    constexpr double kBlockSeconds = 0.1, kLowsBelow = 150, kSilence = 1e-5, kShare = 0.9; // -50 dB
    const std::size_t block = RoundToInt(kBlockSeconds * SoundClip::kSampleRate);
    const double pole = std::exp(-2 * std::numbers::pi * kLowsBelow / SoundClip::kSampleRate);
    double low = 0, energy = 0, peak = 0;
    std::vector<double> powers;
    SoundClip clip{.name = "mix"};
    for (std::size_t i = 0; i < mix.size(); ++i) {
        peak = std::max<double>(peak, std::abs(mix[i]));
        clip.samples.push_back(static_cast<std::int16_t>(std::lrint(std::clamp(mix[i], -1.f, 1.f) * INT16_MAX)));
        low = pole * low + (1 - pole) * mix[i];
        energy += (mix[i] - low) * (mix[i] - low);
        if ((i + 1) % block != 0) continue;
        if (energy / block > kSilence) powers.push_back(energy / block);
        energy = 0;
    }
    std::ranges::sort(powers);
    const auto decibels = [](double power) { return 10 * std::log10(std::max(power, 1e-12)); };
    const double level = powers.empty() ? 0 : powers[static_cast<std::size_t>(kShare * (powers.size() - 1))];
    fmt::print("{}: {:.1f} dB, {:.1f} dB at the loudest, {:.0f}% of {:.0f} s sounding, peak {:.1f} dB\n",
               options.hear.stem().string(), decibels(level), decibels(powers.empty() ? 0 : powers.back()),
               100.0 * powers.size() * block / std::max<std::size_t>(mix.size(), 1),
               mix.size() / double{SoundClip::kSampleRate}, decibels(peak * peak));
    if (!WriteFile(options.hear, clip.ToWav())) throw std::runtime_error("cannot write " + options.hear.string());
}

void Stage::ThrowSurprises() {
    for (const auto& text : faults.TakeSurprises()) throw AppFault("an error was logged: " + text);
}

bool RunIsolated(const std::function<void()>& work) {
    place = static_cast<char*>(mmap(nullptr, kPlaceSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (place == MAP_FAILED) throw std::runtime_error("out of memory");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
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
