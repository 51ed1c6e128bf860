/*
 * Fills the physics layer table by first clearing every layer from Default to ElbowRoom and then
 * switching on the listed pairs.
 */
#include "game/framework/Layers.h"

#include "engine/physics/Physics.h"

namespace ragtag {

void Layers::SetUpMatrix() {
    // Pairs left out stay apart: Ghost is in none, and EnemyFeet never meets CharacterMain.
    constexpr std::pair<int, int> meetings[] = {
        {CharacterMain, CharacterMain},
        {CharacterMain, Character},
        {CharacterMain, Item},
        {CharacterMain, Wall},
        {CharacterMain, SquadSensor},
        {CharacterMain, Default},
        {EnemyFeet, EnemyFeet},
        {EnemyFeet, Character},
        {EnemyFeet, Item},
        {EnemyFeet, Wall},
        {SquadAttack, Character},
        {SquadAttack, Wall},
        {SquadSensor, Magnet},
        {SquadSensor, Wall},
        {ElbowRoom, ElbowRoom},
    };
    // Must run before the pairs are set, or it would wipe them.
    for (int layer = Default; layer <= ElbowRoom; ++layer) Physics::SetLayerMeetsOnly(layer, 0);
    for (const auto& [first, second] : meetings) Physics::SetLayersMeet(first, second, true);
}

}  // namespace ragtag
