/// What a squad member and its corpse wear.
#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/combat/presentation/CharacterSkinPath.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/config/CharConfig.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PoolingManager.h"
#include "game/savegame/GameData.h"

namespace ragtag {
namespace {

/// By `CharacterNameType`.
constexpr std::array CorpsePrefixes{"pistol_",  "ak47_",  "2gun_",    "archer_", "bazooka_",
                                    "gatling_", "flame_", "shotgun_", "ninja_",  "witch_"};
constexpr float NewSkinEffectSeconds = 2;

}  // namespace

// Set skinID before calling this: an override of SetSkinPrivate() may read the member and not
// `id`, as the AK hero's does.
void CharacterZombieBase::SetSkin(int id) {
    characterAnimationControl->SetSkin(CharacterSkinPath::SkinName(id));
    SetSkinPrivate();
}

void CharacterZombieBase::SetSkinForSkeletonDead(int skinId) {
    deadSkeleton->SetSkin(NameSkinSkeletonDead(skinId));
}

// The number comes from skinID, which is capped at LastSkin in place, so later readers see the
// capped value too. Type 3 with skinID 2 gives the path followed by "archer_2". A type outside the
// ten prefixes falls back to "pistol_".
std::string CharacterZombieBase::NameSkinSkeletonDead(int /*skinId*/) {
    skinID = std::min(skinID, LastSkin);
    const auto index = static_cast<size_t>(type);
    return fmt::format("{}{}{}", CharacterSkinPath::CharacterDeadPath,
                       CorpsePrefixes[index < CorpsePrefixes.size() ? index : 0], skinID);
}

// Needs a config, which UpdateSkin() checks first. A character without saved data wears the skin
// its config selects.
void CharacterZombieBase::ReadSavedSkin() {
    const CharacterData* data = GameData::I()->GetCharacterData(config->id);
    characterID = config->id;
    skinID = data ? data->selectedSkin : config->selectedSkin;
}

void CharacterZombieBase::WearSkin() {
    SetSkin(skinID);
    SetSkinForSkeletonDead(skinID);
}

// The skin is read first because the later steps depend on skinID. The stats hook comes last, and
// there a weapon can swap its projectile for that of the new skin.
void CharacterZombieBase::UpdateSkin() {
    if (!config) return;
    ReadSavedSkin();
    WearSkin();
    UpdateStatsWithChangeSkin();
}

void CharacterZombieBase::OnChangeSkin(const Event& event) {
    const auto* changed = event.Param<CharacterNameType>();
    if (!changed || *changed != type) return;
    Log::Info("{} Change Skin", EnumName(type));
    UpdateSkin();
}

// Matches on characterID, not on type, and takes the skin from the event without reading the save.
// The dead are left as they fell.
void CharacterZombieBase::OnChangeSkinIngame(const Event& event) {
    const auto* change = event.Param<SkinChange>();
    if (!change || isDead || change->characterID != characterID) return;
    skinID = change->skinID;
    WearSkin();
    SpawnEffect(NamePrefabPool::StarExplosionVFX, Position() + ToChest, NewSkinEffectSeconds);
}

}  // namespace ragtag
