/// Damage in ticks, on a member or an enemy: `PoisonDebuff(3, 3, 10).Clone()->Apply(member, nullptr)`.
#pragma once

#include <cstdint>
#include <memory>

#include "game/combat/buffs/TimedEffect.h"

namespace ragtag {

/// Hurts at once, and then `totalTurn` times over its duration.
class Debuff : public TimedEffect, public std::enable_shared_from_this<Debuff> {
public:
    Debuff(float duration, int totalTurn, std::int64_t tickDame);

    virtual std::shared_ptr<Debuff> Clone() const = 0;
    void Apply(CharacterZombieBase* member, ZombieBase* enemy) override;
    void Remove() override;

protected:
    Ref<ZombieBase> zombie;
    std::int64_t TickDamage;
};

class FlameDebuff final : public Debuff {
public:
    using Debuff::Debuff;

    BuffDebuffType Type() const override { return BuffDebuffType::FlameDebuff; }
    std::string_view Name() const override { return "Flame"; }
    std::shared_ptr<Debuff> Clone() const override { return std::make_shared<FlameDebuff>(*this); }

private:
    void Begin() override { Tick(); }
    void Tick() override;
};

/// Only harms squad members.
class PoisonDebuff final : public Debuff {
public:
    using Debuff::Debuff;

    BuffDebuffType Type() const override { return BuffDebuffType::PoisonDebuff; }
    std::string_view Name() const override { return "Poison"; }
    std::shared_ptr<Debuff> Clone() const override { return std::make_shared<PoisonDebuff>(*this); }

private:
    void Begin() override;
    void Tick() override;
};

}  // namespace ragtag
