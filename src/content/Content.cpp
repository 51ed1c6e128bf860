#include "content/Content.h"

#include "content/scenes/Scenes.h"
#include "content/services/Services.h"

namespace ragtag {

void RegisterContent() {
    RegisterScenes();
    RegisterServiceObjects();
}

}  // namespace ragtag
