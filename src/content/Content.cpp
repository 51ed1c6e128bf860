#include "content/Content.h"

#include "content/actors/ActorExtras.h"
#include "content/scenes/Scenes.h"
#include "content/services/Services.h"

namespace ragtag {

void RegisterContent() {
    RegisterScenes();
    RegisterServiceObjects();
    RegisterFlungParts();
}

}  // namespace ragtag
