/// The data folder judges its files by what they hold: what leaves the bytes alone changes nothing, what
/// another game put there is left as it is, and a kept file that went away is written again.
#include <fmt/format.h>

#include <map>

#include "TestLog.h"
#include "support/ServicesTest.h"

namespace ragtag {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Plays a game in a temporary folder, meddles with its files while the game runs, and checks
// whether saving goes on, stops or puts a file back. PlayAndQuit fills the folder, a further
// Launch loads it, and Change sets new values and runs long enough for them to be written. Coins
// tell what became of the save, WinCount what became of the preferences. The cases of a test share
// the fixture's one folder, so each ends with Clear and the next starts from an empty one.
class FolderContentTest : public ServicesTest {
protected:
    static Preferences& Prefs() { return Platform::Current().preferences; }

    /// A game that has played long enough to leave every file it keeps, each with its backup.
    void PlayAndQuit(const fs::path& where, int coins, int wins = 0) {
        // Points the launch at `where` and is put back after Quit, so that later launches in the
        // test use the fixture's own folder again.
        settings.dataFolder = where;
        Launch();
        // Three rounds of changes end at coins + 3 and wins + 3: PlayAndQuit(folder.path, 1000)
        // leaves 1003 coins and a WinCount of 3, values that no later check expects.
        for (int win = 1; win <= 3; ++win) {
            Data().SetCoin(coins + win);
            Prefs().SetInt("WinCount", wins + win);
        }
        Quit();
        settings.dataFolder = folder.path;
    }
    // Runs the game for just over a second after setting the values, so they are on disk on return
    // unless the game has stopped saving.
    void Change(int coins, int wins) {
        Data().SetCoin(coins);
        Prefs().SetInt("WinCount", wins);
        Run(1.1f);
    }
    // Reads the named files into a map, so that two moments can be compared in one check that also
    // shows which file differs.
    std::map<std::string, std::string> Contents(const std::set<std::string>& names) const {
        std::map<std::string, std::string> contents;
        for (const std::string& name : names) contents[name] = folder.Read(name);
        return contents;
    }
    void Clear() const {
        // The folder itself goes too, with whatever a case left in it, and must be made again for
        // the next PlayAndQuit.
        fs::remove_all(folder.path);
        fs::create_directory(folder.path);
    }
    /// Each file as `rewrite` leaves it, with the bytes it had.
    void EachFile(const std::function<void(const fs::path& file, const std::string& bytes)>& rewrite) const {
        for (const auto& entry : fs::directory_iterator(folder.path))
            rewrite(entry.path(), folder.Read(entry.path().filename()));
    }
};

void WriteInPlace(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(FolderContentTest, WhatLeavesTheBytesAloneChangesNothing) {
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"touch",
         [&] {
             EachFile([](const fs::path& file, const std::string&) {
                 // Only the time moves, five seconds on, so a check by modification time alone
                 // would take this for a change.
                 fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
             });
         }},
        {"chmod",
         [&] {
             EachFile([](const fs::path& file, const std::string&) {
                 fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
             });
         }},
        {"the same bytes written in place", [&] { EachFile(WriteInPlace); }},
        {"copied over themselves with their times, as cp -a does",
         [&] {
             EachFile([](const fs::path& file, const std::string&) {
                 const fs::path copy = file.string() + ".copy";
                 fs::copy_file(file, copy);
                 const auto time = fs::last_write_time(file);
                 fs::copy_file(copy, file, fs::copy_options::overwrite_existing);
                 // Puts back the time that the overwriting copy has just changed; it has to be
                 // read before that copy is made.
                 fs::last_write_time(file, time);
                 fs::remove(copy);
             });
         }},
        {"the same bytes in a new file",
         [&] {
             EachFile([](const fs::path& file, const std::string& bytes) {
                 const fs::path copy = file.string() + ".copy";
                 WriteInPlace(copy, bytes);
                 // The rename puts a different file under the old name, so here the file's
                 // identity changes while its bytes do not.
                 fs::rename(copy, file);
             });
         }},
        {"a byte-identical copy of the folder swapped in",
         [&] {
             const fs::path copy = folder.path.string() + ".copy", old = folder.path.string() + ".old";
             fs::copy(folder.path, copy, fs::copy_options::recursive);
             // The old folder is moved away before the copy takes its name, and deleted last. From
             // then on the path leads to a different directory from the one the game opened.
             fs::rename(folder.path, old);
             fs::rename(copy, folder.path);
             fs::remove_all(old);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        PlayAndQuit(folder.path, 1000);
        Launch();
        // Created after the launch, so the checks below concern what is logged from the first
        // change onwards.
        const CapturedLog log;
        // Once against what the game loaded, once against what it wrote.
        change();
        Change(4000, 8);
        change();
        Change(5000, 9);
        EXPECT_EQ(SaveGameManager::I().NoticeForPlayer(), "");
        EXPECT_TRUE(Data().IsSaved());
        EXPECT_THAT(log.errors, IsEmpty());
        EXPECT_THAT(log.warnings, IsEmpty());
        Launch();
        // 5000 and 9 come from the last Change. Reading 4000 and 8 would mean that the second
        // meddling had kept the game from writing.
        EXPECT_EQ(Data().Coin(), 5000);
        EXPECT_EQ(Prefs().GetInt("WinCount"), 9);
        Quit();
        Clear();
    }
}

TEST_F(FolderContentTest, WhatAnotherGamePutIntoTheFolderStaysAsItIs) {
    const TemporaryFolder other;
    // The second game ends with 7003 coins and a WinCount of 13, so its files differ in content
    // from the 1003 and 3 of the game under test.
    PlayAndQuit(other.path, 7000, 10);
    const auto theirs = [&](const std::string& name) { return other.Read(name); };
    // Writes each file under a spare name and renames it into place, so the game meets a whole
    // foreign file and never a half-written one. The first case overwrites in place instead, which
    // covers both ways of arriving.
    const auto copyIn = [&](std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            folder.Write(name + ".copy", theirs(name));
            fs::rename(folder.path / (name + ".copy"), folder.path / name);
        }
    };
    struct Case {
        const char* name;
        std::function<void()> happen;
        // Names of the files that `happen` replaces; these are the ones that must still hold the
        // foreign bytes after the game has quit.
        std::set<std::string> changed;
    };
    const std::string identifier = DataFolder::NewIdentifier() + "\n";
    const Case cases[] = {
        {"another install's files copied over them in place",
         [&] {
             for (const std::string& name : other.Names()) WriteInPlace(folder.path / name, theirs(name));
         },
         other.Names()},
        {"the save replaced by a second game's", [&] { copyIn({SaveFile}); }, {SaveFile}},
        {"the save and its backup replaced by a second game's",
         [&] {
             copyIn({SaveFile, BackupFile});
         },
         {SaveFile, BackupFile}},
        {"the preferences replaced by a second game's",
         [&] { copyIn({"preferences.json"}); },
         {"preferences.json"}},
        {"the identifier files replaced",
         [&] {
             folder.Write("device-id", identifier);
             folder.Write("_device-id", identifier);
         },
         {"device-id", "_device-id"}},
    };
    for (const Case& happening : cases) {
        SCOPED_TRACE(happening.name);
        PlayAndQuit(folder.path, 1000);
        Launch();
        // Lets the game write in this run first, so the foreign files replace what it wrote itself
        // and not merely what it loaded.
        Change(2000, 5);
        happening.happen();
        // Taken before the game runs again, so it holds the foreign bytes as they arrived.
        const auto foreign = Contents(happening.changed);
        const CapturedLog log;
        // Gives the game something new to save; this is the write that has to be held back.
        Change(3000, 6);
        EXPECT_EQ(
            SaveGameManager::I().NoticeForPlayer(),
            fmt::format("Your progress is not being saved: {} now holds files that this game did not write.",
                        folder.path.string()));
        EXPECT_FALSE(Data().IsSaved());
        // Quitting is another occasion to save, so the files are compared only after it.
        Quit();
        EXPECT_EQ(Contents(happening.changed), foreign);
        // ElementsAre with one matcher demands exactly one error, though there is unsaved progress
        // both during the run and at quit.
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Nothing more is saved in this run")));
        Clear();
    }
}

TEST_F(FolderContentTest, AKeptFileDeletedInPlayIsWrittenAgainWithinASecondOrAtQuit) {
    struct Case {
        const char* name;
        std::vector<std::string> deleted;
        // Asked after a relaunch. It looks for the values of Change(2000, 5), which differ from
        // the 1003 and 3 that PlayAndQuit left.
        std::function<bool()> isBack;
    };
    const Case cases[] = {
        {"the save and its backup", {SaveFile, BackupFile}, [] { return Data().Coin() == 2000; }},
        {"the preferences and their backup",
         {"preferences.json", "_preferences.json"},
         [] { return Prefs().GetInt("WinCount") == 5; }},
    };
    for (const Case& deletion : cases) {
        for (const bool quitAtOnce : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", deletion.name, quitAtOnce ? "then quit" : "then a second"));
            PlayAndQuit(folder.path, 1000);
            Launch();
            Change(2000, 5);
            // The file and its backup go together, so the values cannot be recovered from the
            // remaining copy; they have to come from the running game.
            for (const std::string& name : deletion.deleted) fs::remove(folder.path / name);
            if (!quitAtOnce) {
                // Nothing is set between the deletion and this run, so the missing file alone has
                // to prompt the writing.
                Run(1.1f);
                EXPECT_TRUE(fs::exists(folder.path / deletion.deleted[0]));
            }
            // No Quit stands before this: the relaunch itself ends the running game. With
            // quitAtOnce that is the only chance to write the deleted files before they are loaded
            // again.
            Launch();
            EXPECT_TRUE(deletion.isBack());
            Quit();
            Clear();
        }
    }
}

}  // namespace
}  // namespace ragtag
