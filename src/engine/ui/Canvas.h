/// The root of what is shown on the screen, and the components that fade, lock or clip a branch of it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ragtag {

/// Screens are designed for this size. A window of another shape adds room across or down, never takes any.
inline constexpr Vec2 DesignSize{1920, 1080};

/// The window in layout units, around the origin: 1920x1440 at 4:3 and 2520x1080 at 21:9. Below a canvas an
/// entity's world position is in these units.
Rect ScreenRect();
/// Between layout units and the level, as the main camera sees it. Without a camera both give the origin.
Vec2 WorldToLayout(Vec2 world);
Vec2 LayoutToWorld(Vec2 layout);

/// Draws the entities below it over the level, parents first and later children on top. A canvas inside
/// another lifts its branch out to its own order and frees it from masks; disable it to put the branch back.
class Canvas final : public Component {
public:
    explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}

    /// Higher is nearer to the player, for the eye and for the finger.
    int sortingOrder;

    /// The enabled canvases that are inside no other, oldest first.
    static const std::vector<Canvas*>& Roots();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsRoot() const;
};

/// Applies to its entity and everything below.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// When false the controls still stop a tap, but do nothing.
    bool interactable = true;
    /// When false a tap goes through to whatever lies behind.
    bool blocksRaycasts = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
};

/// Whatever lies below it is only seen and touched inside the entity's rectangle.
class RectMask final : public Component {};

}  // namespace ragtag
