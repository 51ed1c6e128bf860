/// The physics layers and the tags by which the things in a level tell each other apart.
#pragma once

#include <string_view>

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
}  // namespace Layers

namespace Tags {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view WoodBoxBuff = "WoodBoxBuff";
inline constexpr std::string_view DynamiteBox = "DynamiteBox";
}  // namespace Tags

}  // namespace ragtag
