/*
 * Rebuilds the chain's line on each late frame while both ends exist: from startPos through
 * end1Pos to the members present after Search. The markers are placed from the line's own points,
 * so the line must be filled before ShowMarkers runs. Damage goes through the separate trigger
 * controller, which SetDame feeds.
 */
#include "game/combat/projectiles/LightningController.h"

#include "engine/render/LineRenderer.h"
#include "game/combat/projectiles/TriggerDamageEnemyController.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {

void LightningController::SetDame(std::int64_t dame, bool isCrit, CharacterZombieBase* charBase) {
    triggerDamageEnemyController->SetDame(dame, isCrit, charBase);
}

Vec2 LightningController::PointOf(const Entity& member) const {
    return member.Position() + CharacterZombieBase::ToChest;
}

void LightningController::ClearLine() {
    laserLinerender->points.clear();
    ShowMarkers(0);
}

void LightningController::OnLateFrame() {
    if (!startPos || !end1Pos) return;
    listEnemyTargetLaser.clear();
    Search();
    std::vector<Vec2>& line = laserLinerender->points;
    line.assign({startPos->Position(), end1Pos->Position()});
    for (const Entity* member : Members()) line.push_back(PointOf(*member));
    // Point 0 is the source and gets no marker. Three members make 5 points and 4 markers, on
    // end1Pos and on each member; with no members even end1Pos goes unmarked.
    ShowMarkers(Members().empty() ? 0 : line.size() - 1);
}

void LightningController::ShowMarkers(size_t count) {
    // Each marker hangs on a holder, since hiding the marker itself would give it back to its pool.
    while (listLightningTriggerVfx.size() < count) {
        Entity& holder = *listLightningTriggerVfx.emplace_back(GetEntity().AddChild("Marker"));
        PoolingManager::Instance().GetObject(NamePrefabPool::LightningMissleTrigger, holder.Position(),
                                             &holder);
    }
    // Holders beyond the count are hidden and kept for a longer chain, so the list only grows.
    for (size_t i = 0; i < listLightningTriggerVfx.size(); ++i) {
        if (i < count) listLightningTriggerVfx[i]->SetPosition(laserLinerender->points[i + 1]);
        listLightningTriggerVfx[i]->SetActive(i < count);
    }
}

}  // namespace ragtag
