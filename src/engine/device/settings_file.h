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
        Error(const std::string& what, bool damaged) : std::runtime_error(what), damaged(damaged) {}
        bool damaged; ///< the fault is in the file, not in the disk or the access rights
    };

    explicit SettingsFile(const std::filesystem::path& path);

    /// Checks the whole file first, and changes nothing in one that fails.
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
