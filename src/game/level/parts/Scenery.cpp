/*
 * Four independent behaviours: a cover that fades by how many squad members are under it, a
 * scrolling line pattern, a spinning picture and a sorting order set once at the start.
 */
#include "game/level/parts/Scenery.h"

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/framework/Layers.h"

namespace ragtag {
namespace {

// Opacity per second: a full cover lifts in 0.1 seconds and settles back in 2.
constexpr float LiftSpeed = 10;
constexpr float SettleSpeed = 0.5f;

}  // namespace

void TriggerBlack::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    ++membersInside;
    FadeTo(0, LiftSpeed);
    eventTriggerEnter();
}

void TriggerBlack::OnTriggerExit(Collider& other) {
    if (!other.HasTag(Tags::Player)) return;
    // With two members inside, the first to leave changes nothing; the cover returns with the
    // last.
    if (--membersInside == 0) FadeTo(1, SettleSpeed);
    eventTriggerExit();
}

void TriggerBlack::FadeTo(float alpha, float speed) {
    SpriteRenderer& cover = *spriteRenderer;
    // Stops the opposite fade; the new one starts from the opacity reached so far.
    Tween::Kill(cover);
    Tween::Value(cover, cover.color.a, alpha, speed, [&cover](float value) { cover.color.a = value; })
        .SpeedBased()
        .SetEase(Ease::Linear);
}

void TutorialLineEffect::OnStart() { savedOffset = {_renderer->textureOffset, 0}; }

void TutorialLineEffect::OnFrame() {
    _renderer->textureOffset = static_cast<float>(std::fmod(Time::Now() * scrollSpeed, 1.0));
}

void rotate::OnStart() { upright = GetEntity().LocalScale(); }

void rotate::OnFrame() {
    Entity& entity = GetEntity();
    turnX = std::fmod(turnX + XSpeed, 360.0f);
    turnY = std::fmod(turnY + YSpeed, 360.0f);
    entity.SetLocalRotation(std::fmod(entity.LocalRotation() + ZSpeed, 360.0f));
    // A `turnY` of 60 halves the width; 180 gives -1, the full width mirrored.
    entity.SetLocalScale({upright.x * std::cos(turnY * DegToRad), upright.y * std::cos(turnX * DegToRad)});
}

void SetOrderLayerSpriteWithPos::OnStart() {
    for (SpriteRenderer* sprite : listSpriteRender) {
        if (!sprite) continue;
        const float height = (SetOrderLayerWithPosThis ? Position() : sprite->Position()).y;
        sprite->sortByFeet = false;
        // Higher things are drawn behind: a height of 1.25 lowers the order by 125.
        // `SetValueInscrease` has to come before `OnStart` to count.
        sprite->sortingOrder = valueInscrease - static_cast<int>(std::lround(height * 100));
    }
}

}  // namespace ragtag
