/// The kinds of mission, and the objects that a mission can ask the squad to fix.
#pragma once

#include "engine/core/Enum.h"

namespace ragtag {

RAGTAG_ENUM(MissionType, Rescue, Electronic, NormalFixer)

RAGTAG_ENUM(MissionIngameName, GlassBathRoom, TowelBathRoom, BucketBathRoom, EggsKitchenRoom,
            GarbageCanKitchenRoom, FridgeKitchenRoom, TestTubeLabRoom, TestTube1LabRoom, BookLabRoom,
            LaptopLabRoom, TreeMedRoom, LampMedRoom, AirConditionerMedRoom, MedicalBoxMedRoom,
            ElectricalPanelSecurityRoom, CameraSecurityRoom, SecuritySystemSecurityRoom)

}  // namespace ragtag
