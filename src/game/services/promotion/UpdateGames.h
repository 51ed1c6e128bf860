/// For a button that opens a game's page in the store.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/Platform.h"

namespace ragtag {

class UpdateGames : public Component {
public:
    void OnPressMoreGameButton() { Platform::Current().links->Open("market://details?id=" + androidPackage); }

    std::string androidPackage;
};

}  // namespace ragtag
