/// The reach of an enemy's blow. The model switches it on while the blow lands.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace ragtag {

class ZombieAttackCollider final : public Component {
public:
    void SetDame(std::int64_t value) { dame = value; }

    void OnTriggerEnter(Collider& other) override;

private:
    std::int64_t dame = 10;
};

}  // namespace ragtag
