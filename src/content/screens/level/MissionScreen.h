/// The layout of the screen that celebrates a completed mission.
#pragma once

namespace ragtag {

void RegisterMissionScreen();

}  // namespace ragtag
