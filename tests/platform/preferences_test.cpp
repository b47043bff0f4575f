/*
 * Tests the preferences store and the SQLite file behind it, looking from inside through
 * Preferences and from outside through a second connection. The two sync functions are replaced
 * for the whole test binary, so that a test can count waits for the disk after setting the counter
 * to zero. Further tests damage the file, lock it, or kill a writing child process, then open the
 * store again and check what is left. The last two run inside a game, where the end of a frame
 * does the writing.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "support/engine/log_recorder.h"
#include "support/platform/platform_test.h"

namespace quillo::platform {
namespace {

/// Each time the save waits for the disk.
int diskSyncs = 0;

}  // namespace
}  // namespace quillo::platform

// Stand in for the C library's, to count them.
extern "C" int fdatasync(int descriptor) {
    ++quillo::platform::diskSyncs;
    // RTLD_NEXT finds the definition that comes after this one, so the real sync still happens.
    // Calling fdatasync by name would recurse without end.
    return reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"))(descriptor);
}
extern "C" int fsync(int descriptor) {
    // Both functions share one counter, as either makes the caller wait.
    ++quillo::platform::diskSyncs;
    return reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"))(descriptor);
}

namespace quillo::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Another program looking at the save.
class OutsideConnection {
public:
    explicit OutsideConnection(const TempFolder& folder) {
        sqlite3_open((folder.path() + "/prefs.sqlite").c_str(), &connection);
    }
    // Closing also gives up any lock or open transaction, so the length of this object's life
    // decides how long others are shut out.
    ~OutsideConnection() { sqlite3_close(connection); }

    /// The first column of every row, joined by blanks.
    std::string run(const char* sql) {
        std::string rows;
        // A lambda without captures converts to the C callback that SQLite expects, so the string
        // travels through the void pointer. Returning 0 asks for the next row; anything else would
        // abort the query. The first column must not be NULL, as no string can be built from a
        // null pointer.
        const auto append = [](void* out, int, char** columns, char**) {
            auto& text = *static_cast<std::string*>(out);
            // Rows 1 and two give "1 two"; no rows give an empty string.
            text += (text.empty() ? "" : " ") + std::string(columns[0]);
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(connection, sql, append, &rows, nullptr), SQLITE_OK) << sql;
        return rows;
    }

private:
    sqlite3* connection = nullptr;
};

std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Preferences, KeepValuesAndTheirTypesAcrossARestart) {
    const TempFolder folder;
    // The 27 counts bytes: 21 up to the semicolon, the zero, a blank, and two Cyrillic letters of
    // two bytes each. Used as both key and value, it shows that neither is pasted into SQL or cut
    // at the zero.
    const std::string awkward("'); DROP TABLE prefs;\0 ёж", 27);
    {
        Preferences store(folder.path() + "/not/yet/there");
        store.setInt("gems", -5);
        store.setString("digits", "007");
        store.setString(awkward, awkward);
        store.setString("empty", "");
        store.setInt("gone", 1);
        store.commit();
        // Deleted after the last commit, so the key stays away only if closing the store writes
        // what is still pending.
        store.deleteKey("gone");
    }
    Preferences store(folder.path() + "/not/yet/there");
    EXPECT_EQ(store.getInt("gems"), -5);
    EXPECT_EQ(store.getString("digits"), "007");
    EXPECT_EQ(store.getString(awkward), awkward);
    // An empty string is a stored value, so the fallback must not replace it.
    EXPECT_EQ(store.getString("empty", "fallback"), "");
    // Text made of digits can be read as a number, 007 as 7, but the next line shows that a number
    // is not handed out as text.
    EXPECT_EQ(store.getInt("digits", 9), 7);
    EXPECT_EQ(store.getString("gems", "fallback"), "fallback");
    EXPECT_FALSE(store.hasKey("gone"));
    EXPECT_FALSE(store.setAsidePath());
}

TEST(Preferences, SetUpANewSaveWithoutWaitingForTheDisk) {
    const TempFolder folder;
    diskSyncs = 0;
    {
        Preferences store(folder.path());
        EXPECT_EQ(diskSyncs, 0);
        store.setInt("coins", 12);
        store.commit();
    }
    // Set back to zero once the first store is closed, so that only the second opening and its
    // commit count.
    diskSyncs = 0;
    Preferences store(folder.path());
    EXPECT_EQ(store.getInt("coins"), 12);
    EXPECT_EQ(OutsideConnection(folder).run("PRAGMA journal_mode"), "wal");
    store.setInt("coins", 13);
    store.commit();
    EXPECT_GT(diskSyncs, 0) << "the save that it then holds is kept as before";
}

TEST(Preferences, TakeAWholeNumberHeldToTheRangeAndReportAnythingElseByItsKey) {
    const TempFolder folder;
    // The temporary store creates the table and is gone at the end of the statement, which saves
    // the value and leaves the file free for the inserts below.
    Preferences(folder.path()).setInt("made", 1);
    OutsideConnection(folder).run(
        "INSERT INTO prefs VALUES ('text', '5000'), ('negative', '-42'), ('zeros', '007'), ('real', 4150.0),"
        "('plus', '+5'), ('padded', ' -42 '), ('exponent', '5e3'), ('decimal', '12.0'), ('half', 2.5),"
        "('huge', 1e300), ('wide', 2147483648), ('wideText', '-2147483649'), ('word', 'lots'), ('empty', ''),"
        "('tail', '12 coins'), ('endless', 'inf')");
    const LogRecorder logged;
    const Preferences store(folder.path());
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    // Numbers are rounded and held to the range of int: 2.5 becomes 3, and 2147483648, one above
    // the most, becomes the most. Text must spell a whole number, with a sign or blanks around it
    // allowed, so '5e3' and '12.0' give the default although their values are whole.
    const std::pair<const char*, int> kCases[] = {
        {"text", 5000},   {"negative", -42}, {"zeros", 7}, {"real", 4150},  {"plus", 5},     {"padded", -42},
        {"exponent", -1}, {"decimal", -1},   {"half", 3},  {"huge", kMost}, {"wide", kMost}, {"wideText", kLeast},
        {"word", -1},     {"empty", -1},     {"tail", -1}, {"endless", -1},
    };
    for (const auto& [key, value] : kCases) EXPECT_EQ(store.getInt(key, -1), value) << key;
    // A second read of the same bad value gives the new default but adds no report, as the list
    // below names the key once.
    EXPECT_EQ(store.getInt("word", 6), 6);
    EXPECT_THAT(logged.problems, ElementsAre(HasSubstr("\"exponent\" should be a number but is \"5e3\""),
                                             HasSubstr("\"decimal\""), HasSubstr("\"word\""), HasSubstr("\"empty\""),
                                             HasSubstr("\"tail\""), HasSubstr("\"endless\"")));
}

TEST(Preferences, ReportABadNumberAgainOnceItHasBeenWrittenAgain) {
    const LogRecorder logged;
    Preferences store("");
    // Each text is read twice and reported once, so four reads leave two reports. Writing the key
    // again makes it reportable again.
    for (const char* text : {"1x", "2x"}) {
        store.setString("gems", text);
        EXPECT_EQ(store.getInt("gems", 3), 3);
        EXPECT_EQ(store.getInt("gems", 3), 3);
    }
    EXPECT_THAT(logged.problems, ElementsAre(HasSubstr("\"1x\""), HasSubstr("\"2x\"")));
}

TEST(Preferences, RefuseASecondCopyAndAFolderThatCannotBeMade) {
    const TempFolder folder;
    // A plain file stands where a folder would be needed, so the path below it cannot be created.
    folder.write("file", "");
    const Preferences first(folder.path());
    EXPECT_THAT([&] { Preferences second(folder.path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
    EXPECT_THAT([&] { Preferences other(folder.path() + "/file/below"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("file/below")));
}

TEST(Preferences, SetEveryUnreadableSaveAsideUntouched) {
    const LogRecorder logged;
    const TempFolder folder;
    {
        Preferences store(folder.path());
        // The rows make the file long enough for the damage done below at byte 8192;
        // std::string::replace throws if the position lies beyond the end.
        for (int i = 0; i < 2000; ++i) store.setInt("key " + std::to_string(i), i);
    }
    // Read after the store has closed, when SQLite has normally moved its write-ahead log into the
    // main file.
    const std::string sound = contentsOf(folder.path() + "/prefs.sqlite");
    // Three kinds of damage: no database at all, a file cut in half, and one whose beginning is
    // intact but whose bytes 8192 to 12287 are overwritten.
    const std::string kBroken[] = {"not a database, though long enough to be taken for one",
                                   sound.substr(0, sound.size() / 2),
                                   std::string(sound).replace(8192, 4096, 4096, 'x')};

    std::vector<std::string> asides;
    for (const std::string& broken : kBroken) {
        folder.write("prefs.sqlite", broken);
        Preferences store(folder.path());
        ASSERT_TRUE(store.setAsidePath());
        asides.push_back(*store.setAsidePath());
        EXPECT_FALSE(store.hasKey("key 1"));
        store.setInt("fresh", 1);
        EXPECT_TRUE(store.commit());
    }
    // Compared only after all rounds, so a later save set aside over an earlier one would be
    // noticed. Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
    for (std::size_t i = 0; i < asides.size(); ++i) EXPECT_TRUE(contentsOf(asides[i]) == kBroken[i]) << asides[i];
}

TEST(Preferences, LeaveASaveInPlaceThatAnotherProgramHasLocked) {
    const TempFolder folder;
    Preferences(folder.path()).setInt("gems", 7);
    {
        OutsideConnection other(folder);
        // The lock lasts until the connection closes at the end of the block. A locked save is not
        // a broken one: opening must throw and leave the file where it is, so that the 7 can be
        // read afterwards.
        other.run("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
        EXPECT_THROW(Preferences{folder.path()}, std::runtime_error);
    }
    EXPECT_EQ(Preferences(folder.path()).getInt("gems"), 7);
}

/// Stores ever higher pairs, and reports each one that is committed.
[[noreturn]] void writePairsForever(const std::string& folder, int report) {
    Preferences store(folder);
    // Goes on from the number in the save, so the pairs keep rising from one child process to the
    // next.
    for (int n = store.getInt("paid") + 1;; ++n) {
        store.setInt("paid", n);
        // The filler runs through 0, 3000, 6000, 9000 and 12000 bytes, so commits differ in size
        // and a kill can land at different stages of writing.
        store.setString("filler", std::string(n % 5 * 3000, 'x'));
        store.setInt("received", n);
        // A number is reported only after its commit has succeeded, so whatever the parent reads
        // must be in the save.
        if (!store.commit() || write(report, &n, sizeof n) != sizeof n) _exit(1);
    }
}

TEST(Preferences, NeverShowHalfAFrameNorLoseOneWhenKilled) {
    const TempFolder folder;
    engine::Random random(1);
    // Kept across rounds: a child killed before its first report must still leave the last number
    // of an earlier round.
    int reported = 0;
    for (int round = 0; round < 60; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never returns from this call, so it does not go on with the test.
        if (child == 0) writePairsForever(folder.path(), ends[1]);
        // While the parent held a writing end of its own, the reading loop below would never see
        // the end of the pipe and would hang.
        close(ends[1]);
        // Every third kill may fall into the opening.
        if (round % 3 != 0) ASSERT_EQ(read(ends[0], &reported, sizeof reported), ssize_t{sizeof reported});
        usleep(random.range(0, 8000));
        kill(child, SIGKILL);
        // Waiting makes sure that the child and its hold on the save are gone before the store is
        // opened here. The loop below then empties the pipe and is left with the highest number.
        waitpid(child, nullptr, 0);
        while (read(ends[0], &reported, sizeof reported) > 0) continue;
        close(ends[0]);

        const Preferences store(folder.path());
        ASSERT_FALSE(store.setAsidePath()) << "round " << round;
        ASSERT_EQ(store.getInt("paid"), store.getInt("received")) << "round " << round;
        // The save may be ahead of the report: a child killed between commit and write leaves 42
        // stored with 41 reported.
        ASSERT_GE(store.getInt("paid"), reported) << "round " << round;
    }
}

using PreferencesInGame = PlatformTest;

TEST_F(PreferencesInGame, ReachTheDiskAtTheEndOfTheFrame) {
    OutsideConnection other(dataDir);
    prefs().setInt("a", 1);
    prefs().setString("b", "two");
    // Nothing is visible outside until the frame ends, so both values arrive together.
    EXPECT_EQ(other.run("SELECT value FROM prefs"), "");
    frames();
    EXPECT_EQ(other.run("SELECT value FROM prefs ORDER BY key"), "1 two");
    prefs().deleteAll();
    frames();
    EXPECT_EQ(other.run("SELECT value FROM prefs"), "");
}

TEST_F(PreferencesInGame, TryAFailedWriteAgainAsAWhole) {
    OutsideConnection other(dataDir);
    // RAISE(FAIL) stops the statement but keeps what the transaction has already done, so "a"
    // would stay behind unless the store rolls everything back.
    other.run(
        "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'b' BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    prefs().setInt("a", 1);
    prefs().setInt("b", 2);
    wait(2);
    EXPECT_EQ(other.run("SELECT value FROM prefs"), "");
    // The failed write must not cost the game its value, which is still read from the running
    // store.
    EXPECT_EQ(prefs().getInt("b"), 2);
    EXPECT_THAT(logged.problems, testing::ElementsAre(HasSubstr("disk full")));

    other.run("DROP TRIGGER full");
    // No value is set again here, so the store has to repeat the write of its own accord.
    wait(1);
    EXPECT_EQ(other.run("SELECT value FROM prefs ORDER BY key"), "1 2");
}

}  // namespace
}  // namespace quillo::platform
