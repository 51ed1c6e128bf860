/*
 * Each late frame moves the spark to the line's last point, or hides it if the line is missing,
 * disabled or has fewer than two points.
 */
#include "game/combat/projectiles/LightningRendererController.h"

#include "engine/render/LineRenderer.h"

namespace ragtag {

void LightningRendererController::OnLateFrame() {
    const bool isDrawn = lineRender && lineRender->IsEnabled() && lineRender->points.size() >= 2;
    if (isDrawn && endLightningBeamObject) endLightningBeamObject->SetPosition(lineRender->points.back());
    ShowEnd(isDrawn);
}

}  // namespace ragtag
