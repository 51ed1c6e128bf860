/*
 * Shows one offer from the popup's catalogue and trades a watched ad for the item. The click only
 * hands a callback to the ad service; the item, the closing and the report follow with its answer.
 * `itemResourceType` picks what is shown and explained, `itemIngameType` what is given and
 * reported, so the two have to be set to match.
 */
#include "game/level/boosters/ItemBoosterSlotController.h"

#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/framework/CanvasManager.h"
#include "game/level/boosters/BoosterItemPopup.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/services/API.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/ui/common/ItemResourceData.h"

namespace ragtag {

void ItemBoosterSlotController::UpdateIcon() {
    // The popup must be registered and have its catalogue before the offer starts.
    const ItemResourceData& catalogue = *BoosterItemPopup::I()->itemResourceData;
    // A kind that the catalogue lacks leaves the icon and the name as they were.
    if (const ItemResourceInfo* info = catalogue.GetInfoByType(itemResourceType)) {
        itemIconImage->sprite = info->icon;
        itemName->SetText(info->nameItem);
    }
}

void ItemBoosterSlotController::GetItemAdsButtonClick() {
    const auto take = [this](bool watched) {
        // Without a watched ad nothing is given and the popup stays open.
        if (!watched) return;
        ZombieModeManager::Instance().CollectItemSlot3(itemIngameType);
        BoosterItemPopup::I()->Close();
        TrackingManager::Instance().TrackEvent("start_lvl_roll", {{"item_name", GetItemNameForTracking()}});
    };
    API::Instance().ShowReward({*this, take}, AnalyticID::RewardPlaceID::GetItemBooster);
}

void ItemBoosterSlotController::InfoButtonClick() {
    CanvasManager::Push(GlobalUIInfo::DetailItemPopup, {itemResourceType});
}

// A kind without a case is reported under an empty name.
std::string ItemBoosterSlotController::GetItemNameForTracking() const {
    switch (itemIngameType) {
        case ItemIngameType::Heal:
            return "roll_items_health";
        case ItemIngameType::Shockware:
            return "roll_items_shockware";
        case ItemIngameType::RocketRain:
            return "roll_items_missile";
        case ItemIngameType::BlackHole:
            return "roll_items_blackhole";
        case ItemIngameType::FreezeArea:
            return "roll_items_snowstorm";
        case ItemIngameType::Shield:
            return "roll_items_barries";
        default:
            return "";
    }
}

}  // namespace ragtag
