/// The catalogue of the objects that missions ask the squad to fix: their pictures and how they stand.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/level/missions/MissionTypes.h"

namespace ragtag {

struct MissionIngameInfo {
    MissionIngameName missionIngameName = MissionIngameName::GlassBathRoom;
    std::string notAvailableSprite;
    std::string normalSprite;
    std::string completedSprite;
    /// In the level, the fixed object is its rig instead of `completedSprite`.
    bool useSkeletonIngame = false;
    /// A rig's name; empty when there is none.
    std::string skeletonDataAsset;
};

/// Where an object's pieces lie. All but `fixer` are measured from the object's middle.
struct MissionLayout {
    /// The object's middle, from the mission's position.
    Vec2 fixer;
    int layer;
    Vec2 shadowPosition;
    Vec2 shadowScale;
    Vec2 solidOffset;
    Vec2 solidSize;
    /// What paths avoid. If it reaches much beyond the solid, a hero can stand in it where no zombie gets
    /// near.
    Vec2 obstacleOffset;
    Vec2 obstacleSize;
};

namespace MissionIngameData {
/// Sits in the cage in place of a hero that the player owns already.
inline constexpr std::string_view BotRig = "heroes/bot";

MissionIngameInfo InfoOf(MissionIngameName name);
const MissionLayout& LayoutOf(MissionIngameName name);
}  // namespace MissionIngameData

}  // namespace ragtag
