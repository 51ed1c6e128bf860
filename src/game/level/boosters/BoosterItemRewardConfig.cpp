/*
 * `Drawn` turns a table row into the copy for one opening, with its amount fixed and its place in
 * the draw settled. `Grant` then reports that copy, pays it out and shows a toast. The kind
 * decides where a prize goes: coins, third-slot items and squad boosts to the level, diamonds and
 * counted items to the save data.
 */
#include "game/level/boosters/BoosterItemRewardConfig.h"

#include "engine/core/Random.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/savegame/GameData.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/ui/common/ItemResourceData.h"
#include "game/ui/common/ToastMgr.h"

namespace ragtag {
namespace {

using enum ItemResourceType;

/// A coin prize is this share of what upgrading every owned hero costs, so it keeps its worth.
constexpr double CoinPrizeShare = 0.25;

constexpr std::pair<ItemResourceType, const char*> TrackingNames[] = {
    {Coin, "roll_items_coin"},
    {Diamond, "roll_items_diamond"},
    {Heal, "roll_items_health"},
    {Shockware, "roll_items_shockwave"},
    {Shield, "roll_items_barriers"},
    {RocketRain, "roll_items_missile"},
    {BlackHole, "roll_items_blackhole"},
    {FreezeArea, "roll_items_snowstorm"},
    {BigPowerUp, "roll_items_big_power_up"},
    {BigHpUp, "roll_items_big_hp_up"},
    {ExtraIncome, "roll_items_extra_income"},
    {BigSpeedUp, "roll_items_big_speed_up"}};

/// A booster that is won already, or a gift while the third button holds one, would come to nothing.
bool IsUseless(ItemResourceType type) {
    const auto& level = ZombieModeManager::Instance();
    return (type == BigPowerUp && level.percentIncreaseTotalDamageTeamate > 0) ||
           (type == BigHpUp && level.percentIncreaseHPTeamate > 0) ||
           (type == ExtraIncome && level.percentIncreaseCoinEndgame > 0) ||
           ((type == BlackHole || type == FreezeArea) && !level.CheckItemSlot3Available());
}

// Coins, diamonds and the four counted items use `value`; the other kinds ignore it. A kind
// without a case gives nothing.
void Give(ItemResourceType type, std::int64_t value) {
    auto& level = ZombieModeManager::Instance();
    GameData& data = *GameData::I();
    switch (type) {
        case Coin:
            return level.CollectCoin(value);
        case Diamond:
            // `SetDiamond` takes the new balance, so the prize is added first: 30 diamonds and a
            // prize of 5 write 35.
            return data.SetDiamond(data.Diamond() + value);
        case Heal:
            return data.SetAmountItemIngame(ItemIngameType::Heal, value);
        case Shockware:
            return data.SetAmountItemIngame(ItemIngameType::Shockware, value);
        case Shield:
            return data.SetAmountItemIngame(ItemIngameType::Shield, value);
        case RocketRain:
            return data.SetAmountItemIngame(ItemIngameType::RocketRain, value);
        case BlackHole:
            return level.CollectItemSlot3(ItemIngameType::BlackHole);
        case FreezeArea:
            return level.CollectItemSlot3(ItemIngameType::FreezeArea);
        case BigPowerUp:
            return level.SetPercentIncreaseTotalDamageTeamate();
        case BigHpUp:
            return level.SetPercentIncreaseHPTeamate();
        case ExtraIncome:
            return level.SetPercentIncreaseCoinEndgame();
        case BigSpeedUp:
            return level.SetPercentIncreaseSpeedTeamate();
        default:
            return;
    }
}

}  // namespace

// The table row itself stays as it is, so the next opening draws from the full list of amounts
// again.
BoosterItemRewardConfig BoosterItemRewardConfig::Drawn() const {
    BoosterItemRewardConfig copy = *this;
    // An empty list stays empty, and `Grant` then passes 0.
    if (!valueReward.empty()) copy.valueReward = {Random::Game().Pick(valueReward)};
    if (itemResourceType == Coin) {
        const auto upgrades = static_cast<double>(GameData::I()->TotalCoinUpgradeCharacterCurrent());
        // This replaces whatever was drawn above. The fraction is cut off: upgrades worth 1,001
        // give 250, not 250.25.
        copy.valueReward = {static_cast<std::int64_t>(upgrades * CoinPrizeShare)};
    }
    // The flag is only ever turned off here, so a row that the table keeps out of the machine
    // stays out.
    if (IsUseless(itemResourceType)) copy.canAddToSlotMachine = false;
    return copy;
}

void BoosterItemRewardConfig::Grant(bool isFree) const {
    // A kind that is not in the list goes unreported, but is still given below.
    for (const auto& [type, name] : TrackingNames) {
        if (type != itemResourceType) continue;
        TrackingManager::Instance().TrackEvent("mission_item_roll",
                                               {{isFree ? "item_name" : "item_name_vip", name}});
    }
    Give(itemResourceType, valueReward.empty() ? 0 : valueReward.front());
    // Without a catalogue entry only the toast is left out; the prize has been given by now.
    if (const auto* entry = ItemResourceData::Get().GetInfoByType(itemResourceType))
        ToastMgr::Show("You got " + entry->nameItem);
}

}  // namespace ragtag
