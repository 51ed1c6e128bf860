/*
 * Adds the click sound to its entity's button, and sets a toggle beside it from the saved sound
 * settings whenever it is enabled.
 */
#include "game/framework/ButtonSound.h"

#include "engine/ui/Button.h"
#include "game/framework/AudioManager.h"
#include "game/savegame/GameData.h"

namespace ragtag {

void ButtonSound::OnCreate() {
    if (auto* button = GetEntity().Get<Button>()) button->onFeedback.Add(*this, [] { PlaySound("button"); });
    toggle = GetEntity().Get<Toggle>();
}

void ButtonSound::OnEnable() {
    const GameData* saved = GameData::I();
    if (!toggle || isVibrate || !saved) return;
    if (isAll) {
        // A toggle for both shows on only while music and effects are both on.
        toggle->SetOn(saved->Music() && saved->SoundFX());
    } else {
        toggle->SetOn(isMusic ? saved->Music() : saved->SoundFX());
    }
}

}  // namespace ragtag
