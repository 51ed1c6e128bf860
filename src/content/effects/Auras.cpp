/// The effects that show what is happening to an actor. Those that loop are played and stopped by their
/// bearer.
#include "content/effects/Effects.h"
#include "content/effects/Particles.h"
#include "engine/skeleton/SkeletonModel.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {
namespace {

using namespace Particles;

constexpr Color Healing = Color::Hex(0x6be675);
constexpr Color Poison = Color::Hex(0xc07bff);
/// From the middle of an actor, where some of these are put, to its feet.
constexpr Vec2 Feet{0, -1};

/// Signs that float up around a body whose middle is at the offset, for as long as the system plays.
ParticleConfig Rising(std::string_view sprite, Color color, float rate, float size) {
    return {.sprites = {sprite},
            .loop = true,
            .rate = rate,
            .radius = 0.75f,
            .direction = 90,
            .spread = 10,
            .localSpace = true,
            .life = {0.55f, 0.8f},
            .speed = {1.2f, 2.2f},
            .size = {size * 0.65f, size},
            .sizeOverLife = {0.2f, 1, 1, 0.8f, 0},
            .colorOverLife = {color}};
}

ParticleConfig Briefly(float seconds, ParticleConfig config) {
    config.loop = false;
    config.duration = seconds;
    return config;
}

/// Rings at the feet, one after the other.
ParticleConfig Pulse(Color color) {
    ParticleConfig pulse = FloorRing(color, 2.4f, 0.6f);
    pulse.loop = pulse.localSpace = true;
    pulse.duration = 0.55f;
    return pulse;
}

ParticleConfig Shaft(Color color) {
    return {.sprites = {"fx/rings/shaft"},
            .blend = Blend::Additive,
            .order = -1,
            .burst = 1,
            .life = 0.8f,
            .size = 2.2f,
            .sizeOverLife = {0.5f, 1, 1.05f, 1.1f},
            .colorOverLife = {color, color, color.WithAlpha(0)}};
}

void BuildHealOverTime(Entity& root) {
    Add(root, {At(-Feet, Rising("fx/bits/plus", White, 7, 0.45f)), Pulse(Healing)});
}

void BuildHealOnce(Entity& root) {
    Add(root, {Briefly(0.45f, Rising("fx/bits/plus", White, 16, 0.55f)), At(Feet, FloorRing(Healing, 3)),
               At(Feet, Shaft(Healing.WithAlpha(0.6f))), Twinkles(Healing, 5, 1.2f)});
}

void BuildPower(Entity& root) {
    ParticleConfig surge = Rising("fx/bits/twinkle", Gold, 9, 0.5f);
    surge.speed = {2, 3.5f};
    Add(root, {At(-Feet, surge), Pulse(Fire)});
}

void BuildPoison(Entity& root) {
    ParticleConfig haze = Rising("fx/bits/puff0", Poison.WithAlpha(0.35f), 5, 0.9f);
    haze.speed = {0.4f, 0.9f};
    Add(root, {haze, Rising("fx/bits/bubble", Poison, 8, 0.36f)});
}

void BuildBurning(Entity& root) {
    ParticleConfig flames = Rising("fx/bits/flame", White.WithAlpha(0.92f), 11, 0.65f);
    flames.radius = 0.55f;
    flames.life = {0.35f, 0.55f};
    flames.rotation = {-12, 12};
    ParticleConfig embers = Rising("fx/bits/twinkle", Gold, 5, 0.22f);
    embers.localSpace = false;
    Add(root, {At({0, -0.2f}, flames), At({0, 0.5f}, embers)});
}

void BuildUpgradeZone(Entity& root) {
    ParticleConfig arrows = Briefly(0.6f, Rising("fx/bits/chevron", Gold, 16, 0.55f));
    arrows.speed = {3, 4.5f};
    Add(root, {At({0, 0.6f}, arrows), Shaft(Gold.WithAlpha(0.8f)), FloorRing(Gold, 3.6f),
               After(0.2f, FloorRing(Gold, 3)), At(-Feet, Twinkles(Gold, 8, 1.6f))});
}

void BuildTeleport(Entity& root) {
    // Whoever takes the effect plays the rig of its first child.
    root.AddChild("Beam").Add<SkeletonModel>("props/teleport").SetSorting(SortingLayer::Effect);
    Add(root, {Twinkles(Frost, 9, 1.3f), Glow(Frost.WithAlpha(0.5f), 4, 0.5f)});
}

}  // namespace

void RegisterAuras() {
    DefinePool(NamePrefabPool::BuffHealthVFX, 0, BuildHealOverTime);
    DefinePool(NamePrefabPool::BuffHealthOnceVFX, 0, BuildHealOnce);
    DefinePool(NamePrefabPool::BuffPowOnceVFX, 0, BuildPower);
    DefinePool(NamePrefabPool::PoisonDebuffVFX, 0, BuildPoison);
    DefinePool(NamePrefabPool::FlameDebuffVFX, 0, BuildBurning);
    DefinePool(NamePrefabPool::UpgradeZone, 0, BuildUpgradeZone);
    DefinePool(NamePrefabPool::CharacterTeleportVFX, 0, BuildTeleport);
}

}  // namespace ragtag
