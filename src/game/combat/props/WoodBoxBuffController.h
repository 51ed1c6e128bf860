/// A wooden box that leaves a heal or a speed buff when it breaks.
#pragma once

#include "game/combat/props/BreakableBox.h"

namespace ragtag {

class WoodBoxBuffController : public BreakableBox {
public:
    void OnCreate() override;

private:
    void BreakPrivate() override;
    void OnStartGame();
};

}  // namespace ragtag
