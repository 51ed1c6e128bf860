/// How the robot keeps out of harm's way: it pictures the next second for each way that it could steer.
#pragma once

#include "playtest/robot/Sight.h"

namespace ragtag {

/// The one of the eight directions, or zero, that best trades getting along `heading` against being caught.
/// `age` is how many seconds ago the sight was true.
Vec2 ChooseStep(const Sight& sight, float age, const Formation& squad, Vec2 heading, Vec2 lastStep);

}  // namespace ragtag
