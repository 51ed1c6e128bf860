/*
 * Tells whose body a collider is, checking its tag before looking up the component.
 */
#include "game/combat/SquadContact.h"

#include "game/combat/squad/CharacterZombieBase.h"

namespace ragtag {

CharacterZombieBase* MemberOf(const Collider& collider) {
    return IsSquadMember(collider) ? collider.Get<CharacterZombieBase>() : nullptr;
}

}  // namespace ragtag
