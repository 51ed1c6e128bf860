/// What buffs and debuffs share: a kind, a name and a clock that ends them.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "game/combat/buffs/BuffDebuffType.h"

namespace ragtag {

class CharacterZombieBase;
class ZombieBase;

class TimedEffect {
public:
    explicit TimedEffect(float duration) : Duration(duration) {}
    virtual ~TimedEffect() = default;

    float Duration;
    float Elapsed = 0;

    virtual BuffDebuffType Type() const = 0;
    /// An effect replaces a running one of the same name.
    virtual std::string_view Name() const = 0;
    /// Only for an effect that came from `Clone`. Either target may be null.
    virtual void Apply(CharacterZombieBase* member, ZombieBase* enemy) = 0;
    virtual void Remove();
    /// Once a frame, by whoever it runs on.
    void Update();

protected:
    /// Runs in the first update.
    virtual void Begin() = 0;
    /// Runs every `interval` seconds from then on.
    virtual void Tick() {}
    /// When the time is up, but not when another effect replaces this one.
    virtual void End() {}

    Ref<CharacterZombieBase> character;
    /// 0 for an effect without ticks.
    float interval = 0;

private:
    float sinceTick = 0;
    bool hasBegun = false;
};

}  // namespace ragtag
