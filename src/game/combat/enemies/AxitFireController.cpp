/*
 * Throws a tumbling missile in an arc, then swaps it for an explosion and a pool of acid that
 * hurts for a while. Throw leads to Boom on landing, and Boom to DelayHide by timer.
 */
#include "game/combat/enemies/AxitFireController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/combat/enemies/DebuffHeathItemController.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {
namespace {

constexpr float ArcHeight = 7;
constexpr float FlightSeconds = 1.5f;
constexpr float TumbleDegrees = -900;
constexpr float DryingSeconds = 2;

}  // namespace

void AxitFireController::OnEnable() {
    // Puts back the in-flight look, since the last use ended with the missile hidden.
    fireBallMissile->SetActive(true);
    exploxion->SetActive(false);
    axit->SetActive(false);
    axitParticle->Stop();
}

void AxitFireController::Throw(Vec2 to, std::int64_t damage) {
    fireBallMissile->SetLocalRotation(0);
    // Lasts as long as the jump, so the missile lands after two and a half turns.
    Tween::Rotate(*fireBallMissile, TumbleDegrees, FlightSeconds).SetEase(Ease::Linear);
    Tween::Jump(GetEntity(), to, ArcHeight, FlightSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({*this, [this, damage] { Boom(damage); }});
}

void AxitFireController::Boom(std::int64_t value) {
    // The damage is set before the acid appears, so it never acts with an earlier throw's value.
    debuffHeathItemController->SetTickHealth(value);
    fireBallMissile->SetActive(false);
    exploxion->SetActive(true);
    axit->SetActive(true);
    axitParticle->Play();
    CancelCall("DelayHide");
    CallAfter("DelayHide", delayHide, [this] { DelayHide(); });
}

void AxitFireController::DelayHide() {
    axit->SetActive(false);
    axitParticle->Stop();
    // The entity stays 2 seconds longer, so particles already out can fade.
    PoolingManager::Instance().DisableObject(GetEntity(), DryingSeconds);
}

}  // namespace ragtag
