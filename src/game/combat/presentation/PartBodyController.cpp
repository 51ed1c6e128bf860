/*
 * Throws a bit with a random impulse and spin, lets it fly for 0.5 to 0.8 seconds, then holds its
 * height so that it skids, and destroys it a second later.
 */
#include "game/combat/presentation/PartBodyController.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"

namespace ragtag {
namespace {

constexpr float LyingSeconds = 1;
constexpr float ShrinkSeconds = 0.25f;
constexpr float FloorDamping = 7;

}  // namespace

Routine PartBodyController::WaitForcePart() {
    RandomStream& random = Random::Cosmetic();
    const float strength = random.Range(5.0f, 10.0f);
    const float side = random.Range(-1.0f, 1.0f);
    const float lift = random.Range(5.0f, 15.0f);
    myBody->AddImpulse({strength * side, lift});
    myBody->AddTorqueImpulse(random.Range(-0.5f, 0.5f));
    co_await Seconds(random.Range(0.5f, 0.8f));

    // No contact with a floor is tested: the height reached when the wait ends becomes the floor.
    myBody->freezeY = true;
    myBody->linearDamping = FloorDamping;
    myBody->angularVelocity = 0;
    // Starts after 0.75 seconds and ends at 1, just as the entity is destroyed.
    Tween::Scale(GetEntity(), 0, ShrinkSeconds).SetDelay(LyingSeconds - ShrinkSeconds).SetEase(Ease::InQuad);
    CallAfter(LyingSeconds, [this] { GetEntity().Destroy(); });
}

}  // namespace ragtag
