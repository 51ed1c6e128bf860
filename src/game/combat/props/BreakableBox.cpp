/*
 * Takes damage for both kinds of box, shows it on the health bar and breaks the box once at zero.
 * BreakPrivate supplies what each kind does on breaking.
 */
#include "game/combat/props/BreakableBox.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/combat/presentation/HealthBar.h"

namespace ragtag {
namespace {

constexpr Vec2 Squashed{1.12f, 0.86f};
constexpr float ShakeSeconds = 0.22f;

}  // namespace

void BreakableBox::Hit(std::int64_t dame) {
    if (!canAim) return;
    currentHealth = std::max<std::int64_t>(currentHealth - dame, 0);
    canvasItemControl->UpdateDisplayHealth(static_cast<float>(currentHealth), static_cast<float>(maxHealth));
    Shake();
    if (currentHealth == 0) Break();
}

void BreakableBox::HitWithStay(std::int64_t dame) {
    if (!std::exchange(canAimStay, false)) return;
    CallAfter(timeCanAimStay, [this] { SetCanAimStay(); });
    Hit(dame);
}

void BreakableBox::SetCollidersEnabled(bool on) {
    myCollider->SetEnabled(on);
    myCollider2->SetEnabled(on);
}

void BreakableBox::Shake() {
    // A shake still running would go on scaling the picture against the new one.
    Tween::Kill(*boxAnimation);
    boxAnimation->SetLocalScale(Squashed);
    Tween::Scale(*boxAnimation, 1, ShakeSeconds).SetEase(Ease::OutBack);
}

void BreakableBox::Break() {
    // Cleared before BreakPrivate, because a blast there may reach this same box again; Hit then
    // returns at once and Break cannot nest.
    canAim = false;
    SetCollidersEnabled(false);
    BreakPrivate();
    for (const auto& visual : listObjShow) visual->SetActive(false);
}

}  // namespace ragtag
