/// Everything that is kept about the player, as a plain record; a new one is a new player.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/config/GameTypes.h"

namespace ragtag {

/// One owned hero.
struct CharacterData {
    // The defaults describe a hero just unlocked: UnlockCharacter sets the id alone and leaves the
    // rest to them.
    int id = 0;
    int level = 1;
    int selectedSkin = 0;
    // Holds skin 0 from the start, so that the skin selected by default is also an unlocked one.
    std::vector<int> UnlockedSkin{0};

    bool operator==(const CharacterData&) const = default;
    // One list of fields serves both directions: self is a const record when the save is written
    // and a changeable one when it is read. A member that is missing here would be compared by
    // operator== but not kept.
    static void Fields(auto& json, auto& self) {
        json("id", self.id);
        json("level", self.level);
        json("selectedSkin", self.selectedSkin);
        json("UnlockedSkin", self.UnlockedSkin);
    }
};

/// The stock of one usable item.
struct ItemIngameDataBase {
    ItemIngameType type = ItemIngameType::None;
    // GameData gives the amount itself when it adds an entry, and at least 0, so this default does
    // not come from there.
    std::int64_t amount = -1;

    bool operator==(const ItemIngameDataBase&) const = default;
    static void Fields(auto& json, auto& self) {
        json("type", self.type);
        json("amount", self.amount);
    }
};

// A slot gets its entry when it is first used and keeps it with type None once emptied.
// GetTypeItemInSlot answers None in both cases, with no entry or with an emptied one.
struct ItemIngameSlotEquipData {
    int slotID = -1;
    ItemIngameType type = ItemIngameType::None;

    bool operator==(const ItemIngameSlotEquipData&) const = default;
    static void Fields(auto& json, auto& self) {
        json("slotID", self.slotID);
        json("type", self.type);
    }
};

// GameData creates an entry at the first defeat, with defeatTimes at 1, and then only raises the
// count.
struct BossDefeatLevelData {
    int bossID = 0;
    int defeatTimes = 0;

    bool operator==(const BossDefeatLevelData&) const = default;
    static void Fields(auto& json, auto& self) {
        json("bossID", self.bossID);
        json("defeatTimes", self.defeatTimes);
    }
};

/// A hero's skins that were, or may still be, offered as a reward inside a level.
struct GetNewSkinCharacterData {
    int characterID = 0;
    std::vector<int> listIdSkinGetNew{};

    bool operator==(const GetNewSkinCharacterData&) const = default;
    static void Fields(auto& json, auto& self) {
        json("characterID", self.characterID);
        json("listIdSkinGetNew", self.listIdSkinGetNew);
    }
};

// The values follow the order, from 0 for SKIN to 2 for ITEM, so a kind added anywhere but at the
// end would shift those after it.
enum class PersonalRewardType { SKIN, CHARACTER, ITEM };

/// One flipped card of the personal reward board.
struct PersonalItemData {
    /// The card's slot on the board.
    int id = 0;
    // Decides how the next two members are read. With rewardID 2 and rewardValue 3, SKIN means
    // skin 3 of hero 2, while ITEM means three of the item in row 2.
    PersonalRewardType rewardType = PersonalRewardType::SKIN;
    /// A hero's id, or for ITEM the row of the board's item table.
    int rewardID = 0;
    /// A skin index, or for ITEM the amount.
    std::int64_t rewardValue = 0;
    /// Ads watched for this card.
    int progress = 0;
    // Together with progress, these flags are what SetPresonalItemData updates on a card that is
    // already stored.
    bool isFlip = false;
    bool isCollected = false;

    bool operator==(const PersonalItemData&) const = default;
    static void Fields(auto& json, auto& self) {
        json("id", self.id);
        json("rewardType", self.rewardType);
        json("rewardID", self.rewardID);
        json("rewardValue", self.rewardValue);
        json("progress", self.progress);
        json("isFlip", self.isFlip);
        json("isCollected", self.isCollected);
    }
};

/// The names and the order of the fields are the save file's format. Times are texts of FormatTime.
struct GameDataSave {
    bool MuteAll = false;
    bool Music = true;
    bool SoundFX = true;
    bool Vibrate = true;
    // GameData::OnStart hands the three volumes to the AudioManager, so a new player starts with
    // each of them at 1.
    float MasterVolume = 1;
    float MusicVolume = 1;
    float SoundFXVolume = 1;
    bool FixedJoystick = false;
    // False until the first start has been dealt with, then true for good: GameData::OnCreate
    // stamps the dates while it is false and then sets it.
    bool FirstOpen = false;
    bool FirstPlay = false;
    // The first start gives both dates the same text.
    std::string FirstDate;
    std::string SubDate;
    bool Rated = false;
    bool ControlTutorial = false;
    bool UpgradeTut = false;
    int BestScore = 0;
    bool SelectSkinTut = false;
    int IdSelectSkinTut = -1;
    bool GDPR = true;
    bool GDPRShowed = false;
    // What a new player starts with: 150 coins and 5 diamonds.
    std::int64_t Coin = 150;
    std::int64_t Diamond = 5;
    std::int64_t TotalUsedCoin = 0;
    std::int64_t TotalUsedDiamond = 0;
    int CurrentLevel = 0;
    // Starts below 0 because 0 is already the index of a level, and would say that it had been
    // started.
    int LevelUnlocked = -1;
    int CountPlayGame = 0;
    int MaxWave = 0;
    int LevelGetNewSkin = 0;
    std::vector<GetNewSkinCharacterData> ListGetNewSkinCharacterData;
    int CharacterType = 0;
    // The default stands for no hero, since 0 is a hero's id.
    int LastCharacterUpgrade = -1;
    // A new player owns hero 0. The list of available ids below starts with the same hero, as one
    // must be available before it can be owned; change the two together.
    std::vector<CharacterData> listCharacterData{CharacterData{}};
    std::vector<int> ListCharacterAvailableID{0};
    int indexOfDayDaily = 0;
    int dayClamReward = 0;
    int Day = 0;
    int FirstDay = 0;
    float StartAngleSpin = 0;
    std::string timeSpinFree;
    // GameData moves this stamp and timeResetPersonal back after loading if they lie ahead of the
    // clock.
    std::string TimeSpin;
    int numberSpin = 0;
    std::string timeEventFree;
    std::string TimeEvent;
    int indexUpgradeMagnet = 0;
    // One of each for a new player. An item that is not listed counts as 0 in AmountItemIngame.
    std::vector<ItemIngameDataBase> ListItemIngameData{
        {ItemIngameType::Shield, 1}, {ItemIngameType::RocketRain, 1}, {ItemIngameType::Shockware, 1}};
    std::vector<ItemIngameSlotEquipData> ListItemIngameSlotEquiped;
    std::vector<BossDefeatLevelData> ListBossDefeatInLevel;
    int CountRewardLottery = 0;
    int LevelShowLottery = 0;
    int LevelTryCharacter = 0;
    // Heroes already shown for a try. GetIDCharacterCanTry passes over them, and empties the list
    // once no hero that is not owned is left to show.
    std::vector<int> ListCharacterTryShowed;
    // One entry per card id. A card without an entry has not been flipped yet.
    std::vector<PersonalItemData> ListPersonalItemData;
    std::string timeResetPersonal;

    bool operator==(const GameDataSave&) const = default;
    // The texts are the keys in the file and are separate from the members: a member may be
    // renamed as long as its text stays. Their spelling is uneven, as in "indexOfDayDaily" beside
    // "CurrentLevel", and has to be kept to the letter, or values saved under the old key are no
    // longer found. A new member needs a line here too.
    static void Fields(auto& json, auto& self) {
        json("MuteAll", self.MuteAll);
        json("Music", self.Music);
        json("SoundFX", self.SoundFX);
        json("Vibrate", self.Vibrate);
        json("MasterVolume", self.MasterVolume);
        json("MusicVolume", self.MusicVolume);
        json("SoundFXVolume", self.SoundFXVolume);
        json("FixedJoystick", self.FixedJoystick);
        json("FirstOpen", self.FirstOpen);
        json("FirstPlay", self.FirstPlay);
        json("FirstDate", self.FirstDate);
        json("SubDate", self.SubDate);
        json("Rated", self.Rated);
        json("ControlTutorial", self.ControlTutorial);
        json("UpgradeTut", self.UpgradeTut);
        json("BestScore", self.BestScore);
        json("SelectSkinTut", self.SelectSkinTut);
        json("IdSelectSkinTut", self.IdSelectSkinTut);
        json("GDPR", self.GDPR);
        json("GDPRShowed", self.GDPRShowed);
        json("Coin", self.Coin);
        json("Diamond", self.Diamond);
        json("TotalUsedCoin", self.TotalUsedCoin);
        json("TotalUsedDiamond", self.TotalUsedDiamond);
        json("CurrentLevel", self.CurrentLevel);
        json("LevelUnlocked", self.LevelUnlocked);
        json("CountPlayGame", self.CountPlayGame);
        json("MaxWave", self.MaxWave);
        json("LevelGetNewSkin", self.LevelGetNewSkin);
        // Here and in the other lists of records, the keys inside an entry come from the Fields of
        // its own type, so a change there changes this file's format as well.
        json("ListGetNewSkinCharacterData", self.ListGetNewSkinCharacterData);
        json("CharacterType", self.CharacterType);
        json("LastCharacterUpgrade", self.LastCharacterUpgrade);
        json("listCharacterData", self.listCharacterData);
        json("ListCharacterAvailableID", self.ListCharacterAvailableID);
        json("indexOfDayDaily", self.indexOfDayDaily);
        json("dayClamReward", self.dayClamReward);
        json("Day", self.Day);
        json("FirstDay", self.FirstDay);
        json("StartAngleSpin", self.StartAngleSpin);
        json("timeSpinFree", self.timeSpinFree);
        json("TimeSpin", self.TimeSpin);
        json("numberSpin", self.numberSpin);
        json("timeEventFree", self.timeEventFree);
        json("TimeEvent", self.TimeEvent);
        json("indexUpgradeMagnet", self.indexUpgradeMagnet);
        json("ListItemIngameData", self.ListItemIngameData);
        json("ListItemIngameSlotEquiped", self.ListItemIngameSlotEquiped);
        json("ListBossDefeatInLevel", self.ListBossDefeatInLevel);
        json("CountRewardLottery", self.CountRewardLottery);
        json("LevelShowLottery", self.LevelShowLottery);
        json("LevelTryCharacter", self.LevelTryCharacter);
        json("ListCharacterTryShowed", self.ListCharacterTryShowed);
        json("ListPersonalItemData", self.ListPersonalItemData);
        json("timeResetPersonal", self.timeResetPersonal);
    }
};

}  // namespace ragtag
