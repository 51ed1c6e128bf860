/*
 * Plays the shockwave's sound, particles and animation, and strikes each collider that enters its
 * trigger, with the damage that OnEnable has worked out.
 */
#include "game/combat/items/ShockwareController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "game/combat/items/ItemDamage.h"
#include "game/combat/items/ItemIngameStatsConfig.h"
#include "game/framework/AudioManager.h"

namespace ragtag {

// With a total of 150, each strike deals 1500.
void ShockwareController::OnEnable() { dame = ItemDamage(ItemIngameStatsConfig::ShockwareItemDamePercent); }

void ShockwareController::Active() {
    PlaySound("ShockwareImpact");
    mainParticle->Play();
    animator->Play("Active");
}

void ShockwareController::OnTriggerEnter(Collider& other) { StrikeWithItem(other, dame, true); }

}  // namespace ragtag
