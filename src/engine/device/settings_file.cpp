#include "engine/device/settings_file.h"

#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include <sqlite3.h>

#include "engine/core/log.h"

namespace dawdle {
namespace {

/// How long a frame may wait for a second copy of the app that is writing.
constexpr int kBusyMilliseconds = 50;
/// The one table of a store, as SQLite keeps its text once made.
constexpr std::string_view kTable = "settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

int Checked(int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    // Our statements are fixed, so a plain error means that the file holds some other table.
    const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    throw SettingsFile::Error(sqlite3_errstr(code), damaged);
}

/// A prepared statement. What is bound must outlive the next `Step`.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) { Checked(sqlite3_prepare_v2(database, sql, -1, &handle, nullptr)); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    void Bind(int place, int number) { Checked(sqlite3_bind_int(handle, place, number)); }
    void Bind(int place, float number) { Checked(sqlite3_bind_double(handle, place, number)); }
    void Bind(int place, const std::string& text) {
        Checked(sqlite3_bind_text64(handle, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    /// True when there is a row to read.
    bool Step() { return Checked(sqlite3_step(handle)) == SQLITE_ROW; }
    void RunAndReset() {
        Step();
        sqlite3_reset(handle);
    }

    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(handle, column)) : std::string();
    }
    /// Nothing for a number that the store's kinds cannot hold, which the store never writes.
    std::optional<SettingValue> Setting(int column) const {
        switch (sqlite3_column_type(handle, column)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 number = sqlite3_column_int64(handle, column);
                if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return {};
                return static_cast<int>(number);
            }
            case SQLITE_FLOAT: {
                const double number = sqlite3_column_double(handle, column);
                if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max()) return {};
                return static_cast<float>(number);
            }
            case SQLITE_NULL: // how SQLite stores a NaN
                return std::numeric_limits<float>::quiet_NaN();
            default:
                return Text(column);
        }
    }

private:
    sqlite3_stmt* handle = nullptr;
};

void SetCheckpointOnClose(sqlite3* database, bool on) {
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

} // namespace

void SettingsFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SettingsFile::SettingsFile(const std::filesystem::path& path, bool alone) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database.reset(opened);
    Checked(code);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    // Closing folds the log into the file, which must not happen to one that turns out to be damaged.
    SetCheckpointOnClose(opened, false);
    if (alone) Execute("PRAGMA locking_mode = EXCLUSIVE");
}

SettingValues SettingsFile::Load() {
    Statement check(database.get(), "PRAGMA quick_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw Error("the file fails its integrity check", true);

    Statement schema(database.get(), "SELECT type, name, sql FROM sqlite_master");
    int entries = 0;
    bool ours = true;
    for (; schema.Step(); ++entries) {
        ours = ours && schema.Text(0) == "table" && schema.Text(1) == "settings" &&
               schema.Text(2) == fmt::format("CREATE TABLE {}", kTable);
    }
    SettingValues values;
    if (entries > 0) {
        try {
            Statement rows(database.get(), "SELECT key, value FROM settings");
            while (rows.Step()) {
                if (auto value = rows.Setting(1)) {
                    values[rows.Text(0)] = std::move(*value);
                } else {
                    Log::Warning(
                        "The saved value of {} is damaged: {} is out of its range. It is dropped; the other "
                        "values are kept.",
                        rows.Text(0), rows.Text(1));
                }
            }
        } catch (const Error&) {
            if (ours) throw;
        }
        if (!ours || entries != 1) throw Error("the file is not laid out as a settings store", true, std::move(values));
    }
    SetCheckpointOnClose(database.get(), true);
    return values;
}

void SettingsFile::Commit(const SettingValues& values, const std::set<std::string>& keys) {
    if (!readyToWrite) {
        // NORMAL hands each commit to the kernel without waiting for the disk: safe from a kill, and no stutter.
        Execute(
            fmt::format("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; CREATE TABLE IF NOT EXISTS {}", kTable)
                .c_str());
        readyToWrite = true;
    }
    Execute("BEGIN IMMEDIATE");
    try {
        Statement put(database.get(), "REPLACE INTO settings VALUES (?1, ?2)");
        Statement drop(database.get(), "DELETE FROM settings WHERE key = ?1");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            Statement& change = found == values.end() ? drop : put;
            change.Bind(1, key);
            if (found != values.end()) std::visit([&](const auto& value) { put.Bind(2, value); }, found->second);
            change.RunAndReset();
        }
        Execute("COMMIT");
    } catch (const Error&) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SettingsFile::Execute(const char* sql) {
    Checked(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

} // namespace dawdle
