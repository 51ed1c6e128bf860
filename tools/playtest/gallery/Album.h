/// The folder that the gallery fills, and the chapters that fill it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "harness/GameHarness.h"

namespace ragtag {

class DrawList;

class Album {
public:
    /// Gets the path of the PNG to write.
    using Painter = std::function<void(const std::string& path)>;

    /// Only the pictures whose name contains `filter` are made.
    Album(std::filesystem::path folder, std::string filter, HarnessSettings settings);

    /// Paints the picture "<chapter>/<name>". A failure is logged as an error and the album goes on.
    void Add(const std::string& name, const Painter& paint);
    /// A screenshot of a newly launched game, once `stage` has brought it into the state to show.
    void AddScene(const std::string& name, const std::function<void(GameHarness&)>& stage);

    const HarnessSettings& Settings() const { return settings; }
    int PictureCount() const { return pictureCount; }

private:
    std::filesystem::path folder;
    std::string filter;
    HarnessSettings settings;
    int pictureCount = 0;
};

/// Begins the list with that part of the world, wherever the camera is, and without the screens.
void DrawWorldArea(DrawList& list, const Rect& area, float pixelsPerUnit, Color background);

void AddScreens(Album& album);
void AddCast(Album& album);
void AddAnimations(Album& album);
void AddEffects(Album& album);
void AddLevels(Album& album);

}  // namespace ragtag
