/// The prepared objects of the usable items. Their fields lie under the actors, so that they hide nobody.
#include "content/actors/ActorExtras.h"
#include "content/effects/Effects.h"
#include "content/effects/Particles.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"
#include "game/combat/items/BlackHoleItemController.h"
#include "game/combat/items/FallingItem.h"
#include "game/combat/items/FreezeAreaItemController.h"
#include "game/combat/items/RocketItemIngameController.h"
#include "game/combat/items/ShockwareController.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/framework/Layers.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {
namespace {

using namespace Particles;

constexpr Color Violet = Color::Hex(0xb57bff);
constexpr Color Pink = Color::Hex(0xff9de0);

// The reach at the end of the growth. The trigger, the sparks and the outer ring are all scaled
// from it.
constexpr float ShockwaveRadius = 9;
constexpr float ShockwaveSeconds = 0.65f;
/// The radius of the ring in its picture.
constexpr float ShockFrontRadius = 3.25f;

/// The fields are seen a little from the front.
constexpr float FieldTilt = 0.88f;
constexpr float FieldOpenSeconds = 0.35f;
constexpr float FieldCloseSeconds = 0.45f;

// For systems that must stay quiet when their object is enabled, until the controller that holds
// them starts them.
ParticleConfig OnCue(ParticleConfig config) {
    config.playOnEnable = false;
    return config;
}

// Defines a pool of things that drop from above: a picture on a child, and a trail on the root.
// The sprite name is kept only as a view, so callers must pass a literal or other text that
// outlives the pool. The colours are owned by the builder and copied for each object, so it can
// run many times.
void DefineFalling(NamePrefabPool key, int copies, std::string_view sprite, std::vector<Color> trailColors) {
    DefinePool(key, copies, [=, trailColors = std::move(trailColors)](Entity& root) {
        auto& item = root.Add<FallingItem>();
        item.body = root.AddChild("Body");
        item.body->Add<SpriteRenderer>(sprite, SortingLayer::Effect, 4);
        item.trail = root.Add<ParticleSystem>(ParticleConfig{.sprites = {"fx/bits/puff0", "fx/bits/puff1"},
                                                             .loop = true,
                                                             .ratePerUnit = 3,
                                                             .radius = 0.1f,
                                                             .life = {0.2f, 0.36f},
                                                             .size = {0.45f, 0.7f},
                                                             .rotation = {0, 360},
                                                             .sizeOverLife = {1, 0.8f, 0},
                                                             .colorOverLife = trailColors});
    });
}

void BuildRocket(Entity& root) {
    root.Add<RocketItemIngameController>().characterAudioController = AddActorAudio(root);
}

// One animator state drives the trigger, the size of the picture and its fade from the same time
// value, so what is hit keeps in step with what is seen.
void BuildShockwave(Entity& root) {
    root.layer = Layers::SquadAttack;
    auto& wave = root.Add<ShockwareController>();
    auto& trigger = root.Add<CircleCollider>();
    // Off until the animation's first pose switches it on, so that a waiting shockwave touches
    // nobody.
    trigger.AsTrigger().SetEnabled(false);
    auto& front = root.AddChild("Front").Add<SpriteRenderer>("fx/items/shock_front", SortingLayer::Effect);

    // Both captures name references to components, so the pose reaches the components themselves
    // and still works after this function has returned.
    const auto grow = [&trigger, &front](float t) {
        // Quick at first, then slowing: halfway through the time the radius is already 6.875 of 9.
        const float radius = Lerp(0.5f, ShockwaveRadius, Eased(Ease::OutQuad, t));
        trigger.SetRadius(radius);
        // The last pose, at t = 1, switches the trigger off again.
        trigger.SetEnabled(t < 1);
        // The picture's ring has radius 3.25 at scale 1, so a radius of 9 needs a scale of about
        // 2.77.
        front.GetEntity().SetLocalScale(radius / ShockFrontRadius);
        // Opaque for the first 60% of the time, then fading: at t = 0.8 the alpha is 0.5.
        front.color.a = Clamp01(2.5f * (1 - t));
    };
    wave.animator = root.Add<Animator>();
    wave.animator->AddState({.name = "Active", .seconds = ShockwaveSeconds, .pose = grow, .events = {}});
    wave.mainParticle =
        Add(root, {OnCue(Sparks(Gold, 36, ShockwaveRadius)), OnCue(Bang(Gold.WithAlpha(0.7f), 4)),
                   OnCue(Glow(Fire.WithAlpha(0.7f), 9)),
                   OnCue(After(0.12f, Ring(Fire.WithAlpha(0.5f), 1.3f * ShockwaveRadius, 0.5f))),
                   OnCue(At({0, -1}, Stain("fx/bits/scorch", White.WithAlpha(0.5f), 5, 2)))});
}

/// Wires a field, and gives the entity that its picture goes on, which springs open and shrinks away.
Entity& AddField(ItemField& field) {
    Entity& root = field.GetEntity();
    root.layer = Layers::SquadAttack;
    // At the height of a zombie's middle, it is touched about when the feet are on the picture.
    field.circleCollider = root.Add<CircleCollider>(ItemField::radius, Vec2{0, 1}).AsTrigger();
    // None of the look's states touch the collider, so opening the picture does not arm the field.
    // That has to be done separately.
    field.circleCollider->SetEnabled(false);
    field.characterAudioController = AddActorAudio(root);

    Entity& picture = root.AddChild("Picture");
    // A picture of almost no size is switched off altogether, along with its children. Sizes above
    // 1 are expected, as both easings overshoot.
    const auto show = [&picture](float size) {
        picture.SetActive(size > 0.01f);
        picture.SetLocalScale(size);
    };
    field.look = root.Add<Animator>();
    // The pose ignores the time, so the length of 1 has no effect on the look.
    field.look->AddState({"Closed", 1, false, [show](float) { show(0); }, {}});
    field.look->AddState(
        {"Open", FieldOpenSeconds, false, [show](float t) { show(Eased(Ease::OutBack, t)); }, {}});
    // InBack dips below zero first, so the picture swells a little before it shrinks to nothing
    // and is switched off.
    field.look->AddState(
        {"Close", FieldCloseSeconds, false, [show](float t) { show(1 - Eased(Ease::InBack, t)); }, {}});
    return picture;
}

void BuildFreezeArea(Entity& root) {
    auto& field = root.Add<FreezeAreaItemController>();
    // The ice and the crystals hang on the picture and open and close with it. The snow is added
    // to the root, so its size does not follow the picture's.
    Entity& picture = AddField(field);
    picture.Add<SpriteRenderer>("fx/items/ice", SortingLayer::Decal, 2);
    constexpr int crystals = 11;
    for (int i = 0; i < crystals; ++i) {
        // Eleven crystals stand about 32.7 degrees apart, starting at 10. The height is flattened
        // to match the tilted field, so the first lies at about (0.98, 0.15) times the radius.
        const Vec2 rim = Vec2::FromAngle(10 + 360.0f * static_cast<float>(i) / crystals) * Vec2{1, FieldTilt};
        Entity& crystal = picture.AddChild("Crystal", rim * ItemField::radius);
        // The sizes repeat as 0.6, 0.77 and 0.94, so that neighbours differ.
        crystal.SetLocalScale(0.6f + 0.17f * static_cast<float>(i % 3));
        // Crystals on the left and right lean opposite ways, by up to 18 degrees; those near the
        // middle stand almost upright.
        crystal.SetLocalRotation(-18 * rim.x);
        crystal.Add<SpriteRenderer>("fx/items/crystal");
    }
    field.particles = Add(root, {{.sprites = {"fx/bits/snowflake", "fx/bits/twinkle"},
                                  .playOnEnable = false,
                                  .loop = true,
                                  .rate = 26,
                                  .offset = {0, 1.6f},
                                  .radius = ItemField::radius,
                                  .direction = -105,
                                  .spread = 30,
                                  .flatten = FieldTilt,
                                  .life = {0.8f, 1.2f},
                                  .speed = {1.4f, 2.2f},
                                  .size = {0.2f, 0.48f},
                                  .spin = {-120, 120},
                                  .sizeOverLife = {0, 1, 1, 1, 0},
                                  .colorOverLife = {White, Frost}}});
}

void BuildBlackHole(Entity& root) {
    auto& field = root.Add<BlackHoleItemController>();
    Entity& disc = AddField(field).AddChild("Disc");
    // The disc is flattened and its child turns. On a single entity the squashed shape itself
    // would rotate, instead of the arms turning within a tilted plane.
    disc.SetLocalScale({1, FieldTilt});
    disc.Add<SpriteRenderer>("fx/items/well_floor", SortingLayer::Decal, 2);
    Entity& arms = disc.AddChild("Arms");
    arms.Add<SpriteRenderer>("fx/items/well_arms", SortingLayer::Decal, 3);
    // The arms have an animator of their own, so they keep turning while the field's look changes
    // state.
    auto& whirl = arms.Add<Animator>();
    // A full turn ends where it began, so the loop shows no jump.
    whirl.AddState({"Whirl", 1.3f, true, [&arms](float t) { arms.SetLocalRotation(360 * t); }, {}});
    whirl.stateOnEnable = "Whirl";

    // The size is a diameter, hence twice the radius. Shrinking over life turns the usual growing
    // ring into one that is sucked in. A new one starts every 0.4 seconds and lasts 0.8, so two
    // overlap.
    ParticleConfig ripples = OnCue(Ring(Violet, 2 * ItemField::radius, 0.8f));
    ripples.layer = SortingLayer::Shadow;
    ripples.loop = true;
    ripples.duration = 0.4f;
    ripples.sizeOverLife = {1, 0.85f, 0.55f, 0.1f};
    // Starts fully transparent, so that a new ring does not pop up at the rim.
    ripples.colorOverLife = {Violet.WithAlpha(0), Violet.WithAlpha(0.45f), Pink.WithAlpha(0.5f)};
    // A speed below zero makes them fly inwards.
    field.particles = Add(root, {ripples,
                                 {.sprites = {"fx/bits/streak"},
                                  .playOnEnable = false,
                                  .loop = true,
                                  .rate = 34,
                                  .radius = 1.3f * ItemField::radius,
                                  .flatten = FieldTilt,
                                  .life = 0.4f,
                                  .speed = {-6, -4},
                                  .size = {0.3f, 0.5f},
                                  .stretch = 0.06f,
                                  .sizeOverLife = {0, 1, 0.4f},
                                  .colorOverLife = {Violet, Pink, White.WithAlpha(0.4f)}}});
}

// Not cued, unlike the particles of the field: it plays as soon as it is enabled.
void BuildFrostBurst(Entity& root) {
    Add(root, {Debris("fx/bits/shard", Frost, 16, 0.55f, 12), Bang(Frost, 3.6f), FloorRing(Frost, 8),
               Puffs({White.WithAlpha(0.8f), Frost.WithAlpha(0.3f)}, 10, 4, 0.5f), Twinkles(Frost, 12, 3)});
}

void BuildVoidBurst(Entity& root) {
    Add(root, {Sparks(Pink, 18, 3.5f), Bang(Violet, 3.8f), Ring(Violet, 7.5f), Glow(Violet, 8, 0.5f)});
}

}  // namespace

void RegisterItemEffects() {
    // Given twice at the end of the rocket's trail, so that the puffs hold this colour for their
    // last stretch.
    constexpr Color smoke = Color::Hex(0xcbc6dc, 0.5f);
    DefinePool(NamePrefabPool::RocketIngame, 12, BuildRocket);
    DefineFalling(NamePrefabPool::Fireball, 12, "fx/items/rocket",
                  {Gold, Fire.WithAlpha(0.8f), smoke, smoke});
    // Drawn from the controller's own radius, so a change there resizes the blast as well.
    DefinePool(NamePrefabPool::FireballExplosion, 12,
               [](Entity& root) { AddExplosion(root, RocketItemIngameController::radius); });
    DefinePool(NamePrefabPool::Shockware, 1, BuildShockwave);
    // The field, its falling ball and its burst are three separate pools, as they are for the
    // black hole, and each of them starts with no copies.
    DefinePool(NamePrefabPool::FreezeAreaItem, 0, BuildFreezeArea);
    DefineFalling(NamePrefabPool::FreezeAreaBall, 0, "fx/items/ice_ball",
                  {White, Frost, Frost.WithAlpha(0.3f)});
    DefinePool(NamePrefabPool::FreezeAreaExplosion, 0, BuildFrostBurst);
    DefinePool(NamePrefabPool::BlackHole, 0, BuildBlackHole);
    DefineFalling(NamePrefabPool::BlackHoleBall, 0, "fx/items/dark_ball",
                  {Pink, Violet, Violet.WithAlpha(0.3f)});
    DefinePool(NamePrefabPool::BlackHoleExplosion, 0, BuildVoidBurst);
}

}  // namespace ragtag
