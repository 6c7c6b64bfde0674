/*
 * Keeps the editor's levels and packages as text inside the data folder. Callers name files by
 * project path, and InProject adds the prefix before a path reaches DataFolder. Reading a level or
 * a package runs a size check, the read, the JSON parse and a range check, in that order. Writing
 * ends in WriteText, which turns a failed write into an exception.
 */
#include "bubble/screens/editor/editor_files.h"

#include <stdexcept>

#include <fmt/format.h>

#include "bubble/data/level_json.h"
#include "engine/device/data_folder.h"

namespace dawdle::EditorFiles {
namespace {

std::string InProject(std::string_view path) {
    return std::string(kProject) + std::string(path);
}

/// The text of a file no larger than `most`; none when there is no file. Throws for a larger one, unread.
std::optional<std::string> ReadBounded(std::string_view path, std::size_t most) {
    // A missing file has no size, so it passes the test and comes back from ReadText as none. A
    // file of exactly `most` bytes is still read.
    const auto size = DataFolder::Size(InProject(path));
    if (size && *size > most) {
        throw LevelJson::Error(
            fmt::format("{} is refused: it holds {} bytes, more than the {} of any level file", path, *size, most));
    }
    return ReadText(path);
}

/// Throws for a level with a number out of its range, naming the file and the field.
void CheckRanges(std::string_view path, const Data::Level& level, std::string_view where = "") {
    // An empty string from OutOfRange means no fault. `where` places the fault inside a package,
    // as in "level [3]: " before the field.
    if (const std::string fault = Data::OutOfRange(level); !fault.empty()) {
        throw LevelJson::Error(fmt::format("{} is refused: {}{}", path, where, fault));
    }
}

} // namespace

std::string LevelFolder(std::string_view postfix) {
    return std::string(kText) + (postfix.empty() ? std::string() : std::string(postfix) + "/") + "split/";
}

std::string LevelFile(std::string_view postfix, int levelNumber) {
    return fmt::format("{}{}.txt", LevelFolder(postfix), levelNumber);
}

bool Exists(std::string_view path) {
    return DataFolder::Exists(InProject(path));
}

std::optional<std::string> ReadText(std::string_view path) {
    return DataFolder::Read(InProject(path));
}

void WriteText(std::string_view path, std::string_view text) {
    if (!DataFolder::Write(InProject(path), text)) throw std::runtime_error(fmt::format("cannot write {}", path));
}

std::optional<Data::Level> ReadLevel(std::string_view path) {
    const auto text = ReadBounded(path, Data::LevelBounds::kFileBytes);
    if (!text) return std::nullopt;
    auto level = LevelJson::Deserialize<Data::Level>(*text);
    CheckRanges(path, level);
    return level;
}

// Taken by value, so clearing the key leaves the caller's level as it was.
void WriteLevel(std::string_view path, Data::Level level) {
    // A level written alone has no path of members above it, so no key.
    level.key.clear();
    WriteText(path, LevelJson::Serialize(level));
}

std::vector<std::shared_ptr<Data::Level>> ReadLevels(std::string_view path) {
    const auto text = ReadBounded(path, kPackageBytes);
    if (!text) throw std::runtime_error(fmt::format("{} does not exist", path));
    auto levels = LevelJson::Deserialize<std::vector<std::shared_ptr<Data::Level>>>(*text);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Must come before CheckRanges, which is handed the dereferenced pointer. The index counts
        // from 0, while StarCheck counts positions from 1.
        if (!levels[i]) throw LevelJson::Error(fmt::format("{} is refused: level [{}] is null", path, i));
        CheckRanges(path, *levels[i], fmt::format("level [{}]: ", i));
    }
    return levels;
}

void WriteLevels(std::string_view path, std::vector<std::shared_ptr<Data::Level>> levels) {
    WriteText(path, LevelJson::Serialize(levels));
}

bool Copy(std::string_view from, std::string_view to) {
    // The text is passed on without a parse or a size limit, so a file that ReadLevel refuses can
    // still be copied.
    const auto text = ReadText(from);
    if (!text) return false;
    WriteText(to, *text);
    return true;
}

bool Remove(std::string_view path) {
    return DataFolder::Remove(InProject(path));
}

std::vector<std::string> List(std::string_view folder) {
    // LevelFolder's result ends in "/", so "Assets/Data/text/A/split/" is listed as
    // "editor/Assets/Data/text/A/split".
    std::string sub = InProject(folder);
    while (sub.ends_with('/')) sub.pop_back();
    return DataFolder::List(sub);
}

} // namespace dawdle::EditorFiles
