/// The panel that stops the splash while there is no internet.
#pragma once

#include "game/framework/Singletons.h"

namespace ragtag {

class NetworkManager : public SingletonComponent<NetworkManager> {
public:
    void ShowPanel() { panel->SetActive(true); }
    /// Hides the panel and has the splash test the connection again.
    void ClickRetry();

    Ref<Entity> panel;
};

}  // namespace ragtag
