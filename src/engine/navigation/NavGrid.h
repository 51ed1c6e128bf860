/// The walkable floor of a level, scanned from its scenery.
#pragma once

#include <vector>

#include "engine/navigation/ClearanceField.h"
#include "engine/navigation/PathSearch.h"
#include "engine/scene/Entity.h"

namespace ragtag {

/// It is blocked by every solid collider without a body on `blockingLayers`, and by every `NavObstacle`. When
/// one of those comes or goes, the grid rescans by itself. A passage must be half a unit wider than a walker
/// to be sure to count as open.
class NavGrid final : public Component {
public:
    /// `area` is in world space; nobody walks outside it.
    NavGrid(const Rect& area, LayerMask blockingLayers) : area(area), blockingLayers(blockingLayers) {}

    /// The one that was enabled last, or null.
    static NavGrid* Active();

    void Scan();
    const ClearanceField& Field();
    /// See `PathSearch::Find`. To keep frames even only a few searches run in each: false means ask again.
    bool TryFindPath(Vec2 from, Vec2 to, const Footprint& footprint, std::vector<Vec2>& corners);

    void OnEnable() override;
    void OnDisable() override;

private:
    Rect area;
    LayerMask blockingLayers;
    ClearanceField field;
    PathSearch search;
    std::uint32_t scannedScenery = 0;
    std::int64_t searchFrame = -1;
    int searchesThisFrame = 0;
};

/// A box that paths avoid while it is enabled, though nothing bumps into it.
class NavObstacle final : public Component {
public:
    explicit NavObstacle(Vec2 size = {1, 1}, Vec2 offset = {}) : box(Rect::Around(offset, size)) {}

    void SetBox(Vec2 size, Vec2 offset);
    Hull Shape() const { return Hull::Box(box, 0).Mapped(GetEntity().World()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    Rect box;
};

/// Questions to the active grid, about the positions of a walker. Without a grid everywhere is free.
namespace Navigation {

/// The point itself when the walker fits there.
Vec2 NearestFree(Vec2 point, const Footprint& footprint);
/// The same, but never beyond a wall that closes in a walker standing at `from`.
Vec2 NearestReachable(Vec2 from, Vec2 point, const Footprint& footprint);
bool IsLineClear(Vec2 from, Vec2 to, const Footprint& footprint);
/// Where a walker that is shoved from `from` towards `to` comes to rest.
Vec2 StopAtObstacle(Vec2 from, Vec2 to, const Footprint& footprint);

}  // namespace Navigation
}  // namespace ragtag
