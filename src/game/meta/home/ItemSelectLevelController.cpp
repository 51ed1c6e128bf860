/*
 * Shows one level cell as done, next or locked, and starts that level when it is pressed. The
 * state comes from comparing the cell's number with the furthest playable level, which is read
 * again at each enable. Cells count levels from 1 while `GameData` counts from 0, so values are
 * shifted by one on the way in and out.
 */
#include "game/meta/home/ItemSelectLevelController.h"

#include "game/framework/SceneLoadManager.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/savegame/GameData.h"

namespace ragtag {

// `Init` compares against `currLevelMode`, so `CheckMode` has to set it first.
void ItemSelectLevelController::OnEnable() {
    CheckMode();
    Init();
}

void ItemSelectLevelController::CheckMode() {
    // With `LevelUnlocked` at 4 this gives 5: cells 1 to 4 are done, 5 is next and 6 is locked.
    currLevelMode = GameData::I()->LevelUnlocked() + 1;
    playBtn->interactable = level <= currLevelMode;
    // Clearing first keeps the button at one listener however often the cell is enabled.
    playBtn->onClick.Clear();
    playBtn->onClick.Add(*this, &ItemSelectLevelController::LoadPlayMixLevel);
}

void ItemSelectLevelController::Init() {
    const bool isDone = level < currLevelMode;
    const bool isNext = level == currLevelMode;
    levelText->SetText(std::to_string(level));
    frameAvatarImage->sprite = isDone ? frameBlueSprite : isNext ? frameGreenSprite : frameGraySprite;
    iconDone->SetActive(isDone);
    iconNext->SetActive(isNext);
    iconLock->SetActive(!isDone && !isNext);
}

void ItemSelectLevelController::LoadPlayMixLevel() {
    if (level > GameData::I()->LevelUnlocked() + 1) return;
    // A second press during the load must not start it again.
    playBtn->interactable = false;
    GameData::I()->SetCurrentLevel(level - 1);
    // The wish to stay at home, left by the level arrows or the home button, is over.
    GameplayMenu::Statics().isHome = false;
    SceneLoadManager::Instance().LoadSceneGamePlay();
}

void ItemSelectLevelController::SortLevelIndex() {
    std::optional<int> next;
    for (const Entity* sibling : GetEntity().Parent()->Children()) {
        auto* cell = sibling->Get<ItemSelectLevelController>();
        if (!cell) continue;
        // The first cell keeps its level and the others count on from it, so a first cell of 21 is
        // followed by 22 and 23. Siblings without this component use up no number. The labels
        // change only at the next `Init`.
        cell->level = next.value_or(cell->level);
        next = cell->level + 1;
    }
}

}  // namespace ragtag
