/*
 * Checks the values of freshly parsed records before the game gets them. ReadSoundRecord calls
 * Problem once the JSON has parsed without error, and the text returned names the first fault
 * found. A fault in a shipped record throws, while a fault in a remote one drops that whole text
 * and keeps the record as it was.
 */
#include "game/services/remote/RemoteRecords.h"

#include <algorithm>

#include "game/config/GameTypes.h"

namespace ragtag {
namespace {

/// More would be too thin to read.
constexpr std::size_t MaxSpinSlices = 24;
constexpr float MaxPowerValue = 100;

bool AnyNegative(const std::vector<int>& numbers) {
    return std::ranges::any_of(numbers, [](int number) { return number < 0; });
}

// A price of zero passes, but a list without entries does not.
bool IsPriceList(const std::vector<int>& prices) { return !prices.empty() && !AnyNegative(prices); }

// Takes a plain int because the JSON list holds numbers. An enumerator added between the two ends
// would be accepted as a prize as well.
bool IsSpinPrize(int type) {
    return type >= static_cast<int>(ItemResourceType::Coin) &&
           type <= static_cast<int>(ItemResourceType::RocketRain);
}

}  // namespace

std::string SpinConfig::Problem() const {
    const std::size_t slices = ListTypeSpin.size();
    if (ListValueSpin.size() != slices || ListPercentageSpin.size() != slices)
        return "the lists differ in length";
    // With equal lengths established, this bounds all three lists. It also rules out the empty
    // list, for which minmax below is undefined.
    if (slices == 0 || slices > MaxSpinSlices) return "there are no slices, or too many";
    if (!std::ranges::all_of(ListTypeSpin, IsSpinPrize))
        return "a slice is of a kind that the wheel cannot pay";
    if (TimeResetSpin <= 0) return "the period is not above zero";
    if (AnyNegative(ListValueSpin)) return "a number is negative";
    // Weights 0, 0, 5 pass; 0, 0 fail on the greatest and -1, 5 on the least.
    const auto [least, greatest] = std::ranges::minmax(ListPercentageSpin);
    return least < 0 || greatest <= 0 ? "a weight is negative, or all are zero" : "";
}

std::string BuyCharacterConfig::Problem() const {
    // One empty list among the heroes is enough to reject the record.
    const bool sound = std::ranges::all_of(ListPriceCoinSkinChar, IsPriceList) &&
                       std::ranges::all_of(ListPriceDiamonSkinChar, IsPriceList) &&
                       IsPriceList(ListPriceDiamondCharacter);
    return sound ? "" : "a price list is empty or holds a negative price";
}

std::string PowerIngame::Problem() const {
    // The times matter while the power-up is on, so a record that turns it off may leave both at
    // zero.
    if (canPower && (countTimePower <= 0 || countTimeNormal <= 0)) return "a time is not above zero";
    const bool isFactor = powerValue > 0 && powerValue <= MaxPowerValue;
    // A factor of 0 passes with canPower off and fails with it on; -1 fails either way.
    return isFactor || (!canPower && powerValue == 0) ? "" : "powerValue is out of range";
}

std::string ShopItemIngame::Problem() const {
    return AnyNegative({HealthPackDiamond, RocketDiamond, ShieldDiamond, ShockwareDiamond})
               ? "a price is negative"
               : "";
}

std::string IAPShopConfig::Problem() const {
    return AnyNegative({BagOfGoldPack, HandfulOfDiamond, BoxOfGoldPack, BigBoxOfGoldPack, LargeBoxOfGoldPack,
                        PriceBoxOfGoldPack, PriceBigBoxOfGoldPack, PriceLargeBoxOfGoldPack})
               ? "an amount or a price is negative"
               : "";
}

std::string PersonalConfig::Problem() const {
    return TimeResetPersonal <= 0 ? "the period is not above zero" : "";
}

}  // namespace ragtag
