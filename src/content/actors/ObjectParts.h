/// The pieces that actors, pickups and props are made of.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "game/framework/Layers.h"

namespace ragtag {

class SkeletonModel;

/// A hero in a cage is drawn a little smaller, so that the roof clears its hat.
inline constexpr float CagedZoom = 0.88f;

/// A child with one sprite.
SpriteRenderer& AddSprite(Entity& parent, std::string_view sprite, Vec2 position = {},
                          SortingLayer layer = SortingLayer::Character, int order = 0);
SpriteRenderer& AddFloorShadow(Entity& parent, float width, Vec2 position = {});
/// A dashed circle on the floor, which shows how near is near enough.
SpriteRenderer& AddFloorRing(Entity& parent, float radius, Color color);
WorldText& AddLabel(Entity& parent, std::string_view text, Vec2 position, float size, Color color = {});

/// What art covers when it is drawn at `place`, in world units: a sprite's bounds, or a model's
/// `RestBounds()`. Marks that fit what is drawn are summed from these.
Rect ArtArea(const Rect& art, Vec2 place = {});
/// A cage standing at `place`, with its floor, where `cage` is its model.
Rect CageArea(const SkeletonModel& cage, Vec2 place = {});

/// A child of the model that rides on that bone.
Entity& AddOnBone(SkeletonModel& model, std::string_view bone);
/// What the rifleman's last skin wears on its head, hidden.
Entity& AddAkHead(SkeletonModel& model);

/// A trigger on `owner` itself that the squad sets off.
template <class Shape, class... Args>
Shape& AddSensor(Entity& owner, Args... shape) {
    owner.layer = Layers::SquadSensor;
    auto& sensor = owner.Add<Shape>(shape...);
    sensor.AsTrigger();
    return sensor;
}

/// A child that stops feet, for something in the middle of a cell. No walker fits between it and a wall or
/// another one in a neighbouring cell, so it makes no nook that zombies cannot find their way into.
BoxCollider& AddCellBlock(Entity& parent, float width, Vec2 position = {});

}  // namespace ragtag
