/// `playtest gallery`: a PNG of every screen, actor, animation strip, effect and level.
#pragma once

#include <filesystem>
#include <string>

#include "engine/render/Viewport.h"

namespace ragtag {

class Playtest;

struct GalleryOptions {
    std::filesystem::path folder;
    /// Of the screenshots. Contact sheets and whole levels are as large as they need to be.
    Viewport size{1280, 720};
    /// Only the pictures with this in their name.
    std::string only;
};

void PaintGallery(Playtest& playtest, const GalleryOptions& options);

}  // namespace ragtag
