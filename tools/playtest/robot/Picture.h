/// A picture of what the robot makes of a level, for when it does not get on.
#pragma once

#include <string>

namespace ragtag {

class Pilot;

/// The whole level from above as it stands, with what is on screen framed, the squad, the zombies, the leader
/// that the pilot steers by, its way and its goal.
void SavePictureOfPlay(const std::string& path, const Pilot& pilot);

}  // namespace ragtag
