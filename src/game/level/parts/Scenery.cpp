#include "game/level/parts/Scenery.h"

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/framework/Layers.h"

namespace ragtag {
namespace {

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
    if (--membersInside == 0) FadeTo(1, SettleSpeed);
    eventTriggerExit();
}

void TriggerBlack::FadeTo(float alpha, float speed) {
    SpriteRenderer& cover = *spriteRenderer;
    Tween::Kill(cover);
    Tween::Value(cover, cover.color.a, alpha, speed, [&cover](float value) { cover.color.a = value; })
        .SpeedBased()
        .SetEase(Ease::Linear);
}

void TutorialLineEffect::OnFrame() {
    _renderer->textureOffset = static_cast<float>(std::fmod(Time::Now() * scrollSpeed, 1.0));
}

void rotate::OnFrame() {
    GetEntity().SetLocalRotation(std::fmod(GetEntity().LocalRotation() + ZSpeed, 360.0f));
}

void SetOrderLayerSpriteWithPos::OnStart() {
    for (SpriteRenderer* sprite : listSpriteRender) {
        if (!sprite) continue;
        const float height = (SetOrderLayerWithPosThis ? Position() : sprite->Position()).y;
        sprite->sortByFeet = false;
        sprite->sortingOrder = valueInscrease - static_cast<int>(std::lround(height * 100));
    }
}

}  // namespace ragtag
