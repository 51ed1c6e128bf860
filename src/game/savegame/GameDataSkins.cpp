/// GameData: the skins that heroes own and wear, and those that levels offer.
#include "game/savegame/GameData.h"
#include "game/savegame/ListSearch.h"

namespace ragtag {

// Unlocks the skin and puts it on in one go. A skin that is already owned is not listed twice, yet
// it is still selected.
void GameData::UnlockSkinByIdCharacter(int idCharacter, int idSkin) {
    auto* hero = FindBy(Data.listCharacterData, &CharacterData::id, idCharacter);
    if (!hero) return;
    AddIfAbsent(hero->UnlockedSkin, idSkin);
    Store(hero->selectedSkin, idSkin);
}

// Leaves selectedSkin alone, so the hero goes on wearing what it wore. Save runs here even when
// the skin was owned before.
void GameData::UnlockSkinByIdCharacterNotSelected(int idCharacter, int idSkin) {
    auto* hero = FindBy(Data.listCharacterData, &CharacterData::id, idCharacter);
    if (!hero) return;
    AddIfAbsent(hero->UnlockedSkin, idSkin);
    Save();
}

// Takes the skin as given, without a look at UnlockedSkin.
void GameData::SetSkinByIdCharacter(int idCharacter, int idSkin) {
    if (auto* hero = FindBy(Data.listCharacterData, &CharacterData::id, idCharacter))
        Store(hero->selectedSkin, idSkin);
}

// An unknown hero also gives 0, so the result alone does not tell it from a hero that wears skin
// 0.
int GameData::GetSkinByIdCharacter(int idCharacter) const {
    const CharacterData* hero = GetCharacterData(idCharacter);
    return hero ? hero->selectedSkin : 0;
}

bool GameData::CheckSkinUnlockByCharId(int idChar, int idSkin) const {
    const CharacterData* hero = GetCharacterData(idChar);
    return hero && Contains(hero->UnlockedSkin, idSkin);
}

bool GameData::IsCharacterFullSkinWithID(int id) const {
    const CharacterData* hero = GetCharacterData(id);
    return hero && LockedSkins(*hero).empty();
}

// Skins are numbered from 0 to skinCount - 1. With a skinCount of 4 and skins 0 and 2 unlocked,
// the answer is 1 and 3, in rising order. The hero's id must be one that the configuration knows.
std::vector<int> GameData::LockedSkins(const CharacterData& hero) const {
    std::vector<int> locked;
    for (int skin = 0; skin < GetConfigCharaterById(hero.id)->skinCount; ++skin) {
        if (!Contains(hero.UnlockedSkin, skin)) locked.push_back(skin);
    }
    return locked;
}

std::vector<SkinCharacterNotUnlockData> GameData::ListSkinCharacterNotUnlock() const {
    std::vector<SkinCharacterNotUnlockData> result;
    for (const CharacterData& hero : Data.listCharacterData) {
        std::vector<int> locked = LockedSkins(hero);
        if (!locked.empty()) result.push_back({hero.id, std::move(locked)});
    }
    return result;
}

bool GameData::CheckIdSkinBuyWithAds(CharacterNameType type, int idSkin) const {
    const CharConfig* config = GetConfigCharacterByType(type);
    return config && Contains(config->listIdSkinAds, idSkin);
}

// Null until a first skin is noted for the hero, and again after a reset. The pointer leads into
// the list itself, so it must not be kept across a call that adds an entry or clears the list.
const GetNewSkinCharacterData* GameData::GetNewSkinCharacterDataWithId(int id) const {
    return FindBy(Data.ListGetNewSkinCharacterData, &GetNewSkinCharacterData::characterID, id);
}

void GameData::SetSkinCharacterGetNew(int idChar, int idSkin) {
    auto* offered = FindBy(Data.ListGetNewSkinCharacterData, &GetNewSkinCharacterData::characterID, idChar);
    if (!offered) offered = &Data.ListGetNewSkinCharacterData.emplace_back(GetNewSkinCharacterData{idChar});
    if (AddIfAbsent(offered->listIdSkinGetNew, idSkin)) Save();
}

// Of the locked skins, those not yet noted as offered. With 1, 3 and 4 locked and 3 offered, 1 and
// 4 remain.
std::vector<GetNewSkinCharacterData> GameData::SkinsNotOffered() const {
    std::vector<GetNewSkinCharacterData> result;
    for (const CharacterData& hero : Data.listCharacterData) {
        std::vector<int> skins = LockedSkins(hero);
        if (const auto* offered = GetNewSkinCharacterDataWithId(hero.id)) {
            std::erase_if(skins, [&](int skin) { return Contains(offered->listIdSkinGetNew, skin); });
        }
        if (!skins.empty()) result.push_back({hero.id, std::move(skins)});
    }
    return result;
}

std::vector<GetNewSkinCharacterData> GameData::ListSkinCharacterCanGetNew() {
    // Once every locked skin has had its turn, the notes are cleared and the round begins again.
    // The list is then worked out anew, and stays empty only if no hero has a locked skin.
    if (SkinsNotOffered().empty()) ResetListSkinCharacterGetNew();
    return SkinsNotOffered();
}

void GameData::ResetListSkinCharacterGetNew() { Store(Data.ListGetNewSkinCharacterData, {}); }

}  // namespace ragtag
