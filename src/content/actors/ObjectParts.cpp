/*
 * Builds child entities from small parts and hands back the new component or entity, so that the
 * caller can go on to tune it. The floor shadow and the ring both go through AddSprite and then
 * override its size. The two area functions turn art units into world units.
 */
#include "content/actors/ObjectParts.h"

#include "engine/skeleton/SkeletonModel.h"

namespace ragtag {

SpriteRenderer& AddSprite(Entity& parent, std::string_view sprite, Vec2 position, SortingLayer layer,
                          int order) {
    // A path without a slash keeps its whole name, since npos + 1 wraps to 0.
    const std::string name(sprite.substr(sprite.rfind('/') + 1));
    return parent.AddChild(name, position).Add<SpriteRenderer>(sprite, layer, order);
}

SpriteRenderer& AddFloorShadow(Entity& parent, float width, Vec2 position) {
    SpriteRenderer& shadow = AddSprite(parent, "props/common/shadow", position, SortingLayer::Shadow);
    // A shadow 1 wide is 0.36 high, flattened as a floor seen at a slant.
    shadow.size = Vec2{width, width * 0.36f};
    return shadow;
}

SpriteRenderer& AddFloorRing(Entity& parent, float radius, Color color) {
    SpriteRenderer& ring = AddSprite(parent, "props/common/range_ring", {}, SortingLayer::Decor);
    // Radius 3 gives a ring 6 wide and 3.6 high.
    ring.size = Vec2{2, 1.2f} * radius;
    ring.color = color;
    return ring;
}

WorldText& AddLabel(Entity& parent, std::string_view text, Vec2 position, float size, Color color) {
    auto& label = parent.AddChild("Label", position).Add<WorldText>(text, TextFormat{.size = size});
    label.SetSorting(SortingLayer::Effect, 2);
    label.paint.color = color;
    return label;
}

Rect ArtArea(const Rect& art, Vec2 place) {
    return {place + art.min * WorldUnitsPerArtUnit, place + art.max * WorldUnitsPerArtUnit};
}

Rect CageArea(const SkeletonModel& cage, Vec2 place) {
    const Rect floor = ArtArea(GetSprite("props/cage/base").bounds, place);
    const Rect bars = ArtArea(cage.RestBounds(), place);
    // Taking in two opposite corners of the bars is enough to cover the whole rectangle.
    return floor.Including(bars.min).Including(bars.max);
}

Entity& AddOnBone(SkeletonModel& model, std::string_view bone) {
    Entity& child = model.GetEntity().AddChild(std::string(bone));
    model.Follow(bone, child);
    return child;
}

Entity& AddAkHead(SkeletonModel& model) {
    Entity& piece = AddOnBone(model, "head");
    piece.Add<SpriteRenderer>("heroes/ak47/head_piece", SortingLayer::Character, 1);
    piece.SetActive(false);
    return piece;
}

BoxCollider& AddCellBlock(Entity& parent, float width, Vec2 position) {
    constexpr float depth = 1;
    Entity& block = parent.AddChild("Block", position);
    block.layer = Layers::Item;
    return block.Add<BoxCollider>(Vec2{width, depth});
}

}  // namespace ragtag
