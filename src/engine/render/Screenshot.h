/// Pictures of the running application for tests and tools. They need no display.
#pragma once

#include <string>

#include "engine/render/Image.h"

namespace ragtag {

class DrawList;

/// Writes the current frame as a PNG the size of the `Viewport`, and returns its number of draw calls. For
/// another size, set `Viewport::Get() = {1280, 720}` and step once so that the screens follow.
/// Like the others, it throws `std::runtime_error` when it cannot draw or write.
int SaveScreenshot(const std::string& path);

/// The same for a list filled by hand.
void SaveScreenshot(const DrawList& list, const std::string& path);

/// The pixels that the list gives.
Image Capture(const DrawList& list);

}  // namespace ragtag
