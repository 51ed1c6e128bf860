/// Opens the home menu, for a scene that has no level manager to open one.
#pragma once

#include "game/framework/CanvasManager.h"

namespace ragtag {

class HomeManager : public Component {
public:
    void OnCreate() override { CanvasManager::Init(GlobalUIInfo::UIDefaultPath, GlobalUIInfo::HomeMenu); }
};

}  // namespace ragtag
