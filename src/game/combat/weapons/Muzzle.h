/// What happens at the end of any barrel, a hero's or a machine's.
#pragma once

#include "engine/scene/Entity.h"
#include "game/framework/NamePrefabPool.h"

namespace ragtag::Muzzle {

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
