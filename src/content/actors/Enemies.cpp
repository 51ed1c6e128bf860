/*
 * Defines a pool for each kind of zombie and boss. The builder given to a pool runs for each copy:
 * `AddEnemy` creates the controller, sets its type and stats, then adds looks, physics, the blow,
 * the area of sight and the sound, and an optional `finish` function adjusts the result. That
 * order matters, since the looks read the type, the blow and the sight need the model, and
 * `finish` may overwrite what the earlier steps set.
 */
#include "content/actors/Enemies.h"

#include "content/actors/ActorExtras.h"
#include "content/actors/ObjectParts.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/WalkerShape.h"
#include "game/combat/enemies/Boss10ZombieController.h"
#include "game/combat/enemies/Boss12ZombieController.h"
#include "game/combat/enemies/BossZombieController.h"
#include "game/combat/enemies/JumpZombie.h"
#include "game/combat/enemies/ZombieAttackCollider.h"
#include "game/combat/enemies/ZombieCoinController.h"
#include "game/combat/enemies/ZombieController.h"
#include "game/combat/enemies/ZombieFireAxitController.h"
#include "game/combat/presentation/CharacterAnimationController.h"
#include "game/config/GameTables.h"
#include "game/framework/Layers.h"
#include "game/framework/PoolingManager.h"
#include "game/level/parts/SeeThrough.h"
#include "game/level/room/RoomController.h"

namespace ragtag {
namespace {

/// How much of an enemy there is.
struct Build {
    /// What shots hit, standing on the feet.
    Vec2 body;
    /// What bumps into walls. No taller than a squad member's, or a member at a wall would be out of reach.
    Vec2 feet;
    float mass;
    // Also sets the width of the area used for `InSight`.
    float shadowWidth;
};

constexpr Build Slight{{1.1f, 2.1f}, WalkerSize, 1, 1.5f};
constexpr Build Burly{{1.7f, 2.6f}, WalkerSize, 3, 2.3f};
constexpr Build Giant{{2.6f, 4.0f}, {1.3f, WalkerSize.y}, 8, 3.8f};

constexpr float HeadBarGap = 0.25f;

// Returns null when the rig has no such hitbox, so the controller's pointer may stay null.
// Otherwise the trigger takes its size from the hitbox and is bound to it, which makes it follow
// the animation.
ZombieAttackCollider* AddBlow(SkeletonModel& model, std::string_view hitbox) {
    if (!model.HasHitbox(hitbox)) return nullptr;
    Entity& reach = model.GetEntity().AddChild(std::string(hitbox));
    reach.layer = Layers::SquadSensor;
    reach.Add<BoxCollider>(model.HitboxSize(hitbox)).AsTrigger();
    model.BindHitbox(hitbox, reach);
    return &reach.Add<ZombieAttackCollider>();
}

// Needs `enemy.type` to be set already, because the type picks the head bar. The bar's height is
// measured on the model at rest: a head at 2.1 units puts it at 2.35.
void AddLooks(ZombieBase& enemy, std::string_view rig, const Build& build) {
    Entity& root = enemy.GetEntity();
    auto& model = root.AddChild("MainSkeleton").Add<SkeletonModel>(rig);
    model.reportsVisibility = true;
    enemy.mainSkeleton = &model;
    enemy.characterAnimationControl = &root.Add<CharacterAnimationController>();
    enemy.characterAnimationControl->characterSkeleton = model;

    enemy.shadow = &AddFloorShadow(root, build.shadowWidth);
    enemy.canvasCharacterController =
        &AddHeadBar(root, enemy.type == ZombieType::Boss ? HeadBarKind::Boss : HeadBarKind::Enemy,
                    model.RestBounds().max.y * WorldUnitsPerArtUnit + HeadBarGap);
}

// An enemy has two colliders. The tall one on the root is a trigger, which registers hits but
// pushes nothing; the small one on "Feet" is solid and has a layer of its own.
void AddPhysics(ZombieBase& enemy, const Build& build) {
    Entity& root = enemy.GetEntity();
    root.tag = Tags::Enemy;
    root.layer = Layers::Character;
    enemy.body = &root.Add<RigidBody>();
    enemy.body->mass = build.mass;
    enemy.body->linearDamping = WalkerDamping;
    // Raised by half its height so that it stands on the ground: a slight body, 2.1 high, is
    // centred at 1.05 and reaches from 0 to 2.1.
    enemy.bodyCollider = &root.Add<CapsuleCollider>(build.body, Vec2{0, build.body.y / 2});
    enemy.bodyCollider->isTrigger = true;

    enemy.dynamicObstacle = &root.AddChild("Feet");
    enemy.dynamicObstacle->layer = Layers::EnemyFeet;
    // The agent steers the body by way of the feet's collider, so both must exist first, and the
    // destination setter in turn needs the agent.
    enemy.agent = &root.Add<NavAgent>(*enemy.body,
                                      enemy.dynamicObstacle->Add<CapsuleCollider>(build.feet, WalkerOffset));
    enemy.destinationSetter = &root.Add<DestinationSetter>(*enemy.agent);
}

template <class T>
T& AddEnemy(Entity& root, const ZombieStatsBaseData& stats, std::string_view rig, const Build& build) {
    T& enemy = root.Add<T>();
    enemy.type = stats.type;
    // A pointer into the game tables, not a copy: the entry has to stay in place as long as the
    // enemy lives.
    enemy.zombieStatsBaseData = &stats;
    AddLooks(enemy, rig, build);
    AddPhysics(enemy, build);
    enemy.zombieAttackCollider = AddBlow(*enemy.mainSkeleton, "attack");
    // As wide as its shadow, from the feet to the head.
    const float head = enemy.mainSkeleton->RestBounds().max.y * WorldUnitsPerArtUnit;
    // For a giant this runs from -1.9 to 1.9.
    enemy.sight = &root.Add<InSight>(Rect{{-build.shadowWidth / 2, 0}, {build.shadowWidth / 2, head}});
    enemy.characterAudioControl = &AddActorAudio(root);
    return enemy;
}

/// `finish` gives a copy whatever is special to its kind.
template <class T>
void DefineZombie(ZombieType type, int copies, std::string_view rig, const Build& build,
                  void (*finish)(T&) = nullptr) {
    // The stats are looked up when a copy is built, not at registration. The capture copies
    // `build`, while `rig` remains a view, so it must name text that lasts, such as a literal.
    DefinePool(RoomController::GetNameZombiePooling(type), copies, [=](Entity& root) {
        T& zombie = AddEnemy<T>(root, GameTables::Get().Zombie(type), rig, build);
        // Coin zombies get no flung parts, and their pointer is left as it was.
        if (type != ZombieType::CoinZombie) zombie.partBodyCharacterController = &AddFlungParts(root);
        if (finish) finish(zombie);
    });
}

template <class T>
void DefineBoss(BossType type, void (*finish)(T&) = nullptr) {
    DefinePool(RoomController::GetNameBossPooling(type), 0, [=](Entity& root) {
        // The value of `BossType` is the index into the list, so the table must keep the order of
        // the enum. A type beyond its end makes `at` throw when the boss is built, not at
        // registration.
        const BossInfoConfig& config = GameTables::Get().bosses.listBossInfo.at(static_cast<size_t>(type));
        T& boss = AddEnemy<T>(root, config.zombieStatsBaseData, config.skeletonDataAsset, Giant);
        boss.BossType = type;
        boss.bossCollider2 = AddBlow(*boss.mainSkeleton, "attack2");
        if (finish) finish(boss);
    });
}

void DefineZombies() {
    DefineZombie<ZombieController>(ZombieType::Normal, 20, "zombies/normal", Slight,
                                   [](ZombieController& zombie) {
                                       // The head bar, the blow and the sight have been measured
                                       // on "zombies/normal" by now, and naming other rigs here
                                       // does not measure them again.
                                       zombie.skeletonDataAssets = {"zombies/normal", "zombies/normal2"};
                                       zombie.dogSkeletonDataAsset = "zombies/dog";
                                   });
    DefineZombie<ZombieController>(ZombieType::SpeedZombie, 6, "zombies/speed", Slight);
    DefineZombie<ZombieController>(ZombieType::BoomZombie, 4, "zombies/boom", Slight);
    DefineZombie<ZombieController>(ZombieType::TankZombie, 4, "zombies/tank", Burly);
    DefineZombie<ZombieController>(ZombieType::ItemZombie, 2, "zombies/item", Slight);
    DefineZombie<ZombieCoinController>(ZombieType::CoinZombie, 4, "zombies/coin", Slight);
    DefineZombie<JumpZombie>(ZombieType::JumpZombie, 4, "zombies/jump", Slight);
    DefineZombie<ZombieFireAxitController>(
        ZombieType::AxitZombie, 4, "zombies/poison", Slight, [](ZombieFireAxitController& zombie) {
            zombie.posFire = &zombie.mainSkeleton->GetEntity().AddChild("Hand");
            zombie.mainSkeleton->Follow("hand", *zombie.posFire);
        });
}

void DefineBosses() {
    // A new value of `BossType` gets the common controller by itself, but still needs its entry in
    // the table.
    for (const BossType type : EnumValues<BossType>) {
        if (type != BossType::Boss_10 && type != BossType::Boss_12) DefineBoss<BossZombieController>(type);
    }
    DefineBoss<Boss10ZombieController>(BossType::Boss_10, [](Boss10ZombieController& boss) {
        // His charge then starts at 8 units a second, and has covered 4 when the horn comes down.
        boss.body->mass = 2.5f;
        // Replaces the walker's damping set by `AddPhysics`, which is why it is done in `finish`.
        // With damping 1 and no further push, speed falls by half in about 0.7 seconds; by then 4
        // units are covered, and the whole run could not exceed 8.
        boss.body->linearDamping = 1;
    });
    DefineBoss<Boss12ZombieController>(
        BossType::Boss_12, [](Boss12ZombieController& boss) { boss.wingAnimationReference = "wing"; });
}

}  // namespace

void RegisterEnemies() {
    DefineZombies();
    DefineBosses();
    RegisterEnemyHazards();
}

}  // namespace ragtag
