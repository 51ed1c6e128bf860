/// Folders and files that the player's user may not read, list or write.
#include "TestLog.h"
#include "support/ServicesTest.h"
#include "support/Unprivileged.h"

namespace ragtag {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class UnprivilegedTest : public ServicesTest {
protected:
    UnprivilegedTest() {
        // Everyone may reach what lies below the test's folder.
        fs::permissions(folder.path, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        // A folder of its own below the test's, so that it can be given to another user while the
        // test keeps the one around it.
        settings.dataFolder = folder.path / "data";
        // The first test expects a warning about syncing the folder, so syncing has to be on.
        settings.syncWrites = true;
    }
};

/// Such a folder cannot be opened, so neither locked nor synced as a folder.
TEST_F(UnprivilegedTest, AFolderThatCanBeWrittenButNotListedIsLockedAndSaved) {
    // Write and execute rights without read let files be made and opened by name, but the folder
    // itself can be neither opened for reading nor listed.
    GiveToUnprivilegedUser(settings.dataFolder, fs::perms::owner_write | fs::perms::owner_exec);
    AsAnUnprivilegedUser([&] {
        {
            const CapturedLog log;
            Launch();
            // Five changes are saved here, but the warning about the sync must come once.
            for (int coins = 1; coins <= 5; ++coins) Data().SetCoin(coins);
            Run(2);
            // A second opening of the same folder has to be refused while the game runs, which
            // shows that the lock holds here too.
            EXPECT_THROW(DataFolder(settings.dataFolder, false), std::runtime_error);
            EXPECT_EQ(SaveGameManager::I().NoticeForPlayer(), "");
            EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Cannot sync the data folder")));
            EXPECT_THAT(log.errors, IsEmpty());
            Quit();
        }
        const CapturedLog log;
        Launch();
        EXPECT_EQ(Data().Coin(), 5);
    });
}

TEST_F(UnprivilegedTest, AFolderOfAnotherUserSaysThatThisOneMayNotWriteInIt) {
    // Made before the switch of user, so it belongs to the test's own user and the other one may
    // not write in it.
    fs::create_directories(settings.dataFolder);
    AsAnUnprivilegedUser([&] {
        const CapturedLog log;
        Launch();
        EXPECT_EQ(SaveGameManager::I().NoticeForPlayer(),
                  "Your progress is not being saved: " + settings.dataFolder.string() +
                      " cannot be written, as you may not write in it.");
        // The log carries the system's own words, while the player is told the same in plain ones.
        EXPECT_THAT(log.errors, Contains(HasSubstr("Permission denied")));
    });
}

TEST_F(UnprivilegedTest, AnIdentifierThatCannotBeReadIsCalledSoAndItsCopyStandsIn) {
    // The folder gets full rights, so the identifier file alone is at fault in this test.
    GiveToUnprivilegedUser(settings.dataFolder, fs::perms::owner_all);
    AsAnUnprivilegedUser([&] {
        Launch();
        Data().SetCoin(66);
        Quit();
        // Without any rights even the file's owner cannot open it. It can still be renamed, as
        // that depends on the rights of the folder.
        fs::permissions(settings.dataFolder / "device-id", fs::perms::none);
        const CapturedLog log;
        Launch();
        EXPECT_EQ(Data().Coin(), 66);
        EXPECT_THAT(log.warnings, Contains(HasSubstr("device-id cannot be read (Permission denied); its copy "
                                                     "_device-id stands in")));
        Quit();
        EXPECT_TRUE(fs::exists(settings.dataFolder / "device-id.unreadable"));
        // A readable identifier has taken the place of the one set aside, with the same content as
        // its copy.
        EXPECT_EQ(folder.Read("data/device-id"), folder.Read("data/_device-id"));
    });
}

}  // namespace
}  // namespace ragtag
