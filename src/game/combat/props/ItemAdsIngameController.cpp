/*
 * Runs a prize chest from its first look to its opening. OnStart either settles whether an item
 * costs an ad or waits to choose a skin. A squad member's touch then leads to Open, directly or
 * through a rewarded ad, and Open hands out the prize. isCollected is held from the touch on and
 * let go only when the ad was not watched. skin is filled only for skin chests, so Open tells the
 * two kinds apart by it.
 */
#include "game/combat/props/ItemAdsIngameController.h"

#include "engine/skeleton/SkeletonModel.h"
#include "game/combat/SquadContact.h"
#include "game/combat/buffs/Buff.h"
#include "game/combat/items/ItemIngameStatsConfig.h"
#include "game/combat/pickups/BuffPickups.h"
#include "game/framework/AudioManager.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"
#include "game/services/analytics/TrackingManager.h"

namespace ragtag {
namespace {

/// By then the squad, for which the skin is chosen, has been placed.
constexpr float SkinChoiceDelay = 1;

}  // namespace

void ItemAdsIngameController::OnStart() {
    RegisterListener(EventID::ChangeSkin, {*this, &ItemAdsIngameController::OnChangeSkin});
    mainSkeleton->SetSkin(PrizeSkin());
    mainSkeleton->Play("idle", {.loop = true});
    if (itemType == ItemAdsInGameType::Skin) {
        // Kept untouchable until ChooseSkin has a skin: before that, Open would find none and give
        // an item instead.
        myCollider->SetEnabled(false);
        CallAfter(SkinChoiceDelay, [this] { ChooseSkin(); });
    } else {
        SetupItem();
        PostEvent(EventID::UpdateItem, this);
    }
}

void ItemAdsIngameController::SetupItem() {
    if (itemType != ItemAdsInGameType::Item) return;
    using enum ItemResourceType;
    const ItemResourceType kind = itemResourceType;
    // Only the three kinds that GiveItem puts into the stock can cost an ad; heals and timed
    // boosts are free whatever the setting.
    isAds = isSetAdsForItemIngame && (kind == Shockware || kind == Shield || kind == RocketRain);
    iconAds->SetActive(isAds);
}

std::string_view ItemAdsIngameController::PrizeSkin() const {
    // The skin is still unchosen when OnStart asks for this, so skin chests share one look.
    if (itemType == ItemAdsInGameType::Skin) return "skin_random";
    switch (itemResourceType) {
        case ItemResourceType::Shockware:
            return "shockware";
        case ItemResourceType::Shield:
            return "shield";
        case ItemResourceType::RocketRain:
            return "rocket";
        case ItemResourceType::PowerUpTime:
            return "attack_boost";
        case ItemResourceType::SpeedUpTime:
            return "speed_boost";
        default:
            return "hp";
    }
}

/// Only a level that is played for the first time holds a skin.
void ItemAdsIngameController::ChooseSkin() {
    const GameData& data = *GameData::I();
    // With LevelGetNewSkin at 3 and LevelUnlocked at 4 a skin is drawn; at 4 and 4 none is, and
    // the chest hides. An empty result from DrawNewSkin hides it too.
    skin = data.LevelGetNewSkin() < data.LevelUnlocked() ? ZombieModeManager::Instance().DrawNewSkin()
                                                         : std::nullopt;
    if (!skin) return SetActive(false);
    PhaseManager::Instance().airDropSpawnSkin = true;
    myCollider->SetEnabled(true);
}

void ItemAdsIngameController::OnChangeSkin() {
    // If the very skin on offer has been unlocked meanwhile, another is drawn, or the chest goes
    // away. A collected chest is left alone.
    if (skin && !isCollected && GameData::I()->CheckSkinUnlockByCharId(skin->characterID, skin->skinID))
        ChooseSkin();
}

void ItemAdsIngameController::OnTriggerEnter(Collider& other) {
    // Setting the flag here also covers the time the ad is open, so a second member's touch cannot
    // ask for another.
    if (!IsSquadMember(other) || std::exchange(isCollected, true)) return;
    if (itemType == ItemAdsInGameType::Skin) return Open("ingame_collect_item_skin");
    if (!isAds) return Open("ingame_collect_item_free");
    API::Instance().ShowReward({*this, &ItemAdsIngameController::OnAdClosed},
                               AnalyticID::RewardPlaceID::GetItemAdsIngame);
}

void ItemAdsIngameController::OnAdClosed(bool watched) {
    // An ad that was not watched frees the chest, and a later touch may ask again.
    isCollected = watched;
    if (watched) Open("ingame_collect_item_ads");
}

void ItemAdsIngameController::Open(std::string_view analyticsEvent) {
    const std::string prize(skin ? "skin" : EnumName(itemResourceType));
    TrackingManager::Instance().TrackEvent(analyticsEvent, {{"item_name", prize}});
    skin ? GiveSkin() : GiveItem();

    myCollider->SetEnabled(false);
    iconAds->SetActive(false);
    mainSkeleton->Play("opened");
    SpawnEffect(NamePrefabPool::StarExplosionVFX, Position(), 2);
    PlaySound("StarExplosion");
}

void ItemAdsIngameController::GiveSkin() {
    auto& level = ZombieModeManager::Instance();
    level.isFreeSkin = false;
    level.SetNewSkinUnlock(skin->characterID, skin->skinID);
    PostEvent(EventID::ChangeSkinIngame, this, *skin);
}

void ItemAdsIngameController::GiveItem() {
    using namespace ItemIngameStatsConfig;
    GameData& data = *GameData::I();
    switch (itemResourceType) {
        case ItemResourceType::Heal:
            ZombieModeManager::Instance().UseItemIngame(ItemIngameType::Heal);
            break;
        case ItemResourceType::Shockware:
            data.SetAmountItemIngame(ItemIngameType::Shockware, value);
            break;
        case ItemResourceType::Shield:
            data.SetAmountItemIngame(ItemIngameType::Shield, value);
            break;
        case ItemResourceType::RocketRain:
            // Unlike the two kinds above, this one ignores value and passes 1.
            data.SetAmountItemIngame(ItemIngameType::RocketRain, 1);
            break;
        case ItemResourceType::PowerUpTime:
            BuffWholeSquad(DamageBuff(DamageTimeItemDuration, DamageTimeItemValueInscrease));
            break;
        case ItemResourceType::SpeedUpTime:
            BuffWholeSquad(SpeedBuff(SpeedTimeItemDuration, SpeedTimeItemValueInscrease));
            break;
        default:
            break;
    }
    PostEvent(EventID::UpdateItem, this);
}

}  // namespace ragtag
