/*
 * Runs one coroutine per child entity, each with its own random path and duration. `Stop` ends
 * them all and hides the children, and `Play` goes through it first, so no sparkle is ever moved
 * by two flights.
 */
#include "game/meta/characters/SparkleBurst.h"

#include "engine/core/Random.h"
#include "engine/tween/Ease.h"

namespace ragtag {

void SparkleBurst::Play() {
    Stop();
    for (Entity* sparkle : GetEntity().Children()) StartRoutine(Fly(sparkle));
}

void SparkleBurst::Stop() {
    StopAllRoutines();
    for (Entity* sparkle : GetEntity().Children()) sparkle->SetActive(false);
}

Routine SparkleBurst::Fly(Ref<Entity> sparkle) {
    RandomStream& random = Random::Cosmetic();
    // With a reach of {200, 100} and draws of 0.5 and 0.8, a sparkle flies from {50, 0} to {100,
    // 80}.
    const Vec2 to = reach * Vec2{random.Range(-1.0f, 1.0f), random.Range(0.35f, 1.0f)};
    const Vec2 from{to.x / 2, 0};
    const float seconds = random.Range(0.5f, 0.9f);
    sparkle->SetActive(true);
    for (float t = 0; t < 1; t += Time::RealDelta() / seconds) {
        sparkle->SetLocalPosition(Lerp(from, to, Eased(Ease::OutQuad, t)));
        // The scale goes from 0 to 1 at half time and back towards 0, so sparkles neither pop in
        // nor out.
        sparkle->SetLocalScale(std::sin(t * Pi));
        co_await NextFrame();
    }
    sparkle->SetActive(false);
}

}  // namespace ragtag
