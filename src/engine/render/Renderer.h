/// The base of every component that draws something in the world.
#pragma once

#include <optional>

#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace ragtag {

class DrawList;

/// Renderers are drawn by layer, then by order, then the higher in the world first, then the older first.
/// In the layer `Character` the feet decide: the order counts from -100 times the entity's height.
class Renderer : public Component {
public:
    Renderer();

    SortingLayer sortingLayer = SortingLayer::Character;
    int sortingOrder = 0;
    /// Clear it when `sortingOrder` already holds the height. Only the layer `Character` looks at it.
    bool sortByFeet = true;
    /// Makes this renderer call OnBecameVisible and OnBecameInvisible on the components of its entity and of
    /// all ancestors, as its bounds enter and leave the camera's rectangle, drawn or not. An actor's model
    /// sets it; its shadow and its effects do not. The first frame after it is enabled always reports.
    bool reportsVisibility = false;

    void SetSorting(SortingLayer layer, int order = 0) {
        sortingLayer = layer;
        sortingOrder = order;
    }

    /// A box in the world around all that Draw would draw. It may be generous.
    virtual Rect Bounds() const = 0;
    /// Only called while the bounds are in view. The list's view is in world units; start from
    /// `GetEntity().World()`. Drawing must not change the game.
    virtual void Draw(DrawList& list) const = 0;

    /// An override of either must call it.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WorldRenderers;

    std::uint32_t serial;
    size_t placeInList = 0;
    std::optional<bool> reportedVisible;
};

/// Makes the `Character` renderers of its entity and below sort as one figure standing at the entity's
/// position, among themselves by their orders. Those in other layers, such as a shadow, stay in their layers.
class SortingGroup : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace ragtag
