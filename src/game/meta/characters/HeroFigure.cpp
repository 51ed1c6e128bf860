/*
 * Drives one skeleton and the separate flame image that belongs to it. `Show` has to come first,
 * since it stores the hero's id, from which `SetSkin` decides on the flames and `Speak` builds the
 * clip name. `ShowOff` and `Repeat` report their end through a callback, so a screen can chain
 * animations by passing its next step.
 */
#include "game/meta/characters/HeroFigure.h"

#include "engine/audio/AudioSource.h"
#include "game/combat/presentation/CharacterSkinPath.h"
#include "game/combat/presentation/CharacterState.h"
#include "game/combat/presentation/MixSkinManager.h"
#include "game/config/GameTables.h"
#include "game/framework/AudioManager.h"

namespace ragtag {
namespace {

constexpr int BurningHelmetSkin = 3;

}  // namespace

void HeroFigure::Show(int id, int skin) {
    // Stored before `SetSkin`, which compares it to decide on the flames.
    heroId = id;
    MixSkinManager::SetSkeletonDataAsset(*skeleton,
                                         GameTables::Get().characters.charConfig.at(id).skeletonDataAsset,
                                         CharacterSkinPath::SkinName(skin));
    SetSkin(skin);
    Idle();
}

void HeroFigure::SetSkin(int skin) {
    MixSkinManager::SetSkinSkeletonGraphic(*skeleton, CharacterSkinPath::SkinName(skin));
    AKHead->SetActive(heroId == static_cast<int>(CharacterNameType::Ak47) && skin == BurningHelmetSkin);
}

// Both take the same colour, so that a darkened hero does not keep bright flames.
void HeroFigure::SetTint(Color color) { skeleton->color = AKHead->color = color; }

void HeroFigure::Idle() { MixSkinManager::SetAnimation(*skeleton, CharacterState::Idle, true); }

bool HeroFigure::ShowOff(Callback<> then) {
    if (!MixSkinManager::HasAnimation(*skeleton, CharacterState::Idle2)) {
        // `then` is dropped here, so a caller that relies on it must look at the result.
        Idle();
        return false;
    }
    MixSkinManager::SetAnimation(*skeleton, CharacterState::Idle2, false, 1, std::move(then));
    return true;
}

void HeroFigure::Repeat(std::string_view animation, int passes, Callback<> then) {
    passesLeft = passes;
    const auto countPass = [this, then = std::move(then)] {
        // The animation loops and this counts its passes: 3 goes to 2, 1 and 0, and `then` runs at
        // 0. The loop itself does not stop there; `then` has to start something else. A count
        // below 1 would never reach 0 from above, so `passes` must be at least 1.
        if (--passesLeft == 0) then();
    };
    MixSkinManager::SetAnimation(*skeleton, animation, true, 1, {*this, countPass});
}

void HeroFigure::Speak(AudioSource& source) const {
    if (!AudioManager::Exists()) return;
    // Hero 4, for example, speaks "CharIdleShow4"; without such a clip the hero stays silent.
    const AudioClip* clip = AudioManager::Instance().GetAudioClip(fmt::format("CharIdleShow{}", heroId));
    if (!clip) return;
    source.SetClip(clip);
    source.Play();
}

}  // namespace ragtag
