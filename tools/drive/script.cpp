/*
 * Reads script files into a tree of lines and plays them. Nested blocks are resolved while
 * reading, but variables are filled in when a line is reached, so a loop's body sees the current
 * round. A line then goes either to the block logic, which runs its inner lines through the same
 * path, or to an action from the shared command table. Whole scripts are cut at their restarts and
 * played stretch by stretch, with the options carried forward.
 */
#include "drive/script.h"

#include "drive/probe.h"
#include "engine/core/files.h"
#include "engine/core/language.h"
#include "engine/core/openers.h"
#include "engine/core/strings.h"

namespace dawdle::drive {

namespace fs = std::filesystem;

namespace {

constexpr double kUntilSeconds = 60;

// Being local to the function, the map is made on first use, so Command constants in other source
// files can register during static initialization in whatever order that happens.
std::map<std::string, Command::Action>& Commands() {
    static std::map<std::string, Command::Action> commands;
    return commands;
}

// Reading and playing both depend on this list. A word added here also needs its own branch in
// RunBlock, which handles whatever is left at its end as `until`.
bool OpensBlock(const std::string& word) {
    return word == "repeat" || word == "each" || word == "until" || word == "if";
}

std::string FirstWord(const Line& line) {
    return line.text.substr(0, line.text.find(' '));
}

std::string_view WithoutComment(std::string_view text) {
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"') quoted = !quoted;
        // The # must start the line or follow a space, so "tap @row#3 # third" keeps its "@row#3".
        if (text[at] == '#' && !quoted && (at == 0 || text[at - 1] == ' ')) return text.substr(0, at);
    }
    return text;
}

} // namespace

std::vector<Line> ReadScript(const fs::path& path) {
    const auto text = ReadFile(path);
    if (!text) throw std::runtime_error("cannot read " + path.string());
    // A line that opens a block goes on this stack, and `end` moves it into the block of the one
    // below. An included file is read with a stack of its own, so its blocks must be balanced
    // within it.
    std::vector<Line> open(1); // the whole script, then the blocks that have not ended
    int number = 0;
    for (const auto& written : Split(*text, '\n')) {
        Line line{fmt::format("{}:{}", path.string(), ++number), std::string(Trim(WithoutComment(written)))};
        if (line.text == "end") {
            if (open.size() == 1) throw std::runtime_error(line.place + ": no block ends here");
            open[open.size() - 2].block.push_back(std::move(open.back()));
            open.pop_back();
        } else if (FirstWord(line) == "include") {
            const std::string name(Trim(line.text.substr(FirstWord(line).size())));
            const fs::path beside = path.parent_path() / name;
            std::ranges::move(ReadScript(fs::exists(beside) ? beside : ProjectFolder() / name),
                              std::back_inserter(open.back().block));
        } else if (!line.text.empty()) {
            (OpensBlock(FirstWord(line)) ? open : open.back().block).push_back(std::move(line));
        }
    }
    if (open.size() > 1) throw std::runtime_error(open.back().place + ": this block has no end");
    return std::move(open.front().block);
}

// Quotes stay in the words here, so NextRaw() can still show them. Several spaces make one gap,
// and an unclosed quote takes in the rest of the line.
Words::Words(std::string_view text) {
    bool quoted = false, inWord = false;
    for (const char letter : text) {
        if (letter == '"') quoted = !quoted;
        const bool separates = letter == ' ' && !quoted;
        if (!separates && !inWord) words.emplace_back();
        if (!separates) words.back() += letter;
        inWord = !separates;
    }
}

std::string Words::NextRaw() {
    if (Empty()) throw std::runtime_error("the line ends too early");
    const std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

std::string Words::Next() {
    return ReplaceAll(NextRaw(), "\"", "");
}

double Words::Number() {
    const std::string word = Next();
    const auto number = ParseNumber(word);
    if (!number) throw std::runtime_error("expected a number, not " + word);
    return *number;
}

bool Words::Take(std::string_view word) {
    if (Peek() != word) return false;
    words.pop_front();
    return true;
}

Command::Command(std::string name, Action action) {
    // emplace keeps the entry that is there, so a second command of the same name has no effect.
    Commands().emplace(std::move(name), std::move(action));
}

void Player::Run(const std::vector<Line>& lines) {
    for (const Line& line : lines) RunLine(line);
}

void Player::RunLine(const Line& line) {
    NotePlace(line.place);
    Words words(bake::Interpolate(line.text, variables));
    const bool chinese = InterfaceLanguage() == ContentLanguage::Chinese;
    // A line marked for the other language is dropped whole, before its command is even looked up.
    if (words.Take(chinese ? "en:" : "zh:")) return;
    words.Take(chinese ? "zh:" : "en:");

    const std::string keyword = words.Next();
    if (keyword == "options") return;
    if (OpensBlock(keyword)) {
        RunBlock(keyword, words, line);
    } else if (const auto command = Commands().find(keyword); command != Commands().end()) {
        command->second(*this, words);
    } else {
        throw std::runtime_error("unknown command " + keyword);
    }
    // This check comes after the command or block has run, so an action must take all its
    // arguments from `words`, and a surplus word fails the script only once the line has had its
    // effect.
    if (!words.Empty()) throw std::runtime_error("did not expect " + words.Peek());
}

void Player::RunBlock(const std::string& keyword, Words& words, const Line& line) {
    // The variable is not scoped: it keeps its last value after the loop, and nested loops that
    // both use "i" overwrite it, though their counts are separate. The place is set back because
    // the inner lines have moved it.
    const auto round = [&](const std::string& variable, Value value) {
        variables[variable] = std::move(value);
        Run(line.block);
        NotePlace(line.place);
    };
    if (keyword == "repeat") {
        const double count = words.Number();
        const std::string variable = words.Take("as") ? words.Next() : "i";
        for (int index = 0; index < count; ++index) round(variable, index);
        return;
    }
    if (keyword == "each") {
        const std::string variable = words.Next();
        while (!words.Empty()) round(variable, Value::Scalar(words.Next()));
        return;
    }
    stage.Boot();
    // The line was interpolated once before this, so a variable in an `until` condition keeps its
    // first value while the loop runs. The condition must leave `within` for the next step to
    // read.
    const Condition condition(words);
    if (keyword == "if") {
        if (condition.Holds()) Run(line.block);
        return;
    }
    const double deadline = Time::PreciseRealNow() + words.Option("within", kUntilSeconds);
    for (int index = 0; !condition.Holds(); ++index) {
        if (Time::PreciseRealNow() > deadline) throw std::runtime_error("never came true: " + condition.Describe());
        const int frame = Time::FrameCount();
        round("i", index);
        // A block that lets no frame pass would otherwise test an unchanged app until the
        // deadline.
        if (Time::FrameCount() == frame) stage.Step();
    }
}

// Looks at top-level lines alone, and returns at least one stretch, which may be empty.
std::vector<std::vector<Line>> SplitAtRestarts(const std::vector<Line>& script) {
    std::vector<std::vector<Line>> stretches(1);
    for (const Line& line : script) {
        if (line.text == "restart") {
            stretches.emplace_back();
        } else {
            stretches.back().push_back(line);
        }
    }
    return stretches;
}

DriveOptions WithOptionsOf(const std::vector<Line>& script, DriveOptions options) {
    for (const Line& line : script) {
        if (FirstWord(line) != "options") continue;
        std::vector<std::string> given;
        for (Words words(line.text); !words.Empty();) given.push_back(words.Next());
        const auto others = options.app.Read(given);
        // The first word left over is "options" itself, so a lone seed makes three: "options",
        // "--seed" and its number. A seed that is no number becomes 0.
        if (others.size() == 3 && others[1] == "--seed") {
            options.seed = ParseInt(others[2]).value_or(0);
        } else if (others.size() > 1) {
            throw std::runtime_error(line.place + ": unknown option " + others[1]);
        }
    }
    return options;
}

bool PlayScript(const std::vector<Line>& script, const DriveOptions& given) {
    const auto stretches = SplitAtRestarts(script);
    DriveOptions options = given;
    // Declared out here so that the temporary folder outlives every stretch and a later one finds
    // the saves of an earlier one.
    std::optional<TemporaryFolder> saves;
    if (stretches.size() > 1 && options.app.dataFolder.empty()) options.app.dataFolder = saves.emplace().Path();
    return std::ranges::all_of(stretches, [&](const auto& lines) {
        // Assigned outside the isolated run, so that options set in one stretch also hold in those
        // after it.
        options = WithOptionsOf(lines, options);
        return RunIsolated([&] {
            Stage stage(options);
            Player(stage).Run(lines);
            stage.Finish();
        });
    });
}

std::map<std::string, fs::path> FindDemos() {
    std::map<std::string, fs::path> demos;
    for (const auto& entry : fs::recursive_directory_iterator(ProjectFolder() / "content")) {
        if (!entry.path().string().ends_with("demo.play")) continue;
        // A demo may pass through the menus on its way, so those count only when it opens nothing else.
        std::string name;
        for (const Line& line : ReadScript(entry.path())) {
            // A first `open menu` gives way to a later `open`, but any other name stays. A script
            // without a top-level `open` is left out, and of two files with the same name the
            // first one found is kept.
            Words words(line.text);
            if (words.Take("open") && (name.empty() || name == "menu" || name == "shelf"))
                name = FullOpenableName(words.Next());
        }
        if (!name.empty()) demos.emplace(name, entry.path());
    }
    return demos;
}

} // namespace dawdle::drive
