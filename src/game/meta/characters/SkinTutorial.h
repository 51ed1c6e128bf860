/// What the home screen and the hero screen share of the tutorial that teaches putting on a skin.
#pragma once

namespace ragtag {

class Entity;

namespace SkinTutorial {

/// The tutorial's skin is one of this hero's.
inline constexpr int HeroId = 0;

/// Whether it has to be shown. One that could not be followed, because its skin is worn already or is not
/// owned, is marked as done instead.
bool CheckPending();
void MarkDone();

/// Raises a control above the tutorial's mask, so that it alone can be tapped, and puts it back.
void Lift(Entity& control, int sortingOrder);
void Lower(Entity& control);

}  // namespace SkinTutorial
}  // namespace ragtag
