/*
 * Draws one straight beam between two points and hides it while it is idle. Init must come first,
 * since Activate, Deactive and DrawLightning all work on the line renderer it fetches. The spark
 * controller is optional and checked for null.
 */
#include "game/combat/projectiles/LaserBeam.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Prefabs.h"
#include "game/combat/projectiles/LightningRendererController.h"

namespace ragtag {
namespace {

/// The length of one repeat of the pattern, and how many repeats pass in a second.
constexpr float textureLengthScale = 3;
constexpr float textureScrollSpeed = 8;

}  // namespace

void LaserBeam::Init(std::string_view lineRendererPrefab, Entity& parent) {
    const Entity& line = Prefabs::Instantiate(lineRendererPrefab, parent);
    lineRenderer = line.Get<LineRenderer>();
    lightningRendererControl = line.Get<LightningRendererController>();
    Deactive();
}

void LaserBeam::InitLineRenderer() { lineRenderer->points.clear(); }

void LaserBeam::Activate() {
    IsActive = true;
    lineRenderer->SetEnabled(true);
}

void LaserBeam::Deactive() {
    IsActive = false;
    lineRenderer->SetEnabled(false);
    // Hides the spark at once rather than at its controller's next late frame.
    if (lightningRendererControl) lightningRendererControl->Deactive();
}

void LaserBeam::DrawLightning(Vec2 source, Vec2 target) {
    LineRenderer& line = *lineRenderer;
    line.points.assign({source, target});
    // Scaling by length keeps the pattern from stretching: a beam 6 long shows 6 / 3 = 2 repeats.
    line.textureScale = Distance(source, target) / textureLengthScale;
    // The offset runs backwards, and std::fmod keeps the fraction with its sign: -0.9 less 0.16
    // for a frame of 0.02 s gives -1.06, kept as -0.06.
    line.textureOffset = std::fmod(line.textureOffset - Time::Delta() * textureScrollSpeed, 1.0f);
}

void LaserBeam::SortingOrderLinerender(int value) { lineRenderer->sortingOrder = value; }

Entity* LaserBeam::EndObject() const {
    return lightningRendererControl ? lightningRendererControl->EndLightningBeamObjectTrans() : nullptr;
}

}  // namespace ragtag
