/// The one holder of the saved game: every change goes through it, and each of the player's actions reaches
/// the save file as one write.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/config/BossConfig.h"
#include "game/config/CharConfig.h"
#include "game/framework/Singletons.h"
#include "game/savegame/GameDataSave.h"
#include "game/savegame/ISaveData.h"

namespace ragtag {

struct ItemResourceInfo;

/// An owned hero and the skins that it lacks.
struct SkinCharacterNotUnlockData {
    int characterID = 0;
    std::vector<int> listIDSkinNotUnlock{};
};

/// Setters raise no events: whoever changes coins, diamonds or items posts UpdateData or UpdateItem.
class GameData : public ManualSingletonMono<GameData>, public ISaveData {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    std::string GetData() const override;
    std::string SetData(std::string_view data) override;
    void OnAllDataLoaded() override;
    void RegisterSaveData() override;
    /// Writes the file now, or as the outermost open action ends.
    void Save();
    /// Writes what has changed at once, even inside an action: for a change whose other half is kept in
    /// another file, which must not reach the disk first. False when it is not on disk.
    bool SaveNow();
    /// Whether everything the record holds is on disk, and everything else the data folder keeps, as the data
    /// folder's one record says. A write that did not go through is the folder's to try again, with the next
    /// write and once a second.
    bool IsSaved() const;

    /// While one lasts, changes stay in memory and the file is written once, as the outermost one ends, so
    /// that a kill leaves all of an action or none of it. Every frame of the application is one, so a tap, an
    /// ad's answer or a win reaches the disk with everything it changed, before the frame is drawn.
    class Action {
    public:
        Action();
        ~Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

    private:
        Ref<GameData> data;
    };

    // Currencies. Lowering one also reports the amount spent; callers check the balance first.
    std::int64_t Coin() const { return Data.Coin; }
    void SetCoin(std::int64_t value);
    std::int64_t Diamond() const { return Data.Diamond; }
    void SetDiamond(std::int64_t value);
    /// The latest amount spent, not a running total.
    std::int64_t TotalUsedCoin() const { return Data.TotalUsedCoin; }
    void SetTotalUsedCoin(std::int64_t value) { Store(Data.TotalUsedCoin, value); }
    std::int64_t TotalUsedDiamond() const { return Data.TotalUsedDiamond; }
    void SetTotalUsedDiamond(std::int64_t value) { Store(Data.TotalUsedDiamond, value); }

    // Progress.
    /// The index of the level to play next. It reaches 100 after the last win; a larger value is not stored.
    int CurrentLevel() const { return Data.CurrentLevel; }
    void SetCurrentLevel(int value);
    /// The highest level index ever started; -1 before the first.
    int LevelUnlocked() const { return Data.LevelUnlocked; }
    void SetLevelUnlocked(int value);
    int BestScore() const { return Data.BestScore; }
    void SetBestScore(int value) { Store(Data.BestScore, value); }
    int MaxWave() const { return Data.MaxWave; }
    void SetMaxWave(int value) { Store(Data.MaxWave, value); }
    int CountPlayGame() const { return Data.CountPlayGame; }
    void SetCountPlayGame(int value) { Store(Data.CountPlayGame, value); }

    // Settings.
    bool MuteAll() const { return Data.MuteAll; }
    void SetMuteAll(bool value) { Store(Data.MuteAll, value); }
    bool Music() const { return Data.Music; }
    void SetMusic(bool value) { Store(Data.Music, value); }
    bool SoundFX() const { return Data.SoundFX; }
    void SetSoundFX(bool value) { Store(Data.SoundFX, value); }
    bool Vibrate() const { return Data.Vibrate; }
    void SetVibrate(bool value) { Store(Data.Vibrate, value); }
    bool FixedJoystick() const { return Data.FixedJoystick; }
    void SetFixedJoystick(bool value) { Store(Data.FixedJoystick, value); }
    bool GDPR() const { return Data.GDPR; }
    void SetGDPR(bool value) { Store(Data.GDPR, value); }
    bool GDPRShowed() const { return Data.GDPRShowed; }
    void SetGDPRShowed(bool value) { Store(Data.GDPRShowed, value); }
    float MasterVolume() const { return Data.MasterVolume; }
    void SetMasterVolume(float value) { Store(Data.MasterVolume, value); }
    float MusicVolume() const { return Data.MusicVolume; }
    void SetMusicVolume(float value) { Store(Data.MusicVolume, value); }
    float SoundFXVolume() const { return Data.SoundFXVolume; }
    void SetSoundFXVolume(float value) { Store(Data.SoundFXVolume, value); }

    // First steps and tutorials.
    bool FirstOpen() const { return Data.FirstOpen; }
    void SetFirstOpen(bool value) { Store(Data.FirstOpen, value); }
    bool FirstPlay() const { return Data.FirstPlay; }
    void SetFirstPlay(bool value) { Store(Data.FirstPlay, value); }
    bool Rated() const { return Data.Rated; }
    void SetRated(bool value) { Store(Data.Rated, value); }
    bool ControlTutorial() const { return Data.ControlTutorial; }
    void SetControlTutorial(bool value) { Store(Data.ControlTutorial, value); }
    bool UpgradeTut() const { return Data.UpgradeTut; }
    void SetUpgradeTut(bool value) { Store(Data.UpgradeTut, value); }
    bool SelectSkinTut() const { return Data.SelectSkinTut; }
    void SetSelectSkinTut(bool value) { Store(Data.SelectSkinTut, value); }
    int IdSelectSkinTut() const { return Data.IdSelectSkinTut; }
    void SetIdSelectSkinTut(int value) { Store(Data.IdSelectSkinTut, value); }
    const std::string& FirstDate() const { return Data.FirstDate; }
    void SetFirstDate(const std::string& value) { Store(Data.FirstDate, value); }
    const std::string& SubDate() const { return Data.SubDate; }
    void SetSubDate(const std::string& value) { Store(Data.SubDate, value); }

    // Offers and rewards. Times are stamps of ResetTimer.
    int LevelGetNewSkin() const { return Data.LevelGetNewSkin; }
    void SetLevelGetNewSkin(int value) { Store(Data.LevelGetNewSkin, value); }
    int LevelTryCharacter() const { return Data.LevelTryCharacter; }
    void SetLevelTryCharacter(int value) { Store(Data.LevelTryCharacter, value); }
    int LevelShowLottery() const { return Data.LevelShowLottery; }
    void SetLevelShowLottery(int value) { Store(Data.LevelShowLottery, value); }
    int CountRewardLottery() const { return Data.CountRewardLottery; }
    void SetCountRewardLottery(int value) { Store(Data.CountRewardLottery, value); }
    int IndexOfDayDaily() const { return Data.indexOfDayDaily; }
    void SetIndexOfDayDaily(int value) { Store(Data.indexOfDayDaily, value); }
    int DayClamReward() const { return Data.dayClamReward; }
    void SetDayClamReward(int value) { Store(Data.dayClamReward, value); }
    int Day() const { return Data.Day; }
    void SetDay(int value) { Store(Data.Day, value); }
    int FirstDay() const { return Data.FirstDay; }
    void SetFirstDay(int value) { Store(Data.FirstDay, value); }
    int NumberSpin() const { return Data.numberSpin; }
    void SetNumberSpin(int value) { Store(Data.numberSpin, value); }
    float StartAngleSpin() const { return Data.StartAngleSpin; }
    void SetStartAngleSpin(float value) { Store(Data.StartAngleSpin, value); }
    const std::string& TimeSpin() const { return Data.TimeSpin; }
    void SetTimeSpin(const std::string& value) { Store(Data.TimeSpin, value); }
    const std::string& TimeSpinFree() const { return Data.timeSpinFree; }
    void SetTimeSpinFree(const std::string& value) { Store(Data.timeSpinFree, value); }
    const std::string& TimeEvent() const { return Data.TimeEvent; }
    void SetTimeEvent(const std::string& value) { Store(Data.TimeEvent, value); }
    const std::string& TimeResetPersonal() const { return Data.timeResetPersonal; }
    void SetTimeResetPersonal(const std::string& value) { Store(Data.timeResetPersonal, value); }

    // Design-time data. Null when there is no such entry; the pointers never dangle.
    const CharConfig* GetConfigCharaterById(int id) const;
    const CharConfig* GetConfigCharacterByType(CharacterNameType type) const;
    const BossInfoConfig* GetConfigBossByType(BossType type) const;
    const ItemResourceInfo* GetItemResourceInfo(ItemResourceType type) const;
    /// By level index; a level beyond the table takes the nearest row.
    const LevelDataInfo& GetLevelDataInfo(int level) const;

    // Heroes. One must be available before it can be owned ("unlocked").
    /// The roster index on which the hero screen opens.
    int CharacterType() const { return Data.CharacterType; }
    void SetCharacterType(int value) { Store(Data.CharacterType, value); }
    /// A hero id, or -1.
    int LastCharacterUpgrade() const { return Data.LastCharacterUpgrade; }
    void SetLastCharacterUpgrade(int value) { Store(Data.LastCharacterUpgrade, value); }
    int IndexUpgradeMagnet() const { return Data.indexUpgradeMagnet; }
    void SetIndexUpgradeMagnet(int value) { Store(Data.indexUpgradeMagnet, value); }
    bool IsCharacterAvailable(int id) const;
    bool IsCharacterUnlocked(int id) const;
    int NumberCharaterUnlock() const { return static_cast<int>(Data.listCharacterData.size()); }
    const std::vector<CharacterData>& ListCharacterData() const { return Data.listCharacterData; }
    const std::vector<int>& ListCharacterAvailableID() const { return Data.ListCharacterAvailableID; }
    void SetCharacterAvailable(int id);
    void UnlockCharacter(int id);
    /// The live entry, or null when the hero is not owned. It stays valid as more heroes are unlocked.
    const CharacterData* GetCharacterData(int id) const;
    /// Stores the level alone.
    void SetCharacterData(const CharacterData& value);
    bool AllCharacterUnlocked() const;
    /// The first hero in roster order that is available and not owned, or -1.
    int NextIdCharacterCanUnlock() const;
    /// The first hero in roster order that is not owned, or -1.
    int IdCharacterUnlockLess() const;
    std::vector<int> ListIDCharacterNotUnlock() const;
    /// Whether the hero before this one in the roster is owned; true when there is none before it.
    bool PreviousCharacterUnlocked(int id) const;
    /// A random hero that is not owned, or -1. None comes up again until all were recorded by
    /// SetCharacterTry.
    int GetIDCharacterCanTry();
    void SetCharacterTry(int id);

    // Prices and strength of the owned squad.
    std::int64_t TotalCoinUpgradeCharacterCurrent() const;
    /// The total shared among the owned heroes and one more.
    std::int64_t AverageCoinUpgradeCharacter() const;
    std::int64_t HighestCoinUpgradeCharacterCurrent() const;
    std::int64_t TotalDameOfAllCharacter() const;

    // Skins. A hero that is not owned has none, and nothing changes for it.
    /// Also puts the skin on.
    void UnlockSkinByIdCharacter(int idCharacter, int idSkin);
    void UnlockSkinByIdCharacterNotSelected(int idCharacter, int idSkin);
    /// Does not check that the skin is unlocked.
    void SetSkinByIdCharacter(int idCharacter, int idSkin);
    int GetSkinByIdCharacter(int idCharacter) const;
    bool CheckSkinUnlockByCharId(int idChar, int idSkin) const;
    bool IsCharacterFullSkinWithID(int id) const;
    std::vector<SkinCharacterNotUnlockData> ListSkinCharacterNotUnlock() const;
    bool CheckIdSkinBuyWithAds(CharacterNameType type, int idSkin) const;

    // Skins offered as a reward inside a level.
    const GetNewSkinCharacterData* GetNewSkinCharacterDataWithId(int id) const;
    /// Records that the skin was offered.
    void SetSkinCharacterGetNew(int idChar, int idSkin);
    /// The locked skins not offered yet. When there are none, the offers start over.
    std::vector<GetNewSkinCharacterData> ListSkinCharacterCanGetNew();
    void ResetListSkinCharacterGetNew();

    // Usable items.
    std::int64_t AmountItemIngame(ItemIngameType type) const;
    /// Adds `delta` to the stock; it does not replace it.
    void SetAmountItemIngame(ItemIngameType type, std::int64_t delta);
    bool IsItemIngameEquiped(ItemIngameType type) const;
    ItemIngameType GetTypeItemInSlot(int slotID) const;
    /// Does nothing while the item sits in any slot: remove it first to move it.
    void SetItemIngameEquip(ItemIngameType type, int slotID);
    void RemoveItemIngameEquiped(ItemIngameType type);
    const std::vector<ItemIngameSlotEquipData>& ListItemIngameSlotEquiped() const {
        return Data.ListItemIngameSlotEquiped;
    }

    // Bosses.
    bool IsBossInLevelDefeated(int bossID) const;
    void SetBossDefeatInLevel(int bossID);

    // The personal reward board.
    /// Adds the card, or updates the progress and flags of the stored one with its id.
    void SetPresonalItemData(const PersonalItemData& item);
    const std::vector<PersonalItemData>& ListPersonalItemData() const { return Data.ListPersonalItemData; }
    void ResetListPersonalItemData();

private:
    void LoadData();
    void EndAction();
    bool Write();
    template <class T>
    void Store(T& field, const T& value) {
        field = value;
        Save();
    }
    void RestartTimersAhead();
    void StoreCurrency(std::int64_t& balance, std::int64_t& lastSpent, std::int64_t value, const char* event,
                       const char* parameter);
    std::vector<int> LockedSkins(const CharacterData& hero) const;
    std::vector<GetNewSkinCharacterData> SkinsNotOffered() const;

    GameDataSave Data;
    int openActions = 0;
    std::optional<Action> frameAction;
};

}  // namespace ragtag
