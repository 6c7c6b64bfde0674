/*
 * Maps relative names to files, on disk under the opened folder or, while none is open, in a map
 * in memory. The operations on a single file go through WithFile, which checks the name, takes the
 * lock and picks the memory or the disk version of the work. One static Files holds the folder,
 * the map and the mutex that guards both. Open switches from memory to disk and drops what memory
 * held, without writing it out.
 */
#include "engine/device/data_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/settings.h"

namespace dawdle::DataFolder {
namespace {

namespace fs = std::filesystem;

// An empty `folder` is what marks the files as living in `inMemory`.
struct Files {
    std::mutex mutex;
    fs::path folder;
    std::map<std::string, std::string, std::less<>> inMemory;
};

Files& TheFiles() {
    static Files files;
    return files;
}

// Looks at the text of the name alone: "a/b" passes, while "../a" and "a/./b" do not. A null
// character is refused because the system's file calls would end the name there.
bool StaysInside(std::string_view name) {
    const auto isStep = [](const std::string& step) { return !step.empty() && step != "." && step != ".."; };
    return name.find('\0') == name.npos && std::ranges::all_of(Split(name, '/'), isStep);
}

/// Whether `path`, with every link on its way followed, lies in `folder`: a name that stays inside can still lead out
/// through a sub-folder or a file that was replaced by a symbolic link.
bool ReallyInside(const fs::path& folder, const fs::path& path) {
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error) return false;
    // Follows links in the part of the path that exists and keeps the rest as it is, so a file
    // still to be created can be checked too.
    const fs::path real = fs::weakly_canonical(path, error);
    if (error) return false;
    // Compares whole steps, not characters: with the root /d/save, /d/save/a is inside, but
    // /d/saves/a differs at "saves". The root itself leaves no rest and is refused.
    const auto [end, rest] = std::ranges::mismatch(root, real);
    return end == root.end() && rest != real.end();
}

/// Runs whichever operation applies, under the lock; a refused name gives an empty result.
template <class InMemory, class OnDisk>
auto WithFile(std::string_view name, InMemory inMemory, OnDisk onDisk) -> decltype(onDisk(fs::path())) {
    if (!StaysInside(name)) return {};
    Files& files = TheFiles();
    // Held while the operation runs. The mutex is not recursive, so an operation must not call a
    // function of this namespace that locks it again.
    const std::lock_guard lock(files.mutex);
    if (files.folder.empty()) return inMemory(files.inMemory);
    const fs::path path = files.folder / name;
    if (!ReallyInside(files.folder, path)) {
        Log::Warning("{} is refused: it leads out of the data folder through a link", name);
        return {};
    }
    return onDisk(path);
}

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

} // namespace

// An unset or relative XDG_DATA_HOME falls through to HOME; without HOME the path starts at the
// working directory.
fs::path Default() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "dawdle";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/dawdle";
}

void Open(const fs::path& folder) {
    Settings::Open(folder);
    Files& files = TheFiles();
    const std::lock_guard lock(files.mutex);
    files.folder = folder;
    files.inMemory.clear();
}

fs::path Path() {
    const std::lock_guard lock(TheFiles().mutex);
    return TheFiles().folder;
}

bool Exists(std::string_view name) {
    return WithFile(name, [&](auto& memory) { return memory.contains(name); }, IsFile);
}

std::optional<std::string> Read(std::string_view name) {
    const auto fromMemory = [&](auto& memory) {
        const auto found = memory.find(name);
        return found == memory.end() ? std::nullopt : std::optional(found->second);
    };
    return WithFile(name, fromMemory,
                    [](const fs::path& path) { return IsFile(path) ? ReadFile(path) : std::nullopt; });
}

bool Write(std::string_view name, std::string_view bytes) {
    const auto toMemory = [&](auto& memory) {
        memory[std::string(name)] = bytes;
        return true;
    };
    return WithFile(name, toMemory, [&](const fs::path& path) { return WriteFile(path, bytes); });
}

bool Append(std::string_view name, std::string_view bytes) {
    const auto toMemory = [&](auto& memory) {
        memory[std::string(name)] += bytes;
        return true;
    };
    return WithFile(name, toMemory, [&](const fs::path& path) {
        // A failure to create the folders is not checked here, since opening the file then fails
        // and gives false.
        std::error_code ignored;
        fs::create_directories(path.parent_path(), ignored);
        std::ofstream file(path, std::ios::binary | std::ios::app);
        // The flush brings a failed write, as on a full disk, into the stream's state before
        // `good` reads it; otherwise bytes could wait in the buffer until the destructor.
        return (file << bytes << std::flush).good();
    });
}

bool Remove(std::string_view name) {
    const auto fromMemory = [&](auto& memory) { return memory.erase(std::string(name)) > 0; };
    return WithFile(name, fromMemory, [](const fs::path& path) {
        std::error_code ignored;
        // Without the check for a file, `fs::remove` would also delete an empty folder.
        return IsFile(path) && fs::remove(path, ignored);
    });
}

bool Rename(std::string_view from, std::string_view to) {
    // WithFile checks only `from`, so the new name is checked here, and its links further down.
    if (!StaysInside(to)) return false;
    const auto inMemory = [&](auto& memory) {
        const auto found = memory.find(from);
        if (found == memory.end()) return false;
        // The bytes are taken out before the insert, so renaming a file to its own name keeps it.
        std::string bytes = std::move(found->second);
        memory.erase(found);
        memory.insert_or_assign(std::string(to), std::move(bytes));
        return true;
    };
    // Under the lock, so the folder is the one that `path` is in.
    return WithFile(from, inMemory, [&](const fs::path& path) {
        if (!ReallyInside(TheFiles().folder, TheFiles().folder / to)) return false;
        std::error_code error;
        fs::rename(path, TheFiles().folder / to, error);
        return !error;
    });
}

std::optional<std::uintmax_t> Size(std::string_view name) {
    const auto inMemory = [&](auto& memory) -> std::optional<std::uintmax_t> {
        const auto found = memory.find(name);
        return found == memory.end() ? std::nullopt : std::optional<std::uintmax_t>(found->second.size());
    };
    return WithFile(name, inMemory, [](const fs::path& path) -> std::optional<std::uintmax_t> {
        std::error_code error;
        // Fails for a missing file, which gives an empty result; a file with no bytes gives 0.
        const auto size = fs::file_size(path, error);
        return error ? std::nullopt : std::optional(size);
    });
}

std::vector<std::string> List(std::string_view subFolder) {
    // Lets "a/" list the same files as "a"; the empty step after the slash would otherwise be
    // refused.
    if (subFolder.ends_with('/')) subFolder.remove_suffix(1);
    if (!subFolder.empty() && !StaysInside(subFolder)) return {};
    Files& files = TheFiles();
    const std::lock_guard lock(files.mutex);
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files.inMemory) {
        // The parent must match exactly: for "a", the name "a/x" is listed as "x" and "a/b/y" is
        // left out.
        if (const fs::path path = name; path.parent_path() == subFolder) names.push_back(path.filename());
    }
    if (!files.folder.empty() && (subFolder.empty() || ReallyInside(files.folder, files.folder / subFolder))) {
        std::error_code ignored;
        // With an error code, a folder that cannot be opened gives the end iterator, so the loop
        // adds nothing.
        for (const auto& entry : fs::directory_iterator(files.folder / subFolder, ignored)) {
            if (IsFile(entry)) names.push_back(entry.path().filename());
        }
    }
    // A directory iterator promises no order, so callers get a stable one from here.
    std::ranges::sort(names);
    return names;
}

} // namespace dawdle::DataFolder
