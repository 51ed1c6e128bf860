/*
 * Draws one link as several jagged strands and a straight glow, all running from the same source
 * to the same target. Init builds the lines and must run once, before the rest, because each call
 * appends strands. Show switches them all together, and DrawLightning replaces their points with a
 * fresh shape.
 */
#include "game/combat/projectiles/LightningBolt.h"

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Prefabs.h"
#include "game/combat/projectiles/LightningRendererController.h"

namespace ragtag {
namespace {

constexpr float Jitter = 0.15f;

}  // namespace

void LightningBolt::Init(int lineRendererCount, std::string_view lineRendererPrefab,
                         std::string_view lightRendererPrefab, Entity& parent) {
    for (int i = 0; i < lineRendererCount; ++i) {
        const Entity& strand = Prefabs::Instantiate(lineRendererPrefab, parent);
        lineRenderer.emplace_back(strand.Get<LineRenderer>());
        // The strands all end on one point, and one spark there is enough.
        auto* spark = strand.Get<LightningRendererController>();
        // With a count of 0 this stays null, which Deactive allows for.
        if (i == 0) lightningRendererControl = spark;
        if (i > 0 && spark) spark->SetEnabled(false);
    }
    lightRenderer = Prefabs::Instantiate(lightRendererPrefab, parent).Get<LineRenderer>();
    Deactive();
}

void LightningBolt::InitLineRenderer() {
    for (const auto& strand : lineRenderer) strand->points.clear();
    lightRenderer->points.clear();
}

void LightningBolt::Show(bool show) {
    IsActive = show;
    for (const auto& strand : lineRenderer) strand->SetEnabled(show);
    lightRenderer->SetEnabled(show);
}

void LightningBolt::Deactive() {
    Show(false);
    if (lightningRendererControl) lightningRendererControl->Deactive();
}

void LightningBolt::DrawLightning(Vec2 source, Vec2 target) {
    const float length = Distance(source, target);
    // The count includes both ends. A length of 3 with a SegmentLength of 1 gives 3 + 2 = 5
    // points, three of them strayed; a link no longer than one segment gets 2 and is straight.
    const int segments = length <= SegmentLength ? 2 : static_cast<int>(length / SegmentLength) + 2;
    RandomStream& random = Random::Cosmetic();
    for (const auto& strand : lineRenderer) {
        std::vector<Vec2>& points = strand->points;
        points.assign(1, source);
        for (int i = 1; i < segments - 1; ++i) {
            // Inner points stray by up to 0.15 on either axis, while the ends are set exactly, so
            // the strands meet there.
            const Vec2 stray{random.Range(-Jitter, Jitter), random.Range(-Jitter, Jitter)};
            points.push_back(Lerp(source, target, static_cast<float>(i) / static_cast<float>(segments)) +
                             stray);
        }
        points.push_back(target);
    }
    lightRenderer->points.assign({source, target});
}

}  // namespace ragtag
