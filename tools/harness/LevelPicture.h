/// A picture of a whole level from above, for whoever designs or reviews one.
#pragma once

#include <string>

namespace ragtag {

class GameHarness;

/// Starts the level, and before the lights go out or anything moves writes a PNG of its whole plan,
/// without the screens.
void SaveLevelPicture(GameHarness& game, int number, const std::string& path, int pixelsPerCell = 48);

}  // namespace ragtag
