/*
 * Presents a hero in a loop and lends them out for a watched ad. `ShowOff` leads to
 * `RestBetweenShows`, which leads back to `SetAnimationCharacter`, until the screen goes. Taking
 * the hero and refusing both pass through `CloseButtonClick`, which records the offer and then
 * runs the caller's callback.
 */
#include "game/meta/characters/TryCharacterPopup.h"

#include "engine/audio/AudioSource.h"
#include "game/combat/presentation/CharacterState.h"
#include "game/config/GameConfiguration.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/meta/characters/HeroFigure.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"

namespace ragtag {
namespace {

constexpr float CloseButtonDelay = 1;
constexpr int IdlePassesBetweenShows = 3;

}  // namespace

void TryCharacterPopup::Init(const UIArgs& args) {
    actionClose = args.At<Callback<>>(1);
    SetSkeletonAsset(args.At<int>(0));
}

void TryCharacterPopup::OnStart() {
    closeButton->onClick.Add(*this, &TryCharacterPopup::CloseButtonClick);
    tryButton->onClick.Add(*this, &TryCharacterPopup::TryCharacter);
}

void TryCharacterPopup::OnEnable() { StartRoutine(ShowCloseButtonLater()); }

Routine TryCharacterPopup::ShowCloseButtonLater() {
    // Hidden anew on each opening; the hero can be tried right away, but refusing has to wait a
    // second.
    closeButton->SetActive(false);
    co_await Seconds(CloseButtonDelay);
    closeButton->SetActive(true);
}

void TryCharacterPopup::SetSkeletonAsset(int id) {
    characterIndex = id;
    nameText->SetText(GameConfiguration::GetNameCharById(id, 0));
    figure->Show(id, 0);
    SetAnimationCharacter();
}

void TryCharacterPopup::SetAnimationCharacter() {
    // Her party piece needs the portal of the hero screen.
    if (characterIndex == static_cast<int>(CharacterNameType::Witch)) return figure->Idle();
    // A hero without a party piece idles on from here: the callback is dropped, so the greeting is
    // heard once and no loop starts.
    figure->ShowOff({*this, &TryCharacterPopup::RestBetweenShows});
    figure->Speak(*audioSource);
}

void TryCharacterPopup::RestBetweenShows() {
    // Three passes of idling, then the show and the greeting start again.
    figure->Repeat(CharacterState::Idle, IdlePassesBetweenShows,
                   {*this, &TryCharacterPopup::SetAnimationCharacter});
}

void TryCharacterPopup::StopAudioClip() { audioSource->Stop(); }

void TryCharacterPopup::TryCharacter() {
    const auto answer = [this](bool watched) {
        if (!watched) return;
        // The hero joins before the screen closes, so the callback run by `CloseButtonClick`
        // already finds them in the squad.
        PhaseManager::Instance().SpawnNewCharacter(characterIndex);
        CloseButtonClick();
        ZombieModeManager::Instance().CheckNewCharacterRescue(characterIndex);
    };
    API::Instance().ShowReward({*this, answer}, AnalyticID::RewardPlaceID::TryCharacter);
}

void TryCharacterPopup::CloseButtonClick() {
    GameData& data = *GameData::I();
    // The level and the hero are recorded whether or not the ad was watched.
    data.SetLevelTryCharacter(data.CurrentLevel());
    data.SetCharacterTry(characterIndex);
    Pop();
    // The member is emptied before the callback runs, so a callback that opens this screen again
    // can store a new one without it being wiped afterwards.
    std::exchange(actionClose, nullptr)();
}

}  // namespace ragtag
