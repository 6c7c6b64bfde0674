/*
 * Turns script lines into touches, keys, wheel turns and device motion, stepping the stage after
 * injecting so that the program gets frames in which to react. Down, Follow and Up are the
 * building blocks of the finger commands. They share player.fingers, which holds the last point of
 * each finger that is down: Down adds it, Follow updates it, Up and "cancel" remove it. Because
 * that map outlives a command, a script can spread one gesture over several lines, such as "down",
 * "move", "circle" and "up".
 */
#include "drive/probe.h"
#include "engine/input/inject.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

// The commands that make input. All of it goes the way that the window's input does.
namespace dawdle::drive {
namespace {

constexpr int kTapFrames = 3;
// For one leg of a drag, so a drag through two further points takes 0.6 seconds unless "in" says
// otherwise.
constexpr double kDragSeconds = 0.3;

int FramesOf(double seconds) {
    // At least one frame, so a duration of 0 still lets the program see the input.
    return std::max(1, RoundToInt(seconds * Time::kFramesPerSecond));
}

int ReadFinger(Player& player, Words& words) {
    player.stage.Boot();
    return static_cast<int>(words.Option("finger", 0));
}

void Down(Player& player, int finger, Vec2 point) {
    // The room kept under the screen for a banner can be touched too.
    const float room = Screen::ShownRoomBelow();
    // The area starts below zero by the banner's room and ends one pixel past the screen's size:
    // with a height of 960 and a room of 100, y may run from -100 to 961.
    if (!Rect{0, -room, Screen::Size().x + 1, Screen::Size().y + room + 1}.Contains(point)) {
        throw std::runtime_error(fmt::format("{:.0f},{:.0f} is off the screen", point.x, point.y));
    }
    // Comes after the check of the area, so a refused point does not leave the finger marked as
    // down.
    if (!player.fingers.emplace(finger, point).second) throw std::runtime_error("that finger is down already");
    Inject::TouchDown(finger, point);
    player.stage.Step();
}

void Up(Player& player, int finger) {
    if (player.fingers.erase(finger) == 0) throw std::runtime_error("that finger is not down");
    Inject::TouchUp(finger);
    player.stage.Step(2);
}

/// Moves a finger along a path whose parameter runs from 0 to 1.
void Follow(Player& player, int finger, double seconds, const std::function<Vec2(float)>& path) {
    if (!player.fingers.contains(finger)) throw std::runtime_error("that finger is not down");
    // Starts at 1 because the finger already rests at the path's start, and ends at exactly 1.0,
    // so it lands on the last point without a rounding gap. Four frames give 0.25, 0.5, 0.75 and
    // 1.
    for (int frame = 1, frames = FramesOf(seconds); frame <= frames; ++frame) {
        Inject::TouchMove(finger, player.fingers[finger] = path(static_cast<float>(frame) / frames));
        player.stage.Step();
    }
}

void Move(Player& player, int finger, Words& words, double defaultSeconds) {
    // The path starts where the finger is. The zero point merely fills the place when it is not
    // down, and Follow then throws before using it.
    std::vector<Vec2> points{player.fingers.contains(finger) ? player.fingers[finger] : Vec2()};
    do points.push_back(ReadPoint(words.Next()));
    while (!words.Empty() && words.Peek() != "in");
    const int legs = static_cast<int>(points.size()) - 1;
    // "in" is the time for the whole path, while the default counts per leg. With a default of 0
    // there is a single frame at t = 1, so the finger jumps straight to the last point.
    Follow(player, finger, words.Option("in", defaultSeconds * legs), [&](float t) {
        // With two legs, t = 0.75 gives 1.5: the second leg, half way. At t = 1 the floor would be
        // 2, one leg too many, so it is held at the last leg, whose fraction is then 1.
        const int leg = std::min(FloorToInt(t * legs), legs - 1);
        return Lerp(points[leg], points[leg + 1], t * legs - leg);
    });
}

Key ReadKey(Words& words) {
    // In the order of the enumeration, after the letters and the digits.
    constexpr std::string_view kNamed[] = {"space", "escape", "enter", "backspace", "delete",  "tab", "left",
                                           "right", "up",     "down",  "shift",     "control", "alt"};
    const std::string name = ToLower(words.Next());
    const auto after = [](Key first, auto offset) { return static_cast<Key>(static_cast<int>(first) + offset); };
    if (name.size() == 1 && std::islower(name[0])) return after(Key::A, name[0] - 'a');
    if (name.size() == 1 && std::isdigit(name[0])) return after(Key::Digit0, name[0] - '0');
    const auto* named = std::ranges::find(kNamed, name);
    if (named == std::end(kNamed)) throw std::runtime_error("unknown key " + name);
    // The place in kNamed is the distance from Key::Space, so "left", at index 6, is Space + 6. A
    // change in either order must be made in both.
    return after(Key::Space, named - kNamed);
}

void Tap(Player& player, Words& words) {
    const int finger = ReadFinger(player, words);
    Down(player, finger, ReadPoint(words.Next()));
    // Down has already stepped one frame of the press, hence the - 1: a press of three frames
    // steps two more here.
    player.stage.Step(FramesOf(words.Option("for", kTapFrames * Time::kFrameStep)) - 1);
    Up(player, finger);
}

void Drag(Player& player, Words& words) {
    const int finger = ReadFinger(player, words);
    Down(player, finger, ReadPoint(words.Next()));
    Move(player, finger, words, kDragSeconds);
    Up(player, finger);
}

/// The point nearest to the middle of a UI element at which a finger would touch it.
Vec2 UncoveredPoint(Object& element) {
    constexpr int kProbes = 2000;
    constexpr float kGoldenAngle = 137.508f;
    const Rect rect = RectOf(element).LocalRect();
    for (int probe = 0; probe < kProbes; ++probe) {
        // Probes run outwards in a spiral from the centre. The square root spreads them evenly
        // over the area: probe 500 of 2000 lies at half the full reach. That reach is half the
        // diagonal, so the corners are covered too, and probes outside the element simply fail the
        // hit test.
        const float reach = Length(rect.Size()) / 2 * std::sqrt(static_cast<float>(probe) / kProbes);
        const Vec2 local = rect.Center() + Rotated({reach, 0}, probe * kGoldenAngle);
        const Vec2 point = ScreenPoint(element, element.ToWorld({local, 0}));
        if (Ui::TopHitAt(point) == &element) return point;
    }
    throw std::runtime_error(element.Path() + " is covered");
}

void TapAll(Player& player, Words& words) {
    const std::string pattern = words.Next();
    // A leading '@' is skipped: the comparison gives 1 or 0 as the start of the substring.
    const auto elements = MatchObjects(std::string_view(pattern).substr(pattern.starts_with('@')), Inactive::Skip);
    if (elements.empty()) throw std::runtime_error("nothing matches " + pattern);
    for (const Ref<Object>& element : elements) {
        // Looked up right before the tap, since earlier taps may have moved or covered the
        // element.
        Down(player, 0, UncoveredPoint(*element));
        Up(player, 0);
    }
}

void Circle(Player& player, Words& words) {
    const int finger = ReadFinger(player, words);
    const Vec2 centre = ReadPoint(words.Next());
    const double degrees = words.Number();
    const Vec2 arm = player.fingers.contains(finger) ? player.fingers[finger] - centre : Vec2();
    // Turns the first arm by a growing angle instead of adding small turns, so the radius does not
    // drift; 360 degrees end where they began.
    Follow(player, finger, words.Option("in", 1), [&](float t) { return centre + Rotated(arm, degrees * t); });
}

void PressKey(Player& player, Words& words) {
    player.stage.Boot();
    const Key key = ReadKey(words);
    Inject::KeyDown(key);
    // Without "for" the key is still held for one frame.
    player.stage.Step(FramesOf(words.Option("for", 0)));
    Inject::KeyUp(key);
    player.stage.Step();
}

void Wheel(Player& player, Words& words) {
    player.stage.Boot();
    // The pointer goes first, so that the wheel turns over the given point.
    Inject::MouseMove(ReadPoint(words.Next()));
    Inject::Wheel({0, words.Number()});
    player.stage.Step();
}

/// The right mouse button, which is no finger: a press and a release where the pointer is put.
void RightClick(Player& player, Words& words) {
    player.stage.Boot();
    Inject::MouseMove(ReadPoint(words.Next()));
    Inject::MouseDown(MouseButton::Right);
    // Keeps the press and the release in separate frames.
    player.stage.Step();
    Inject::MouseUp(MouseButton::Right);
    player.stage.Step();
}

void Tilt(Player& player, Words& words) {
    // "off" passes no value at all, which differs from a tilt of zero.
    Inject::Tilt(words.Take("off") ? std::nullopt : std::optional(ValueAs<Vec3>(ReadLiteral(words.Next()))));
    player.stage.Step();
}

const Command kCommands[] = {
    {"tap", Tap},
    {"tapall", TapAll},
    {"drag", Drag},
    {"circle", Circle},
    {"key", PressKey},
    {"wheel", Wheel},
    {"rightclick", RightClick},
    {"tilt", Tilt},
    {"down",
     [](Player& player, Words& words) {
         // Read in a statement of its own, because C++ leaves the order of a call's arguments open
         // and both reads take words from the same line.
         const int finger = ReadFinger(player, words);
         Down(player, finger, ReadPoint(words.Next()));
     }},
    {"move", [](Player& player, Words& words) { Move(player, ReadFinger(player, words), words, 0); }},
    {"up", [](Player& player, Words& words) { Up(player, ReadFinger(player, words)); }},
    {"cancel",
     [](Player& player, Words& words) {
         const int finger = ReadFinger(player, words);
         // The result is ignored, so unlike "up" this accepts a finger that is not down.
         player.fingers.erase(finger);
         Inject::TouchCancel(finger);
         player.stage.Step(2);
     }},
    {"type",
     [](Player& player, Words& words) {
         Inject::Type(words.Next());
         player.stage.Step();
     }},
    {"shake",
     [](Player& player, Words&) {
         Inject::ShakeDevice();
         player.stage.Step();
     }},
};

} // namespace
} // namespace dawdle::drive
