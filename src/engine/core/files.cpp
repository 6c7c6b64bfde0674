/*
 * Reads and writes whole files and locates the folders a program works with. Failures to read or
 * write come back as an empty optional or false, while a temporary folder that cannot be made
 * throws.
 */
#include "engine/core/files.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>

namespace dawdle {

namespace fs = std::filesystem;

std::optional<Bytes> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    Bytes bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Also fails if the file could not be opened or has shrunk since its size was taken. An empty
    // file gives empty bytes, not nothing.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
    static std::atomic<int> writes = 0;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // Lies beside the target because a rename cannot cross file systems. Process number and
    // counter keep simultaneous writers apart.
    const fs::path aside = fmt::format("{}.{}-{}.part", path.string(), getpid(), ++writes);
    std::ofstream file(aside, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (file) fs::rename(aside, path, error);
    if (file && !error) return true;
    fs::remove(aside, error);
    return false;
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path ProjectFolder() {
    // From /tree/build/debug/bin this climbs to /tree.
    return ProgramFolder().parent_path().parent_path().parent_path();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "dawdle-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

} // namespace dawdle
