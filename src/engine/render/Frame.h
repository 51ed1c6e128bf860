/// What is drawn in a frame, and in which order.
#pragma once

namespace ragtag {

class DrawList;

/// Fills the list for the `Viewport`: the world through the main camera, then the screens. It needs no
/// window, so `list.DrawCalls()` can be counted anywhere.
void DrawFrame(DrawList& list);

/// Calls the visibility hooks from the main camera's rectangle. The application does, once a frame.
void ReportVisibility();

}  // namespace ragtag
