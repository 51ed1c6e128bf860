/// The prepared objects of the poison flask and of the bomber's blast.
#include "content/actors/ActorExtras.h"
#include "content/actors/Enemies.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/WalkerShape.h"
#include "game/combat/enemies/AxitFireController.h"
#include "game/combat/enemies/DebuffHeathItemController.h"
#include "game/combat/enemies/DynamiteController.h"
#include "game/framework/Layers.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {
namespace {

constexpr Color White{};
constexpr Color Fire = Color::Hex(0xFF8A2B);
constexpr Color Smoke = Color::Hex(0x4B4560);

/// The puddle is one particle that outlives the poison by a moment, so that it dries up rather than blinks
/// out.
ParticleSystem& AddPuddle(Entity& entity) {
    constexpr float seconds = AxitFireController::delayHide + 0.2f;
    // Twenty steps of size over the particle's life: it opens from 0.4 to full in the first
    // interval, holds, and shrinks to nothing in the last. With even steps, a puddle of 3.8
    // seconds would spend 0.2 on either end.
    std::vector<float> spread(20, 1.0f);
    spread.front() = 0.4f;
    spread.back() = 0;
    // Started by hand, like the bubbles below. Only this system is returned; the bubbles are
    // reached through the entity they share.
    auto& puddle = entity.Add<ParticleSystem>(ParticleConfig{.sprites = {"zombies/hazards/puddle"},
                                                             .layer = SortingLayer::Decal,
                                                             .playOnEnable = false,
                                                             .burst = 1,
                                                             .life = seconds,
                                                             .size = 3,
                                                             .sizeOverLife = spread,
                                                             .colorOverLife = {White.WithAlpha(0.92f)}});
    // Bubbles rise because their gravity is negative. They start within a radius of 1, flattened
    // to 0.45 of its height, which keeps them inside a puddle of size 3. At 7 a second, about four
    // to six are alive at once.
    entity.Add<ParticleSystem>(ParticleConfig{.sprites = {"zombies/hazards/bubble"},
                                              .layer = SortingLayer::Shadow,
                                              .playOnEnable = false,
                                              .loop = true,
                                              .rate = 7,
                                              .radius = 1.0f,
                                              .flatten = 0.45f,
                                              .life = {0.5f, 0.9f},
                                              .size = {0.18f, 0.38f},
                                              .gravity = -1.2f,
                                              .sizeOverLife = {0.2f, 0.9f, 1, 1.2f}});
    return puddle;
}

// One object serves for the whole course of a throw: the flask in flight, the splash, the puddle
// and the poison. Each has a child of its own, so that the controller can switch them one at a
// time, and the copy stays in use until the last of them is done.
void BuildAxitFire(Entity& root) {
    auto& flask = root.Add<AxitFireController>();
    flask.fireBallMissile = &root.AddChild("Flask");
    flask.fireBallMissile->SetLocalScale(1.3f);
    flask.fireBallMissile->Add<SpriteRenderer>("zombies/poison/flask", SortingLayer::Effect);
    // About 22 × 0.35 = 8 bubbles at once, drawn behind the flask.
    flask.fireBallMissile->Add<ParticleSystem>(ParticleConfig{.sprites = {"zombies/hazards/bubble"},
                                                              .order = -1,
                                                              .loop = true,
                                                              .rate = 22,
                                                              .radius = 0.1f,
                                                              .life = 0.35f,
                                                              .size = {0.1f, 0.22f},
                                                              .sizeOverLife = {1, 0.3f}});

    flask.exploxion = &root.AddChild("Splash");
    // Not held back like the puddle, so the drops burst out when the child is enabled. A drop
    // thrown straight up at 7 rises 7² / (2 × 22) = 1.1 units in about a third of a second, then
    // falls, turning along its path.
    flask.exploxion->Add<ParticleSystem>(ParticleConfig{.sprites = {"zombies/hazards/drop"},
                                                        .burst = 12,
                                                        .direction = 90,
                                                        .spread = 130,
                                                        .life = {0.35f, 0.55f},
                                                        .speed = {3.5f, 7},
                                                        .size = {0.3f, 0.5f},
                                                        .gravity = 22,
                                                        .faceVelocity = true});
    flask.axitParticle = &AddPuddle(root.AddChild("Puddle"));

    // A thin bar at the height of a walker's middle is touched just when the feet are in the puddle.
    flask.axit = &root.AddChild("Poison");
    // The same layer as the reach of a zombie's blow.
    flask.axit->layer = Layers::SquadSensor;
    // The bar is 1.7 wide against 3 for the drawn puddle, which leaves 0.65 at each end. A walker
    // is therefore touched when its feet are well over the rim, not when they first brush it. Keep
    // the two sizes in step.
    flask.axit->Add<CapsuleCollider>(Vec2{1.7f, 0.05f}, WalkerOffset).AsTrigger();
    flask.debuffHeathItemController = &flask.axit->Add<DebuffHeathItemController>();
}

// Three systems on the root go off together: puffs, a flash and a ring. The controller is given
// the puffs, which last longest, up to 0.9 seconds against 0.35 for the ring and 0.18 for the
// flash.
void BuildDynamite(Entity& root) {
    // The puffs and the flash start at this height; the ring has no offset and spreads from the
    // feet, where the blast's centre lies.
    constexpr Vec2 belly{0, 0.9f};
    auto& dynamite = root.Add<DynamiteController>();
    dynamite.characterAudioController = &AddActorAudio(root);
    // Strong drag stops the puffs early: one that starts at 8 gets about 8 / 5 = 1.6 units far,
    // one at 3 about 0.6. After that the negative gravity lets them drift upwards. With five even
    // colour steps, they have turned to smoke by the middle of their life.
    dynamite.mainParticle = &root.Add<ParticleSystem>(
        ParticleConfig{.sprites = {"zombies/hazards/puff"},
                       .duration = 1.6f,
                       .burst = 14,
                       .offset = belly,
                       .radius = 0.7f,
                       .life = {0.5f, 0.9f},
                       .speed = {3, 8},
                       .size = {1.2f, 2},
                       .rotation = {-30, 30},
                       .gravity = -4,
                       .drag = 5,
                       .sizeOverLife = {0.5f, 1, 0.95f, 0.7f, 0},
                       .colorOverLife = {Color::Hex(0xFFE680), Fire, Smoke, Smoke, Smoke}});
    root.Add<ParticleSystem>(ParticleConfig{.sprites = {"zombies/hazards/flash"},
                                            .order = 1,
                                            .burst = 1,
                                            .offset = belly,
                                            .life = 0.18f,
                                            .size = 4.2f,
                                            .rotation = {0, 360},
                                            .sizeOverLife = {0.5f, 1, 0.6f}});
    // Its final size is the blast's diameter, taken from the controller's own radius: a radius of
    // 2 would give a ring 4 across. Changing the radius changes the picture with it.
    root.Add<ParticleSystem>(ParticleConfig{.sprites = {"zombies/hazards/ring"},
                                            .order = -1,
                                            .burst = 1,
                                            .life = 0.35f,
                                            .size = 2 * DynamiteController::radius,
                                            .sizeOverLife = {0.2f, 0.75f, 0.95f, 1},
                                            .colorOverLife = {White, Fire, Fire.WithAlpha(0)}});
}

}  // namespace

void RegisterEnemyHazards() {
    // More flasks than the four poison zombies in their pool, as a copy is still taken up by its
    // puddle when the next one is thrown.
    DefinePool(NamePrefabPool::AxitFire, 6, BuildAxitFire);
    // One for each of the four pooled bombers.
    DefinePool(NamePrefabPool::Dynamite, 4, BuildDynamite);
}

}  // namespace ragtag
