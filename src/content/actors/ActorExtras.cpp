/*
 * Adds children and components to an entity that the caller is still building, and mostly returns
 * the new controller so that the caller can store or adjust it. The bars of squad, enemies, bosses
 * and breakable things come from one routine and differ by a small table of looks; the squad's bar
 * then gets its icons on top. Flung parts are tied together by path alone: the list on a zombie
 * and the prefab registration loop over the same tiers and names and form the path with the same
 * function, so the two cannot drift apart.
 */
#include "content/actors/ActorExtras.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefabs.h"
#include "game/combat/presentation/CanvasCharacterController.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/presentation/PartBodyCharacterController.h"
#include "game/combat/presentation/PartBodyController.h"
#include "game/combat/presentation/StatsCharacterItemSlotController.h"
#include "game/framework/Layers.h"

namespace ragtag {
namespace {

// `frameMargin` is added to the whole size, not to each side: the squad's frame is 1.8 + 0.2 = 2
// wide and 0.26 + 0.18 = 0.44 high.
struct BarLook {
    Vec2 size;
    std::string_view fill;
    Color trail;
    Vec2 frameMargin;
};

/// A squad member's bar is larger than an enemy's and thickly outlined, so that it reads inside a mob.
constexpr BarLook SquadBar{{1.8f, 0.26f}, "green", Color::Hex(0xEC6234), {0.2f, 0.18f}};
constexpr BarLook EnemyBar{{1.2f, 0.16f}, "red", Color::Hex(0xFFB444), {0.12f, 0.12f}};
constexpr BarLook BossBar{{2.6f, 0.24f}, "red", Color::Hex(0xFFB444), {0.12f, 0.12f}};
/// Above every piece of an enemy's bar, which would otherwise cover the squad's where they cross.
constexpr int SquadBarOrder = 10;

// Tiers run from 0 to 4. A sixth would need art for every part name under "zombies/parts.Z5".
constexpr int ZombieTiers = 5;
constexpr std::string_view PartNames[] = {"hand", "foot", "bone", "eye", "goo", "scrap"};

/// Over the darkness, so that health can be read in a dark level.
SpriteRenderer& AddPiece(Entity& parent, std::string_view name, Vec2 position, int order) {
    return parent.AddChild(std::string(name), position)
        .Add<SpriteRenderer>(fmt::format("actors/headbar/{}", name), SortingLayer::UI, order);
}

// The orders stack the frame at the bottom, the trail above it and the fill on top. Both strips
// are placed at the left end, x = -0.9 for the squad's bar, while the frame sits in the middle.
void BuildBar(HealthBar& bar, const BarLook& look) {
    Entity& holder = bar.GetEntity().AddChild("Health");
    const Vec2 leftEnd{-look.size.x / 2, 0};
    AddPiece(holder, "frame", {}, 0).size = look.size + look.frameMargin;
    bar.healthParentObj = holder;
    bar.fillHealthFakeImage = AddPiece(holder, "trail", leftEnd, 1);
    bar.fillHealthFakeImage->color = look.trail;
    bar.fillHealthImage = AddPiece(holder, look.fill, leftEnd, 2);
    // The bar starts full, and keeps the full size in `sizeDeltaFillHealth` besides the two
    // images.
    bar.fillHealthImage->size = bar.fillHealthFakeImage->size = bar.sizeDeltaFillHealth = look.size;
}

void BuildIconRow(CanvasCharacterController& bar) {
    using Slot = StatsCharacterItemSlotController;
    Entity& row = bar.GetEntity().AddChild("Icons", {0, 0.66f});
    const auto addIcon = [&](std::string_view name, BuffDebuffType type, ItemIngameType item = {}) {
        Entity& icon = AddPiece(row, name, {}, 0).GetEntity();
        auto& slot = icon.Add<Slot>();
        // The kind of slot follows from the buff type alone, so an icon for an item has to pass
        // `None` together with its item, as the shield does.
        slot.typeStatus =
            type == BuffDebuffType::None ? Slot::TypeStatus::Item : Slot::TypeStatus::BuffAndDebuff;
        slot.type = type;
        slot.itemIngameType = item;
        AddPiece(icon, "groove", {0, -0.31f}, 1);
        slot.fillCountdownImage = AddPiece(icon, "countdown", {-0.19f, -0.31f}, 2);
        bar.listStatsSlot.emplace_back(slot);
    };
    addIcon("health", BuffDebuffType::HealthBuff);
    addIcon("speed", BuffDebuffType::SpeedBuff);
    addIcon("damage", BuffDebuffType::DamageBuff);
    addIcon("poison", BuffDebuffType::PoisonDebuff);
    addIcon("shield", BuffDebuffType::None, ItemIngameType::Shield);
}

// Part "eye" of tier 2 becomes "FlungParts/Z2/eye". This is the prefab's name, not the path of its
// art.
std::string PartPath(int tier, std::string_view part) { return fmt::format("FlungParts/Z{}/{}", tier, part); }

// The art of tier 0 lies in a folder without a suffix: "zombies/parts/bone", but
// "zombies/parts.Z3/bone" for tier 3.
void BuildFlungPart(Entity& root, int tier, std::string_view part) {
    root.layer = Layers::Ghost;
    root.Add<SpriteRenderer>(tier == 0 ? fmt::format("zombies/parts/{}", part)
                                       : fmt::format("zombies/parts.Z{}/{}", tier, part));
    // Heavy enough that a middling throw comes down about where the zombie stood.
    auto& body = root.Add<RigidBody>();
    body.mass = 1.8f;
    body.gravityScale = 2.2f;
    body.inertia = 0.03f;
    root.Add<PartBodyController>().myBody = body;
}

}  // namespace

CanvasCharacterController& AddHeadBar(Entity& actor, HeadBarKind kind, float height) {
    const Entity& child = actor.BuildChild("CanvasCharacter", [&](Entity& entity) {
        entity.SetLocalPosition({0, height});
        auto& bar = entity.Add<CanvasCharacterController>();
        // Set before the look is chosen, because the choice below reads it.
        bar.isBoss = kind == HeadBarKind::Boss;
        BuildBar(bar, kind == HeadBarKind::Squad ? SquadBar : bar.isBoss ? BossBar : EnemyBar);
        if (kind != HeadBarKind::Squad) return;
        BuildIconRow(bar);
        bar.healthySprite = "actors/headbar/green";
        bar.lowHealthSprite = "actors/headbar/red";
        bar.SetSortingOrder(SquadBarOrder);
    });
    return *child.Get<CanvasCharacterController>();
}

void BuildHealthBar(HealthBar& bar) { BuildBar(bar, EnemyBar); }

CharacterAudioController& AddActorAudio(Entity& actor) {
    Entity& child = actor.AddChild("CharacterAudioSource");
    child.Add<AudioSource>();
    auto& audio = child.Add<CharacterAudioController>();
    // Called last, when the source and the controller both stand on the child.
    audio.SetAudioSource();
    return audio;
}

CharacterAudioController& AddLoopingAudio(Entity& actor, std::string_view sound, bool whileActive) {
    CharacterAudioController& audio = AddActorAudio(actor);
    // Relies on `AddActorAudio` putting the source on the same entity as the controller it
    // returns.
    AudioSource& source = *audio.GetEntity().Get<AudioSource>();
    source.SetClip(sound);
    source.loop = true;
    source.playOnEnable = whileActive;
    return audio;
}

PartBodyCharacterController& AddFlungParts(Entity& zombie) {
    auto& parts = zombie.Add<PartBodyCharacterController>();
    for (int tier = 0; tier < ZombieTiers; ++tier) {
        // Tiers are appended in order, so an entry's index equals its `id`. Each entry lists six
        // paths, and no part is created here.
        PartBodyInfo& info = parts.listPartBodyInfo.emplace_back(PartBodyInfo{.id = tier});
        for (std::string_view part : PartNames) info.listPartBody.push_back(PartPath(tier, part));
    }
    return parts;
}

void RegisterFlungParts() {
    for (int tier = 0; tier < ZombieTiers; ++tier) {
        // Registers 5 × 6 = 30 prefabs. The builder copies `tier` and `part`; the view stays valid
        // after the loop because it points at a literal in `PartNames`.
        for (std::string_view part : PartNames)
            Prefabs::Register(PartPath(tier, part), [=](Entity& root) { BuildFlungPart(root, tier, part); });
    }
}

}  // namespace ragtag
