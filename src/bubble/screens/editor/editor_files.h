#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bubble/data/level_data.h"

// The level editor's files. Their names are the designers' project paths ("Assets/Data/text/<set>/split/12.txt"),
// kept in the folder "editor" of the data folder; a name that would leave it is refused.
namespace dawdle::EditorFiles {

inline constexpr std::string_view kProject = "editor/";
inline constexpr std::string_view kText = "Assets/Data/text/";
/// A package of levels is refused past this size, unread.
inline constexpr std::size_t kPackageBytes = 32 << 20;

/// "Assets/Data/text/" + the data set's postfix and "/" when it has one + "split/".
std::string LevelFolder(std::string_view postfix);
std::string LevelFile(std::string_view postfix, int levelNumber);

bool Exists(std::string_view path);
/// None when there is no such file; throws `LevelJson::Error`, with the file's name and the field, for one that is no
/// level, is larger than `Data::LevelBounds::kFileBytes` or holds a number out of its range (`Data::OutOfRange`).
std::optional<Data::Level> ReadLevel(std::string_view path);
/// Throws when the file cannot be written.
void WriteLevel(std::string_view path, Data::Level level);
/// A package file: a JSON array of levels. Throws when it is missing or is no such array, is larger than
/// `kPackageBytes` or has a level out of range.
std::vector<std::shared_ptr<Data::Level>> ReadLevels(std::string_view path);
void WriteLevels(std::string_view path, std::vector<std::shared_ptr<Data::Level>> levels);
/// Copies the file unchanged. False when there is none to copy.
bool Copy(std::string_view from, std::string_view to);
bool Remove(std::string_view path);
/// The names of the files directly in a folder.
std::vector<std::string> List(std::string_view folder);
/// Any text; throws when it cannot be written.
void WriteText(std::string_view path, std::string_view text);
std::optional<std::string> ReadText(std::string_view path);

} // namespace dawdle::EditorFiles
