#include <random>

#include "drive/modes.h"
#include "engine/audio/sound_output.h"
#include "engine/core/loop.h"
#include "engine/input/inject.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/tween/tween.h"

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
            stage.Open("menu");
            stage.Step(kSettleFrames);
            housekeeper.Inspect();
        }
        stage.Finish();
        fmt::print("{}: survived {} frames\n", demo.name, options.frames);
    });
}

} // namespace dawdle::drive
