#include "game/combat/presentation/CharacterAudioController.h"

#include "engine/audio/AudioSource.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/level/flow/ZombieModeManager.h"

namespace ragtag {
namespace {

const AudioClip* ClipOf(std::string_view name) {
    return AudioManager::Exists() ? AudioManager::Instance().GetAudioClip(name) : nullptr;
}

}  // namespace

void CharacterAudioController::OnCreate() {
    SetAudioSource();
    RegisterListener(EventID::PauseGame, {*this, &CharacterAudioController::OnPauseGame});
    RegisterListener(EventID::ContinueGame, {*this, &CharacterAudioController::OnContinueGame});
    RegisterListener(EventID::ChangeAudioFollowPopup, {*this, &CharacterAudioController::CheckStartAudio});
}

/// A level that is left while paused never continues, and a pooled actor must not stay mute in the next one.
void CharacterAudioController::OnEnable() { OnContinueGame(); }

void CharacterAudioController::ShotAudioClip(std::string_view name) {
    if (const AudioClip* clip = ClipOf(name)) {
        audioSource->SetClip(clip);
        audioSource->Play();
    }
}

void CharacterAudioController::ShotAudioClipNoAdd(std::string_view name) {
    audioSource->PlayOneShot(ClipOf(name));
}
void CharacterAudioController::SetLoop(bool loop) { audioSource->loop = loop; }
void CharacterAudioController::Play() { audioSource->Play(); }
void CharacterAudioController::StopAudioClip() { audioSource->Stop(); }
void CharacterAudioController::SetAudioSource() { audioSource = GetEntity().Get<AudioSource>(); }

void CharacterAudioController::CheckStartAudio() {
    // A pause and a silencing screen may overlap, and the end of one must not lift the other.
    audioSource->mute = isPaused || ZombieModeManager::Statics().isMuteAudioShowPopup;
}

void CharacterAudioController::OnPauseGame() {
    isPaused = true;
    CheckStartAudio();
}

void CharacterAudioController::OnContinueGame() {
    isPaused = false;
    CheckStartAudio();
}

}  // namespace ragtag
