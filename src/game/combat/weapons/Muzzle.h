/// What happens at the end of any barrel, a hero's or a machine's.
#pragma once

#include <cstdint>

#include "engine/scene/Entity.h"
#include "game/framework/NamePrefabPool.h"

namespace ragtag {
class BulletBase;
}

namespace ragtag::Muzzle {

struct Shot {
    Vec2 from;
    float angle = 0;
    std::int64_t damage = 0;
    bool isCritical = false;
};

/// Sends a projectile from that pool on its way.
BulletBase& Launch(NamePrefabPool pool, const Shot& shot);
/// The same shot, turned by up to `spread` degrees to either side.
Shot Scattered(Shot shot, float spread);

/// The angle of a shot at `aim`. At something closer than the barrel is long it goes outwards, not back.
float ShotAngle(Vec2 bodyCentre, Vec2 muzzle, Vec2 aim);
void PuffSmoke(const Entity& muzzle);
/// A flash that rides on the muzzle.
void Flash(NamePrefabPool pool, Entity& muzzle, Vec2 localPosition = {});
/// A flash that stays where the shot left.
void Flash(NamePrefabPool pool, Vec2 position, float angle);
/// Takes a pooled object and seats it on the muzzle, pointing along the barrel.
Entity& Attach(NamePrefabPool pool, Entity& muzzle);

}  // namespace ragtag::Muzzle
