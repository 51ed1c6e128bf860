/// The game's fixed values and its price formulas.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/config/GameTypes.h"

namespace ragtag::GameConfiguration {

inline constexpr int TotalLevel = 100;
inline constexpr float TimeDoingMission = 0;
/// Half the height that the level camera sees.
inline constexpr float OriginalOrthorSizeCamera = 8.55f;

/// The hero ids in the order of every roster. A position in this list is a roster index.
inline constexpr std::array<int, 10> listIDCharacter = {0, 7, 3, 1, 8, 2, 6, 5, 4, 9};

/// The level numbers before which a hero may be offered for a try.
inline constexpr std::array<int, 25> ListLevelShowTryCharacter = {
    5, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47, 51, 55, 59, 63, 67, 71, 75, 79, 83, 87, 91, 95, 99, 103};

/// Where the formulas stop growing: beyond any play, yet a squad's worth can be summed and multiplied safely.
inline constexpr std::int64_t MaxAmount = 1'000'000'000'000'000;

/// `baseValue` grown by `coefficient` for every level above the first.
std::int64_t CharacterStatsUpgradeFormula(std::int64_t baseValue, float coefficient, int level);
std::int64_t CharacterStatsUpgradeDiamondFormula(std::int64_t baseValue, float coefficient, int level);

/// The price of upgrading a hero from `level` to the next. An unknown hero costs what the first one does.
std::int64_t GetCoinUpgradeChar(int id, int level);
std::int64_t GetDiamondUpgradeChar(int id, int level);

int GetDiamondUnlockChar(int id);
int GetCoinUnlockSkinChar(int id, int idSkin);
int GetDiamondUnlockSkinChar(int id, int idSkin);
std::int64_t PriceShopItemIngame(ItemIngameType type, bool isDiamond);

/// The hero id at a roster index; 0 outside the roster.
int GetIdCharacterByIdInList(int idInList);
/// The roster index of a hero id; -1 for an unknown id.
int RosterIndexOf(int id);
/// A skin's display name: the first skin's for an unknown skin, "No Name" when there is none at all.
std::string GetNameCharById(int id, int idSkin);

}  // namespace ragtag::GameConfiguration
