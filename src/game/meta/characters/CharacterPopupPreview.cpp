/// The live hero of the hero screen: its entrance, the witch's portal and the dance after a purchase.
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/combat/presentation/CharacterState.h"
#include "game/combat/presentation/MixSkinManager.h"
#include "game/config/CharConfig.h"
#include "game/framework/AudioManager.h"
#include "game/meta/characters/CharacterPopup.h"

namespace ragtag {
namespace {

// Shared by both portal parts, so that they grow and shrink together.
constexpr float PortalSeconds = 0.5f;
constexpr int DancePasses = 3;
/// The witch waits unseen below the ground.
constexpr const char* BelowPortal = "idle2_fake";

Tween& ScalePortal(Entity& part, float scale) {
    return Tween::Scale(part, scale, PortalSeconds).SetEase(Ease::InOutQuad).RealTime();
}

}  // namespace

void CharacterPopup::SetMainCharacterSkin() {
    // The two exchanges are separate statements so that both always run. Folded into one `||`, a
    // changed hero would leave the old skin remembered, and a later call would see a change that
    // never took place.
    const bool heroChanged = std::exchange(previousIdCharPreview, indexCharPreview) != indexCharPreview;
    const bool skinChanged = std::exchange(previousIdSkinPreview, idSkinPreview) != idSkinPreview;
    const bool exists = ShownSkinExists();
    // Set before the early return, because unlocking the hero on show changes neither index and
    // still has to replace the lock colour.
    figure->SetTint(!exists ? Color::Black() : isCharacterUnlocked ? Color::White() : colorOnLock);
    if (!heroChanged && !skinChanged) return;

    // A skin that does not exist borrows the hero's last one, blackened by the tint: with a
    // `skinCount` of 4 and `idSkinPreview` at 4, skin 3 is shown.
    const int skin = exists ? idSkinPreview : charConfig->skinCount - 1;
    if (heroChanged) {
        figure->Show(idPreview, skin);
    } else {
        figure->SetSkin(skin);
    }
    // The borrowed skin may have switched the flames on in `SetSkin`.
    if (!exists) figure->AKHead->SetActive(false);
    PlayEntrance();
    figure->Speak(*audioSource);
}

void CharacterPopup::PlayEntrance() {
    const bool isWitch = charConfig->type == CharacterNameType::Witch;
    // Runs for any hero: it clears what an earlier witch left behind, and leaves the parts at
    // scale 0, from which `OpenPortal` grows them.
    HidePortal();
    maskWitchCharacter->SetEnabled(isWitch);
    if (isWitch) {
        OpenPortal();
    } else {
        figure->ShowOff({*figure, &HeroFigure::Idle});
    }
}

void CharacterPopup::OpenPortal() {
    portalWitchParticle->SetActive(true);
    groundPortalBehideImage->SetActive(true);
    // She goes below ground before the portal grows; `RiseFromPortal` follows when the particle's
    // tween completes.
    MixSkinManager::SetAnimation(*figure->skeleton, BelowPortal, false);
    ScalePortal(*groundPortalBehideImage, 1);
    ScalePortal(*portalWitchParticle, 1).OnComplete({*this, &CharacterPopup::RiseFromPortal});
}

void CharacterPopup::RiseFromPortal() {
    // `ShowOff` returns false for a hero without a party piece, and the image then stays off.
    fadePortalWitchImage->SetEnabled(figure->ShowOff({*this, &CharacterPopup::ClosePortal}));
}

void CharacterPopup::ClosePortal() {
    figure->Idle();
    fadePortalWitchImage->SetEnabled(false);
    // The parts shrink to 0 but stay active until the next `HidePortal`.
    ScalePortal(*portalWitchParticle, 0);
    ScalePortal(*groundPortalBehideImage, 0);
}

void CharacterPopup::HidePortal() {
    fadePortalWitchImage->SetEnabled(false);
    for (Entity* part : {portalWitchParticle, groundPortalBehideImage}) {
        // Killed before the reset, or a running tween would go on scaling the part.
        Tween::Kill(*part);
        part->SetLocalScale(0);
        part->SetActive(false);
    }
}

void CharacterPopup::CharacterDanceAnim() {
    // A dance would cut short a party piece that is playing, so it is skipped then; the sound
    // plays either way.
    if (!MixSkinManager::IsCurrentAnimation(*figure->skeleton, CharacterState::Idle2))
        figure->Repeat(Random::Cosmetic().Pick(CharacterState::Dances), DancePasses,
                       {*figure, &HeroFigure::Idle});
    PlaySound("Yeah");
}

void CharacterPopup::StopAudioClip() { audioSource->Stop(); }

}  // namespace ragtag
