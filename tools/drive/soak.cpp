#include <random>
#include <set>

#include "bubble/play/puzzle_ctrl.h"
#include "drive/modes.h"
#include "drive/script.h"
#include "engine/audio/sound_output.h"
#include "engine/content/scenes.h"
#include "engine/core/census.h"
#include "engine/core/lifecycle.h"
#include "engine/core/loop.h"
#include "engine/device/ad_panel.h"
#include "engine/device/alerts.h"
#include "engine/input/inject.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/tween/tween.h"
#include "publisher/widgets.h"
#include "shell/game_manager.h"
#include "shell/main_menu.h"
#include "shell/toy_shelf.h"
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

/// Whether a game or the bubble shooter is up in place of the menus.
bool AwayFromMenus() {
    return Scenes::Current() != MyGameManager::curMainSceneName() || newUI_mainUI::game || Controller::game;
}

/// Above the instance id of every object made so far.
int NextInstanceId() {
    return Tracked().InstanceId();
}

/// Looks at the menu after each visit for what the game has left behind: all it made or started while it was up is
/// gone, and the settings it may change are as they were.
class Housekeeper {
public:
    /// On the menu, before the game opens.
    void Before() {
        timeScale = Time::Scale();
        multiTouch = Input::MultiTouch();
        gravity2D = Physics2D::Gravity();
        gravity3D = Physics3D::Gravity();
        spans.clear();
        away = false;
        Watch();
    }

    /// After each frame of the visit. Random input may go home and open another game meanwhile.
    void Watch() {
        const bool wasAway = std::exchange(away, AwayFromMenus());
        if (!away) {
            calm = {Time::FrameCount() + 1, NextInstanceId()};
            return;
        }
        if (!wasAway) spans.push_back({calm, {}});
        spans.back().last = {Time::FrameCount(), NextInstanceId()};
    }

    /// On the menu, once it has settled.
    void Inspect() {
        Demand(Time::Scale() == timeScale, fmt::format("the time scale is {}", Time::Scale()));
        Demand(Input::MultiTouch() == multiTouch, "multi-touch is switched");
        Demand(Physics2D::Gravity() == gravity2D && Physics3D::Gravity() == gravity3D, "gravity is changed");

        std::vector<std::string> objects;
        for (const auto& object : AllObjects(Inactive::Include)) {
            const bool ofTheGame = std::ranges::any_of(spans, [&](const Span& span) {
                return object->InstanceId() >= span.first.object && object->InstanceId() < span.last.object;
            });
            if (ofTheGame && !IsNewService(object, "")) objects.push_back(object->Path());
        }
        Demand(objects, "objects of the game remain: ");
        std::vector<Census::Going> routines, tweens, sounds;
        for (const auto& [first, last] : spans) {
            std::ranges::move(Census::RoutinesStartedIn(first.frame, last.frame), std::back_inserter(routines));
            std::ranges::move(Census::SoundsStartedIn(first.frame, last.frame), std::back_inserter(sounds));
            for (const Lifetime target : Census::TweensStartedIn(first.frame, last.frame))
                tweens.push_back({ObjectOf(target), "a tween"});
        }
        Demand(LeftGoing(routines), "routines of the game run on: ");
        Demand(LeftGoing(tweens), "tweens of the game run on: ");
        Demand(LeftGoing(sounds), "sounds of the game play on: ");
        Demand(SoundOutput::PlayingCount() <= 1, "more than the music is playing");
        services.merge(newServices);

        Count("objects", AllObjects(Inactive::Include).size());
        Count("routines", RunningRoutineCount());
        Count("tweens", Tween::LiveCount());
    }

private:
    static void Demand(bool holds, const std::string& fault) {
        if (!holds) throw std::runtime_error("back on the menu, " + fault);
    }
    static void Demand(const std::vector<std::string>& left, const std::string& fault) {
        Demand(left.empty(), fault + Listed(left));
    }

    /// A service that keeps across scenes comes into being when first used, in one visit: so do all it starts. An ad
    /// that the game asked for lasts until the player is done with it: the device's, in the kept ad panel, and the
    /// publisher's own interstitial, which lies on the scene's canvas over whatever the player goes on to.
    bool IsNewService(const Ref<Object>& object, const std::string& what) {
        if (object && object->GetInParents<NativeIntersititialAd>()) return true;
        if (!object || Lifecycle::SceneOf(*object) != Lifecycle::kKeptScene) return false;
        if (object->GetInParents<AdPanel>()) return true;
        const std::string key = object->Path() + what;
        if (services.contains(key)) return false;
        newServices.insert(key);
        return true;
    }

    /// The object that is a tween's target or holds it; empty for one that lasts as long as the program.
    static Ref<Object> ObjectOf(Lifetime target) {
        for (const auto& object : AllObjects(Inactive::Include)) {
            if (Lifetime(object) == target) return object;
            for (const auto& component : object->ComponentsView()) {
                if (Lifetime(component.get()) == target) return object;
            }
        }
        return {};
    }

    std::vector<std::string> LeftGoing(const std::vector<Census::Going>& going) {
        std::vector<std::string> left;
        for (const auto& [object, name] : going) {
            if (!IsNewService(object, ": " + name))
                left.push_back((object ? object->Path() : "(no object)") + ": " + name);
        }
        return left;
    }

    static std::string Listed(const std::vector<std::string>& items) {
        constexpr std::size_t kShown = 5;
        const auto shown = std::min(items.size(), kShown);
        return fmt::format("{}{}", fmt::join(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(shown), ", "),
                           items.size() > kShown ? fmt::format(" and {} more", items.size() - kShown) : "");
    }

    /// Services come into being when first used, so only a count that goes on setting records is a leak.
    void Count(const std::string& what, std::size_t count) {
        constexpr std::size_t kRecordsOfALeak = 6;
        auto& highs = records[what];
        if (highs.empty() || count > highs.back()) highs.push_back(count);
        Demand(highs.size() < kRecordsOfALeak, fmt::format("the {} keep growing: {}", what, fmt::join(highs, ", ")));
    }

    std::map<std::string, std::vector<std::size_t>> records;
    std::set<std::string> services, newServices; ///< what kept objects made or started in an earlier visit, this one
    float timeScale = 1;
    bool multiTouch = true;
    Vec2 gravity2D{};
    Vec3 gravity3D{};
    /// A frame and the instance id that the objects made after it begin at.
    struct Moment {
        int frame = 0, object = 0;
    };
    /// From the first frame away from the menus to the last, of which the visit may have several.
    struct Span {
        Moment first, last;
    };
    std::vector<Span> spans;
    Moment calm;
    bool away = false;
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
        stage.Open("menu");
        stage.Step(kSettleFrames);
        for (int frame = 0; frame < options.frames;) {
            monkey.LetGo();
            housekeeper.Before();
            stage.Open(demo.name);
            housekeeper.Watch();
            for (int left = 1 + monkey.Below(monkey.OneIn(4) ? 20 : kLongestVisit); left > 0; --left, ++frame) {
                NotePlace(fmt::format("{}, seed {}, frame {}", demo.name, options.seed, frame));
                monkey.Act();
                stage.Step();
                housekeeper.Watch();
                if (frame % kDrawEvery == 0) stage.Shot("soak");
            }
            monkey.LetGo();
            // Nothing but its answer can be done while a system dialog is up: a player gives it before leaving.
            for (int dialogs = 0; Alerts::Current() && dialogs < 20; ++dialogs) {
                Alerts::Answer(false);
                stage.Step();
            }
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
