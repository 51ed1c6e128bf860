/*
 * Works out what things cost and looks up roster positions and skin names. Upgrade prices start
 * from a hero's first table row and grow with the level through the two formulas, while unlock
 * prices and diamond shop prices come from the remote configuration. Coin prices in the shop
 * follow the saved game's dearest current upgrade instead. An unknown id or index falls back to a
 * default and does not fail.
 */
#include "game/config/GameConfiguration.h"

#include <algorithm>
#include <cmath>

#include "game/config/GameTables.h"
#include "game/savegame/GameData.h"
#include "game/services/remote/RemoteConfigManager.h"

namespace ragtag::GameConfiguration {
namespace {

/// Shares of the dearest upgrade that the cheaper items cost in coins.
constexpr float HealPriceShare = 0.4f;
constexpr float RocketRainPriceShare = 0.8f;
/// Diamond prices take this many levels to grow as much as coin prices do in one.
constexpr float DiamondLevelsPerStep = 10;

/// Truncates toward zero.
std::int64_t Saturate(float value) {
    // NaN would pass through the clamp unchanged, and converting it to an integer is undefined.
    if (std::isnan(value)) return 0;
    // The clamp works in double, which holds MaxAmount exactly where a float cannot. A power that
    // overflowed to infinity ends at MaxAmount.
    return static_cast<std::int64_t>(std::clamp<double>(value, -MaxAmount, MaxAmount));
}

const CharacterStatsInfo& FirstRowOf(int id) {
    const CharConfig* hero = GameTables::Get().Hero(id);
    // Hero 0 can stand in for an unknown id because loading fails unless the full cast is there
    // and each hero has a row.
    return (hero ? hero : GameTables::Get().Hero(0))->FirstRow();
}

bool HasIndex(const auto& list, int index) { return index >= 0 && index < std::ssize(list); }

int SkinPrice(const ListPerCharacter& prices, int id, int idSkin) {
    // The fallback reads the very first price, so the outer list and its first entry must not be
    // empty.
    return HasIndex(prices, id) && HasIndex(prices[id], idSkin) ? prices[id][idSkin] : prices.front().front();
}

const BuyCharacterConfig& Prices() { return RemoteConfigManager::Instance().buyCharacterConfig; }

int DiamondPriceOf(ItemIngameType type) {
    const ShopItemIngame& shop = RemoteConfigManager::Instance().shopItemIngame;
    if (type == ItemIngameType::Shockware) return shop.ShockwareDiamond;
    if (type == ItemIngameType::RocketRain) return shop.RocketDiamond;
    if (type == ItemIngameType::Shield) return shop.ShieldDiamond;
    return shop.HealthPackDiamond;
}

}  // namespace

std::int64_t CharacterStatsUpgradeFormula(std::int64_t baseValue, float coefficient, int level) {
    // Levels below 1 count as level 1, which has no steps and costs the base value. With base 100
    // and coefficient 1.5, level 3 has 2 steps and gives 225.
    const auto steps = static_cast<float>(std::max(level, 1) - 1);
    return Saturate(std::pow(coefficient, steps) * static_cast<float>(baseValue));
}

std::int64_t CharacterStatsUpgradeDiamondFormula(std::int64_t baseValue, float coefficient, int level) {
    // nearbyint sends an exact half to the even neighbour.
    const auto grow = [coefficient](float value, int levels) {
        return std::nearbyint(std::pow(coefficient, static_cast<float>(levels) / DiamondLevelsPerStep) *
                              value);
    };
    level = std::max(level, 1);
    // The growth is applied twice, rounding after each: first for level - 1, then for level. With
    // base 10 and coefficient 2, level 1 gives 10 and then 11, and level 11 gives 20 and then 43.
    return Saturate(grow(grow(static_cast<float>(baseValue), level - 1), level));
}

std::int64_t GetCoinUpgradeChar(int id, int level) {
    const CharacterStatsInfo& row = FirstRowOf(id);
    return CharacterStatsUpgradeFormula(row.baseUpgradeCost, row.upgradeCostCoefficient, level);
}

std::int64_t GetDiamondUpgradeChar(int id, int level) {
    const CharacterStatsInfo& row = FirstRowOf(id);
    return CharacterStatsUpgradeDiamondFormula(row.baseDiamondUpgradeCost, row.upgradeCostCoefficient, level);
}

int GetDiamondUnlockChar(int id) {
    const std::vector<int>& prices = Prices().ListPriceDiamondCharacter;
    const int index = RosterIndexOf(id);
    // This list is in roster order, unlike the skin prices, which are indexed by hero id. Hero 7
    // is second in the roster, so its price is at index 1.
    return prices[HasIndex(prices, index) ? index : 0];
}

int GetCoinUnlockSkinChar(int id, int idSkin) {
    return SkinPrice(Prices().ListPriceCoinSkinChar, id, idSkin);
}

int GetDiamondUnlockSkinChar(int id, int idSkin) {
    return SkinPrice(Prices().ListPriceDiamonSkinChar, id, idSkin);
}

std::int64_t PriceShopItemIngame(ItemIngameType type, bool isDiamond) {
    if (isDiamond) return DiamondPriceOf(type);
    // Only coin prices need the saved game to exist. If the dearest upgrade costs 1000, Heal costs
    // 400, RocketRain 800 and anything else 1000.
    const std::int64_t highest = GameData::I()->HighestCoinUpgradeCharacterCurrent();
    if (type == ItemIngameType::Heal) return Saturate(static_cast<float>(highest) * HealPriceShare);
    if (type == ItemIngameType::RocketRain)
        return Saturate(static_cast<float>(highest) * RocketRainPriceShare);
    return highest;
}

int GetIdCharacterByIdInList(int idInList) {
    return HasIndex(listIDCharacter, idInList) ? listIDCharacter[idInList] : 0;
}

int RosterIndexOf(int id) {
    const auto found = std::ranges::find(listIDCharacter, id);
    return found == listIDCharacter.end() ? -1 : static_cast<int>(found - listIDCharacter.begin());
}

std::string GetNameCharById(int id, int idSkin) {
    const CharConfig* hero = GameTables::Get().Hero(id);
    if (!hero || hero->skinStatsBaseData.listSkinStatsInfoData.empty()) return "No Name";
    const auto& skins = hero->skinStatsBaseData.listSkinStatsInfoData;
    return skins[HasIndex(skins, idSkin) ? idSkin : 0].skinName;
}

}  // namespace ragtag::GameConfiguration
