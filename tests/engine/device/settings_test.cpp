/*
 * Puts the settings store through restarts, kills, damaged files, odd table layouts, full disks
 * and read-only folders, and checks that values survive where they can. The store is an SQLite
 * file in a temporary folder; the tests write through Settings, step frames so that changes are
 * saved, and open the folder again to see what reached the disk. Where the file itself matters
 * they read or make it directly, with the store closed. The log lines are counted as well, since a
 * lasting trouble should be reported once and not frame after frame. The last test turns to
 * DataFolder, which keeps plain files.
 */
#include "engine/device/settings.h"

#include <csignal>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/device/data_folder.h"
#include "support/log_lines.h"
#include "support/support.h"

namespace dawdle {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Gives a test its own folder and a record of the log. Nothing is opened beforehand, so that a
// test can first prepare the file that the store will find.
class SettingsStore : public testing::Test {
protected:
    // Runs before the members are destroyed, so the store lets go of its file while the folder
    // still exists.
    void TearDown() override { Settings::Close(); }
    // Stands for a new run of the program; several tests call it while the store is still open.
    void Reopen() { Settings::Open(folder.Path()); }
    fs::path File(const char* name = "settings.db") const { return folder.Path() / name; }

    TemporaryFolder folder;
    test::LogLines log;
};

TEST_F(SettingsStore, KeepsEveryKindAcrossRuns) {
    Reopen();
    // The key would end an SQL string if it were pasted into a statement. The value holds a zero
    // byte and one that is not UTF-8; the s suffix keeps the literal from being cut at the zero.
    Settings::SetString("text'); DROP TABLE settings; --", "泡\0\xff"s);
    Settings::SetString("digits", "12");
    Settings::SetString("empty", "");
    Settings::SetInt("whole", -7);
    Settings::SetFloat("real", 2);
    Settings::SetInt("gone", 1);
    // Ends the frame in which gone was set, so that the deletion falls in a later one.
    test::Step();
    Settings::Delete("gone");
    Reopen();

    EXPECT_EQ(Settings::GetString("text'); DROP TABLE settings; --"), "泡\0\xff"s);
    EXPECT_EQ(Settings::GetString("digits"), "12");
    // A stored empty text is a value and wins over the fallback.
    EXPECT_EQ(Settings::GetString("empty", "fallback"), "");
    EXPECT_EQ(Settings::GetInt("whole"), -7);
    EXPECT_EQ(Settings::GetFloat("real"), 2);
    // A float stays a float even when it is whole: 2 was saved as one, so reading it as an int
    // gives the fallback.
    EXPECT_EQ(Settings::GetInt("real", 9), 9);
    EXPECT_FALSE(Settings::Has("gone"));
    Settings::DeleteAll();
    Reopen();
    EXPECT_TRUE(Settings::Keys().empty());
}

// The body of the child process: it raises a counter once per frame and reports a frame's number
// after the frame has ended. It goes on from the stored count, so the rounds of the test build on
// each other.
[[noreturn]] void CountFramesForEver(const fs::path& folder, int report) {
    Settings::Open(folder);
    for (int count = Settings::GetInt("count") + 1;; ++count) {
        Settings::SetInt("count", count);
        // Changes in the same frame as count and ends in the same number, so a frame saved by half
        // would leave the two apart.
        Settings::SetString("twin", std::string(5000, 'x') + std::to_string(count));
        test::Step();
        if (write(report, &count, sizeof count) < 0) _exit(1);
    }
}

TEST_F(SettingsStore, AKillLosesNoFinishedFrame) {
    for (const int frames : {1, 2, 40, 300, 700}) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) CountFramesForEver(folder.Path(), ends[1]);
        // The parent must give up its writing end, or read would wait for ever once the child is
        // dead.
        close(ends[1]);
        int finished = 0, status = 0;
        // Reading goes on after the kill until the pipe is empty, because the child may have
        // reported further frames by then. The last number read is the last frame known to be
        // finished.
        for (int seen = 1; read(ends[0], &finished, sizeof finished) > 0; ++seen) {
            if (seen == frames) kill(child, SIGKILL);
        }
        close(ends[0]);
        waitpid(child, &status, 0);
        // Tells the kill apart from a child that left by itself through _exit.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        Reopen();
        const int stored = Settings::GetInt("count");
        // The child can die after a frame was saved and before it was reported, so the store may
        // be one ahead: 41 stored after a report of 40 is right, 39 is a loss.
        EXPECT_TRUE(stored == finished || stored == finished + 1) << stored << " after frame " << finished;
        // The x before the number keeps a shorter number from matching the tail of a longer one,
        // as 2 would match 12.
        EXPECT_TRUE(Settings::GetString("twin").ends_with("x" + std::to_string(stored))) << "half a frame was stored";
        Settings::Close();
    }
    EXPECT_EQ(log.Holding("damaged"), 0);
}

TEST_F(SettingsStore, SetsEachDamagedFileAsideUntouched) {
    Reopen();
    for (int key = 0; key < 500; ++key) Settings::SetString(std::to_string(key), std::string(100, 'v'));
    Settings::Close();
    const Bytes sound = *ReadFile(File());
    // Three kinds of damage: a file that is no database, one cut in half, and one of full length
    // with 4,096 bytes overwritten from offset 8,192, whose header is intact.
    const Bytes damaged[] = {"no database at all", sound.substr(0, sound.size() / 2),
                             Bytes(sound).replace(8192, 4096, 4096, '\x55')};

    for (const Bytes& bytes : damaged) {
        WriteFile(File(), bytes);
        Reopen();
        EXPECT_TRUE(Settings::Keys().empty());
        Settings::SetInt("fresh", 1);
        Reopen();
        EXPECT_EQ(Settings::GetInt("fresh"), 1);
        Settings::Close();
    }
    // The copies are numbered in the order of the damage, and an earlier copy is not overwritten
    // by a later one.
    EXPECT_EQ(ReadFile(File("settings.db.damaged-1")), damaged[0]);
    EXPECT_EQ(ReadFile(File("settings.db.damaged-2")), damaged[1]);
    EXPECT_EQ(ReadFile(File("settings.db.damaged-3")), damaged[2]);
    EXPECT_EQ(log.Holding("is damaged"), 3);
}

// The layouts refuse a plain insert of key and value for different reasons: a further column that
// must not be null, a key column that takes whole numbers only, a view in place of a table, and a
// trigger that aborts.
TEST_F(SettingsStore, SetsAsideAStoreItCannotWriteAndCarriesOverWhatItHolds) {
    // Each is a store that SQLite reads, though writing to it as the box does fails.
    const char* layouts[] = {
        "CREATE TABLE settings (key TEXT PRIMARY KEY, value, since NOT NULL); INSERT INTO settings VALUES (5, 'x', 0)",
        "CREATE TABLE settings (key INTEGER PRIMARY KEY, value); INSERT INTO settings VALUES (5, 'x')",
        "CREATE TABLE store (key, value); INSERT INTO store VALUES (5, 'x'); CREATE VIEW settings AS SELECT * FROM "
        "store",
        ("CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO settings VALUES (5, 'x');"
         "CREATE TRIGGER no BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'no'); END"),
    };
    int number = 0;
    for (const char* layout : layouts) {
        SCOPED_TRACE(layout);
        // Without this the layout would meet the tables of the round before. Removing a file that
        // is not there is no error, which the first round relies on.
        fs::remove(File());
        sqlite3* made = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &made), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(made, layout, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(made);
        const Bytes before = *ReadFile(File());

        Reopen();
        EXPECT_EQ(Settings::GetString("5"), "x");
        Settings::SetInt("coins", 12);
        Reopen();
        EXPECT_EQ(Settings::GetInt("coins"), 12);
        // The carried-over 5 and the new coins, and nothing else.
        EXPECT_EQ(Settings::Keys().size(), 2u);
        EXPECT_EQ(ReadFile(File(fmt::format("settings.db.damaged-{}", ++number).c_str())), before);
        Settings::Close();
    }
    EXPECT_EQ(log.Holding("are carried over"), 4);
    EXPECT_EQ(log.Holding("cannot be saved"), 0);
}

TEST_F(SettingsStore, ANumberPastItsKindIsDamageAndTheOthersStay) {
    sqlite3* made = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &made), SQLITE_OK);
    // most and least are the exact ends of a 32-bit int and must be read, while low lies one below
    // the range. 1e300 is a fine double but far beyond the largest float, about 3.4e38.
    EXPECT_EQ(sqlite3_exec(made,
                           "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO settings "
                           "VALUES ('wide', 4362076160), ('low', -2147483649), ('huge', 1e300), ('most', 2147483647), "
                           "('least', -2147483648), ('real', 1.5)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(made);
    Reopen();
    // Cut to 32 bits, the first would read as 67108864.
    EXPECT_EQ(Settings::GetInt("wide", 1), 1);
    EXPECT_EQ(Settings::GetInt("low", 1), 1);
    EXPECT_EQ(Settings::GetFloat("huge", 1), 1);
    EXPECT_EQ(Settings::GetInt("most"), 2147483647);
    EXPECT_EQ(Settings::GetInt("least"), -2147483648);
    EXPECT_EQ(Settings::GetFloat("real"), 1.5f);
    EXPECT_EQ(log.Holding("The saved value of wide is damaged: 4362076160 is out of its range"), 1);
    EXPECT_EQ(log.Holding("is out of its range"), 3);
}

// Acts out a full disk by limiting the size of files this process may write to zero bytes. Reading
// is not affected.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        // The soft limit alone drops to zero. The hard one stays as it was, since an ordinary
        // process could not raise it again in Clear.
        const rlimit full{0, usual.rlim_max};
        // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write fail with an error code instead, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { Clear(); }
    // May run twice, by hand and from the destructor: it sets the same limit again.
    void Clear() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual;
};

TEST_F(SettingsStore, PlaysOnThroughAFullDiskAndSavesOnceThereIsRoom) {
    Reopen();
    FullDisk disk;
    Settings::SetInt("coins", 30);
    test::StepSeconds(5);
    disk.Clear();
    EXPECT_EQ(Settings::GetInt("coins"), 30);
    // Five seconds of frames that could not be saved give one line in the log, not one per
    // attempt.
    EXPECT_EQ(log.Holding("cannot be saved"), 1);

    test::StepSeconds(3);
    // Opening a copy shows what is on the disk. The running store would answer from memory even if
    // nothing had been saved.
    const TemporaryFolder copy;
    fs::copy(folder.Path(), copy.Path());
    Settings::Open(copy.Path());
    EXPECT_EQ(Settings::GetInt("coins"), 30);
}

TEST_F(SettingsStore, AStoreThatAFullDiskKeepsShutAtStartIsTriedAgain) {
    // A store left with its log by a run that was killed needs room for the log's index to be opened.
    const TemporaryFolder killed;
    Reopen();
    Settings::SetInt("coins", 5115);
    Settings::SetInt("level", 3);
    test::Step();
    // Copied while the store is open, for closing it would fold the write-ahead log into the
    // database and delete it.
    fs::copy(folder.Path(), killed.Path());
    ASSERT_TRUE(fs::exists(killed.Path() / "settings.db-wal"));
    Settings::Close();

    FullDisk disk;
    Settings::Open(killed.Path());
    EXPECT_EQ(log.Holding("cannot be saved"), 1);
    // The stored values can be read even though the store could not be opened for writing.
    EXPECT_EQ(Settings::GetInt("coins"), 5115);
    Settings::SetInt("level", 4);
    test::StepSeconds(3);
    disk.Clear();
    test::StepSeconds(3);

    const TemporaryFolder copy;
    fs::copy(killed.Path(), copy.Path());
    Settings::Open(copy.Path());
    EXPECT_EQ(Settings::GetInt("coins"), 5115);
    // The change made while the disk was full has been saved, and coins beside it was not lost.
    EXPECT_EQ(Settings::GetInt("level"), 4);
    EXPECT_EQ(log.Holding("cannot be saved"), 1);
}

TEST_F(SettingsStore, ReadsAReadOnlyFolderAndPlaysOnInMemory) {
    Reopen();
    Settings::SetInt("level", 4);
    Settings::Close();
    const Bytes before = *ReadFile(File());
    fs::permissions(File(), fs::perms(0444));
    // The folder is closed as well as the file, since SQLite makes its journal files beside the
    // database.
    fs::permissions(folder.Path(), fs::perms(0555));
    // No folder is read-only to root.
    constexpr uid_t kNobody = 65534;
    const uid_t user = geteuid();
    // A test run by root takes on another user for a while; for anyone else the call changes
    // nothing.
    ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);

    Reopen();
    EXPECT_EQ(Settings::GetInt("level"), 4);
    Settings::SetInt("level", 5);
    test::Step();
    EXPECT_EQ(Settings::GetInt("level"), 5);
    EXPECT_EQ(log.Holding("Progress"), 1);
    Settings::Close();

    // The user has to be restored before the permissions, and those before the folder can be
    // emptied and removed.
    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(ReadFile(File()), before);
}

TEST_F(SettingsStore, DataFilesBehaveAlikeInMemoryAndOnDisk) {
    // The first round runs without an opened data folder and so in memory; the second opens one on
    // disk and must give the same answers.
    for (const bool onDisk : {false, true}) {
        if (onDisk) DataFolder::Open(folder.Path() / "data");
        EXPECT_FALSE(DataFolder::Read("levels/b"));
        EXPECT_TRUE(DataFolder::Write("levels/b", "one") && DataFolder::Append("levels/b", " two"));
        EXPECT_TRUE(DataFolder::Append("levels/a", "") && DataFolder::Write("levels/deeper/c", ""));
        EXPECT_EQ(DataFolder::Read("levels/b"), "one two");
        // The list is sorted and names files alone: b was written before a, and the folder deeper
        // is left out.
        EXPECT_EQ(DataFolder::List("levels"), (std::vector<std::string>{"a", "b"}));
        EXPECT_TRUE(DataFolder::Remove("levels/a"));
        EXPECT_FALSE(DataFolder::Exists("levels/a"));
        // One step up, two steps up from a subfolder, an absolute path and an empty one are
        // refused alike.
        for (const std::string& outside : {"../x"s, "levels/../../x"s, File("x").string(), ""s}) {
            EXPECT_FALSE(DataFolder::Write(outside, "!")) << outside;
        }
    }
    // From the folder data, both ../x and levels/../../x would have landed here.
    EXPECT_FALSE(fs::exists(File("x")));
}

} // namespace
} // namespace dawdle
