/*
 * Reads the command line, picks the mode named by its first word and turns the outcome into an
 * exit code. ReadOptions takes the options out wherever they stand and leaves the mode and its
 * arguments in order; Drive then hands these to the mode's function with the filled DriveOptions.
 * The code is 0 when everything passed, and 1 when something failed, threw or was not understood.
 */
#include "drive/modes.h"
#include "engine/core/openers.h"

namespace dawdle::drive {
namespace {

// Printed as it stands, line breaks included. The modes listed here are matched by hand to the
// branches in Drive, so a new one needs both.
constexpr std::string_view kUsage = R"(Plays Dawdle without a window. docs/scripts.md describes the scripts.

Usage: dawdle-drive list                         every name that can be opened
       dawdle-drive run SCRIPT [--shots DIR]     plays a script
       dawdle-drive sheet DIR [NAME...]          the demos' pictures and contact sheets
       dawdle-drive hear DIR [NAME...]           the mix of each demo as WAV, and how loud it is
       dawdle-drive soak NAME|all [--frames N]   random input, going home and back
       dawdle-drive twice NAME|all               plays each demo twice: the two runs must end alike
       dawdle-drive bench NAME|SCRIPT|all        one line of JSON each
       dawdle-drive rounds NAME...|all           the memory over ten rounds of opening and closing
       dawdle-drive floor                        the frame times' yardstick in a real window, until it is closed

)";

/// A script runs in English on an empty, unkept store, at the date that docs/scripts.md gives, whatever the machine's.
constexpr std::string_view kOwnOptionsHelp = R"(  --lang en|zh     the language, in place of English
  --data DIR       start from the saves in DIR and keep them there; without it a run starts empty and keeps none
  --size WxH       the screen's shape and the pictures' size (default 540x960); taller than 9:16 gives a taller
                   screen, up to 9:20
  --seed N         of the random source (default 1)
)";

/// Takes the driver's own options and gives back the other words.
std::vector<std::string> ReadOptions(const std::vector<std::string>& given, DriveOptions& options) {
    // The app's options are read first; whatever still starts with "--" afterwards must be one of
    // the driver's own.
    const auto words = options.app.Read(given);
    std::vector<std::string> others;
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (!word->starts_with("--")) {
            others.push_back(*word);
            continue;
        }
        // The option is copied before the iterator moves on to its value. An option at the end of
        // the line gets an empty value instead of a read past the end.
        const std::string option = *word, value = ++word == words.end() ? "" : *word;
        // Needs a non-empty folder, as the two numeric options need a whole number; anything else
        // ends in the exception below.
        if (option == "--shots" && !value.empty()) {
            options.shots = value;
        } else if ((option == "--seed" || option == "--frames") && ParseInt(value)) {
            (option == "--seed" ? options.seed : options.frames) = *ParseInt(value);
        } else {
            throw std::invalid_argument("cannot use " + option + " " + value);
        }
    }
    return others;
}

bool Drive(const std::vector<std::string>& arguments) {
    DriveOptions options;
    auto words = ReadOptions(arguments, options);
    // An empty line gives an empty mode, which matches no branch and so ends at the usage text.
    const std::string mode = words.empty() ? "" : words.front();
    if (!words.empty()) words.erase(words.begin());
    bool passed = true;

    if (mode == "list") {
        for (const auto& name : OpenableNames()) fmt::print("{}\n", name);
    } else if (mode == "run" && !words.empty()) {
        // `&=` always evaluates its right side, so after a failed script the others are still
        // played, and one failure is enough to fail the whole run.
        for (const auto& path : words) passed &= PlayScript(ReadScript(path), options);
    } else if (mode == "sheet" && !words.empty()) {
        // The first word is the folder, and the names after it may be absent.
        passed = WriteSheets(words.front(), ChooseDemos({words.begin() + 1, words.end()}), options);
    } else if (mode == "hear" && !words.empty()) {
        passed = WriteMixes(words.front(), ChooseDemos({words.begin() + 1, words.end()}), options);
    } else if (mode == "soak" && !words.empty()) {
        for (const Demo& demo : ChooseDemos(words)) passed &= Soak(demo, options);
    } else if (mode == "twice" && !words.empty()) {
        for (const Demo& demo : ChooseDemos(words)) passed &= PlayTwice(demo, options);
    } else if (mode == "rounds" && !words.empty()) {
        // Passes all the demos in one call, because they are opened in turn within one process;
        // "bench" below isolates each demo instead.
        passed = BenchRounds(ChooseDemos(words), options);
    } else if (mode == "floor") {
        passed = ShowFloor(options);
    } else if (mode == "bench" && !words.empty()) {
        // The bare floor is measured first, as a yardstick for the lines that follow it.
        passed = BenchFloor(options);
        for (const Demo& demo : ChooseDemos(words)) passed &= Bench(demo, options);
    } else {
        // Also reached by a known mode that lacks its arguments, such as "run" alone. Asking for
        // help counts as success, any other way here as failure.
        fmt::print("{}Options:\n{}{}", kUsage, kOptionsHelp, kOwnOptionsHelp);
        passed = options.app.help;
    }
    return passed;
}

} // namespace
} // namespace dawdle::drive

int main(int count, char** arguments) {
    try {
        // Skips the program's own name.
        return dawdle::drive::Drive({arguments + 1, arguments + count}) ? 0 : 1;
    } catch (const std::exception& error) {
        // Goes to stderr, which keeps it out of the JSON lines that "bench" and "rounds" print.
        fmt::print(stderr, "dawdle-drive: {}\n", error.what());
        return 1;
    }
}
