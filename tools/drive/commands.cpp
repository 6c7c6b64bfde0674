/*
 * Gives scripts the words that prepare a run, let frames pass, check conditions and look into the
 * running program. A handler reads its line from Words left to right, so the order of the reads is
 * the order in which the words must be written. Handlers that need live objects call Boot first,
 * while Show and LoadScene call SkipBoot in its place, and those that touch just the store or the
 * calendar do neither. Failures leave as exceptions, and values kept by Let stay in the Player for
 * later lines.
 */
#include <cstdio>

#include "drive/probe.h"
#include "engine/audio/sound_output.h"
#include "engine/content/resources.h"
#include "engine/content/scenes.h"
#include "engine/core/loop.h"
#include "engine/device/device.h"
#include "engine/device/device_calls.h"
#include "engine/device/settings.h"

// The commands that set things up, wait, look and judge.
namespace dawdle::drive {
namespace {

// Real seconds, not played ones: how many frames fit into them depends on how fast the machine
// steps.
constexpr double kWaitSeconds = 10;

void Wait(Player& player, Words& words) {
    player.stage.Boot();
    if (!words.Take("until")) {
        const double amount = words.Number();
        // The number comes before its unit: "wait 2 frames" steps twice, "wait 2" steps two
        // seconds' worth of frames.
        return player.stage.Step(RoundToInt(words.Take("frames") ? amount : amount * Time::kFramesPerSecond));
    }
    // The condition takes its words off the line first, so "within" has to follow it.
    const Condition condition(words);
    const double deadline = Time::PreciseRealNow() + words.Option("within", kWaitSeconds);
    // Tested before the first step, so a condition that already holds costs no frame.
    for (; !condition.Holds(); player.stage.Step()) {
        if (Time::PreciseRealNow() > deadline) throw std::runtime_error("waited in vain for " + condition.Describe());
    }
}

void Expect(Player& player, Words& words) {
    // Returns before Boot, so a script can announce an error ahead of the start.
    if (words.Take("error")) return player.stage.faults.Announce(words.Next(), true);
    player.stage.Boot();
    const Condition condition(words);
    if (!condition.Holds()) throw std::runtime_error("expected " + condition.Describe());
}

void Allow(Player& player, Words& words) {
    // The word "error" may be left out, since the result of Take is ignored.
    words.Take("error");
    player.stage.faults.Announce(words.Next(), false);
}

void Show(Player& player, Words& words) {
    const std::string path = words.Next();
    const auto original = Resources::Template(path);
    // Checked before SkipBoot, so a mistyped path fails with the stage untouched.
    if (!original) throw std::runtime_error("there is no template " + path);
    player.stage.SkipBoot();
    Instantiate(original);
    player.stage.Step();
}

void LoadScene(Player& player, Words& words) {
    player.stage.SkipBoot();
    Scenes::LoadNow(words.Next());
    player.stage.Step();
}

void SetDate(Player&, Words& words) {
    using namespace std::chrono;
    const std::string date = words.Next(), time = words.Empty() ? "12:00" : words.Next();
    int y = 0, hour = 0, minute = 0;
    unsigned m = 0, d = 0;
    // Date and time are joined so that one pattern checks both: all five numbers must be read. A
    // date alone means noon.
    if (std::sscanf((date + " " + time).c_str(), "%d-%u-%u %d:%d", &y, &m, &d, &hour, &minute) != 5) {
        throw std::runtime_error("expected a date such as 2025-06-16 08:30");
    }
    Calendar::Set(sys_days(year(y) / month(m) / day(d)) + hours(hour) + minutes(minute));
}

void Store(Player&, Words& words) {
    const std::string key = words.Next(), written = words.NextRaw();
    const Value value = ReadLiteral(written);
    // Whole numbers are tried on the written text first, because they would pass as numbers below
    // and be stored as floats. Null deletes the key, and what is left is stored as text.
    if (const auto whole = ParseInt(written)) {
        Settings::SetInt(key, *whole);
    } else if (value.IsNumber()) {
        Settings::SetFloat(key, value.AsFloat());
    } else if (value.IsNull()) {
        Settings::Delete(key);
    } else {
        Settings::SetString(key, value.AsText());
    }
}

/// Puts the same thing under every key that the store has.
void Spoil(Player& player, Words& words) {
    const std::string garbage = words.NextRaw();
    for (const auto& key : Settings::Keys()) {
        // Builds a line for Store, so the garbage gets its type by the same rules as a written
        // one. The quotes keep a key with spaces in one word.
        Words assignment(fmt::format("\"{}\" {}", key, garbage));
        Store(player, assignment);
    }
}

void SetOrCall(Player& player, Words& words) {
    player.stage.Boot();
    const Member member = FindMember(words.Next());
    if (words.Empty()) {
        // Without a value the member is just read and the result dropped; this is how "call" runs
        // it.
        member.info->Get(member.component);
    } else {
        member.info->Set(member.component, ReadLiteral(words.NextRaw()));
    }
}

void Print(Player& player, Words& words) {
    player.stage.Boot();
    while (!words.Empty()) {
        const std::string word = words.NextRaw();
        fmt::print("{} = {}\n", word, ReadSubject(word).ToString());
    }
}

void PrintTree(const Object& object, int depth, int levels) {
    std::string components;
    for (const auto& component : object.ComponentsView()) {
        if (component->Type()) components += " " + component->Type()->DottedName();
    }
    const Vec3 at = object.LocalPosition();
    fmt::print("{:{}}{}{} ({:.4g}, {:.4g}, {:.4g}){}\n", "", depth * 2, object.name,
               object.ActiveSelf() ? "" : " [off]", at.x, at.y, at.z, components);
    // An object that is off is printed, but its children are not. Depth starts at 0, so 2 levels
    // show three generations, and a negative number never matches and goes all the way down.
    if (depth == levels || !object.ActiveSelf()) return;
    for (const Object* child : object.ChildrenView()) PrintTree(*child, depth + 1, levels);
}

void Tree(Player& player, Words& words) {
    player.stage.Boot();
    const auto roots = words.Peek().starts_with('@') ? std::vector{ObjectAt(words.Next().substr(1))} : RootObjects();
    const int levels = words.Empty() ? 2 : static_cast<int>(words.Number());
    for (const auto& root : roots) PrintTree(*root, 0, levels);
}

void Let(Player& player, Words& words) {
    player.stage.Boot();
    const std::string name = words.Next();
    // The equals sign is optional.
    words.Take("=");
    player.variables[name] = ReadSubject(words.NextRaw());
}

void Forget(Player&, Words&) {
    SoundOutput::ForgetPlayed();
    DeviceCalls::Clear();
}

void Pause(Player& player, Words&) {
    player.stage.Boot();
    // No frame passes between pausing and resuming; the step comes after both.
    SetAppPaused(true);
    SetAppPaused(false);
    player.stage.Step();
}

// Binds the script's words to the handlers. "set" and "call" share one, which tells them apart by
// whether a value follows.
const Command kCommands[] = {
    {"open", [](Player& player, Words& words) { player.stage.Open(words.Next()); }},
    {"shot", [](Player& player, Words& words) { player.stage.Shot(words.Next()); }},
    {"country", [](Player&, Words& words) { Device::Info().country = words.Next(); }},
    {"wait", Wait},
    {"expect", Expect},
    {"allow", Allow},
    {"show", Show},
    {"scene", LoadScene},
    {"date", SetDate},
    {"store", Store},
    {"spoil", Spoil},
    {"set", SetOrCall},
    {"call", SetOrCall},
    {"print", Print},
    {"tree", Tree},
    {"let", Let},
    {"forget", Forget},
    {"pause", Pause},
};

} // namespace
} // namespace dawdle::drive
