/// The gallery of room themes, which is only there to be looked at.
#pragma once

#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class DecorPopup : public BaseUIMenu {
public:
    void CloseClick() { Pop(); }
};

}  // namespace ragtag
