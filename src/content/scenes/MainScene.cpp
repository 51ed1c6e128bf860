/// The scene that holds both the home screen and level play.
#include "content/scenes/Scenes.h"
#include "engine/scene/Entity.h"

namespace ragtag {

void BuildMainScene(Entity& root) { root.AddChild("Level"); }

}  // namespace ragtag
