#pragma once

#include <deque>
#include <map>

#include "bake/expand.h"
#include "drive/stage.h"

// Scripted play; docs/scripts.md describes the language.
namespace dawdle::drive {

/// One line of a script, with the lines of its block.
struct Line {
    std::string place; ///< "file:number"
    std::string text;
    std::vector<Line> block;
};

/// Reads a script with its includes. Throws for a missing file or an unbalanced block.
std::vector<Line> ReadScript(const std::filesystem::path& path);

/// The rest of a line, taken word by word. A word in double quotes may hold spaces.
class Words {
public:
    explicit Words(std::string_view text);

    bool Empty() const { return words.empty(); }
    /// Empty at the end of the line.
    std::string Peek() const { return Empty() ? "" : words.front(); }
    /// Without its quotes.
    std::string Next();
    /// With its quotes.
    std::string NextRaw();
    double Number();
    /// Takes the next word if it is that one.
    bool Take(std::string_view word);
    /// The number after `keyword`, if that comes next.
    double Option(std::string_view keyword, double fallback) { return Take(keyword) ? Number() : fallback; }

private:
    std::deque<std::string> words;
};

/// Plays scripts on a stage.
class Player {
public:
    explicit Player(Stage& stage) : stage(stage) {}

    void Run(const std::vector<Line>& lines);

    Stage& stage;
    bake::Variables variables;
    std::map<int, Vec2> fingers; ///< where those that are down are

private:
    void RunLine(const Line& line);
    void RunBlock(const std::string& keyword, Words& words, const Line& line);
};

/// A word that can begin a line. Declare one as a constant; it throws to fail the script.
struct Command {
    using Action = std::function<void(Player&, Words&)>;
    Command(std::string name, Action action);
};

/// The stretches between a script's `restart` lines.
std::vector<std::vector<Line>> SplitAtRestarts(const std::vector<Line>& script);
/// `options` with the script's `options` lines applied.
DriveOptions WithOptionsOf(const std::vector<Line>& script, DriveOptions options);
/// Plays each stretch in a new process, over the same saves.
bool PlayScript(const std::vector<Line>& script, const DriveOptions& options);
/// The demos under content/, by the name that each opens.
std::map<std::string, std::filesystem::path> FindDemos();

} // namespace dawdle::drive
