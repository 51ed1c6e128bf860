/// Runs a level: the squad and its centre, the target marker, winning, losing and reviving, the level's
/// counters, items and boosts, and the rewards that it hands on to the result screens.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/SortingLayer.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/Singletons.h"

namespace ragtag {

class CharacterZombieBase;
class Joystick;
class SkeletonModel;

class ZombieModeManager : public SingletonComponent<ZombieModeManager> {
public:
    /// What outlives a scene load.
    struct Lasting {
        int lastLevelPlay = 0;
        int totalCountLoseWithLevel = 0;
        /// A screen that silences the level is open.
        bool isMuteAudioShowPopup = false;
    };
    static Lasting& Statics() { return AppLocal<Lasting>(); }

    // Set by the scene.
    Ref<Entity> centralPosCharacter;
    Ref<Entity> lockOnObj;
    Ref<SkeletonModel> lockOnSkeleton;

    // What every squad member reads each frame.
    bool isJoystickMove = true;
    bool isShoot = false;
    bool isIdleShootInHome = true;
    /// The joystick is moving the squad.
    bool isPointFollowChange = false;

    std::vector<Ref<CharacterZombieBase>> listPlayer;
    /// In joining order.
    std::vector<Ref<CharacterZombieBase>> listPlayerAlive;
    std::vector<Ref<Entity>> listCharacterAliveTrans;

    bool isPlayGame = false;
    bool isWin = false;
    bool isLose = false;
    std::int64_t coinCollect = 0;
    std::int64_t boomCollect = 0;
    int score = 0;
    int usedItemCount = 0;
    int usedMissionCount = 0;
    ItemIngameType itemCollectTypeSlot3 = ItemIngameType::None;

    // The supply crate's boosters, as fractions.
    float percentIncreaseCoinEndgame = 0;
    float percentIncreaseTotalDamageTeamate = 0;
    float percentIncreaseHPTeamate = 0;
    float percentIncreaseSpeedTeamate = 0;

    // The hero or skin won in this level.
    bool newCharacterAvailable = false;
    int idNewCharacterRescue = 0;
    bool isFreeSkin = false;
    bool isNewHaveSkinUnlock = false;
    int idNewSkinUnlock = 0;
    int idCharForSkin = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    // The squad.
    void AddPlayerToList(CharacterZombieBase& member);
    void RemovePlayerToList(CharacterZombieBase& member);
    std::vector<int> ListIdCharacterAliveCanGetSkin() const;
    bool HasCharacterStartSpawn(int id) const;
    bool AllCharacterFullHealth() const;
    void SetPlayerCanShoot(bool value);
    void SetPlayerCanMove(bool value);
    void SetPlayerLayer(SortingLayer layer);
    void SetAllCharacterStatus(bool active);
    void CheckSizeCameraWithCharacterAlive();

    // Steering.
    Vec2 DirectionMoveJoystick() const;
    void ChangeJoystick();
    void SetJoystick(bool canMove) { isJoystickMove = canMove; }
    void ActiveJoystick(bool active);
    void ActiveJoystickObject(bool active);

    // The centre and what is near it.
    Vec2 PosCentralCharacter() const { return centralPosCharacter->Position(); }
    void SetPosCentralCharacter(Vec2 position) { centralPosCharacter->SetPosition(position); }
    void SetStartPosCentral(Vec2 position);
    Entity* GetClosestEnemy(const std::vector<Ref<Entity>>& enemies) const;
    /// The zombie nearest to the centre, or null.
    Entity* EnemyFinded(float range) const;

    // The level's course.
    void PlayGame();
    void Revive();
    void ResetAll();
    void SetAllCharacterMoveCenterGateComplete(Entity& gate);
    void CharacterTeleted() { ++countCharacterTeleted; }
    void CheckCountLose();
    void ResetCountLose() { Statics().totalCountLoseWithLevel = 0; }
    bool IsLoseSetEasyLevel() const { return Statics().totalCountLoseWithLevel > 1; }

    // Collecting, items and boosts.
    void CollectCoin(std::int64_t value) { coinCollect += value; }
    std::int64_t coinCollectEndGame() const;
    void CollectBoom(std::int64_t value);
    void InscreaseScore(int value);
    void UseItemIngame(ItemIngameType type);
    void CollectItemSlot3(ItemIngameType type);
    void SetItemCollectSlot3(ItemIngameType type) { itemCollectTypeSlot3 = type; }
    bool CheckItemSlot3Available() const { return itemCollectTypeSlot3 == ItemIngameType::None; }
    void SetPercentIncreaseCoinEndgame();
    void SetPercentIncreaseTotalDamageTeamate();
    void SetPercentIncreaseHPTeamate();
    void SetPercentIncreaseSpeedTeamate();

    // Rewards.
    /// A random skin that somebody in the living squad lacks and has not been offered, if there is one.
    std::optional<SkinChange> DrawNewSkin() const;
    void SetNewSkinUnlock(int idChar, int idSkin);
    void CheckNewSkinCompleted();
    void CheckNewCharacterRescue(int id);
    void CheckNewCharacterRescue();

private:
    void MoveCentre();
    void PlaceTargetMarker();

    void OnPlayerDead(const Event& event);
    void CheckCharacterDead();
    Routine Cheer();
    void Win();
    void ShowWin();
    void Lose();
    void ShowLose();
    void BeNormal();
    void ResumeGateWalk();
    Routine WaitCharacterTeleted();
    void MuteAudioForPopup();
    void CheckPopupCloseEnableAudio();

    void UseHeal();
    Routine RocketRain();

    Ref<Joystick> joystick;
    Ref<Joystick> fixedJoystick;
    Ref<Joystick> floatingJoystick;
    Ref<CharacterZombieBase> characterDeadFinal;
    Ref<Entity> lastZombieTargetLockOn;
    /// Set from the moment the squad walks into it.
    Ref<Entity> enteredGate;
    mutable std::vector<Collider*> nearby;
    Vec2 currentPosCentralMove;
    int countCharacterTeleted = 0;
    bool isCheer = false;
};

}  // namespace ragtag
