#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The app's store of texts, integers and reals by key. Whatever was set is on disk by the end of
/// that frame. It lives in memory only until the host opens a folder. Main thread only.
namespace dawdle::Settings {

/// A key holds one kind of value: reading it as another kind gives the fallback.
std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

/// A stored count with `gain` added, held at the largest integer.
int CountPlus(std::string_view key, int gain);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

/// Commits now rather than at the end of the frame.
void Save();

/// Every key, sorted.
std::vector<std::string> Keys();
/// The value of any kind as text, for scripts and diagnostics.
std::optional<std::string> AsText(std::string_view key);

/// Replaces what is in memory with the store in `folder`. Never fails: a damaged store is set aside
/// under another name, and one that cannot be written is played on from memory.
void Open(const std::filesystem::path& folder);
/// Commits, lets go of the file and forgets all values.
void Close();

} // namespace dawdle::Settings
