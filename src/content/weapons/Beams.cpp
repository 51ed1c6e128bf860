/// The weapons that pour instead of firing: the flame, the lightning and the laser.
#include "content/actors/ActorExtras.h"
#include "content/effects/Particles.h"
#include "content/weapons/Weapons.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Prefabs.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/projectiles/ChainLightning.h"
#include "game/combat/projectiles/FlameThrowerBulletController.h"
#include "game/combat/projectiles/LaserBeam.h"
#include "game/combat/projectiles/LightningRendererController.h"
#include "game/combat/projectiles/TriggerDamageEnemyController.h"
#include "game/framework/Layers.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {
namespace {

using namespace Particles;

/// From the heart of a flame to its edge.
struct FlameColors {
    Color heart;
    Color body;
    Color edge;
};

/// By skin.
constexpr FlameColors Flames[WeaponTiers] = {
    {Color::Hex(0xffe65a), Fire, Color::Hex(0xe0452b)},
    {Color::Hex(0xc4f4ff), Color::Hex(0x45b4ff), Color::Hex(0x4a5ae0)},
    {Color::Hex(0xf2ff8a), Color::Hex(0x8ae23f), Color::Hex(0x2fa05a)},
    {Color::Hex(0xffd76a), Color::Hex(0xf0407a), Color::Hex(0x7a2fd0)}};
/// What burns: from inside the nozzle to where the tongues die.
constexpr Vec2 FlameSize{6.6f, 1.4f};
constexpr Vec2 FlameOffset{2.5f, 0};

constexpr std::string_view StrandLine = "Beams/LightningStrand";
constexpr std::string_view GlowLine = "Beams/LightningGlow";

ParticleConfig Jet(std::string_view sprite, int order, float rate, float seconds, float size,
                   std::vector<Color> colors) {
    return {.sprites = {sprite},
            .order = order,
            .playOnEnable = false,
            .loop = true,
            .rate = rate,
            .spread = 11,
            .life = {seconds * 0.8f, seconds},
            .speed = {15, 18},
            .size = {size * 0.75f, size},
            .rotation = {-18, 18},
            .gravity = -2.5f,
            .drag = 2.1f,
            .faceVelocity = true,
            .sizeOverLife = {0.18f, 0.55f, 0.85f, 1, 0.85f, 0.15f},
            .colorOverLife = std::move(colors)};
}

void BuildFlame(Entity& root, const FlameColors& colors) {
    const auto [heart, body, edge] = colors;
    ParticleConfig outer = Jet("fx/flashes/tongue", 0, 70, 0.58f, 1.85f,
                               {body, body, body.WithAlpha(0.9f), edge.WithAlpha(0.7f), edge.WithAlpha(0.45f),
                                Color::Hex(0x5a5470, 0.3f)});
    // The bulk of it burns behind the actors, so that whoever comes through it can be seen.
    outer.layer = SortingLayer::Shadow;
    outer.order = 5;
    const ParticleConfig inner =
        Jet("fx/flashes/tongue", 1, 80, 0.33f, 0.95f, {White, heart, heart, heart.WithAlpha(0.7f)});
    ParticleConfig light = Jet("fx/bits/glow", -2, 12, 0.5f, 4,
                               {body.WithAlpha(0.25f), body.WithAlpha(0.2f), body.WithAlpha(0)});
    light.blend = Blend::Additive;
    ParticleConfig embers = Jet("fx/bits/streak", 2, 22, 0.75f, 0.3f, {White, heart, body});
    embers.spread = 32;
    embers.gravity = -7;

    auto& flame = root.Add<FlameThrowerBulletController>();
    flame.flameThrowerParticle = &Add(root.AddChild("Fire"), {outer, inner, light, embers});
    flame.flameAudioSource = &AddLoopingAudio(root, "FlameThrower");
    Entity& reach = root.AddChild("Reach");
    reach.layer = Layers::SquadAttack;
    reach.Add<CapsuleCollider>(FlameSize, FlameOffset).AsTrigger();
    flame.colliderFlame = &reach;
    flame.flameTriggerDame = &reach.Add<TriggerDamageEnemyController>();
    reach.SetActive(false);
}

LineRenderer& AddLine(Entity& root, Color color, float width, int order) {
    auto& line = root.Add<LineRenderer>();
    line.color = color;
    line.width = width;
    line.sortingOrder = order;
    return line;
}

void AddEndSpark(LineRenderer& line, Color color) {
    auto& control = line.GetEntity().Add<LightningRendererController>();
    control.lineRender = line;
    control.endLightningBeamObject = line.GetEntity().AddChild("End");
    AddCrackle(*control.endLightningBeamObject, color, 1.5f, true);
    control.Deactive();
}

void BuildStrand(Entity& root) {
    AddEndSpark(AddLine(root, Color::Hex(0xf1ecff), 0.075f, 2), LightningColor);
}

void BuildGlow(Entity& root) {
    LineRenderer& line = AddLine(root, Color::Hex(0x7d55ff, 0.75f), 0.85f, 1);
    line.sprite = &GetSprite("fx/flashes/beam");
}

void BuildLaser(Entity& root) {
    LineRenderer& line = AddLine(root, White, 0.45f, 1);
    line.sprite = &GetSprite("fx/flashes/laser");
    AddEndSpark(line, DroneColor);
}

void BuildChainLightning(Entity& root) {
    root.layer = Layers::SquadAttack;
    auto& chain = root.Add<ChainLightning>();
    chain.lineRendererPrefab = StrandLine;
    chain.lightRendererPrefab = GlowLine;
    // Few and long zigzags read as lightning; many short ones as fur.
    chain.lightnings = 2;
    chain.segmentLength = 0.42f;
    chain.edgeCollider = &root.Add<EdgeCollider>(0.1f);
    chain.edgeCollider->AsTrigger().SetEnabled(false);
    chain.triggerDamageEnemyController = &root.Add<TriggerDamageEnemyController>();
    chain.characterAudioController = &AddLoopingAudio(root, "Lightning", true);
    chain.characterAudioController->SetActive(false);
}

}  // namespace

ParticleSystem& AddCrackle(Entity& entity, Color color, float size, bool playOnEnable) {
    const ParticleConfig arcs{.sprites = {"fx/flashes/zap"},
                              .order = 3,
                              .playOnEnable = playOnEnable,
                              .loop = true,
                              .rate = 22,
                              .radius = size * 0.25f,
                              .localSpace = true,
                              .life = {0.08f, 0.16f},
                              .speed = {size * 1.5f, size * 3.5f},
                              .size = {size * 0.3f, size * 0.5f},
                              .faceVelocity = true,
                              .colorOverLife = {White, color}};
    const ParticleConfig heart{.sprites = {"fx/bits/bang"},
                               .order = 3,
                               .playOnEnable = playOnEnable,
                               .loop = true,
                               .rate = 20,
                               .localSpace = true,
                               .life = 0.08f,
                               .size = {size * 0.3f, size * 0.55f},
                               .rotation = {0, 360},
                               .colorOverLife = {White, color}};
    return Add(entity, {arcs, heart});
}

void RegisterBeams() {
    for (int tier = 0; tier < WeaponTiers; ++tier)
        DefinePool(EnumOffset(NamePrefabPool::FlameThrowerBullet0, tier), 0,
                   [tier](Entity& root) { BuildFlame(root, Flames[tier]); });
    Prefabs::Register(std::string(StrandLine), BuildStrand);
    Prefabs::Register(std::string(GlowLine), BuildGlow);
    Prefabs::Register(std::string(LaserBeam::DroneLine), BuildLaser);
    DefinePool(NamePrefabPool::LightningChain, 0, BuildChainLightning);
    DefinePool(NamePrefabPool::LightningMissleTrigger, 0,
               [](Entity& root) { AddCrackle(root, LightningColor, 1.5f, true); });
}

}  // namespace ragtag
