/*
 * Keeps the settings in memory and writes the changed ones to a file at the end of a frame and at
 * shutdown. Setters and Delete note the key in `changed`, and Save commits those keys and then
 * forgets them. If the file cannot be opened or written, the values stay usable in memory and Save
 * is tried again later, unless the folder is not writable, in which case saving is given up. Open
 * must come before anything can reach a disk; it first closes the store that was open.
 */
#include "engine/device/settings.h"

#include <limits>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/device/settings_file.h"

namespace dawdle::Settings {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesBetweenRetries = 2 * Time::kFramesPerSecond;
/// After every other step that might still set something.
constexpr int kLast = std::numeric_limits<int>::max();

// An open `file` is written to directly. With only `path` set, Save tries to open the file; with
// neither, the settings live in memory alone.
struct Store {
    SettingValues values;
    // Keys to write at the next commit. A key here that has no entry in `values` was deleted.
    std::set<std::string> changed;
    std::optional<SettingsFile> file;
    fs::path path;                 ///< of a file to open when there is none yet; empty where nothing can be written
    std::optional<int> retryFrame; ///< set while commits are failing
};

Store& TheStore() {
    static Store store;
    return store;
}

// Null both for a missing key and for a value of another type, so GetInt on a key that holds a
// text gives the fallback.
template <class T>
const T* Find(std::string_view key) {
    const auto& values = TheStore().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Put(std::string_view key, SettingValue value) {
    Store& store = TheStore();
    const auto [place, added] = store.values.try_emplace(std::string(key));
    // Setting an equal value causes no write. A new key is always marked, even if its value equals
    // the one that try_emplace just put in.
    if (!added && place->second == value) return;
    place->second = std::move(value);
    store.changed.insert(place->first);
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

/// Renames a store and its log to the first free name; empty when that fails.
fs::path SetAside(const fs::path& path) {
    std::error_code error;
    fs::path aside;
    int number = 0;
    do {
        // The suffix is added after the number when renaming, so a log keeps matching its store:
        // "x.damaged-1" goes with "x.damaged-1-wal".
        aside = WithSuffix(path, fmt::format(".damaged-{}", ++number));
    } while (fs::exists(aside, error));
    for (const char* suffix : SettingsFile::kSuffixes) {
        if (!fs::exists(WithSuffix(path, suffix), error)) continue;
        fs::rename(WithSuffix(path, suffix), WithSuffix(aside, suffix), error);
        if (error) return {};
    }
    return aside;
}

SettingValues ReadAlone(const fs::path& path) {
    try {
        return SettingsFile(path, true).Load();
    } catch (const SettingsFile::Error& error) {
        // A failed load still yields whatever could be read before or despite the error.
        return error.readable;
    }
}

/// SQLite cannot even read a logged store where it may not write, so this reads a copy; where there is no room for
/// one, as on a full disk, it reads the store in place.
SettingValues ReadCopyOf(const fs::path& path) {
    const TemporaryFolder scratch;
    const fs::path copy = scratch.Path() / SettingsFile::kName;
    // The log is copied too, because SQLite may hold recent commits there that are not yet in the
    // main file. A file that cannot be read is skipped; only a failed write leads to reading in
    // place.
    for (const char* suffix : {"", "-wal"}) {
        const auto bytes = ReadFile(WithSuffix(path, suffix));
        if (bytes && !WriteFile(WithSuffix(copy, suffix), *bytes)) return ReadAlone(path);
    }
    return ReadAlone(copy);
}

std::optional<SettingsFile::Error> TryToLoad(const fs::path& path) {
    Store& store = TheStore();
    try {
        store.values = store.file.emplace(path).Load();
        return {};
    } catch (const SettingsFile::Error& error) {
        // An empty `file` tells Save that the store has yet to be opened.
        store.file.reset();
        return error;
    }
}

/// Whether this process may write in the folder of `path`: a full disk is no reason to give up.
bool MayWriteBeside(const fs::path& path) {
    // The folder is what counts, since SQLite creates its log beside the store. AT_EACCESS asks
    // for the effective user, the one that opening a file would use.
    return faccessat(AT_FDCWD, path.parent_path().c_str(), W_OK, AT_EACCESS) == 0;
}

/// Opens the store that could not be opened before, taking what it holds for every key that was not changed since.
void OpenLate() {
    Store& store = TheStore();
    SettingValues values = store.file.emplace(store.path).Load();
    // Lays the changes made meanwhile over the file's values. If the file holds a=1 and b=2, and
    // since then a was set to 5 and b deleted, the result is a=5 without b.
    for (const std::string& key : store.changed) {
        if (const auto found = store.values.find(key); found != store.values.end()) {
            values[key] = found->second;
        } else {
            values.erase(key);
        }
    }
    store.values = std::move(values);
}

void CommitFrame() {
    const auto& retryFrame = TheStore().retryFrame;
    // Only this step waits for the retry frame. A direct call to Save, including the one at
    // shutdown, tries at once.
    if (!retryFrame || Time::FrameCount() >= *retryFrame) Save();
}

const FrameStep commitStep{FramePhase::EndOfFrame, CommitFrame, kLast};
const FrameStep shutdownStep{FramePhase::Shutdown, Save, kLast};

} // namespace

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const int* number = Find<int>(key);
    return number ? *number : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* number = Find<float>(key);
    return number ? *number : fallback;
}

int CountPlus(std::string_view key, int gain) {
    // Added in 64 bits and then clamped, so 2147483647 plus 1 stays 2147483647 instead of
    // overflowing. The result is returned, not stored.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{GetInt(key)} + gain, INT32_MIN, INT32_MAX));
}

void SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void SetInt(std::string_view key, int value) {
    Put(key, value);
}

void SetFloat(std::string_view key, float value) {
    Put(key, value);
}

bool Has(std::string_view key) {
    return TheStore().values.contains(key);
}

void Delete(std::string_view key) {
    const std::string name(key);
    // A key that was not held is not marked, so deleting it causes no write.
    if (TheStore().values.erase(name)) TheStore().changed.insert(name);
}

void DeleteAll() {
    // Keys() returns a copy, so erasing from the store does not disturb the loop.
    for (const std::string& key : Keys()) Delete(key);
}

void Save() {
    Store& store = TheStore();
    // Changes that cannot be written stay in memory until the app ends.
    if (store.changed.empty() || (!store.file && store.path.empty())) return;
    try {
        if (!store.file) OpenLate();
        store.file->Commit(store.values, store.changed);
        // Reached only when the commit did not throw; after a failure the keys stay marked for the
        // next attempt.
        store.changed.clear();
        store.retryFrame.reset();
    } catch (const SettingsFile::Error& error) {
        if (!store.path.empty() && !MayWriteBeside(store.path)) {
            Log::Warning("Progress will not be saved to {}: {}.", store.path.string(), error.what());
            store.file.reset();
            // With both file and path gone, the test at the top returns early from now on, so the
            // warning is given once.
            store.path.clear();
            return;
        }
        // Only the first failure in a row is logged; a successful commit resets this.
        if (!store.retryFrame) Log::Warning("Progress cannot be saved just now: {}.", error.what());
        store.retryFrame = Time::FrameCount() + kFramesBetweenRetries;
    }
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : TheStore().values) keys.push_back(key);
    return keys;
}

std::optional<std::string> AsText(std::string_view key) {
    const auto& values = TheStore().values;
    const auto found = values.find(key);
    if (found == values.end()) return {};
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

void Open(const fs::path& folder) {
    // Writes pending changes to the previous folder before its store is dropped.
    Close();
    std::error_code ignored;
    // A failure here is not handled on its own, as opening the store then fails and reports it.
    fs::create_directories(folder, ignored);
    const fs::path path = folder / SettingsFile::kName;

    Store& store = TheStore();
    store.path = path;
    auto failure = TryToLoad(path);
    SettingValues carried;
    if (failure && failure->damaged) {
        if (const fs::path aside = SetAside(path); !aside.empty()) {
            carried = std::move(failure->readable);
            if (carried.empty()) {
                Log::Warning("The saved data is damaged ({}). It is kept as {}; starting afresh.", failure->what(),
                             aside.string());
            } else {
                Log::Warning(
                    "The saved data is damaged ({}). It is kept as {}; {} of its values could still be read and are "
                    "carried over.",
                    failure->what(), aside.string(), carried.size());
            }
            // The damaged file has been moved away, so this starts a new one. `failure` now tells
            // of this second attempt.
            failure = TryToLoad(path);
        }
    }
    if (failure) {
        if (MayWriteBeside(path)) {
            Log::Warning("Progress cannot be saved just now: {}.", failure->what());
            store.retryFrame = Time::FrameCount() + kFramesBetweenRetries;
        } else {
            Log::Warning("Progress will not be saved to {}: {}.", path.string(), failure->what());
            store.path.clear();
        }
        // Copied, not moved, because the loop below still needs the carried values.
        store.values = carried.empty() ? ReadCopyOf(path) : carried;
    }
    for (auto& [key, value] : carried) {
        store.values.insert_or_assign(key, std::move(value));
        // Marked as changed so that the next commit writes them to the new file, which does not
        // hold them yet.
        store.changed.insert(key);
    }
}

void Close() {
    Save();
    // Closes the file and drops the values, along with any change that Save could not write.
    TheStore() = {};
}

} // namespace dawdle::Settings
