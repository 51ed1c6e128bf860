/// The trigger of a poison puddle, which poisons a squad member each time it steps in.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace ragtag {

class CharacterZombieBase;
class ZombieBase;

class DebuffHeathItemController final : public Component {
public:
    void SetTickHealth(std::int64_t value) { tickHealth = value; }
    /// Either may be null.
    void Collect(CharacterZombieBase* character, ZombieBase* zombie);

    void OnTriggerEnter(Collider& other) override;

private:
    std::int64_t tickHealth = 5;
};

}  // namespace ragtag
