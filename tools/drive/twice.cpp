/*
 * Checks that a demo plays the same way twice. PlayTwice runs it in two processes, one after the
 * other, with the same options; each writes a text record of its random draws and final objects to
 * a temporary folder, through which the result reaches the parent. The parent then compares the
 * two texts and prints the first line that differs.
 */
#include <fstream>
#include <sstream>

#include "drive/modes.h"
#include "drive/stage.h"
#include "engine/core/json.h"
#include "engine/core/loop.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"

namespace dawdle::drive {
namespace {

/// Every object under `object`, with its place and every registered field of its components, a line each.
void WriteState(const Object& object, std::ostream& out) {
    // An object's line starts with its path and its fields' lines with two spaces; PlayTwice tells
    // them apart by that space.
    const Vec3 at = object.LocalPosition(), scale = object.LocalScale();
    const Quat turn = object.LocalRotation();
    out << fmt::format("{}{} at {} {} {} turned {} {} {} {} scaled {} {} {}\n", object.Path(),
                       object.ActiveSelf() ? "" : " [off]", at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w, scale.x,
                       scale.y, scale.z);
    for (const auto& component : object.ComponentsView()) {
        // Going up through the base types brings in the inherited fields too.
        for (const TypeInfo* type = component->Type(); type; type = type->Base()) {
            for (const MemberInfo& member : type->members) {
                if (!member.field || member.isStatic) continue;
                out << fmt::format("  {}.{} = {}\n", type->ShortName(), member.name,
                                   ValueToJson(member.field->write(member.address(component.get()))));
            }
        }
    }
    for (const Object* child : object.ChildrenView()) WriteState(*child, out);
}

/// Plays the demo and writes what it ends with: the random draws of each frame, then the state of every object.
void PlayAndRecord(const Demo& demo, const DriveOptions& options, const std::filesystem::path& into) {
    std::ostringstream record;
    Stage stage(WithOptionsOf(demo.script, options));
    std::vector<std::uint64_t> draws;
    // Set before the player runs, so that every frame is counted. It replaces the stage's own
    // frame, and with it the regular drawing and the check for slow frames.
    stage.stepFrame = [&] {
        StepFrame();
        draws.push_back(RandomDraws());
    };
    Player(stage).Run(demo.script);
    record << "random draws after each frame:";
    for (const std::uint64_t count : draws) record << ' ' << count;
    record << '\n';
    for (const auto& root : RootObjects()) WriteState(*root, record);
    // The record is complete before Finish shuts the app down.
    std::ofstream(into) << record.str();
    stage.Finish();
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

bool PlayTwice(const Demo& demo, const DriveOptions& options) {
    // Named in the parent, so both runs share the folder while another process gets its own.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("dawdle-twice-{}", getpid());
    std::filesystem::create_directories(folder);
    bool passed = true;
    for (const char* run : {"first", "second"}) {
        // With &= the second run takes place even when the first has failed.
        passed &= RunIsolated([&] {
            NotePlace(demo.name);
            PlayAndRecord(demo, options, folder / run);
        });
    }
    const std::string first = Read(folder / "first"), second = Read(folder / "second");
    // Removed before any return, the texts being in memory by now.
    std::filesystem::remove_all(folder);
    if (!passed) return false;
    if (first == second) return true;
    // The first line that differs, under its object, says where the runs part.
    std::istringstream a(first), b(second);
    // The last line without indent that both runs share; still empty when the very first line
    // differs.
    std::string object;
    for (std::string one, two; std::getline(a, one) && std::getline(b, two);) {
        if (one == two) {
            if (!one.starts_with(' ')) object = one;
            continue;
        }
        fmt::print(stderr, "{}: the second run with the same seed and input differs, under {}:\n  {}\n  {}\n",
                   demo.name, object.substr(0, object.find(" at ")), one.substr(0, 300), two.substr(0, 300));
        return false;
    }
    // Reached when one record ends where the other goes on.
    fmt::print(stderr, "{}: the second run with the same seed and input ends with more or fewer objects\n", demo.name);
    return false;
}

} // namespace dawdle::drive
