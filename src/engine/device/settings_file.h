#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace dawdle {

using SettingValue = std::variant<std::string, int, float>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

/// The SQLite file behind the settings store. Every call throws `Error`.
class SettingsFile {
public:
    static constexpr std::string_view kName = "settings.db";
    /// What SQLite appends to the name for the files that belong together.
    static constexpr const char* kSuffixes[] = {"-wal", "-shm", ""};

    struct Error : std::runtime_error {
        Error(const std::string& what, bool damaged, SettingValues readable = {})
            : std::runtime_error(what), damaged(damaged), readable(std::move(readable)) {}
        bool damaged;           ///< the fault is in the file, not in the disk or the access rights
        SettingValues readable; ///< of a damaged file, what could still be read
    };

    /// `alone` keeps the log's index in memory rather than in a file beside it, so that a store can be read where
    /// nothing can be written, at the cost of shutting out other copies of the app while it is open.
    explicit SettingsFile(const std::filesystem::path& path, bool alone = false);

    /// Checks the whole file first, and changes nothing in one that fails. A file that holds anything but the table
    /// as `Commit` makes it is damaged, since writing to it would fail (another key type, a further column, a view, a
    /// trigger), but what it holds is read all the same.
    SettingValues Load();
    /// Writes the given keys in one transaction; those that `values` lacks are deleted.
    void Commit(const SettingValues& values, const std::set<std::string>& keys);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, Closer> database;
    bool readyToWrite = false;
};

} // namespace dawdle
