/// A box of dynamite: when it breaks it hurts the enemies and the boxes around it.
#pragma once

#include "game/combat/props/BreakableBox.h"

namespace ragtag {

class DynamiteBoxController : public BreakableBox {
public:
    float radius = 3;
    std::int64_t dame = 50;

private:
    void BreakPrivate() override;
};

}  // namespace ragtag
