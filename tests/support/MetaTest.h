/// The fixture for tests of the screens between levels.
#pragma once

#include "game/framework/CanvasManager.h"
#include "support/GameTest.h"

namespace ragtag {

class MetaTest : public GameTest {
protected:
    static constexpr int PistolId = 0;
    static constexpr int ArcherId = 3;
    static constexpr int ShotgunId = 7;

    /// The home screen before that level, with the hall behind it.
    void OpenHome(int number, std::vector<CharacterNameType> squad = {}) {
        game.OpenHome(number, {.squad = std::move(squad), .plan = Hall});
    }
    /// Waits for the rewarded video, and watches or skips it.
    void EndAd(bool watched) {
        game.WaitFor("the ad", [this] { return game.Ads().showing.has_value(); });
        watched ? game.Ads().FinishRewarded() : game.Ads().Close();
        game.Run(1);
    }
    GameData& Data() { return game.Data(); }
    int LevelOf(int id) { return Data().GetCharacterData(id)->level; }
};

}  // namespace ragtag
