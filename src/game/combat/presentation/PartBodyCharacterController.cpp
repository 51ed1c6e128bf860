/*
 * Spawns every part listed under the current id one unit above the owner's position and sets each
 * flying. Several entries may share an id, and an id without an entry spawns nothing.
 */
#include "game/combat/presentation/PartBodyCharacterController.h"

#include "engine/scene/Prefabs.h"
#include "engine/scene/Scene.h"
#include "game/combat/presentation/PartBodyController.h"

namespace ragtag {

void PartBodyCharacterController::ForcePart() {
    const Vec2 chest = Position() + Vec2{0, 1};
    for (const PartBodyInfo& info : listPartBodyInfo) {
        if (info.id != id) continue;
        for (const std::string& part : info.listPartBody)
            Prefabs::Instantiate(part, Scene::Root(), chest).Get<PartBodyController>()->ForcePart();
    }
}

}  // namespace ragtag
