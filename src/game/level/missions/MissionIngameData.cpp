/*
 * Builds the picture and rig names of a mission object from its enum name, and looks up where its
 * pieces lie in a fixed table. The table has no keys: a row belongs to an object only by its
 * position, so the rows must stay in the order of `MissionIngameName`. Its length follows the
 * enum, so a forgotten row still compiles and leaves an empty layout at the end.
 */
#include "game/level/missions/MissionIngameData.h"

#include "game/framework/Layers.h"

namespace ragtag {
namespace {

using Layers::Item;
using Layers::Wall;

// clang-format off
constexpr std::array<MissionLayout, EnumCount<MissionIngameName>> Layouts{{
    {{0, 1.7f}, Item, {0, -0.7f}, {3, 2}, {0, 0.2f}, {1.8f, 0.01f}, {0, 0}, {1.8f, 1.5f}},  // Glass
    {{0, 1.6f}, Item, {0, -0.3f}, {3, 2}, {0, 0.2f}, {1.8f, 0.01f}, {0, 0}, {1.8f, 1.5f}},  // Towel
    {{0, 1.6f}, Item, {0, -0.4f}, {2, 2}, {0, 0.2f}, {1.4f, 0.01f}, {0, 0}, {1.5f, 1.5f}},  // Bucket
    {{0, 1.6f}, Item, {0, -0.2f}, {2, 2}, {0, 0.1f}, {1.2f, 0.01f}, {0, 0}, {1.2f, 1.2f}},  // Eggs
    {{0, 1.7f}, Item, {0, -0.6f}, {2, 2}, {0, 0}, {1.3f, 0.01f}, {0, 0}, {1.3f, 1.5f}},  // GarbageCan
    {{0, 1.7f}, Wall, {0, -1}, {3, 2}, {0, 0.2f}, {1.3f, 0.01f}, {0, -0.3f}, {1.3f, 1.5f}},  // Fridge
    {{0, 1.6f}, Item, {0, -0.4f}, {3, 2}, {0, 0.2f}, {1.4f, 0.01f}, {0, 0}, {1.5f, 1.4f}},  // TestTube
    {{0, 2.4f}, Wall, {0, -1.2f}, {4, 3}, {0, 0}, {2, 0.4f}, {0, -0.2f}, {2, 1.4f}},  // TestTube1
    {{0, 1.6f}, Item, {0, -0.5f}, {2, 1}, {0, 0.2f}, {1, 0.01f}, {0, 0}, {1, 1}},  // Book
    {{0, 1.5f}, Item, {0, 0}, {3, 4}, {0, 0.4f}, {1.3f, 0.01f}, {0, 0}, {1.3f, 1}},  // Laptop
    {{0, 1.5f}, Item, {0, -0.4f}, {2, 2}, {0, 0.2f}, {1, 0.01f}, {0, 0.2f}, {1, 1}},  // Tree
    {{0, 1.5f}, Item, {0, -0.4f}, {2, 2}, {0, 0.2f}, {1, 0.01f}, {0, 0}, {1, 1.2f}},  // Lamp
    {{0, 1.7f}, Item, {0, -0.3f}, {3, 2}, {0, 0.2f}, {2, 0.01f}, {0, 0}, {2, 1.2f}},  // AirConditioner
    {{0, 1.7f}, Item, {0, -0.6f}, {2, 2}, {0, 0.3f}, {1.2f, 0.01f}, {0, 0}, {1.2f, 1.2f}},  // MedicalBox
    {{0, 1.7f}, Item, {0, -0.4f}, {2, 2}, {0, 0.3f}, {1.2f, 0.01f}, {0, 0}, {1.2f, 1.2f}},  // ElectricalPanel
    {{0, 1.7f}, Item, {0, -0.4f}, {2, 2}, {0, 0.3f}, {1.2f, 0.01f}, {0, 0}, {1.2f, 1.2f}},  // Camera
    {{0, 1.9f}, Wall, {0, -1.1f}, {3, 3}, {0, -0.2f}, {1.2f, 0.5f}, {0, -0.5f}, {1.2f, 1.2f}},  // SecuritySystem
}};
// clang-format on

}  // namespace

// Each info made here names a rig, so `MissionIngamePopup` mends it with `ShowMendingRig` and not
// with the picture. The files under `missions/` must therefore be renamed along with the enum's
// names.
MissionIngameInfo MissionIngameData::InfoOf(MissionIngameName name) {
    // One broken picture serves both the unavailable and the normal state.
    const std::string broken = fmt::format("missions/objects/{}_broken", EnumName(name));
    return {.missionIngameName = name,
            .notAvailableSprite = broken,
            .normalSprite = broken,
            .completedSprite = fmt::format("missions/objects/{}_fixed", EnumName(name)),
            .useSkeletonIngame = true,
            .skeletonDataAsset = fmt::format("missions/{}", EnumName(name))};
}

// The reference points into the constant table, so it stays valid and can be kept. A value past
// the last row throws from `at`.
const MissionLayout& MissionIngameData::LayoutOf(MissionIngameName name) {
    return Layouts.at(static_cast<size_t>(name));
}

}  // namespace ragtag
