/*
 * Begins the list at the viewport's size, then adds the world and the screens. Without a main
 * camera the screens are still drawn, but no visibility is reported.
 */
#include "engine/render/Frame.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Viewport.h"
#include "engine/render/WorldRenderers.h"
#include "engine/ui/Graphic.h"

namespace ragtag {

void DrawFrame(DrawList& list) {
    list.Begin(Viewport::Get().width, Viewport::Get().height);
    if (const Camera* camera = Camera::Main()) {
        list.background = camera->background;
        // The shake is added to the view alone; the camera's position stays unchanged.
        list.SetView(Rect::Around(camera->Position() + camera->shakeOffset, camera->ViewSize()));
        AppLocal<WorldRenderers>().Draw(list);
    }

    DrawScreens(list);
}

void ReportVisibility() {
    if (const Camera* camera = Camera::Main())
        AppLocal<WorldRenderers>().ReportVisibility(camera->ViewRect());
}

}  // namespace ragtag
