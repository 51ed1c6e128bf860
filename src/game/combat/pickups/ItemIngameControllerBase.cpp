/*
 * Takes a pickup from spawning to vanishing. OnEnable resets it, EffectMoveItem may toss it, and
 * the touch of a squad member leads to Collect, which starts the rise and lets the subclass grant
 * the content through CollectPrivate. The flag hasCollect and the collider together decide whether
 * it can be taken; SetupStart opens both and Collect closes both.
 */
#include "game/combat/pickups/ItemIngameControllerBase.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavGrid.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"
#include "game/combat/SquadContact.h"
#include "game/combat/WalkerShape.h"
#include "game/services/VibrationManager.h"
#include "game/ui/common/AbbrevationUtility.h"

namespace ragtag {
namespace {

constexpr float HopSeconds = 0.3f;
constexpr Vec2 Rise{0, 2};
constexpr float RiseSeconds = 0.5f;

}  // namespace

void ItemIngameControllerBase::OnEnable() {
    SetupStart();
    if (shadowFakeObj) shadowFakeObj->SetActive(true);
}

void ItemIngameControllerBase::SetupStart() {
    // A pickup that is used again still carries the flag, text, layer and disabled collider of its
    // last collection.
    hasCollect = false;
    if (valueText) valueText->SetActive(false);
    SetOrderLayer(SortingLayer::Character);
    EnableCollider();
}

void ItemIngameControllerBase::SetOrderLayer(SortingLayer layer) {
    spriteRender->sortingLayer = layer;
    if (valueText) valueText->sortingLayer = layer;
}

void ItemIngameControllerBase::EnableCollider() { myCollider->SetEnabled(true); }

Vec2 ItemIngameControllerBase::Scattered(Vec2 around) const {
    // With the default scatter of 1.5 and 0.5, a hop around (4, 2) aims between 2.5 and 5.5 across
    // and between 1.5 and 2.5 up.
    return around +
           Vec2{Random::Range(-hopScatter.x, hopScatter.x), Random::Range(-hopScatter.y, hopScatter.y)};
}

void ItemIngameControllerBase::Hop(Vec2 landing, Callback<> onLanded) {
    Tween::Kill(GetEntity());
    Tween::Jump(GetEntity(), landing, hopHeight, HopSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(std::move(onLanded));
}

void ItemIngameControllerBase::EffectMoveItem(float x, float y) {
    // It cannot be caught in the air; the end of the hop switches the collider on again.
    myCollider->SetEnabled(false);
    // The given point may lie inside an obstacle, so the path to the scattered spot is tested from
    // the nearest free place.
    const Vec2 start = Navigation::NearestFree({x, y}, WalkerFootprint);
    Hop(Navigation::StopAtObstacle(start, Scattered({x, y}), WalkerFootprint),
        {*this, &ItemIngameControllerBase::EnableCollider});
}

void ItemIngameControllerBase::OnTriggerEnter(Collider& other) {
    // Two members may touch it at the same moment, and only the first may collect it.
    if (!hasCollect && IsSquadMember(other)) Collect();
}

void ItemIngameControllerBase::Collect() {
    hasCollect = true;
    SetOrderLayer(SortingLayer::Effect);
    if (shadowFakeObj) shadowFakeObj->SetActive(false);
    myCollider->SetEnabled(false);
    if (valueText) {
        valueText->SetText(AbbrevationUtility::AbbreviateNumber(valueCollect));
        valueText->SetActive(true);
    }
    Tween::Kill(GetEntity());
    Tween::Move(GetEntity(), Position() + Rise, RiseSeconds)
        .SetEase(Ease::InOutQuad)
        .OnComplete({*this, [this] { SetActive(false); }});
    // Runs after the flag is set and the rise has begun, so a subclass can clear its own movement
    // here.
    CollectPrivate();
    VibrationManager::Instance().Vibrate(HapticType::MediumImpact);
}

}  // namespace ragtag
