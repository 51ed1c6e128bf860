/// A small panel of extra information inside a screen: activate it to open it, `Close` hides it again.
#pragma once

#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class SubInfoPopup : public BaseUIComp {};

}  // namespace ragtag
