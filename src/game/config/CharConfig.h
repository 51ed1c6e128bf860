/// What defines each of the ten heroes: names, numbers, art and how it is come by.
#pragma once

#include <string>
#include <vector>

#include "game/config/StatTables.h"

namespace ragtag {

struct SkinStatsInfo {
    std::string skinName;
};

struct SkinStatsBaseData {
    /// In skin order.
    std::vector<SkinStatsInfo> listSkinStatsInfoData;
};

RAGTAG_ENUM(TypeConditionCharacterUnlock, None, CompleteWorld, DefeatBoss)

struct ConditionCharacterUnlock {
    TypeConditionCharacterUnlock typeCondition = TypeConditionCharacterUnlock::None;
    /// For CompleteWorld, the level index to reach.
    int worldCompleteID = 0;
};

struct CharConfig {
    /// What the hero's assets are named after: "pistol".
    std::string key;
    std::string nameCharater;
    /// 0 to 9; the saved game's key.
    int id = 0;
    CharacterNameType type = CharacterNameType::Pistol;
    CharacterStatsBaseData characterStatsBaseData;
    /// The rig: "heroes/pistol".
    std::string skeletonDataAsset;
    /// The squad member's prepared object: "Heroes/pistol".
    std::string objCharater;
    bool isFreeChar = false;
    int skinCount = 0;
    /// The skin shown while the hero is not owned.
    int selectedSkin = 0;
    /// The skins that are had for watching an ad.
    std::vector<int> listIdSkinAds;
    SkinStatsBaseData skinStatsBaseData;
    ConditionCharacterUnlock conditionCharacterUnlock;

    /// The level 1 numbers, from which all growth is computed.
    const CharacterStatsInfo& FirstRow() const { return characterStatsBaseData.characterStatsInfos.front(); }
};

struct CharacterConfig {
    /// By id.
    std::vector<CharConfig> charConfig;
};

}  // namespace ragtag
