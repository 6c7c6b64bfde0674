#include <random>

#include "bubble/play/puzzle_ctrl.h"
#include "drive/modes.h"
#include "drive/script.h"
#include "engine/audio/sound_output.h"
#include "engine/core/loop.h"
#include "engine/input/inject.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/tween/tween.h"
#include "ui/scene/scene.h"

namespace dawdle::drive {
namespace {

/// Random input of every kind, from a generator of its own so that the game's draws do not change it.
class Monkey {
public:
    explicit Monkey(int seed) : random(seed) {}

    bool OneIn(unsigned count) { return random() % count == 0; }
    int Below(int count) { return static_cast<int>(random() % count); }

    void Act() {
        for (int index = 0; index < std::ssize(fingers); ++index) MoveFinger(index);
        if (OneIn(150))
            Inject::Tilt(OneIn(2) ? std::optional(Vec3{Between(-1, 1), Between(-1, 1), Between(-1, 1)}) : std::nullopt);
        if (OneIn(400)) Inject::ShakeDevice();
        if (OneIn(300)) Inject::Wheel({0, Between(-3, 3)});
        if (OneIn(900)) {
            Inject::KeyDown(Key::Escape);
            Inject::KeyUp(Key::Escape);
        }
        if (OneIn(700)) {
            SetAppPaused(true);
            SetAppPaused(false);
        }
    }

    void LetGo() {
        Inject::ReleaseAll();
        Inject::Tilt(std::nullopt);
        fingers = {};
    }

private:
    struct Finger {
        Vec2 position{}, velocity{};
        int framesLeft = 0;
    };

    float Between(float low, float high) { return Lerp(low, high, static_cast<float>(random() % 10'001) / 10'000); }

    void MoveFinger(int index) {
        Finger& finger = fingers[index];
        if (finger.framesLeft == 0) {
            if (!OneIn(index == 0 ? 6 : 80)) return;
            const bool tap = OneIn(2);
            finger = {{Between(0, Screen::Size().x), Between(0, Screen::Size().y)}, {}, 1 + Below(tap ? 5 : 70)};
            if (!tap) finger.velocity = {Between(-40, 40), Between(-40, 40)};
            Inject::TouchDown(index, finger.position);
        } else if (--finger.framesLeft == 0) {
            OneIn(25) ? Inject::TouchCancel(index) : Inject::TouchUp(index);
        } else if (finger.velocity != Vec2(0)) {
            finger.velocity = Rotated(finger.velocity, Between(-12, 12));
            finger.position = glm::clamp(finger.position + finger.velocity, Vec2(0), Screen::Size());
            Inject::TouchMove(index, finger.position);
        }
    }

    std::mt19937 random;
    std::array<Finger, 3> fingers;
};

/// Fails when the bubble shooter takes no touches for longer than any animation or video lasts.
class LockWatch {
public:
    void Look() {
        constexpr int kPatience = 20 * Time::kFramesPerSecond;
        const std::string_view obstacle = Obstacle();
        lockedFrames = obstacle.empty() ? 0 : lockedFrames + 1;
        if (lockedFrames > kPatience) throw std::runtime_error(fmt::format("the screen stays locked: {}", obstacle));
    }

    void AwaitRelease(Stage& stage) {
        for (Look(); lockedFrames > 0; Look()) stage.Step();
    }

private:
    static std::string_view Obstacle() {
        if (!Scene::CurrentScene()) return {};
        if (Scene::IsLocked()) return "the lock is held";
        if (Scene::IsPopupShowing() || Scene::IsPopupClosing()) return "a popup is opening or closing";
        if (Scene::IsPopupOpen("ReadyRibbonPopup")) return "the ribbon hangs";
        const Ref<Object> front = Scene::IsPopupOpen() ? Scene::CurrentPopup() : Scene::CurrentScene();
        if (!front->ActiveSelf() || Scene::GetCurtain(front)->ActiveSelf()) return "the front screen is curtained";
        const Ref<PuzzleCtrl> ctrl = front->GetInChildren<PuzzleCtrl>();
        return ctrl && !ctrl->CanShoot() ? "the shooter is blocked" : "";
    }

    int lockedFrames = 0;
};

/// Random input on the shooter's screens for so many seconds, or until it has gone home.
void PlayAtRandom(Player& player, Words& words) {
    static int turn = 0;
    Monkey monkey(player.stage.options.seed * 1000 + ++turn);
    LockWatch lockWatch;
    const auto frames = static_cast<int>(words.Option("for", 10) * Time::kFramesPerSecond);
    for (int frame = 0; frame < frames && Scene::CurrentScene(); ++frame) {
        monkey.Act();
        player.stage.Step();
        lockWatch.Look();
    }
    monkey.LetGo();
    lockWatch.AwaitRelease(player.stage);
}

const Command kMonkey("monkey", PlayAtRandom);

/// Looks at the menu after each visit for what the game has left behind.
class Housekeeper {
public:
    void Inspect() {
        Demand(Time::Scale() == 1, "the time scale is changed");
        Demand(Input::MultiTouch(), "multi-touch is off");
        Demand(Physics2D::Gravity() == Physics2D::kDefaultGravity && Physics3D::Gravity() == Physics3D::kDefaultGravity,
               "gravity is changed");
        Demand(SoundOutput::PlayingCount() <= 1, "more than the music is playing");
        Count("objects", AllObjects(Inactive::Include).size());
        Count("routines", RunningRoutineCount());
        Count("tweens", Tween::LiveCount());
    }

private:
    static void Demand(bool holds, const std::string& fault) {
        if (!holds) throw std::runtime_error("back on the menu, " + fault);
    }

    /// Services come into being when first used, so only a count that goes on setting records is a leak.
    void Count(const std::string& what, std::size_t count) {
        constexpr std::size_t kRecordsOfALeak = 6;
        auto& highs = records[what];
        if (highs.empty() || count > highs.back()) highs.push_back(count);
        Demand(highs.size() < kRecordsOfALeak, fmt::format("the {} keep growing: {}", what, fmt::join(highs, ", ")));
    }

    std::map<std::string, std::vector<std::size_t>> records;
};

} // namespace

bool Soak(const Demo& demo, const DriveOptions& options) {
    return RunIsolated([&] {
        constexpr int kLongestVisit = 900, kSettleFrames = 120, kDrawEvery = 97;
        Stage stage(options);
        // A demo is written for one seed and edition, so here it only has to get the game going.
        try {
            Player(stage).Run(demo.script);
        } catch (const AppFault&) {
            throw;
        } catch (const std::runtime_error& error) {
            Log::Info("the demo ended early: {}", error.what());
        }
        Monkey monkey(options.seed);
        Housekeeper housekeeper;
        for (int frame = 0; frame < options.frames;) {
            monkey.LetGo();
            stage.Open(demo.name);
            for (int left = 1 + monkey.Below(monkey.OneIn(4) ? 20 : kLongestVisit); left > 0; --left, ++frame) {
                NotePlace(fmt::format("{}, seed {}, frame {}", demo.name, options.seed, frame));
                monkey.Act();
                stage.Step();
                if (frame % kDrawEvery == 0) stage.Shot("soak");
            }
            monkey.LetGo();
            LockWatch().AwaitRelease(stage);
            stage.Open("menu");
            stage.Step(kSettleFrames);
            housekeeper.Inspect();
        }
        stage.Finish();
        fmt::print("{}: survived {} frames\n", demo.name, options.frames);
    });
}

} // namespace dawdle::drive
