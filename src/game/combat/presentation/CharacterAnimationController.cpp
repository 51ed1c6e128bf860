/*
 * Turns requests by name into playback on the actor's model. The Set methods play through
 * MixSkinManager and remember the name in currentAnimationState, which is how SetAnimation ignores
 * repeats; the Add methods queue on the model and leave that name alone. There is one
 * eventCallBack for all tracks, so the last one given answers the events of each. Skin changes
 * wait until there is a model, while the other calls use it directly and need it to be there.
 */
#include "game/combat/presentation/CharacterAnimationController.h"

#include "game/combat/presentation/MixSkinManager.h"

namespace ragtag {
namespace {

constexpr std::array<std::string_view, 5> ActionEvents{"shoot", "shoot1", "shoot2", "attack", "jump"};
constexpr int DyingSortingOrder = 1;
constexpr std::string_view FadeRoutine = "FadeOpacity";
constexpr float FadeRate = 2;
constexpr float FadeSnap = 0.05f;

}  // namespace

void CharacterAnimationController::ChangeCharacterSkeleton(SkeletonModel* model) {
    // Otherwise the events of the replaced model would go on running the callback. OnCreate passes
    // the model that is already set, for which this comes before its first subscription.
    if (characterSkeleton) characterSkeleton->onEvent.Remove(*this);
    characterSkeleton = model;
    if (model) model->onEvent.Add(*this, [this](std::string_view name) { OnAnimationEvent(name); });
}

void CharacterAnimationController::OnAnimationEvent(std::string_view name) {
    if (std::ranges::count(ActionEvents, name) > 0) eventCallBack();
}

void CharacterAnimationController::SetAnimation(std::string_view name, bool loop, float timeScale,
                                                Callback<> onComplete) {
    // Only the name is compared, so a repeat with another speed, loop flag or callback is dropped
    // as a whole.
    if (name == currentAnimationState) return;
    // The order stays at 1 until SetOrderLayer is called again.
    if (name == CharacterState::ZombieDie) SetOrderLayer(DyingSortingOrder);
    SetAnimationWithLoopCount(name, loop, timeScale, std::move(onComplete));
}

void CharacterAnimationController::SetAnimationWithEvent(std::string_view name, bool loop, float timeScale,
                                                         Callback<> onEvent, Callback<> onComplete) {
    // An empty callback keeps the earlier one in place.
    if (onEvent) eventCallBack = std::move(onEvent);
    SetAnimationWithLoopCount(name, loop, timeScale, std::move(onComplete));
}

void CharacterAnimationController::SetAnimationWithLoopCount(std::string_view name, bool loop,
                                                             float timeScale, Callback<> onComplete) {
    MixSkinManager::SetAnimation(*characterSkeleton, name, loop, timeScale, std::move(onComplete));
    // All three Set methods end here, so a SetAnimation that follows SetAnimationWithEvent with
    // the same name does nothing.
    currentAnimationState = name;
}

void CharacterAnimationController::AddAnimation(std::string_view name, bool loop, int track, float timeScale,
                                                Callback<> onComplete) {
    // Only a plain loop can be skipped as a repeat. A single pass, or a request with its own
    // callback, has to be queued each time.
    if (loop && !onComplete && characterSkeleton->EndsInLoop(track, name)) {
        // The loop may still be waiting behind another animation, whose speed must not change.
        if (characterSkeleton->CurrentAnimation(track) == name) SetScaleCurrentAnim(track, timeScale);
        return;
    }
    characterSkeleton->Queue(name, {.loop = loop,
                                    .speed = timeScale,
                                    .track = track,
                                    .inStep = name == runGunAnimationReference,
                                    .onComplete = std::move(onComplete)});
}

void CharacterAnimationController::AddAnimationWithEvent(std::string_view name, bool loop, int track,
                                                         float timeScale, Callback<> onComplete,
                                                         Callback<> onEvent) {
    if (onEvent) eventCallBack = std::move(onEvent);
    // There is no test for repeats here, so each call adds one more entry; calling it every frame
    // would pile them up.
    characterSkeleton->Queue(
        name, {.loop = loop, .speed = timeScale, .track = track, .onComplete = std::move(onComplete)});
}

void CharacterAnimationController::ClearTrack() {
    // If the name were kept, SetAnimation would take the next request for it as a repeat, and the
    // model would stay in its setup pose.
    ResetAnimationState();
    characterSkeleton->ClearTracks();
}

void CharacterAnimationController::ClearTrackAdd() {
    // Stops before track 0, so the body's animation and its remembered name carry on.
    for (int track = Skeleton::TrackCount - 1; track > 0; --track) ClearTrack(track);
}

void CharacterAnimationController::SetSkin(std::string_view name) {
    // The name is copied because the wait may outlast the text that the view points to.
    WaitSkeleton(
        [this, skin = std::string(name)] { MixSkinManager::SetSkinSkeleton(*characterSkeleton, skin); });
}

void CharacterAnimationController::SetSkinMix(std::vector<std::string> names) {
    WaitSkeleton(
        [this, skins = std::move(names)] { MixSkinManager::SetSkinMixSkeleton(*characterSkeleton, skins); });
}

void CharacterAnimationController::WaitSkeleton(Callback<> callback) {
    // Not through the routine, which an inactive actor could not start.
    if (characterSkeleton) return callback();
    StartRoutine("WaitUnitSkeleton", WaitUnitSkeleton(std::move(callback)));
}

Routine CharacterAnimationController::WaitUnitSkeleton(Callback<> callback) {
    co_await Until([this] { return characterSkeleton.Get() != nullptr; });
    callback();
}

void CharacterAnimationController::SetOpacity(float alpha) {
    // A fade still running would overwrite the value on its next step.
    StopRoutine(FadeRoutine);
    characterSkeleton->color.a = alpha;
}

void CharacterAnimationController::SetFadeOpacity(float alpha) {
    RestartRoutine(FadeRoutine, FadeOpacity(alpha));
}

Routine CharacterAnimationController::FadeOpacity(float alpha) {
    while (characterSkeleton->color.a != alpha) {
        const float next = Lerp(characterSkeleton->color.a, alpha, FadeRate * Time::Delta());
        // Each step covers only a share of the gap, so the exact target might never be reached and
        // the loop would not end. From 1 to 0 with frames of 0.1 seconds it goes 0.8, 0.64 and so
        // on, and jumps to 0 once it is within 0.05.
        characterSkeleton->color.a = std::abs(next - alpha) <= FadeSnap ? alpha : next;
        co_await NextFrame();
    }
}

}  // namespace ragtag
