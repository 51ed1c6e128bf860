/// The physics layers and the tags by which the things in a level tell each other apart.
#pragma once

#include <string_view>

#include "engine/scene/Entity.h"

namespace ragtag {

namespace Layers {
inline constexpr int Default = 0;
/// The squad.
inline constexpr int CharacterMain = 1;
/// Enemies and breakable boxes: whatever the squad shoots at.
inline constexpr int Character = 2;
/// Solid things that stop feet, but neither shots nor sight.
inline constexpr int Item = 3;
/// Triggers that hurt enemies: shots, flames, lightning, item effects.
inline constexpr int SquadAttack = 4;
/// Triggers that only the squad sets off: pickups, wave areas, the gate, enemy blows, poison.
inline constexpr int SquadSensor = 5;
inline constexpr int Wall = 6;
/// The coin magnets, which touch `SquadSensor` things and nothing else.
inline constexpr int Magnet = 7;
/// Touches nothing: flung parts, and colliders that are only there to be tapped.
inline constexpr int Ghost = 8;
/// What enemies walk with. It bumps into scenery and other enemies, never into the squad.
inline constexpr int EnemyFeet = 9;
/// The room that squad members leave each other. It meets nothing but itself.
inline constexpr int ElbowRoom = 10;

/// Where the solid scenery that paths must avoid lies: the mask for a level's `NavGrid`.
inline constexpr LayerMask Scenery = MaskOf(Wall, Item, Character);

/// Tells the physics which layers meet. Once for each application, before the first scene.
void SetUpMatrix();
}  // namespace Layers

namespace Tags {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view WoodBoxBuff = "WoodBoxBuff";
inline constexpr std::string_view DynamiteBox = "DynamiteBox";
inline constexpr std::string_view Wall = "Wall";
}  // namespace Tags

}  // namespace ragtag
