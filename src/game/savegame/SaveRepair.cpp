/*
 * Goes through a loaded record part by part, pulling numbers into range and dropping or resetting
 * entries whose ids the game does not know. The order within a part matters: lists are pruned by
 * id before the contents of their entries are looked at, so that a skin is judged against a hero
 * that exists. The game tables must be filled beforehand, as heroes and skins are checked against
 * them. Whether anything was repaired is found by comparing the result with a copy taken at the
 * start.
 */
#include "game/savegame/SaveRepair.h"

#include <cmath>
#include <set>

#include "game/config/GameConfiguration.h"
#include "game/config/GameTables.h"
#include "game/savegame/GameDataSave.h"
#include "game/savegame/ListSearch.h"

namespace ragtag {
namespace {

using GameConfiguration::MaxAmount;
using GameConfiguration::TotalLevel;

/// Beyond any play, and far enough from the end of an int that counting on is safe.
constexpr int MaxCount = 1'000'000;
constexpr int MaxMagnetStep = 20;
constexpr int ItemSlots = 3;
constexpr int DailyRewardDays = 7;
constexpr int StarterHero = 0;

template <class T>
void Clamp(T& value, std::type_identity_t<T> least, std::type_identity_t<T> greatest) {
    value = std::clamp(value, least, greatest);
}

/// Keeps the first valid element of each key.
template <class T>
void Prune(std::vector<T>& list, auto key, auto isValid) {
    std::set<int> seen;
    std::vector<T> kept;
    for (T& element : list) {
        // Validity is tested first, so a bad element does not use up its key: of two cards with id
        // 4, the first broken and the second sound, the second is kept.
        if (isValid(element) && seen.insert(static_cast<int>(std::invoke(key, element))).second)
            kept.push_back(std::move(element));
    }
    list = std::move(kept);
}

bool IsHero(int id) { return GameTables::Get().Hero(id) != nullptr; }

// Takes 64 bits so that a wide value is judged as it stands: 4294967296 cut down to an int would
// pass as skin 0. With a skinCount of 4, skins 0 to 3 are valid.
bool IsSkin(int heroId, std::int64_t skin) {
    return IsHero(heroId) && skin >= 0 && skin < GameTables::Get().Hero(heroId)->skinCount;
}

void PruneSkins(std::vector<int>& skins, int heroId) {
    Prune(skins, std::identity(), [heroId](int skin) { return IsSkin(heroId, skin); });
}

// Decides for both the stock and the slots. Any type not named here, None included, is refused.
bool IsUsableItem(ItemIngameType type) {
    using enum ItemIngameType;
    return type == Heal || type == Shockware || type == RocketRain || type == BlackHole ||
           type == FreezeArea || type == Shield;
}

void RepairNumbers(GameDataSave& save) {
    for (float* volume : {&save.MasterVolume, &save.MusicVolume, &save.SoundFXVolume}) Clamp(*volume, 0, 1);
    for (std::int64_t* amount : {&save.Coin, &save.Diamond}) Clamp(*amount, 0, MaxAmount);
    for (int* count :
         {&save.LevelGetNewSkin, &save.LevelShowLottery, &save.LevelTryCharacter, &save.CountRewardLottery}) {
        Clamp(*count, 0, MaxCount);
    }
    for (int* day : {&save.indexOfDayDaily, &save.Day}) Clamp(*day, 0, DailyRewardDays);
    Clamp(save.CurrentLevel, 0, TotalLevel);
    // Unlike CurrentLevel, this one may be -1.
    Clamp(save.LevelUnlocked, -1, TotalLevel);
    Clamp(save.indexUpgradeMagnet, 0, MaxMagnetStep);
    // Whole turns are dropped and the sign is kept: 725 becomes 5 and -725 becomes -5, while
    // exactly 360 stays.
    if (std::abs(save.StartAngleSpin) > 360) save.StartAngleSpin = std::fmod(save.StartAngleSpin, 360.0f);
}

void RepairHeroes(GameDataSave& save) {
    Prune(save.ListCharacterAvailableID, std::identity(), IsHero);
    Prune(save.ListCharacterTryShowed, std::identity(), IsHero);
    Prune(save.listCharacterData, &CharacterData::id,
          [](const CharacterData& hero) { return IsHero(hero.id); });
    // The tutorials and the daily reward count on the first hero, whom no player can lose.
    if (!FindBy(save.listCharacterData, &CharacterData::id, StarterHero)) {
        save.listCharacterData.insert(save.listCharacterData.begin(), {.id = StarterHero});
    }
    // Comes after the first hero is put back, so that a restored one also becomes available and
    // gets skin 0.
    for (CharacterData& hero : save.listCharacterData) {
        AddIfAbsent(save.ListCharacterAvailableID, hero.id);
        Clamp(hero.level, 1, MaxCount);
        PruneSkins(hero.UnlockedSkin, hero.id);
        AddIfAbsent(hero.UnlockedSkin, 0);
        // Skin 0 can be fallen back on because the line before has made sure that it is unlocked.
        if (!IsSkin(hero.id, hero.selectedSkin)) hero.selectedSkin = 0;
    }

    Prune(save.ListGetNewSkinCharacterData, &GetNewSkinCharacterData::characterID,
          [](const GetNewSkinCharacterData& offered) { return IsHero(offered.characterID); });
    for (auto& offered : save.ListGetNewSkinCharacterData)
        PruneSkins(offered.listIdSkinGetNew, offered.characterID);

    // Keeps the value a valid index into listIDCharacter, whose last one is its size less 1.
    Clamp(save.CharacterType, 0, static_cast<int>(GameConfiguration::listIDCharacter.size()) - 1);
    if (!IsHero(save.LastCharacterUpgrade)) save.LastCharacterUpgrade = -1;
    // The tutorial ends only when that skin is put on, so it must be one that can be.
    if (!IsSkin(StarterHero, save.IdSelectSkinTut)) save.IdSelectSkinTut = -1;
}

void RepairItems(GameDataSave& save) {
    Prune(save.ListItemIngameData, &ItemIngameDataBase::type,
          [](const ItemIngameDataBase& stock) { return IsUsableItem(stock.type); });
    for (ItemIngameDataBase& stock : save.ListItemIngameData) Clamp(stock.amount, 0, MaxAmount);

    Prune(save.ListItemIngameSlotEquiped, &ItemIngameSlotEquipData::slotID,
          [](const ItemIngameSlotEquipData& slot) { return slot.slotID >= 0 && slot.slotID < ItemSlots; });
    std::vector<int> equipped;
    for (ItemIngameSlotEquipData& slot : save.ListItemIngameSlotEquiped) {
        // The slot itself stays and is only emptied. Heal, Heal and Shield become Heal, None and
        // Shield. An empty slot fails the first test, so None never enters the list of equipped
        // types.
        if (!IsUsableItem(slot.type) || !AddIfAbsent(equipped, static_cast<int>(slot.type)))
            slot.type = ItemIngameType::None;
    }
}

/// How many slots and item rows the board has is for the board to check.
bool IsSoundCard(const PersonalItemData& card) {
    if (card.id < 0 || card.rewardID < 0 || card.rewardValue < 0 || card.rewardValue > MaxAmount)
        return false;
    switch (card.rewardType) {
        case PersonalRewardType::SKIN:
            // For a skin, rewardID is the hero and rewardValue the number of the skin.
            return IsSkin(card.rewardID, card.rewardValue);
        case PersonalRewardType::CHARACTER:
            return IsHero(card.rewardID);
        case PersonalRewardType::ITEM:
            return true;
    }
    // Reached when the stored number matches none of the enum's values.
    return false;
}

void RepairRewards(GameDataSave& save) {
    Prune(save.ListBossDefeatInLevel, &BossDefeatLevelData::bossID, [](const BossDefeatLevelData& boss) {
        return boss.bossID >= 0 && boss.bossID < EnumCount<BossType>;
    });
    for (BossDefeatLevelData& boss : save.ListBossDefeatInLevel) Clamp(boss.defeatTimes, 0, MaxCount);

    Prune(save.ListPersonalItemData, &PersonalItemData::id, IsSoundCard);
    for (PersonalItemData& card : save.ListPersonalItemData) Clamp(card.progress, 0, MaxCount);
}

}  // namespace

bool RepairSave(GameDataSave& save) {
    const GameDataSave before = save;
    RepairNumbers(save);
    RepairHeroes(save);
    RepairItems(save);
    RepairRewards(save);
    return save != before;
}

}  // namespace ragtag
