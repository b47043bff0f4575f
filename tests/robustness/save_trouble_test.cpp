/*
 * Checks how the game copes when its save cannot be written or read: on a full disk, in a
 * read-only folder, or with a corrupt file. FullDisk and ReadOnly impose the trouble on this
 * process while they are in scope, so the blocks inside the tests decide when saving fails and
 * when it works again. The tests then look at the screen, the bytes on disk, the value that a
 * fresh store reads and the problems reported.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core/player/player.h"
#include "fuzz/fuzz_target.h"
#include "support/game/game_test.h"

namespace quillo {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// While it lives, no file of this process takes another byte.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to 0. The hard one stays, so that the destructor may raise the
        // soft limit again without privileges.
        const rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back before the handler, so that no write can meet the limit with the
        // usual handler in force.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    // A write past the limit raises SIGXFSZ, which by default ends the process; when ignored, the
    // write just fails with an error. As a member initializer this runs before the constructor's
    // body sets the limit.
    sighandler_t usualHandler = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, files or folders are read-only. Root, whom that would not bind, is someone else meanwhile.
class ReadOnly {
public:
    ReadOnly(const std::string& folder, std::vector<std::string> what) : paths(std::move(what)) {
        // Everything is opened to everyone first, because the user that root turns into does not
        // own these files. Only the listed paths are then closed to writing, so the folder must
        // exist.
        fs::permissions(folder, fs::perms::all);
        for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry, fs::perms::all);
        for (const std::string& path : paths) fs::permissions(path, static_cast<fs::perms>(0555));
        if (getuid() == 0) EXPECT_EQ(seteuid(kNobody), 0);
    }
    ~ReadOnly() {
        // The real user id is still root's, so this regains root, which must happen before the
        // permissions are changed back. For other users it changes nothing.
        EXPECT_EQ(seteuid(getuid()), 0);
        for (const std::string& path : paths) fs::permissions(path, fs::perms::all);
    }

private:
    static constexpr uid_t kNobody = 65534;
    std::vector<std::string> paths;
};

class SaveTrouble : public GameTest {
protected:
    std::string saveFile() const { return dataFolder.path() + "/prefs.sqlite"; }
    int savedGems() {
        // The game quits before a new store opens the same folder, so the value comes from disk
        // and not from the running game.
        quit();
        return platform::Preferences(dataFolder.path()).getInt("Gem");
    }
};

TEST_F(SaveTrouble, AFullDiskIsToldOnceAndWhatWaitedIsSavedWhenThereIsRoom) {
    const auto notice = Contains(HasSubstr("cannot be saved"));
    run("set Gem 7; start room; settle");
    {
        const FullDisk full;
        run("set Gem 8; wait 1");
        EXPECT_THAT(screen::texts(), notice);
        EXPECT_THAT(screen::flawedTexts(), IsEmpty());
        engine::stage().loadScene("room");
        run("settle; tap OnDismiss; set Gem 9; wait 3");
        EXPECT_THAT(screen::texts(), Not(notice));
    }
    run("wait 1");
    {
        const FullDisk fullAgain;
        // The save of 9 in between ended the first spell, so the notice comes again. The 10 never
        // reaches the disk.
        run("set Gem 10; wait 1");
        EXPECT_THAT(screen::texts(), notice);
        quit();
    }
    EXPECT_EQ(savedGems(), 9);
    EXPECT_EQ(expectProblem("Saving failed"), 2);
}

TEST_F(SaveTrouble, ASaveThatCannotBeWrittenAtTheStartIsReportedAndLeftAsItIs) {
    run("set Gem 7");
    quit();
    const std::string bytes = fuzz::readFile(saveFile());
    // Trouble may show in two ways: the store refuses to open, or it opens and then commit() fails
    // and isFailing() holds.
    const auto isReported = [&] {
        try {
            platform::Preferences store(dataFolder.path());
            store.setInt("Gem", 8);
            return !store.commit() && store.isFailing();
        } catch (const std::runtime_error& refusal) {
            return std::string(refusal.what()).starts_with("Cannot open the saved game " + saveFile());
        }
    };
    for (const std::string& path : {dataFolder.path(), saveFile()}) {
        const ReadOnly readOnly(dataFolder.path(), {path});
        EXPECT_TRUE(isReported()) << path;
    }
    {
        const FullDisk full;
        EXPECT_TRUE(isReported());
    }
    // Compared inside EXPECT_TRUE, so that a failure does not print the raw bytes.
    EXPECT_TRUE(fuzz::readFile(saveFile()) == bytes);
    EXPECT_EQ(savedGems(), 7);
    expectProblem("Saving failed");
    EXPECT_EQ(expectProblem("may not be written"), 1);
    EXPECT_EQ(expectProblem("is full"), 1);
}

TEST_F(SaveTrouble, AFullDiskAtTheStartPlaysTheSavedGameAndSavesOnceThereIsRoom) {
    run("set Gem 7");
    quit();
    const std::string bytes = fuzz::readFile(saveFile());
    {
        const FullDisk full;
        run("start room; settle");
        EXPECT_EQ(bound<Player>().Gems(), 7);
        EXPECT_THAT(screen::texts(), AllOf(Contains(HasSubstr("disk is full")), Contains(dataFolder.path())));
        EXPECT_THAT(screen::flawedTexts(), IsEmpty());
        run("tap Okay; set Gem 8; wait 2");
        EXPECT_THAT(screen::texts(), Not(Contains(HasSubstr("disk is full"))));
        EXPECT_TRUE(fuzz::readFile(saveFile()) == bytes);
    }
    run("wait 1");
    EXPECT_THAT(screen::texts(), Not(Contains(HasSubstr("cannot be saved"))));
    EXPECT_EQ(savedGems(), 8);
    EXPECT_EQ(expectProblem("disk that holds " + dataFolder.path() + " is full"), 1);
}

TEST_F(SaveTrouble, AReadOnlyFolderPlaysTheSavedGameSaysSoAndSavesOnceItMayWrite) {
    const auto notice = Contains(HasSubstr("may only be read"));
    const std::string lock = dataFolder.path() + "/lock";
    // A folder the game has saved in, one whose lock file may not be written either, and one copied without it.
    for (const std::string& setUp : {"folder", "lock", "no lock"}) {
        // Each round saves 7 anew, since the one before ends with 8 on disk.
        run("set Gem 7");
        quit();
        if (setUp == "no lock") fs::remove(lock);
        const std::string bytes = fuzz::readFile(saveFile());
        {
            // Without write permission on the folder, files in it can still be changed, but none
            // created or removed. The "lock" round closes the lock file as well.
            const ReadOnly readOnly(dataFolder.path(), setUp == "lock" ? std::vector{dataFolder.path(), lock}
                                                                       : std::vector{dataFolder.path()});
            run("start room; settle");
            EXPECT_EQ(bound<Player>().Gems(), 7) << setUp;
            EXPECT_THAT(screen::texts(), AllOf(notice, Contains(dataFolder.path()))) << setUp;
            EXPECT_THAT(screen::flawedTexts(), IsEmpty());
            run("tap Okay; set Gem 8; wait 2");
            EXPECT_THAT(screen::texts(), Not(notice)) << setUp;
            EXPECT_TRUE(fuzz::readFile(saveFile()) == bytes) << setUp;
        }
        run("wait 1");
        EXPECT_EQ(savedGems(), 8) << setUp;
    }
    EXPECT_EQ(expectProblem(dataFolder.path() + " may not be written"), 3);
}

TEST_F(SaveTrouble, AReadOnlyFolderReadsTheJournalThatAGameCutShortLeft) {
    const std::string copy = dataFolder.path() + "/copy";
    {
        platform::Preferences store(dataFolder.path());
        store.setInt("Gem", 8);
        ASSERT_TRUE(store.commit());
        fs::create_directory(copy);
        // Copied while the store is open, because SQLite folds the journal into the main file and
        // deletes it when the last connection closes.
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::copy_file(saveFile() + suffix, copy + "/prefs.sqlite" + suffix);
    }
    ASSERT_GT(fs::file_size(copy + "/prefs.sqlite-wal"), 0U);
    // ReadOnly opens only the copy's own folder, but its user must pass through this one to get
    // there.
    fs::permissions(dataFolder.path(), fs::perms::all);
    const ReadOnly readOnly(copy, {copy});
    EXPECT_EQ(platform::Preferences(copy).getInt("Gem"), 8);
    expectProblem("may not be written");
}

TEST_F(SaveTrouble, AReadOnlyFolderWithNoSavedGameRefusesToStartAndSaysWhy) {
    // ReadOnly changes the folder's permissions, so the folder must exist even though no game has
    // saved in it.
    fs::create_directories(dataFolder.path());
    const ReadOnly readOnly(dataFolder.path(), {dataFolder.path()});
    EXPECT_THAT([&] { driver(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(dataFolder.path())));
}

TEST_F(SaveTrouble, AFullDiskWithNoSavedGameRefusesToStartAndSaysWhy) {
    const FullDisk full;
    const std::string reason = ": the disk that holds " + dataFolder.path() + " is full";
    EXPECT_THAT([&] { driver(); }, testing::ThrowsMessage<std::runtime_error>(testing::EndsWith(reason)));
}

TEST_F(SaveTrouble, ASoundSaveWhoseJournalCannotBeMadeIsNotSetAside) {
    run("set Gem 7");
    quit();
    // The link points into a folder that does not exist, so the journal cannot be created. Reading
    // 7 afterwards shows that the save kept its place.
    fs::create_symlink("no/such/place", saveFile() + "-wal");
    EXPECT_THROW(driver(), std::runtime_error);
    fs::remove(saveFile() + "-wal");
    EXPECT_EQ(savedGems(), 7);
}

TEST_F(SaveTrouble, ACorruptSaveIsKeptAndThePlayerIsToldWhere) {
    const std::string rubbish(5000, 'x');
    dataFolder.write("prefs.sqlite", rubbish);
    run("start; settle");
    EXPECT_THAT(screen::texts(), Contains(saveFile() + ".unreadable"));
    EXPECT_THAT(screen::flawedTexts(), IsEmpty());
    run("tap OnDismiss; settle");
    EXPECT_FALSE(canTap("OnDismiss"));
    EXPECT_TRUE(fuzz::readFile(saveFile() + ".unreadable") == rubbish);
    EXPECT_EQ(expectProblem("cannot be read"), 1);
}

}  // namespace
}  // namespace quillo
