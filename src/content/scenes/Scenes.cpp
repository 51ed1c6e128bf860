/*
 * Ties each scene's path to the function that builds its root.
 */
#include "content/scenes/Scenes.h"

#include "engine/scene/Prefabs.h"

namespace ragtag {

void RegisterScenes() {
    Prefabs::Register("Scenes/Spl", BuildStartScene);
    Prefabs::Register("Scenes/GamePlay", BuildMainScene);
}

}  // namespace ragtag
