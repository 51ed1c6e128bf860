/// The witch's lightning: it strikes the enemy at the aim point, jumps on, and hurts all who touch it.
#pragma once

#include <cstdint>

#include "game/combat/projectiles/EnemyChain.h"
#include "game/combat/projectiles/LightningBolt.h"

namespace ragtag {

class CharacterAudioController;
class CharacterZombieBase;
class EdgeCollider;
class TriggerDamageEnemyController;

class ChainLightning final : public EnemyChain {
public:
    ChainLightning() { relinksNearMembers = true; }

    // Set on the prepared object.
    EdgeCollider* edgeCollider = nullptr;
    TriggerDamageEnemyController* triggerDamageEnemyController = nullptr;
    /// Its entity crackles for as long as it is active.
    CharacterAudioController* characterAudioController = nullptr;
    std::string_view lineRendererPrefab;
    std::string_view lightRendererPrefab;
    /// Strands to a bolt.
    int lightnings = 3;
    float segmentLength = 0.2f;

    void SetDame(std::int64_t dame, bool isCrit, CharacterZombieBase* charBase);
    /// Without its trigger the chain is only for show.
    void SetStartTriger(bool value);
    void SetEnableAudio(bool value) { isEnableAudio = value; }
    void StartLightning();
    void EndLightning();
    void Clear();

    /// Late, when the hands have moved.
    void OnLateFrame() override;

private:
    void BuildChain();

    std::vector<LightningBolt> LightningBolts;
    std::vector<Vec2> edgePoints;
    bool isEnableAudio = false;
    bool isEnableCollider = false;
};

}  // namespace ragtag
