/// The save file: its bytes, its backup, and what survives damage, a full disk and a kill.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "TestLog.h"
#include "game/config/GameConfiguration.h"
#include "game/savegame/SaveRepair.h"
#include "platform/json/JsonRecord.h"
#include "support/FileSizeLimit.h"
#include "support/Mutation.h"
#include "support/ServicesTest.h"

namespace ragtag {
namespace {

using namespace testing;

class SaveFileTest : public ServicesTest {
protected:
    /// Leaves 2000 coins in the main file and 1000 in the backup.
    void PlayAndQuit() {
        // Two separate writes are needed: the record with 1000 becomes the backup when the one
        // with 2000 is written. Quitting must not rotate again, or both files would hold 2000.
        Launch();
        Data().SetCoin(1000);
        Data().SetCoin(2000);
        Quit();
    }
    // The ordered type keeps the members as they stand in the file. The plain one would sort them
    // by name, and the comparisons of dumped text would no longer check the order written.
    nlohmann::ordered_json RecordIn(const std::string& file) {
        return nlohmann::ordered_json::parse(
            nlohmann::json::parse(ReadPlain(file))["_values"][0].get<std::string>());
    }
};

TEST_F(SaveFileTest, AFirstStartWritesANewPlayerInTheFixedFormat) {
    Launch();
    // The file name is spelled out here, not taken from SaveFile, so a change of that constant
    // fails this test instead of passing along with it.
    EXPECT_THAT(ReadPlain("mwovjtpamcjaytifnhyqlbprths"),
                StartsWith(R"({"_keys":["GameDataSave"],"_values":["{\"MuteAll\":false,\"Music\":true,)"));
    const auto record = RecordIn(SaveFile);
    // A member added to the record or taken from it has to change this count as well.
    EXPECT_EQ(record.size(), 54);
    EXPECT_EQ(record["FirstOpen"], true);
    EXPECT_EQ(record["FirstDate"], "2030-06-15 12:00:00");
    EXPECT_EQ(record["SubDate"], record["FirstDate"]);
    EXPECT_EQ(record["Coin"], 150);
    EXPECT_EQ(record["Diamond"], 5);
    EXPECT_EQ(record["LevelUnlocked"], -1);
    EXPECT_EQ(record["listCharacterData"].dump(),
              R"([{"id":0,"level":1,"selectedSkin":0,"UnlockedSkin":[0]}])");
    EXPECT_EQ(record["ListItemIngameData"].dump(),
              R"([{"type":9,"amount":1},{"type":3,"amount":1},{"type":2,"amount":1}])");
}

TEST_F(SaveFileTest, TheBackupHoldsTheStateBeforeTheLatestChange) {
    PlayAndQuit();
    EXPECT_EQ(RecordIn(SaveFile)["Coin"], 2000);
    EXPECT_EQ(RecordIn(BackupFile)["Coin"], 1000);
    // Two names contain that of the save, the file itself and its backup; a temporary file left
    // over under a similar name would make a third.
    EXPECT_THAT(folder.Names(), Contains(HasSubstr(SaveFile)).Times(2));

    std::filesystem::remove(folder.path / SaveFile);
    Launch();
    EXPECT_EQ(Data().Coin(), 1000);

    // With the main file gone there is nothing to rotate, so the backup keeps 1000. The forced
    // save after it finds no change; had it rotated all the same, the backup would now hold 3000.
    Data().SetCoin(3000);
    SaveGameManager::I().Save(true, true, true);
    EXPECT_EQ(RecordIn(BackupFile)["Coin"], 1000) << "nothing had changed, so nothing is rotated";
}

TEST_F(SaveFileTest, AnActionReachesTheDiskAsOneWriteWhenTheOutermostEnds) {
    PlayAndQuit();
    Launch();
    const std::string before = folder.Read(SaveFile);
    {
        const GameData::Action purchase;
        Data().SetCoin(1500);
        {
            // The end of this inner action must not write, as the outer one is still open; the
            // check after the block compares the file's bytes with those from before the purchase.
            const GameData::Action nested;
            Data().SetCharacterAvailable(7);
            Data().UnlockCharacter(7);
        }
        EXPECT_EQ(folder.Read(SaveFile), before) << "nothing is written while an action lasts";
    }
    EXPECT_EQ(RecordIn(SaveFile)["Coin"], 1500);
    EXPECT_EQ(RecordIn(SaveFile)["listCharacterData"].size(), 2);
    // Had the purchase reached the disk in steps, the backup would hold one of them, such as the
    // 1500 coins without the character.
    EXPECT_EQ(RecordIn(BackupFile)["Coin"], 2000) << "the backup is the state before the whole action";
}

TEST_F(SaveFileTest, EverythingPlayedForComesBackAfterARelaunch) {
    Launch();
    Data().SetCharacterAvailable(7);
    Data().UnlockCharacter(7);
    Data().UnlockSkinByIdCharacter(7, 2);
    Data().SetSkinCharacterGetNew(0, 3);
    Data().SetItemIngameEquip(ItemIngameType::Shield, 2);
    Data().SetBossDefeatInLevel(11);
    // Five billion does not fit in 32 bits, so a narrower type anywhere on the way to the disk and
    // back would change it.
    Data().SetPresonalItemData({4, PersonalRewardType::ITEM, 2, 5'000'000'000, 1, true, false});
    // This number has no exact binary form, so it must be written with enough digits to be read
    // back as the same float.
    Data().SetStartAngleSpin(123.456f);
    Data().SetCurrentLevel(100);
    // The whole record is compared as text, so a member that is not restored shows up even if no
    // line here names it.
    const std::string before = Data().GetData();
    Launch();
    EXPECT_EQ(Data().GetData(), before);
}

TEST_F(SaveFileTest, AbsentMembersTakeANewPlayersValuesAndUnknownOnesAreIgnored) {
    PlayAndQuit();
    // The unknown member holds a list with an object in it, so the reader has to skip a nested
    // value and not just a number or a string.
    WriteRecord(SaveFile, R"({"Coin": 77, "FromALaterVersion": [1, {}]})");
    Launch();
    EXPECT_EQ(Data().Coin(), 77);
    EXPECT_EQ(Data().Diamond(), 5);
    EXPECT_EQ(Data().AmountItemIngame(ItemIngameType::Shield), 1);
}

TEST_F(SaveFileTest, ADamagedMainFileFallsBackAndNeverBecomesTheBackup) {
    // The damages reach different stages of loading: a file cut at 500 bytes, an empty one, text
    // that was not scrambled, brackets nested 200,000 deep, which would exhaust the stack of a
    // parser that recurses without a limit, a list without its record, and members of the wrong
    // type.
    const std::vector<std::function<void()>> damages = {
        [&] { folder.Write(SaveFile, folder.Read(SaveFile).substr(0, 500)); },
        [&] { folder.Write(SaveFile, ""); },
        [&] { folder.Write(SaveFile, ReadPlain(SaveFile)); },
        [&] { WritePlain(SaveFile, std::string(200'000, '[')); },
        [&] { WritePlain(SaveFile, R"({"_keys": ["GameDataSave"], "_values": []})"); },
        [&] { WriteRecord(SaveFile, R"({"Coin": "many"})"); },
        [&] { WriteRecord(SaveFile, R"({"listCharacterData": [7]})"); },
        [&] {
            // A folder under the save's name exists as a path but cannot be read as a file.
            std::filesystem::remove(folder.path / SaveFile),
                std::filesystem::create_directory(folder.path / SaveFile);
        },
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(&damage - damages.data());
        // Makes a sound pair again, so that each damage meets 2000 coins in the main file and 1000
        // in the backup.
        PlayAndQuit();
        damage();
        const CapturedLog log;
        Launch();
        EXPECT_EQ(Data().Coin(), 1000);
        // Rotating the damaged file would overwrite the one good copy left.
        EXPECT_EQ(RecordIn(BackupFile)["Coin"], 1000);
        EXPECT_THAT(log.errors, Contains(HasSubstr("using its backup")));
    }
}

TEST_F(SaveFileTest, FilesThatThisDeviceCannotReadAreKeptAndANewPlayerStarts) {
    PlayAndQuit();
    const std::string main = folder.Read(SaveFile), backup = folder.Read(BackupFile);
    const std::string another = DataFolder::NewIdentifier() + "\n";
    // Both the identifier and its copy are replaced, or the copy would stand in and the save would
    // still be read.
    for (const char* name : {"device-id", "_device-id"}) folder.Write(name, another);
    const CapturedLog log;
    Launch();
    EXPECT_EQ(Data().Coin(), 150);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("starting afresh")));

    std::vector<std::string> kept;
    // Compared by content, not by name, as the old files may be kept under other names.
    for (const std::string& name : folder.Names()) kept.push_back(folder.Read(name));
    EXPECT_THAT(kept, IsSupersetOf({main, backup}));
}

/// For a longer run, add --gtest_shuffle --gtest_repeat=N: every repetition draws from another seed.
TEST_F(SaveFileTest, WhateverTheFilesHoldTheGameLoadsSomethingPlayableAndLosesNoFile) {
    PlayAndQuit();
    Launch();
    const std::string plain = ReadPlain(SaveFile), main = folder.Read(SaveFile),
                      backup = folder.Read(BackupFile);
    // Without shuffling, gtest gives a seed of 0, so an ordinary run draws from 11 and repeats
    // exactly. With a seed of 5 it draws from 16, so running with the reported seed brings a
    // failure back.
    RandomStream random(11 + static_cast<int>(UnitTest::GetInstance()->random_seed()));
    for (int round = 0; round < 300; ++round) {
        // The text before scrambling keeps more of its form; the bytes on disk are damaged as a disk would.
        if (random.Range(0, 2) == 0) {
            WritePlain(SaveFile, Mutate(plain, random));
        } else {
            folder.Write(SaveFile, Mutate(main, random));
        }
        // The backup is mostly left whole, so that falling back to it is tried more often than
        // having both files damaged.
        folder.Write(BackupFile, random.Range(0, 4) == 0 ? Mutate(backup, random) : backup);
        // Taken before loading, as the load may move a file aside or write a new one in its place.
        const std::string written[] = {folder.Read(SaveFile), folder.Read(BackupFile)};

        const CapturedLog log;
        SaveGameManager::I().Load(/*mandatory=*/true, /*optional=*/false, /*notifyLoaded=*/false);
        for (const std::string& error : log.errors) EXPECT_THAT(error, HasSubstr("does not decode ("));
        EXPECT_THAT(Data().CurrentLevel(), AllOf(Ge(0), Le(GameConfiguration::TotalLevel)));
        EXPECT_GT(Data().TotalDameOfAllCharacter(), 0);
        // What the game holds after loading must itself read without an error and leave the repair
        // nothing to do, or the next launch would change the game again.
        GameDataSave reread;
        EXPECT_EQ(ReadJson(Data().GetData(), reread), "");
        EXPECT_FALSE(RepairSave(reread));

        std::vector<std::string> kept;
        for (const std::string& name : folder.Names()) {
            kept.push_back(folder.Read(name));
            // Removed after it is counted, so that a file set aside in this round cannot pass for
            // one that a later round lost.
            if (name.ends_with(".unreadable")) std::filesystem::remove(folder.path / name);
        }
        // The matcher pairs each expected text with a file of its own, so both must be found, be
        // it under the old name or a new one.
        EXPECT_THAT(kept, IsSupersetOf(written));
    }
}

TEST_F(SaveFileTest, ALostIdentifierIsTakenFromItsCopyAndNothingIsLost) {
    const std::filesystem::path idFile = folder.path / "device-id";
    // Apart from the deletion, these leave something under the identifier's name, so checking that
    // the path exists is not enough to notice the loss.
    const std::vector<std::pair<const char*, std::function<void()>>> losses = {
        {"unreadable", [&] { std::filesystem::remove(idFile), std::filesystem::create_directory(idFile); }},
        {"emptied", [&] { folder.Write("device-id", ""); }},
        {"blank", [&] { folder.Write("device-id", " \n\n"); }},
        {"damaged", [&] { folder.Write("device-id", "\x01\xff\x13\n"); }},
        {"deleted", [&] { std::filesystem::remove(idFile); }},
    };
    for (const auto& [loss, lose] : losses) {
        SCOPED_TRACE(loss);
        PlayAndQuit();
        const std::string identifier = folder.Read("device-id");
        lose();
        {
            const CapturedLog log;
            Launch();
            // The 2000 come from the main file; a fall back to the backup would give 1000.
            EXPECT_EQ(Data().Coin(), 2000);
            EXPECT_THAT(log.warnings, Contains(HasSubstr("its copy _device-id stands in")));
            Data().SetCoin(5);
            Quit();
        }
        // The same identifier must return. A new one would leave the files written under the old
        // one unreadable.
        EXPECT_EQ(folder.Read("device-id"), identifier);
        Launch();
        EXPECT_EQ(Data().Coin(), 5);
        EXPECT_EQ(SaveGameManager::I().NoticeForPlayer(), "");
        Quit();
        for (const std::string& name : folder.Names())
            if (name.ends_with(".unreadable")) std::filesystem::remove_all(folder.path / name);
    }
}

TEST_F(SaveFileTest, WithTheIdentifierAndItsCopyLostTheOldFilesAreKeptAndANewGameIsSaved) {
    PlayAndQuit();
    const std::string main = folder.Read(SaveFile), backup = folder.Read(BackupFile);
    for (const char* name : {"device-id", "_device-id"}) std::filesystem::remove(folder.path / name);
    {
        const CapturedLog log;
        Launch();
        EXPECT_EQ(Data().Coin(), 150);
        EXPECT_THAT(log.errors, Contains(HasSubstr("cannot be read without the device identifier")));
        EXPECT_THAT(SaveGameManager::I().NoticeForPlayer(),
                    StartsWith("Your saved game could not be read, so a new game has begun."));
    }
    std::vector<std::string> kept;
    for (const std::string& name : folder.Names()) kept.push_back(folder.Read(name));
    EXPECT_THAT(kept, IsSupersetOf({main, backup}));

    // The new game is saved under a new identifier. The next launch reads it back and has nothing
    // left to tell the player.
    Data().SetCoin(7);
    Launch();
    EXPECT_EQ(Data().Coin(), 7);
    EXPECT_EQ(SaveGameManager::I().NoticeForPlayer(), "");

    // Where there is no save to lose, a blank identifier is simply replaced.
    Quit();
    for (const std::string& name : folder.Names()) std::filesystem::remove(folder.path / name);
    folder.Write("device-id", "\n");
    Launch();
    Data().SetCoin(9);
    Launch();
    EXPECT_EQ(Data().Coin(), 9);
    // An identifier of 32 characters and its line break, the form in which the tests write one,
    // make 33 bytes.
    EXPECT_THAT(folder.Read("device-id"), SizeIs(33));
    EXPECT_EQ(folder.Read("_device-id"), folder.Read("device-id"));
}

TEST_F(SaveFileTest, AFolderEmptiedOrDeletedInPlayComesBackWholeWithTheNextSave) {
    const std::vector<std::pair<const char*, std::function<void()>>> wipes = {
        {"deleted", [&] { std::filesystem::remove_all(folder.path); }},
        {"emptied",
         [&] {
             for (const std::string& name : folder.Names()) std::filesystem::remove(folder.path / name);
         }},
    };
    for (const auto& [wiped, wipe] : wipes) {
        SCOPED_TRACE(wiped);
        Launch();
        Data().SetCoin(300);
        wipe();
        {
            const CapturedLog log;
            // This change has to bring back the identifier too and not the save alone, or the next
            // launch could not read the 400 coins.
            Data().SetCoin(400);
            Quit();
            EXPECT_THAT(log.errors, IsEmpty());
        }
        const CapturedLog log;
        Launch();
        EXPECT_EQ(Data().Coin(), 400);
        EXPECT_THAT(log.errors, IsEmpty());
    }
}

TEST_F(SaveFileTest, AFullDiskKeepsBothFilesAndTheNextChangeIsWritten) {
    PlayAndQuit();
    Launch();
    const std::string main = folder.Read(SaveFile), backup = folder.Read(BackupFile);
    const CapturedLog log;
    {
        const FileSizeLimit full(100);
        // Three changes fail in a row, but the log must show one error.
        for (const int coins : {3000, 4000, 5000}) Data().SetCoin(coins);
    }
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Cannot write")));
    // Identical bytes show that the failed writes neither cut the main file short nor rotated it
    // into the backup.
    EXPECT_EQ(folder.Read(SaveFile), main);
    EXPECT_EQ(folder.Read(BackupFile), backup);

    // A change of another setting is enough, as the whole record is written and takes the 5000
    // coins along.
    Data().SetMusic(false);
    Launch();
    EXPECT_EQ(Data().Coin(), 5000);
}

TEST_F(SaveFileTest, PlayGoesOnWhereNothingCanBeWritten) {
    folder.Write("file", "");
    // The path leads through a regular file, so the folder can be neither found nor made.
    settings.dataFolder = folder.path / "file/data";
    const CapturedLog log;
    Launch();
    Data().SetCoin(20);
    EXPECT_EQ(Data().Coin(), 20);
    EXPECT_THAT(log.errors, SizeIs(AllOf(Ge(1), Le(2))));
}

TEST_F(SaveFileTest, AKillInTheMiddleOfWritingLosesNoFinishedChange) {
    PlayAndQuit();
    RandomStream random(3);
    for (int round = 0; round < 40; ++round) {
        // The child sends each coin count through this pipe once its change is done, so the parent
        // knows what the disk must hold after the kill.
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // With the read end held by the parent alone, a child whose parent has died is ended
            // by SIGPIPE at its next write instead of looping on.
            close(progress[0]);
            Launch();
            for (std::int64_t coins = Data().Coin() + 1;; ++coins) {
                Data().SetCoin(coins);
                // Sent after SetCoin has returned, so a number in the pipe stands for a finished
                // change. On failure the child leaves through _exit, which keeps it from running
                // on into the parent's tests.
                if (write(progress[1], &coins, sizeof coins) < 0) _exit(1);
            }
        }
        // While the parent holds a write end, the pipe does not end when the child dies, and the
        // loop that empties it below would wait forever.
        close(progress[1]);
        std::int64_t finished = 0;
        // Waits for the first finished change, so the kill falls among the writes and not in the
        // launch.
        ASSERT_GT(read(progress[0], &finished, sizeof finished), 0);
        // A pause of up to about three milliseconds moves the kill to another point of the write
        // in each round.
        usleep(random.Range(0, 3000));
        kill(child, SIGKILL);
        // The child must be gone before its folder is opened again.
        waitpid(child, nullptr, 0);
        while (read(progress[0], &finished, sizeof finished) > 0) continue;
        close(progress[0]);

        Launch();
        // If the last number received is 2017, the disk holds 2017, or 2018 when the kill came
        // after the save but before the report.
        EXPECT_THAT(Data().Coin(), AnyOf(finished, finished + 1));
        Quit();
    }
}

TEST_F(SaveFileTest, ValuesOutOfRangeAreBroughtBackToAPlayableGame) {
    PlayAndQuit();
    WriteRecord(SaveFile,
                R"({"CurrentLevel": -5, "LevelUnlocked": 900, "Coin": -1, "Diamond": 40, "CharacterType": 44,
        "IdSelectSkinTut": 9, "ListCharacterAvailableID": [],
        "listCharacterData": [{"id": 77}, {"id": 3, "level": -2, "selectedSkin": 8, "UnlockedSkin": [2, 2, 8]}, {"id": 3}],
        "ListItemIngameSlotEquiped": [{"slotID": 0, "type": 99}, {"slotID": 7, "type": 9}],
        "ListPersonalItemData": [{"id": 0, "rewardType": 1, "rewardID": 50}]})");
    Launch();
    EXPECT_EQ(Data().CurrentLevel(), 0);
    EXPECT_EQ(Data().LevelUnlocked(), 100);
    EXPECT_EQ(Data().Coin(), 0);
    EXPECT_EQ(Data().Diamond(), 40);
    // 44 is brought down to 9, whereas the skin chosen in the tutorial, 9, becomes -1 instead of
    // the nearest valid number.
    EXPECT_EQ(Data().CharacterType(), 9);
    EXPECT_EQ(Data().IdSelectSkinTut(), -1);
    // Character 77 is dropped and the starting one is added. Of the two entries for 3 the first
    // stays: level -2 becomes 1, the selected skin 8 becomes 0, and the unlocked skins 2, 2, 8
    // lose the duplicate and the 8 but gain skin 0.
    EXPECT_THAT(Data().ListCharacterData(), ElementsAre(CharacterData{}, CharacterData{3, 1, 0, {2, 0}}));
    EXPECT_THAT(Data().ListCharacterAvailableID(), ElementsAre(0, 3));
    // Type 99 empties slot 0, while the entry for slot 7 is dropped altogether.
    EXPECT_THAT(Data().ListItemIngameSlotEquiped(),
                ElementsAre(ItemIngameSlotEquipData{0, ItemIngameType::None}));
    EXPECT_THAT(Data().ListPersonalItemData(), IsEmpty());
}

TEST_F(SaveFileTest, AMangledRecordIsRefusedOrMadeSound) {
    Launch();
    // Fills the lists before the text is taken, so that the mutations have entries to hit.
    Data().SetCharacterAvailable(7);
    Data().UnlockCharacter(7);
    Data().SetSkinCharacterGetNew(7, 1);
    Data().SetItemIngameEquip(ItemIngameType::Shield, 0);
    Data().SetPresonalItemData({.rewardValue = 2});
    const std::string sound = Data().GetData();

    RandomStream random(5);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string text = Mutate(sound, random);
        // SetData returns what is wrong with the text, and an empty answer means that it was
        // accepted. A refused text needs no further check.
        if (!Data().SetData(text).empty()) continue;
        ++accepted;
        SCOPED_TRACE(text);
        EXPECT_THAT(Data().CurrentLevel(), AllOf(Ge(0), Le(GameConfiguration::TotalLevel)));
        EXPECT_GT(Data().TotalDameOfAllCharacter(), 0);
        EXPECT_GT(Data().AverageCoinUpgradeCharacter(), 0);
        GameDataSave rewritten;
        EXPECT_EQ(ReadJson(Data().GetData(), rewritten), "");
        EXPECT_FALSE(RepairSave(rewritten));
    }
    // Of 3000 texts, more than a tenth and fewer than nine tenths must be accepted. If all were
    // refused, the checks in the loop would never run; if all were accepted, no refusal would have
    // been tried.
    EXPECT_THAT(accepted, AllOf(Gt(300), Lt(2700)));
}

}  // namespace
}  // namespace ragtag
