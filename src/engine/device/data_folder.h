#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The folder that holds the player's saves, and the files in it. Names are relative and may hold
/// slashes; one that would leave the folder is refused. Until the host opens a folder the files live
/// in memory, so tests and scripts leave nothing behind. Callable from any thread.
namespace dawdle::DataFolder {

/// $XDG_DATA_HOME/dawdle, or ~/.local/share/dawdle.
std::filesystem::path Default();
/// Makes `folder` the data folder, creating it if need be, and opens the settings store in it.
void Open(const std::filesystem::path& folder);
/// Empty while the files live in memory.
std::filesystem::path Path();

bool Exists(std::string_view name);
std::optional<std::string> Read(std::string_view name);
/// Replaces the file in one step, so a reader never sees half of it. False when it cannot be written.
bool Write(std::string_view name, std::string_view bytes);
bool Append(std::string_view name, std::string_view bytes);
bool Remove(std::string_view name);
/// Moves a file over any that has the new name, in one step. False when there is none to move.
bool Rename(std::string_view from, std::string_view to);
/// The size of a file without reading it; empty when there is none.
std::optional<std::uintmax_t> Size(std::string_view name);
/// The sorted names of the files directly in a sub-folder, without the sub-folder.
std::vector<std::string> List(std::string_view subFolder = "");

} // namespace dawdle::DataFolder
