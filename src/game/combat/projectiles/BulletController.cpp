/*
 * Picks the strike's sound by what was struck. `DestroyBullet` calls this before the bullet's last
 * second begins, which leaves the sound that long to play.
 */
#include "game/combat/projectiles/BulletController.h"

#include "game/combat/presentation/CharacterAudioController.h"

namespace ragtag {

void BulletController::SetAudioForBulletTrigger(TypeBulletTrigger struck) {
    if (struck == TypeBulletTrigger::Body) characterAudioController->ShotAudioClip("BulletHitBody");
    if (struck == TypeBulletTrigger::Wall) characterAudioController->ShotAudioClip("BulletHitWall");
    if (struck == TypeBulletTrigger::Decor) characterAudioController->ShotAudioClip("BulletImpactMetal");
}

}  // namespace ragtag
