/// A picture of a whole level from above, for whoever designs or reviews one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace ragtag {

class GameHarness;

/// Starts the level, and before the lights go out or anything moves writes a PNG of its whole plan,
/// without the screens.
void SaveLevelPicture(GameHarness& game, int number, const std::string& path, int pixelsPerCell = 48);

/// A line through the points over the level; a single point makes a dot.
struct PictureMark {
    std::vector<Vec2> points;
    Color color;
    float width = 0.15f;
};

/// Writes a PNG of the running level's whole plan as it stands now, with the marks over it and a caption
/// at the top.
void SaveLevelPicture(const std::string& path, const std::vector<PictureMark>& marks,
                      const std::string& caption, int pixelsPerCell = 24);

}  // namespace ragtag
