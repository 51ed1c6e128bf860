#include "game/level/results/ResultPopup.h"

#include "engine/ui/UIText.h"
#include "game/config/GameConfiguration.h"
#include "game/level/flow/LevelZombieManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/meta/characters/HeroFigure.h"
#include "game/savegame/GameData.h"
#include "game/ui/common/AbbrevationUtility.h"

namespace ragtag {

int ResultPopup::LevelNumber() { return GameData::I()->CurrentLevel() + 1; }

void ResultPopup::ShowSummary() {
    GameData& data = *GameData::I();
    const int leader = GameConfiguration::listIDCharacter.front();
    hero->Show(leader, data.GetSkinByIdCharacter(leader));
    levelText->SetText(LevelZombieManager::LevelLabel());

    const double survived = Time::Now() - PhaseManager::Instance().startSurvivalTime;
    txt_SuvialTime->SetText(AbbrevationUtility::AbbrevationTimeAuto(static_cast<float>(survived)));
    const int score = ZombieModeManager::Instance().score;
    txt_Score->SetText(std::to_string(score));
    if (score > data.BestScore()) data.SetBestScore(score);
}

void ResultPopup::HandOnPrizes() {
    ZombieModeManager::Instance().CheckNewCharacterRescue();
    ZombieModeManager::Instance().CheckNewSkinCompleted();
}

}  // namespace ragtag
