/// Drives one actor's model: the body or legs on track 0, the arms and weapon on track 1.
#pragma once

#include "engine/skeleton/SkeletonModel.h"
#include "game/combat/presentation/CharacterState.h"

namespace ragtag {

/// An `onComplete` runs after every pass of its animation. Names that the rig lacks play nothing.
class CharacterAnimationController : public Component {
public:
    /// It also draws itself, and is culled off screen. Once the actor is active, use
    /// `ChangeCharacterSkeleton`.
    Ref<SkeletonModel> characterSkeleton;
    /// The last animation asked for on track 0; empty after a clear.
    std::string currentAnimationState;
    /// Runs at the events "shoot", "shoot1", "shoot2", "attack" and "jump".
    Callback<> eventCallBack;
    std::string shootZombieAnimationReference = CharacterState::Shoot;
    std::string runGunAnimationReference = CharacterState::RunGun;
    std::string runbackLegAnimationReference = CharacterState::RunBackLeg;

    void OnCreate() override { ChangeCharacterSkeleton(characterSkeleton); }
    void ChangeCharacterSkeleton(SkeletonModel* model);

    /// Does nothing when that animation is the current one, so it may be called every frame.
    void SetAnimation(std::string_view name, bool loop, float timeScale = 1, Callback<> onComplete = {});
    /// These two always start over.
    void SetAnimationWithEvent(std::string_view name, bool loop, float timeScale, Callback<> onEvent,
                               Callback<> onComplete = {});
    void SetAnimationWithLoopCount(std::string_view name, bool loop, float timeScale = 1,
                                   Callback<> onComplete = {});
    /// Queues it on the track. Asking again for the loop that the track is left with only sets its speed, so
    /// this too may be called every frame.
    void AddAnimation(std::string_view name, bool loop, int track, float timeScale = 1,
                      Callback<> onComplete = {});
    void AddAnimationWithEvent(std::string_view name, bool loop, int track, float timeScale,
                               Callback<> onComplete, Callback<> onEvent = {});

    void SetScaleCurrentAnim(int track, float timeScale) { characterSkeleton->SetSpeed(track, timeScale); }
    void SetTimeScaleCurrentAnim(float value) { SetScaleCurrentAnim(0, value); }
    void SetTimeScaleMain(float value) { characterSkeleton->timeScale = value; }
    float GetTimeDurationAnimation(std::string_view name) const { return characterSkeleton->Duration(name); }
    bool HasAnimation(std::string_view name) const { return characterSkeleton->HasAnimation(name); }

    /// Clears every track, which returns the model to its setup pose.
    void ClearTrack();
    void ClearTrack(int id) { characterSkeleton->ClearTrack(id); }
    /// Clears the tracks above 0.
    void ClearTrackAdd();
    /// The next request plays even if it names the current animation.
    void ResetAnimationState() { currentAnimationState.clear(); }

    /// Both wait for the model if there is none yet.
    void SetSkin(std::string_view name);
    void SetSkinMix(std::vector<std::string> names);
    /// Also ends a fade.
    void SetOpacity(float alpha);
    void SetFadeOpacity(float alpha);
    void SetOrderLayer(int order) { characterSkeleton->sortingOrder = order; }
    void SetSortingLayer(SortingLayer layer) { characterSkeleton->sortingLayer = layer; }
    /// Runs the callback as soon as there is a model: at once, as a rule.
    void WaitSkeleton(Callback<> callback);

private:
    void OnAnimationEvent(std::string_view name);
    Routine WaitUnitSkeleton(Callback<> callback);
    Routine FadeOpacity(float alpha);
};

}  // namespace ragtag
