/*
 * Deals its damage once on each entry of a squad member's collider; staying inside adds nothing.
 */
#include "game/combat/enemies/ZombieAttackCollider.h"

#include "game/combat/SquadContact.h"
#include "game/combat/squad/CharacterZombieBase.h"

namespace ragtag {

void ZombieAttackCollider::OnTriggerEnter(Collider& other) {
    if (CharacterZombieBase* member = MemberOf(other)) member->Hit(dame);
}

}  // namespace ragtag
