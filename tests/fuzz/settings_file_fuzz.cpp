#include <cstdint>
#include <cstdlib>

#include <sqlite3.h>

#include "engine/core/files.h"
#include "engine/device/settings.h"
#include "engine/device/settings_file.h"
#include "seeds.h"

using namespace dawdle;

namespace {

const TemporaryFolder& Folder() {
    static const TemporaryFolder folder;
    return folder;
}

/// A store made by running `sql` on a new file.
Bytes Made(const char* sql) {
    const auto path = Folder().Path() / "made.db";
    std::filesystem::remove(path);
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    sqlite3_close(database);
    return ReadFile(path).value_or("");
}

} // namespace

// The store as the box writes it, with a value of each kind, and stores laid out otherwise.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // A store is written and closed twice a run: in memory rather than on a disk that syncs, runs are many times
    // faster.
    if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 0);
    FuzzSeeds::Write(
        *argc, *argv,
        {Made("CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
              "INSERT INTO settings VALUES ('level', '{\"starCount\":2}'), ('coins', 12), ('speed', 0.5), ('gone', "
              "NULL),"
              "('raw', x'00ff')"),
         Made("CREATE TABLE settings (key INTEGER PRIMARY KEY, value); INSERT INTO settings VALUES (5, 'x')"),
         Made("CREATE TABLE store (key, value); CREATE VIEW settings AS SELECT * FROM store;"
              "CREATE TRIGGER no BEFORE INSERT ON store BEGIN SELECT RAISE(ABORT, 'no'); END")});
    return 0;
}

// Whatever the file holds, the store opens, keeps a value set on it, and is damaged or sound throughout.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = Folder().Path() / "store";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    WriteFile(folder / SettingsFile::kName, std::string_view(reinterpret_cast<const char*>(data), size));
    Settings::Open(folder);
    for (const std::string& key : Settings::Keys()) Settings::AsText(key);
    Settings::SetInt("fuzzed", 1);
    Settings::Open(folder);
    if (Settings::GetInt("fuzzed") != 1) std::abort();
    Settings::Close();
    return 0;
}
