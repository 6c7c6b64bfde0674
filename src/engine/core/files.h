#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/bytes.h"

namespace dawdle {

std::optional<Bytes> ReadFile(const std::filesystem::path& path);
/// Makes the folders on the way and replaces the file in one step, so that no reader sees half of it.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// The folder of the running program.
std::filesystem::path ProgramFolder();
/// The source tree of a program that still lies in build/<preset>/bin. For tools and tests.
std::filesystem::path ProjectFolder();

/// A new empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace dawdle
