/*
 * Turns a rig, its worn skins and the times of its tracks into sprites to draw, child entities
 * that ride bones, and hitbox entities that switch on and off. Posing is lazy: a change sets
 * `bonesAreStale`, and the next reader goes through `UpdateBones`, which applies the tracks and
 * the fade and then places the bones. Skins are resolved once, in `Wear`, so drawing only looks up
 * indices.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Entity.h"

namespace ragtag {
namespace {

// Stands in until `SetRig` is called, so that `rig` is never null.
const Rig& EmptyRig() {
    static const Rig empty;
    return empty;
}

}  // namespace

Skeleton::Skeleton(Component& host, float unit) : host(host), unit(unit), rig(&EmptyRig()) {}

void Skeleton::SetRig(const Rig& newRig, std::string_view skin) {
    // Suspending first rules out a fade from the old rig's pose and ends its strikes. The tracks
    // are cleared next because their animations belong to the old rig.
    Suspend();
    ClearTracks();
    rig = &newRig;
    // Bindings keep their names so that they can be looked up again in each new rig; -1 marks one
    // that this rig lacks.
    for (Binding& follower : followers) follower.index = IndexByName(rig->bones, follower.name);
    for (Binding& hitbox : hitboxes) hitbox.index = IndexByName(rig->hitboxes, hitbox.name);

    const Rig::Skin* const plain = &rig->skins.front();
    const bool lacksSkin = IndexByName(rig->skins, skin) < 0;
    // Slots need some skin before `SetSkin` runs, since for an unknown name it only logs the
    // error. The rig must therefore have at least one skin.
    if (lacksSkin) Wear({&plain, 1});
    SetSkin(skin);
    PlaceFollowers();
}

void Skeleton::SetSkins(std::span<const std::string_view> names) {
    std::vector<const Rig::Skin*> skins;
    for (const std::string_view name : names) {
        const int index = IndexByName(rig->skins, name);
        // Nothing is worn until every name is found, so one unknown name leaves the old skins on.
        if (index < 0) return Log::Error("the rig \"{}\" has no skin \"{}\"", rig->name, name);
        skins.push_back(&rig->skins[index]);
    }
    if (!skins.empty()) Wear(skins);
}

void Skeleton::Wear(std::span<const Rig::Skin* const> skins) {
    skinName = skins.front()->name;
    std::string_view sheet = rig->art;
    slotSprites.clear();
    for (const Rig::Slot& slot : rig->slots) slotSprites.push_back(slot.sprite);
    for (const Rig::Skin* skin : skins) {
        // The last skin with art of its own decides the sheet. Swaps pile up slot by slot: if two
        // skins swap slot 3, the later one wins.
        if (!skin->art.empty()) sheet = skin->art;
        for (const auto& swap : skin->swaps) slotSprites[swap.slot] = swap.sprite;
    }
    sprites.clear();
    for (int i = 0; i < std::ssize(rig->spriteNames); ++i)
        sprites.push_back(FindSprite(rig->SpritePath(i, sheet)));

    // A sheet need not have what only other skins use, but a slot's own sprite must be there.
    for (const int sprite : slotSprites) {
        if (sprite != Rig::NoSprite && !sprites[sprite])
            sprites[sprite] = &GetSprite(rig->SpritePath(sprite, sheet));
    }

    pose.SetToSetup(*rig);
    pose.PlaceBones(*rig, std::nullopt, bones);
    // Marks the setup bones as current, or `PoseBounds` would pose from the tracks instead. They
    // go stale again right after, so that the next reader gets the animated pose.
    bonesAreStale = false;
    restBounds = PoseBounds();
    bonesAreStale = true;
}

template <class Fn>
void Skeleton::ForEachPiece(Fn&& visit) const {
    UpdateBones();
    for (size_t i = 0; i < rig->slots.size(); ++i) {
        // A sprite set by the pose goes before the skin's choice, and `NoSprite` from either hides
        // the slot.
        const int sprite = pose.slots[i].sprite.value_or(slotSprites[i]);
        if (sprite == Rig::NoSprite || !sprites[sprite] || pose.slots[i].color.a <= 0) continue;
        visit(*sprites[sprite], i, bones[rig->slots[i].bone] * rig->slots[i].placement);
    }
}

Rect Skeleton::PoseBounds() const {
    Rect bounds;
    ForEachPiece([&](const Sprite& sprite, size_t, const Affine& place) {
        const Rect covered = place.Bounds(sprite.bounds);
        bounds = bounds.Including(covered.min).Including(covered.max);
    });
    return bounds;
}

void Skeleton::DrawPose(DrawList& list, const Affine& localToView, Color tint) const {
    if (tint.a <= 0) return;
    const Affine rigToView = localToView * RigToLocal();
    ForEachPiece([&](const Sprite& sprite, size_t slot, const Affine& place) {
        list.DrawSprite(sprite, rigToView * place, pose.slots[slot].color * tint,
                        rig->slots[slot].additive ? Blend::Additive : Blend::Normal);
    });
}

void Skeleton::UpdatePose() const {
    pose.SetToSetup(*rig);
    // Tracks are applied in rising order, so a higher one has the last word where both set the
    // same thing. The fade comes after them because it works on the combined pose.
    for (const Track& track : tracks) {
        if (track.current.animation) pose.Apply(*track.current.animation, track.time);
    }
    fade.Apply(pose);
}

void Skeleton::UpdateBones() const {
    // Clearing the flag here lets all readers between two changes share one pose.
    if (!std::exchange(bonesAreStale, false)) return;
    UpdatePose();
    std::optional<Vec2> aimPoint;
    if (aimTarget)
        aimPoint = (host.GetEntity().World() * RigToLocal()).Inverse().Point(aimTarget->Position());
    pose.PlaceBones(*rig, aimPoint, bones);
}

void Skeleton::Follow(std::string_view bone, Entity& child) {
    followers.push_back({std::string(bone), child, IndexByName(rig->bones, bone)});
    PlaceFollowers();
}

void Skeleton::PlaceFollowers() {
    for (const auto& [name, entity, index] : followers) {
        if (!entity || index < 0) continue;
        // Asked for inside the loop, so a skeleton without live followers is not posed for them.
        UpdateBones();
        const Affine& bone = bones[index];
        // Lengths and the x axis's angle cannot express a mirrored bone, so the y scale carries
        // the sign: axes (1, 0) and (0, -1) give angle 0 and scale (1, -1) times `zoom`.
        const float height = bone.IsMirrored() ? -bone.yAxis.Length() : bone.yAxis.Length();
        entity->SetLocalPosition(RigToLocal().Point(bone.origin));
        entity->SetLocalRotation(bone.xAxis.Angle());
        entity->SetLocalScale(Vec2{bone.xAxis.Length(), height} * zoom);
    }
}

void Skeleton::BindHitbox(std::string_view hitbox, Entity& child) {
    hitboxes.push_back({std::string(hitbox), child, IndexByName(rig->hitboxes, hitbox)});
    SwitchHitboxes();
}

Vec2 Skeleton::HitboxSize(std::string_view name) const {
    const int index = IndexByName(rig->hitboxes, name);
    // Leaves `zoom` out because `SwitchHitboxes` puts it on the child's scale.
    return index < 0 ? Vec2{} : rig->hitboxes[index].area.Size() * WorldUnitsPerArtUnit;
}

void Skeleton::SwitchHitboxes() {
    for (const auto& [name, entity, index] : hitboxes) {
        if (!entity) continue;
        const bool striking = IsStriking(index);
        if (striking == entity->IsActiveSelf()) continue;
        // Placed before it is activated, so that it never becomes active at an old position.
        if (striking) {
            entity->SetLocalPosition(RigToLocal().Point(rig->hitboxes[index].area.Centre()));
            entity->SetLocalScale(zoom);
        }
        entity->SetActive(striking);
    }
}

}  // namespace ragtag
