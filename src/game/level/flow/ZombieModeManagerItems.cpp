/// What the squad collects and uses in a level, and the hero or skin that it takes home.
#include "engine/core/Random.h"
#include "game/combat/items/BlackHoleItemController.h"
#include "game/combat/items/FreezeAreaItemController.h"
#include "game/combat/items/ItemIngameStatsConfig.h"
#include "game/combat/items/RocketItemIngameController.h"
#include "game/combat/items/ShockwareController.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/parts/CameraController.h"
#include "game/meta/home/HomePopup.h"
#include "game/savegame/GameData.h"
#include "game/services/VibrationManager.h"

namespace ragtag {
namespace {

constexpr float ItemAimRange = 15;
constexpr float ItemEffectSeconds = 3;
constexpr float RocketInterval = 0.2f;
constexpr float RocketScatter = 3;
constexpr Vec2 Up{0, 1};

}  // namespace

// The bonus is cut down to whole coins: 105 collected with a fraction of 0.5 gives 105 + 52 = 157.
// coinCollect itself stays as it is, so asking repeatedly does not compound the bonus, and without
// the booster the fraction is 0.
std::int64_t ZombieModeManager::coinCollectEndGame() const {
    return coinCollect +
           static_cast<std::int64_t>(percentIncreaseCoinEndgame * static_cast<float>(coinCollect));
}

// The total changes before the event goes out, so a listener that reads boomCollect sees the new
// amount.
void ZombieModeManager::CollectBoom(std::int64_t value) {
    boomCollect += value;
    PostEvent(EventID::UpdateBoom, this);
}

void ZombieModeManager::InscreaseScore(int value) {
    score += value;
    GamePlayUI::Instance().SetScore(score);
}

/// A gift on the third button stays there whatever else is used: that button frees its slot itself when the
/// gift is used, so that a later gift cannot push out one that is still held.
void ZombieModeManager::UseItemIngame(ItemIngameType type) {
    // Counted ahead of the switch, so a kind that ends in the default branch counts as a use too.
    ++usedItemCount;
    const Vec2 centre = PosCentralCharacter();
    // One scan serves both the black hole and the freeze area. It is null when no zombie is within
    // 15 units of the centre, and each of the two then has its own place to fall back on.
    const Entity* enemy = EnemyFinded(ItemAimRange);
    switch (type) {
        case ItemIngameType::Heal:
            return UseHeal();
        case ItemIngameType::RocketRain:
            return StartRoutine(RocketRain());
        case ItemIngameType::Shockware:
            SpawnEffect(NamePrefabPool::Shockware, centre + Up, ItemEffectSeconds)
                .Get<ShockwareController>()
                ->Active();
            CameraController::Instance().ShakeCamera();
            VibrationManager::Instance().Vibrate(HapticType::MediumImpact);
            break;
        case ItemIngameType::BlackHole:
            // With no zombie in range the hole opens one unit below the centre, whereas the freeze
            // area below lands on the centre itself.
            Spawn<BlackHoleItemController>(NamePrefabPool::BlackHole, enemy ? enemy->Position() : centre - Up)
                .ActiveBlackHole();
            break;
        case ItemIngameType::FreezeArea:
            Spawn<FreezeAreaItemController>(NamePrefabPool::FreezeAreaItem,
                                            enemy ? enemy->Position() : centre)
                .ActiveFreeze();
            break;
        case ItemIngameType::Shield:
            for (const auto& member : listPlayer) member->ActiveShieldTime(false);
            break;
        default:
            break;
    }
}

void ZombieModeManager::UseHeal() {
    for (const auto& member : listPlayerAlive) {
        member->InscreaseCurrentHealthWithPercent(ItemIngameStatsConfig::HealNormalItemPercent);
        SpawnEffect(NamePrefabPool::BuffHealthOnceVFX, member->Position() + Up, ItemEffectSeconds);
    }
    PlaySound("HealItem");
}

// Each rocket scans afresh, so the rain follows the squad and turns to another zombie when the
// nearest one changes. With none in range it strikes at random within 3 units of the centre. The
// routine returns control between rockets, 0.2 seconds apart, so both centre and target may have
// moved by the next one.
Routine ZombieModeManager::RocketRain() {
    for (int rocket = 0; rocket < ItemIngameStatsConfig::TotalRocketOneTime; ++rocket) {
        const Entity* enemy = EnemyFinded(ItemAimRange);
        const Vec2 target =
            enemy ? enemy->Position() : PosCentralCharacter() + Random::InsideUnitSphere() * RocketScatter;
        SpawnEffect(NamePrefabPool::RocketIngame, target, ItemEffectSeconds)
            .Get<RocketItemIngameController>()
            ->Active();
        co_await Seconds(RocketInterval);
    }
}

// A gift that arrives while the slot is taken is dropped without a sign. The slot counts as free
// when it holds None, so SetItemCollectSlot3(None) is what opens it for the next gift.
void ZombieModeManager::CollectItemSlot3(ItemIngameType type) {
    if (!CheckItemSlot3Available()) return;
    itemCollectTypeSlot3 = type;
    GamePlayUI::Instance().SetItemUseSlot3(type);
}

// Storing the fraction is enough here, because coinCollectEndGame applies it when the total is
// read.
void ZombieModeManager::SetPercentIncreaseCoinEndgame() {
    percentIncreaseCoinEndgame = ItemIngameStatsConfig::PercentIncreaseCoinEndgame;
}

// Besides storing the fraction, this boosts the members alive at the moment of the call; the loop
// does not reach anyone who joins afterwards. A second call leaves the field unchanged but runs
// the boost on every living member again. The health and speed boosts below work the same way.
void ZombieModeManager::SetPercentIncreaseTotalDamageTeamate() {
    percentIncreaseTotalDamageTeamate = ItemIngameStatsConfig::PercentIncreaseTotalDamageTeamate;
    for (const auto& member : listPlayerAlive)
        member->InscreaseDameShootWithPercent(percentIncreaseTotalDamageTeamate);
}

void ZombieModeManager::SetPercentIncreaseHPTeamate() {
    percentIncreaseHPTeamate = ItemIngameStatsConfig::PercentIncreaseHPTeamate;
    for (const auto& member : listPlayerAlive)
        member->InscreaseMaxHealthWithPercent(percentIncreaseHPTeamate);
}

void ZombieModeManager::SetPercentIncreaseSpeedTeamate() {
    percentIncreaseSpeedTeamate = ItemIngameStatsConfig::PercentIncreaseSpeedTeamate;
    for (const auto& member : listPlayerAlive)
        member->InscreaseMaxSpeedWithPercent(percentIncreaseSpeedTeamate);
}

// Draws the hero first and the skin second. With one hero who has a single skin on offer and
// another who has three, the choice is between two heroes, not among four skins. Nothing is stored
// here; SetNewSkinUnlock records a win.
std::optional<SkinChange> ZombieModeManager::DrawNewSkin() const {
    std::vector<int> ids = ListIdCharacterAliveCanGetSkin();
    if (ids.empty()) return std::nullopt;
    const auto offers = GameData::I()->ListSkinCharacterCanGetNew();
    const auto offerFor = [&](int id) {
        return std::ranges::find(offers, id, &GetNewSkinCharacterData::characterID);
    };
    // Heroes without an offer must go before the draw, because the last line dereferences
    // offerFor(id) without comparing it with the end.
    std::erase_if(ids, [&](int id) { return offerFor(id) == offers.end(); });
    if (ids.empty()) return std::nullopt;
    const int id = Random::Game().Pick(ids);
    return SkinChange{id, Random::Game().Pick(offerFor(id)->listIdSkinGetNew)};
}

// Only notes the win for this level, a later call replacing an earlier one. CheckNewSkinCompleted
// passes it on to the home screen and the save.
void ZombieModeManager::SetNewSkinUnlock(int idChar, int idSkin) {
    idCharForSkin = idChar;
    idNewSkinUnlock = idSkin;
    isNewHaveSkinUnlock = true;
}

// Does nothing without a noted skin, or when isFreeSkin is set. Otherwise the same pair of ids
// goes to the home popup's statics and to the save, together with the current level.
void ZombieModeManager::CheckNewSkinCompleted() {
    if (!isNewHaveSkinUnlock || isFreeSkin) return;
    auto& offers = HomePopup::Statics();
    offers.newSkin = true;
    offers.idCharacterSkin = idCharForSkin;
    offers.idNewSkin = idNewSkinUnlock;
    GameData& data = *GameData::I();
    data.SetLevelGetNewSkin(data.CurrentLevel());
    data.SetSkinCharacterGetNew(idCharForSkin, idNewSkinUnlock);
}

// A hero who is already unlocked leaves both fields untouched, so an earlier rescue in the level
// still stands.
void ZombieModeManager::CheckNewCharacterRescue(int id) {
    if (GameData::I()->IsCharacterUnlocked(id)) return;
    newCharacterAvailable = true;
    idNewCharacterRescue = id;
}

/// Heroes are offered in roster order, whoever it was that fought along.
void ZombieModeManager::CheckNewCharacterRescue() {
    // The id noted during the level merely shows that there was a rescue. If 7 was noted and the
    // roster's next is 4, then 4 is offered. A next of -1 means that there is nobody to offer, and
    // the popup is left alone.
    const int next = GameData::I()->NextIdCharacterCanUnlock();
    if (!newCharacterAvailable || next == -1) return;
    idNewCharacterRescue = next;
    HomePopup::Statics().newCharacterAvailable = true;
    HomePopup::Statics().newCharacterRescueID = next;
}

}  // namespace ragtag
