#pragma once

#include "drive/script.h"

// What can be done with a game's demo besides running it. Each says whether all went well.
namespace dawdle::drive {

/// A name that can be opened, with the script that plays it.
struct Demo {
    std::string name;
    std::vector<Line> script; ///< up to its first restart
};

/// The demos of the names, of "all", of a share of all ("2/8"), or of script files. A name without a demo is only
/// opened.
std::vector<Demo> ChooseDemos(const std::vector<std::string>& names);

bool WriteSheets(const std::filesystem::path& folder, const std::vector<Demo>& demos, const DriveOptions& options);
bool WriteMixes(const std::filesystem::path& folder, const std::vector<Demo>& demos, const DriveOptions& options);
bool Soak(const Demo& demo, const DriveOptions& options);
/// Plays the demo twice, each time in a new process with the same seed, and fails where the two end differently: in
/// the random draws of any frame, or in any registered field of any object.
bool PlayTwice(const Demo& demo, const DriveOptions& options);
bool Bench(const Demo& demo, const DriveOptions& options);
/// Opens and closes each ten times in one process, and tells the memory after each round.
bool BenchRounds(const std::vector<Demo>& demos, const DriveOptions& options);
bool BenchFloor(const DriveOptions& options);
/// The floor in a real window, drawn at the display's pace until the window is closed: the yardstick for start-up.
bool ShowFloor(const DriveOptions& options);

} // namespace dawdle::drive
