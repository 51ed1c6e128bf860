/// The zombies that run up to the squad and strike: normal, speed, boom, tank, dog and item.
#pragma once

#include <string_view>

#include "game/combat/enemies/ZombieBase.h"

namespace ragtag {

class ZombieController final : public ZombieBase {
public:
    /// For the normal pool: a normal zombie takes one of these rigs at random, and a dog its own.
    std::vector<std::string_view> skeletonDataAssets;
    std::string_view dogSkeletonDataAsset;

private:
    void SetSkeletonDataPrivate() override;
    void InitZombie() override;
    void Attack() override;
    void ActionDeadPrivate() override;

    void PlayEitherAttack(std::string_view firstSound, std::string_view secondSound);
    void BlowUp();
    Routine SprintInBursts();
    void DropLoad();
    void FadeCorpse();
};

}  // namespace ragtag
