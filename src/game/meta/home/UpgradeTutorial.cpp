/*
 * Puts up the mask for the first hero upgrade if the tutorial is due, the hero is owned, the coins
 * suffice and no skin tutorial is pending.
 */
#include "game/meta/home/UpgradeTutorial.h"

#include "game/config/GameConfiguration.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/meta/characters/SkinTutorial.h"
#include "game/savegame/GameData.h"

namespace ragtag {
namespace {

// Levels are stored from 0, so this is the player's second one.
constexpr int TutorialLevel = 1;

/// Without the coins the mask would leave the player no way on.
bool CanPayFirstCard() {
    const GameData& data = *GameData::I();
    const CharacterData* hero = data.GetCharacterData(GameConfiguration::listIDCharacter.front());
    // A null hero is one not owned, and then there is no card to pay for.
    return hero && data.Coin() > GameConfiguration::GetCoinUpgradeChar(hero->id, hero->level);
}

}  // namespace

bool UpgradeTutorial::IsDue() {
    return !GameData::I()->UpgradeTut() && GameData::I()->CurrentLevel() == TutorialLevel;
}

void UpgradeTutorial::OnStart() {
    if (!IsDue() || !CanPayFirstCard() || SkinTutorial::CheckPending()) return;
    mask->SetActive(true);
    GamePlayUI::Instance().SetTutUpgradeItem(true);
}

}  // namespace ragtag
