/// What the game does with a write that did not reach the disk, and with a folder that went away in play.
#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "TestLog.h"
#include "support/FileSizeLimit.h"
#include "support/ServicesTest.h"

namespace ragtag {
namespace {

using namespace testing;

// Reads both files back from the disk instead of asking the running game, so a test can tell what
// was written from what is merely held in memory.
class PendingWritesTest : public ServicesTest {
protected:
    static Preferences& Prefs() { return Platform::Current().preferences; }
    // The save is JSON within JSON: the first entry of "_values" is a string that holds the
    // record, so it is parsed twice.
    std::int64_t CoinsOnDisk() {
        const auto dictionary = nlohmann::json::parse(ReadPlain(SaveFile));
        return nlohmann::json::parse(dictionary["_values"][0].get<std::string>())["Coin"].get<std::int64_t>();
    }
    // The preferences are plain JSON, and a count that is not in them yet reads as 0 instead of
    // throwing.
    int WinsOnDisk() { return nlohmann::json::parse(folder.Read("preferences.json")).value("WinCount", 0); }
};

TEST_F(PendingWritesTest, AWriteThatFailedOnceIsTriedAgainWithinASecondWithoutAnyChange) {
    struct Case {
        const char* file;
        /// Makes this file larger than the other, so that a limit between the two fails it alone.
        std::function<void()> enlarge;
        std::function<void()> change;
        std::function<bool()> isOnDisk;
        /// The one file that is not on disk, as the notice names it.
        const char* shownAs;
    };
    const Case cases[] = {
        {"the save",
         [] {
             // Sixty different ids, 100 to 159, push the save past the 4000 bytes allowed below;
             // for the preferences, 8000 characters of padding do the same.
             for (int card = 0; card < 60; ++card) Data().SetPresonalItemData({.id = 100 + card});
         },
         [] { Data().SetCoin(4321); }, [&] { return CoinsOnDisk() == 4321; }, "the saved game"},
        {"the preferences", [] { Prefs().SetString("Padding", std::string(8000, 'x')); },
         [] { Prefs().SetInt("WinCount", 9); }, [&] { return WinsOnDisk() == 9; }, "the achievements"},
    };
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.file);
        Launch();
        // Runs before the limit is set, or the enlarging itself could be the write that fails.
        failing.enlarge();
        {
            const FileSizeLimit full(4000);
            const CapturedLog log;
            failing.change();
            // Two seconds leave room for retries that fail as well, yet the log must hold a single
            // error: repeats of the same failure are not reported.
            Run(2);
            EXPECT_FALSE(failing.isOnDisk());
            EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Cannot write")));
            EXPECT_EQ(
                SaveGameManager::I().NoticeForPlayer(),
                fmt::format(
                    "Your progress is not being saved: {} in {} cannot be written, as the disk is full.",
                    failing.shownAs, folder.path.string()));
            EXPECT_FALSE(Data().IsSaved()) << "the one record answers every caller";
        }
        // The limit ended with the block above. Nothing is changed from here on, so a retry has to
        // bring the file to the disk.
        Run(1.1f);
        EXPECT_TRUE(failing.isOnDisk());
        EXPECT_EQ(SaveGameManager::I().NoticeForPlayer(), "");
        EXPECT_TRUE(Data().IsSaved());
        Quit();
        // Otherwise the second case would begin with the save that the first one enlarged, and
        // both files would be over the limit.
        std::filesystem::remove_all(folder.path);
    }
}

TEST_F(PendingWritesTest, BothIdentifiersDeletedAndAFailedSaveLoseNothing) {
    Launch();
    Data().SetCoin(300);
    for (const char* name : {"device-id", "_device-id"}) std::filesystem::remove(folder.path / name);
    {
        // Ten bytes are less than an identifier file takes, so the identifiers cannot come back
        // either while the limit lasts.
        const FileSizeLimit full(10);
        const CapturedLog log;
        Data().SetCoin(400);
        Run(3);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Cannot write")));
        EXPECT_THAT(SaveGameManager::I().NoticeForPlayer(), HasSubstr("as the disk is full"));
    }
    Run(1.1f);
    EXPECT_EQ(SaveGameManager::I().NoticeForPlayer(), "");
    EXPECT_EQ(CoinsOnDisk(), 400);
    // A save cannot be read without its identifier, so this launch shows that a fitting one
    // returned along with the 400 coins.
    Launch();
    EXPECT_EQ(Data().Coin(), 400);
}

/// A first start where nothing can be written keeps everything in memory, and writes it all once it can.
TEST_F(PendingWritesTest, AFirstStartOnAFolderThatTakesNoWritesIsSavedOnceItDoes) {
    struct Case {
        const char* name;
        /// Spoils the folder and hands back what mends it.
        std::function<std::function<void()>()> spoil;
        const char* why;
    };
    const Case cases[] = {
        {"a full disk",
         [] {
             // The shared pointer keeps the limit in force after this function returns, and
             // std::function needs something it can copy. The limit ends when the last holder lets
             // go, so a second copy of the returned function would keep it alive.
             auto full = std::make_shared<FileSizeLimit>(10);
             return [full]() mutable { full.reset(); };
         },
         "the disk is full"},
        {"a file in its place",
         [&] {
             std::ofstream(folder.path) << "x";
             return [&] { std::filesystem::remove(folder.path); };
         },
         "it is not a folder"},
    };
    for (const Case& unwritable : cases) {
        SCOPED_TRACE(unwritable.name);
        std::filesystem::remove_all(folder.path);
        std::function<void()> mend;
        {
            const CapturedLog log;
            mend = unwritable.spoil();
            Launch();
            Data().SetCoin(777);
            Prefs().SetInt("WinCount", 3);
            Run(2);
            EXPECT_THAT(SaveGameManager::I().NoticeForPlayer(),
                        AllOf(StartsWith("Your progress is not being saved: " + folder.path.string() +
                                         " cannot be written"),
                              HasSubstr(unwritable.why)));
            // Several attempts fail within the two seconds, so a count of at most two means that
            // they are not logged one by one.
            EXPECT_THAT(log.errors, SizeIs(AllOf(Ge(1), Le(2))));
        }
        mend();
        {
            const CapturedLog log;
            Run(1.1f);
        }
        EXPECT_EQ(SaveGameManager::I().NoticeForPlayer(), "");
        Launch();
        EXPECT_EQ(Data().Coin(), 777);
        EXPECT_EQ(Prefs().GetInt("WinCount"), 3);
        Quit();
    }
}

TEST_F(PendingWritesTest, AFolderDeletedInPlayComesBackWholeWhateverIsWrittenLast) {
    const std::vector<std::pair<const char*, std::function<void()>>> lasts = {
        {"a change of the save alone", [] { Data().SetCoin(900); }},
        {"nothing at all", [] {}},
    };
    for (const auto& [last, play] : lasts) {
        SCOPED_TRACE(last);
        Launch();
        Data().SetCoin(900);
        Prefs().SetInt("WinCount", 12);
        // From here both the coins and the win count exist in memory alone, and quitting has to
        // write the two files again even if just one of them, or neither, was touched since.
        std::filesystem::remove_all(folder.path);
        {
            const CapturedLog log;
            play();
            Quit();
        }
        Launch();
        EXPECT_EQ(Data().Coin(), 900);
        EXPECT_EQ(Prefs().GetInt("WinCount"), 12);
        Quit();
    }
}

}  // namespace
}  // namespace ragtag
