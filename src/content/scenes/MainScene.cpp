/// The scene that holds both the home screen and level play.
#include "content/scenes/Scenes.h"
#include "content/screens/common/CommonScreens.h"
#include "engine/scene/Entity.h"

namespace ragtag {

void BuildMainScene(Entity& root) {
    AddScreenStack(root);
    AddRewardFlyIn(root);
    root.AddChild("Level");
}

}  // namespace ragtag
