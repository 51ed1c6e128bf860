/*
 * Updates the chain every late frame but redraws its links only when a redraw is due. Links are
 * created as the chain grows and then reused.
 */
#include "game/combat/projectiles/ChainLaserBeam.h"

#include "game/combat/squad/CharacterZombieBase.h"

namespace ragtag {

void ChainLaserBeam::SetDame(std::int64_t value, bool valueCrit, CharacterZombieBase* member) {
    dame = value;
    isCrit = valueCrit;
    charBase = member;
}

// Replaces the shared aim point with a fixed offset from the entity's position.
Vec2 ChainLaserBeam::PointOf(const Entity& member) const {
    return member.Position() + CharacterZombieBase::ToChest;
}

void ChainLaserBeam::OnLateFrame() {
    Search();
    if (!IsRedrawDue()) return;
    DrawLinks(listLaserBeam, Points(), [this](int index) {
        LaserBeam link(index);
        link.Init(lineRendererPrefab, GetEntity());
        link.InitLineRenderer();
        return link;
    });
}

}  // namespace ragtag
