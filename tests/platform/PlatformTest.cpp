/// The platform's embedded defaults: time texts, preferences, the analytics file and link checks.
#include "platform/Platform.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <nlohmann/json.hpp>

#include "TestLog.h"
#include "platform/cloud/AnalyticsFile.h"
#include "platform/net/Url.h"
#include "support/FileSizeLimit.h"
#include "support/Mutation.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace ragtag {
namespace {

using namespace testing;

TEST(TimeText, ReadsBackOnlyWhatItWrites) {
    // 2028 is a leap year, so two seconds later every field of the time rolls over, and the day of
    // the year is 366 instead of 365.
    const LocalTime leapEve = ParseTime("2028-12-31 23:59:58").value();
    EXPECT_EQ(FormatTime(leapEve + std::chrono::seconds(2)), "2029-01-01 00:00:00");
    EXPECT_EQ(DayOfYear(leapEve), 366);
    EXPECT_EQ(DayOfMonth(leapEve), 31);
    // Each text breaks one thing: nothing there, no date, 29 February in a common year, hour 24,
    // slashes as separators, and a letter inside a number.
    for (const char* text : {"", "0", "2029-02-29 10:00:00", "2028-01-01 24:00:00", "2028/01/01 10:00:00",
                             "2028-01-01 1x:00:00"}) {
        EXPECT_FALSE(ParseTime(text)) << text;
    }
}

TEST(Links, OnlyWebAndStoreSchemesPass) {
    // The scheme is matched whatever its case, and a query may follow.
    for (const char* url : {"http://a.example", "HTTPS://a.example/?x=1&y=2", "market://details?id=a"}) {
        EXPECT_TRUE(IsOpenableLink(url)) << url;
    }
    // Among those refused are a text that a command line would take for an option, a scheme with
    // no host after it, and a space or a line break inside the address.
    for (const char* url :
         {"", "file:///etc/passwd", "javascript:x", "--help", "http://", "http://a b", "http://a\nb"}) {
        EXPECT_FALSE(IsOpenableLink(url)) << url;
    }
    // The store link passed the wider check above, so the two functions must not be swapped.
    EXPECT_FALSE(IsWebUrl("market://details?id=a"));
}

class DataFolderTest : public Test {
protected:
    // Builds new preferences from what the data folder holds, which plays the part of the next
    // run: no value can carry over from an earlier object's memory.
    Preferences LoadPreferences() {
        Preferences preferences(data);
        preferences.Load();
        return preferences;
    }

    // Declared before the data folder, which is built on its path: members are constructed in this
    // order and destroyed in reverse.
    TemporaryFolder folder;
    DataFolder data{folder.path, /*syncWrites=*/true};
};

TEST_F(DataFolderTest, PreferencesOutliveTheRunAndADamagedFile) {
    Preferences written = LoadPreferences();
    // The value needs escaping in JSON (quotes, a backslash, a line break) and has a character of
    // two bytes in UTF-8.
    written.SetString("Text", "a \"quoted\"\\\n\xC3\xA9");
    written.SetInt("Count", -7);
    EXPECT_EQ(LoadPreferences().GetInt("Count"), -7);
    // A key that holds a string is no number, so the caller's default of 9 comes back.
    EXPECT_EQ(LoadPreferences().GetInt("Text", 9), 9);

    // Cut off in the middle, as a half-written file would be. The check reads "Text", which was
    // set before "Count", so even a backup that is one write behind has it.
    folder.Write("preferences.json", "{\"Count\": ");
    const CapturedLog log;
    EXPECT_EQ(LoadPreferences().GetString("Text"), "a \"quoted\"\\\n\xC3\xA9");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("using its backup")));
}

/// For a longer run, add --gtest_shuffle --gtest_repeat=N: every repetition draws from another seed.
TEST_F(DataFolderTest, MangledPreferencesAreReadOrKeptAside) {
    const CapturedLog log;
    // The seed that GoogleTest reports is 0 unless the tests are shuffled, so a plain run starts
    // from 1 and meets the same 200 texts each time.
    RandomStream random(1 + static_cast<int>(UnitTest::GetInstance()->random_seed()));
    for (int round = 0; round < 200; ++round) {
        const std::string text =
            Mutate(R"({"IsRated":1,"StartDay":"2030-06-15 12:00:00","WinCount":12})", random);
        // Without last round's copy, the text read below can only come from this round.
        std::filesystem::remove(folder.path / "preferences.json.unreadable");
        folder.Write("preferences.json", text);
        LoadPreferences();
        // A text that decodes stays where it was and any other is moved aside; in both cases its
        // bytes must be unchanged.
        EXPECT_EQ(
            folder.Read(data.Exists("preferences.json") ? "preferences.json" : "preferences.json.unreadable"),
            text);
    }
    // At least one of the texts must have failed to decode, or the branch that keeps files aside
    // was not tested at all.
    EXPECT_THAT(log.errors, Not(IsEmpty()));
    for (const std::string& error : log.errors) EXPECT_THAT(error, HasSubstr("does not decode ("));
}

TEST_F(DataFolderTest, TheAnalyticsFileStaysBoundedAndWhole) {
    AnalyticsFile analytics(data);
    // Logged before collection is enabled, the event must not even create a file.
    analytics.LogEvent("before consent", {});
    EXPECT_THAT(folder.Names(), IsEmpty());

    analytics.EnableCollection();
    // 2000 events of more than 1000 bytes each make over two million bytes, which forces the log
    // to move on to a new file and to drop old events.
    for (std::int64_t i = 0; i < 2000; ++i)
        analytics.LogEvent("filler", {{"text", std::string(1000, 'x')}, {"i", i}});
    EXPECT_THAT(folder.Names(), ElementsAre(AnalyticsFile::FileName, "analytics.old.jsonl"));
    for (const std::string& name : folder.Names()) EXPECT_LE(data.Size(name), AnalyticsFile::MaxBytes);
    std::istringstream lines(folder.Read(AnalyticsFile::FileName));
    nlohmann::json last;
    // Parsing throws on a line that was cut in two, so the loop also proves that every line is
    // whole. The last one must be the newest event, number 1999.
    for (std::string line; std::getline(lines, line);) last = nlohmann::json::parse(line);
    EXPECT_EQ(last["params"]["i"], 1999);
}

TEST_F(DataFolderTest, AFolderDeletedWhileTheGameRunsComesBackWholeAtTheNextWrite) {
    // Three ways in which the game can next come to its folder: replacing a file, appending to
    // one, and closing. Close reports nothing that is checked here, hence the plain true.
    const std::vector<std::pair<const char*, std::function<bool()>>> writes = {
        {"save", [&] { return data.Keep("save", "2", {.backupName = "_save"}); }},
        {"events", [&] { return data.Append("events", "2"); }},
        {"nothing, as the game quits", [&] { return data.Close(), true; }},
    };
    // Written once, before the loop, and by none of the calls in it. Finding it again in every
    // round shows that the data folder itself puts back what it kept earlier.
    ASSERT_TRUE(data.Keep("preferences", "p"));
    for (const auto& [written, write] : writes) {
        SCOPED_TRACE(written);
        ASSERT_TRUE(data.Keep("save", "1", {.backupName = "_save"}));
        std::filesystem::remove_all(folder.path);
        const CapturedLog log;
        EXPECT_TRUE(write());
        EXPECT_EQ(folder.Read("preferences"), "p") << "what was not written again comes back too";
        // Only the first way writes "2"; after the other two the save comes back as the "1" from
        // before the deletion.
        EXPECT_THAT(folder.Read("save"), AnyOf("1", "2"));
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("gone and is made again")));
        EXPECT_THAT(log.errors, IsEmpty());
        // Taking the lock must fail, as the running game has locked the new folder too. This holds
        // even after Close.
        EXPECT_THROW(FolderLock{folder.path}, std::runtime_error) << "the lock went with the folder";
        EXPECT_EQ(data.State().kind, DataFolder::SaveState::Kind::Saved);
    }
}

TEST_F(DataFolderTest, WhateverStandsInTheWayOfAWriteIsKeptAsideAndTheWriteGoesOn) {
    // The folder inside keeps this one from being empty, so a plain remove cannot clear it away.
    const auto directory = [&](const std::string& name) {
        std::filesystem::create_directories(folder.path / name / "x");
    };
    // Opening a pipe for writing can block until a reader comes, so a write that does not look
    // first would hang here.
    const auto pipe = [&](const std::string& name) {
        ASSERT_EQ(mkfifo((folder.path / name).c_str(), 0644), 0);
    };
    // The link points to itself, so following it never reaches a file and opening it fails.
    const auto loop = [&](const std::string& name) {
        std::filesystem::create_symlink(folder.path / name, folder.path / name);
    };
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> obstacles = {
        {"a folder", directory}, {"a pipe", pipe}, {"a link loop", loop}};
    ASSERT_TRUE(data.Keep("save", "0", {.backupName = "_save"}));
    int round = 0;
    for (const auto& [obstacle, put] : obstacles) {
        // A write with a backup has to come across all three names, since each round expects a
        // warning about its own.
        for (const std::string name : {"save.new", "_save", "save"}) {
            SCOPED_TRACE(std::string(obstacle) + " at " + name);
            // The name may be taken by the last round's file, and neither a pipe nor a link can be
            // created over an existing one.
            std::filesystem::remove_all(folder.path / name);
            put(name);
            const CapturedLog log;
            // Another content each round, "1" to "9", so a save left from an earlier round cannot
            // pass for this one.
            const std::string bytes = std::to_string(++round);
            EXPECT_TRUE(data.Keep("save", bytes, {.backupName = "_save"}));
            EXPECT_EQ(folder.Read("save"), bytes);
            EXPECT_THAT(log.warnings,
                        ElementsAre(HasSubstr("is not a file and is kept as " + name + ".unreadable")));
            EXPECT_THAT(log.errors, IsEmpty());
            EXPECT_FALSE(data.IsPending("save"));
            // Frees the names for later rounds, which expect the plain ".unreadable" ending again.
            for (const std::string& kept : folder.Names())
                if (kept.find(".unreadable") != std::string::npos)
                    std::filesystem::remove_all(folder.path / kept);
        }
    }
}

TEST(DataFolderSync, AFolderSyncThatFailsAfterTheRenameIsNoFailedWrite) {
    for (const std::errc failure : {std::errc::invalid_argument, std::errc::permission_denied}) {
        SCOPED_TRACE(std::make_error_code(failure).message());
        const TemporaryFolder folder;
        DataFolder data(folder.path, /*syncWrites=*/true);
        int syncs = 0;
        // Stands in for the real folder sync: it counts the calls and fails each time.
        data.syncFolder = [&](const std::filesystem::path&) {
            return ++syncs, std::make_error_code(failure);
        };
        const CapturedLog log;
        for (int write = 0; write < 5; ++write) EXPECT_TRUE(data.Keep("save", std::to_string(write)));
        // Gives a repeated write its chance: had the failed syncs left anything pending, the count
        // would rise above 5.
        data.Tick(10);
        EXPECT_EQ(syncs, 5) << "nothing is written again";
        EXPECT_EQ(folder.Read("save"), "4");
        EXPECT_EQ(data.State().kind, DataFolder::SaveState::Kind::Saved);
        // Five syncs fail, but the log gets a single warning.
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Cannot sync the data folder")));
        EXPECT_THAT(log.errors, IsEmpty());
    }
}

/// What no key on disk unscrambles, no later run could read: a scrambled file waits for a file that holds its
/// key byte for byte, and a file of that name that holds the key in another form does not count.
TEST(DataFolderKey, NoScrambledFileIsWrittenBeforeItsKeyIsOnDisk) {
    using Kind = DataFolder::SaveState::Kind;
    const std::string key = DataFolder::NewIdentifier();
    for (const std::string& found : {std::string(), key + "\r\n"}) {
        SCOPED_TRACE(found.empty() ? "no identifier file" : "the key in another form");
        const TemporaryFolder folder;
        // Both the identifier file and its backup hold the other form, so neither can count as the
        // key on disk.
        if (!found.empty()) folder.Write("device-id", found), folder.Write("_device-id", found);
        DataFolder data(folder.path, false);
        // No identifier has been adopted yet, so the file is held back in memory and the state is
        // waiting, not failing.
        EXPECT_FALSE(data.Keep("save", "scrambled", {.scrambled = true}));
        EXPECT_EQ(data.State().kind, Kind::Waiting) << "nothing failed";
        EXPECT_EQ(data.State().file, "save");
        {
            // Small enough to fail an identifier, and large enough for the scrambled file.
            const FileSizeLimit small(20);
            const CapturedLog log;
            // Now the key is known but cannot be written. The nine bytes of the save would fit
            // under the limit, so its absence shows that it waits for the key.
            data.AdoptIdentifier(key);
            data.Tick(10);
            EXPECT_FALSE(std::filesystem::exists(folder.path / "save"));
            EXPECT_EQ(data.State().kind, Kind::Failing);
        }
        // The limit ended with the block. A tick alone, with no new Keep, now writes the key and
        // then the save that was held back.
        data.Tick(20);
        EXPECT_EQ(folder.Read("save"), "scrambled");
        EXPECT_EQ(folder.Read("device-id"), key + "\n");
        EXPECT_EQ(data.State().kind, Kind::Saved);
    }
}

TEST(FolderLock, KeepsASecondGameOutUntilTheFirstEndsHoweverItEnds) {
    const TemporaryFolder folder;
    // The child sends one byte through this pipe once it holds the lock, so the parent does not
    // try its own lock too early.
    int taken[2];
    ASSERT_EQ(pipe(taken), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const FolderLock lock(folder.path);
        // _exit ends the child at once, without running the rest of the tests in it or the cleanup
        // that belongs to the parent.
        if (write(taken[1], "!", 1) != 1) _exit(1);
        pause();
    }
    char signal = 0;
    ASSERT_EQ(read(taken[0], &signal, 1), 1);
    EXPECT_THAT([&] { FolderLock second(folder.path); },
                ThrowsMessage<std::runtime_error>("the data folder " + folder.path.string() +
                                                  " is in use by another game"));

    // SIGKILL lets no destructor run, so the lock has to go with the process. Waiting for the
    // child makes sure that it is gone before the folder is locked again.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    close(taken[0]);
    close(taken[1]);
    EXPECT_TRUE(FolderLock(folder.path).IsHeld());
}

/// Runs `play` in a child process that holds the lock that earlier versions took, a lock on the file "lock",
/// until the returned function ends it.
std::function<void()> AnEarlierVersionPlaysIn(const std::filesystem::path& folder) {
    int taken[2];
    if (pipe(taken) != 0) throw std::runtime_error("no pipe");
    const pid_t holder = fork();
    if (holder == 0) {
        const int file = open((folder / "lock").c_str(), O_RDWR | O_CREAT, 0644);
        // A lock that is already taken makes flock fail at once instead of waiting. The child then
        // exits without sending its byte, and that is how the parent learns of the refusal.
        if (file < 0 || flock(file, LOCK_EX | LOCK_NB) != 0 || write(taken[1], "!", 1) != 1) _exit(1);
        pause();
    }
    // With the parent's copy of the writing end closed, read returns 0 when the child exits
    // without a byte; otherwise it would wait forever.
    close(taken[1]);
    char signal = 0;
    const bool started = read(taken[0], &signal, 1) == 1;
    close(taken[0]);
    if (!started) {
        waitpid(holder, nullptr, 0);
        throw std::runtime_error("the earlier version could not lock the folder");
    }
    // The caller has to call this, as the child pauses until it is killed.
    return [holder] { kill(holder, SIGKILL), waitpid(holder, nullptr, 0); };
}

TEST(FolderLock, AnEarlierVersionAndThisOneRefuseEachOther) {
    const TemporaryFolder folder;
    {
        const auto end = AnEarlierVersionPlaysIn(folder.path);
        EXPECT_THROW(DataFolder(folder.path, false), std::runtime_error);
        end();
    }
    DataFolder game(folder.path, false);
    ASSERT_TRUE(game.Keep("save", "1"));
    EXPECT_TRUE(std::filesystem::exists(folder.path / "lock")) << "earlier versions need it to see the game";
    EXPECT_THROW(AnEarlierVersionPlaysIn(folder.path), std::runtime_error);

    // A cleaner deletes it: no second game gets in, and the game takes it again at its next write.
    std::filesystem::remove(folder.path / "lock");
    // The file "lock" is gone, yet a second game is still refused, so that file cannot be all that
    // the running game holds.
    EXPECT_THROW(DataFolder(folder.path, false), std::runtime_error);
    ASSERT_TRUE(game.Keep("save", "2"));
    EXPECT_THROW(AnEarlierVersionPlaysIn(folder.path), std::runtime_error);
}

TEST(FolderLock, NoGameWritesOverASaveThatAnotherGameWrote) {
    using Kind = DataFolder::SaveState::Kind;
    // Returns the second game alive, so it holds its folder until the caller lets go of it.
    const auto deleteAndPlayIn = [](const TemporaryFolder& folder) {
        std::filesystem::remove_all(folder.path);
        auto second = std::make_unique<DataFolder>(folder.path, false);
        second->AdoptIdentifier(DataFolder::NewIdentifier());
        second->Keep("save", "second");
        return second;
    };
    const auto replaceWith = [](const TemporaryFolder& folder, std::optional<std::string> save) {
        const std::string old = folder.path.string() + ".old";
        // The old folder is moved away and deleted last. While both exist they cannot share an
        // inode number, so the new one is sure to be a different folder.
        std::filesystem::rename(folder.path, old);
        std::filesystem::create_directory(folder.path);
        if (save) folder.Write("save", *save);
        std::filesystem::remove_all(old);
        return nullptr;
    };
    struct Case {
        const char* name;
        /// Does something to the folder of a running game, and hands back another game that may be running.
        std::function<std::unique_ptr<DataFolder>(const TemporaryFolder&)> happen;
        // True where no foreign save is left in the folder: the game may then go on and must put
        // all its files back.
        bool stillOurs;
    };
    const Case cases[] = {
        {"deleted, then made and played in by another game that is still running", deleteAndPlayIn, false},
        {"deleted, then made, played in and left by another game",
         [&](const TemporaryFolder& folder) { return deleteAndPlayIn(folder), nullptr; }, false},
        {"restored from an older copy",
         [&](const TemporaryFolder& folder) { return replaceWith(folder, "0"); }, false},
        {"replaced by an empty folder",
         [&](const TemporaryFolder& folder) { return replaceWith(folder, {}); }, true},
        {"emptied",
         [](const TemporaryFolder& folder) {
             // Deletes the files but leaves the folder itself in place, unlike the cases above.
             for (const std::string& name : folder.Names()) std::filesystem::remove(folder.path / name);
             return nullptr;
         },
         true},
    };
    for (const Case& happening : cases) {
        SCOPED_TRACE(happening.name);
        const TemporaryFolder folder;
        DataFolder game(folder.path, false);
        game.AdoptIdentifier(DataFolder::NewIdentifier());
        ASSERT_TRUE(game.Keep("save", "1", {.backupName = "_save"}));
        // The second write gives the backup something to hold, so the folder has a save and its
        // backup when things happen to it.
        ASSERT_TRUE(game.Keep("save", "2", {.backupName = "_save"}));
        const CapturedLog log;
        std::unique_ptr<DataFolder> other = happening.happen(folder);
        const std::string theirs = folder.Read("save");

        const bool written = game.Keep("save", "3", {.backupName = "_save"});
        if (happening.stillOurs) {
            EXPECT_TRUE(written);
            EXPECT_EQ(folder.Read("save"), "3");
            EXPECT_THAT(folder.Names(), IsSupersetOf({"save", "device-id", "_device-id"}))
                << "everything comes back";
            EXPECT_EQ(game.State().kind, Kind::Saved);
            EXPECT_THAT(log.errors, IsEmpty());
            continue;
        }
        // With the other game ended, its lock can no longer be the reason for a refusal. Tick and
        // Close then offer every later chance to write.
        other.reset();
        game.Tick(100);
        game.Close();
        EXPECT_FALSE(written);
        EXPECT_FALSE(game.Keep("save", "4", {.backupName = "_save"})) << "not even once the other game ended";
        EXPECT_EQ(folder.Read("save"), theirs);
        EXPECT_EQ(game.State().kind, Kind::AnotherGamesFolder);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Nothing more is saved in this run")));
        // No warning may speak of making something again, as the folder must not be treated as
        // merely lost.
        for (const std::string& warning : log.warnings) EXPECT_THAT(warning, Not(HasSubstr("again")));
    }
}

TEST(FolderLock, ALinkToAnotherGamesFolderGetsNoTraceOfThisGame) {
    const TemporaryFolder folder, theirs;
    theirs.Write("save", "theirs");
    DataFolder game(folder.path, false);
    game.AdoptIdentifier(DataFolder::NewIdentifier());
    ASSERT_TRUE(game.Keep("save", "1", {.backupName = "_save"}));
    std::filesystem::remove_all(folder.path);
    // The game's path now leads into a folder with a foreign save, so a write that followed the
    // link would land there.
    std::filesystem::create_directory_symlink(theirs.path, folder.path);
    const CapturedLog log;
    EXPECT_FALSE(game.Keep("save", "2", {.backupName = "_save"}));
    game.Close();
    EXPECT_THAT(theirs.Names(), ElementsAre("save"));
    EXPECT_FALSE(std::filesystem::exists(theirs.path / "lock")) << "not even a lock";
    EXPECT_EQ(theirs.Read("save"), "theirs");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("save holds what this game did not write there")));
    // Takes away the link itself, not the folder that it points to.
    std::filesystem::remove(folder.path);
}

/// Were the folder replaced between the check that opens a write and the write itself, what the write puts
/// down goes into the folder that the game holds, never into the one that took its place.
TEST(FolderLock, AFolderReplacedInTheMiddleOfAWriteGetsNothingOfIt) {
    const TemporaryFolder folder;
    const std::filesystem::path moved = folder.path.string() + ".moved";
    DataFolder game(folder.path, false);
    game.AdoptIdentifier(DataFolder::NewIdentifier());
    ASSERT_TRUE(game.Keep("save", "1"));
    // The lost identifier has every file written again, one after the other.
    std::filesystem::remove(folder.path / "device-id");
    bool replaced = false;
    game.afterWrite = [&](const std::string&) {
        // The hook runs after each file, but exchange lets just the first call through. The swap
        // thus falls between two files of the same series.
        if (std::exchange(replaced, true)) return;
        std::filesystem::rename(folder.path, moved);
        std::filesystem::create_directory(folder.path);
        folder.Write("save", "theirs");
    };
    const CapturedLog log;
    game.Keep("save", "2");
    game.afterWrite = nullptr;
    EXPECT_TRUE(replaced);
    EXPECT_THAT(folder.Names(), ElementsAre("save"));
    EXPECT_EQ(folder.Read("save"), "theirs");
    // A later tick must not write into the new folder either, and by then the game must know that
    // it is not its own.
    game.Tick(100);
    EXPECT_EQ(folder.Read("save"), "theirs");
    EXPECT_EQ(game.State().kind, DataFolder::SaveState::Kind::AnotherGamesFolder);
    // The temporary folder cleans up its own path, so the one that was moved away is deleted by
    // hand.
    std::filesystem::remove_all(moved);
}

}  // namespace
}  // namespace ragtag
