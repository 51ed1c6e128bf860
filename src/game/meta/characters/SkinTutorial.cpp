/*
 * Decides whether the skin tutorial is due, and raises controls by giving them a canvas of their
 * own.
 */
#include "game/meta/characters/SkinTutorial.h"

#include "engine/ui/Canvas.h"
#include "game/savegame/GameData.h"

namespace ragtag::SkinTutorial {

bool CheckPending() {
    const GameData& data = *GameData::I();
    const int skin = data.IdSelectSkinTut();
    if (data.SelectSkinTut() || skin == -1) return false;
    // Due only while the skin is owned and not worn. In any other case the question itself writes
    // to the save data, through `MarkDone`.
    if (data.CheckSkinUnlockByCharId(HeroId, skin) && data.GetSkinByIdCharacter(HeroId) != skin) return true;
    MarkDone();
    return false;
}

void MarkDone() {
    GameData::I()->SetSelectSkinTut(true);
    GameData::I()->SetIdSelectSkinTut(-1);
}

void Lift(Entity& control, int sortingOrder) {
    if (!control.Get<Canvas>()) control.Add<Canvas>(sortingOrder);
}

void Lower(Entity& control) {
    // Removes whichever canvas it finds, so only controls without one of their own may be lifted.
    if (auto* canvas = control.Get<Canvas>()) canvas->DestroyComponent();
}

}  // namespace ragtag::SkinTutorial
