/// The fixture for tests that play the real game with real content.
#pragma once

#include <gmock/gmock.h>

#include "content/levels/LevelPlan.h"
#include "game/savegame/GameData.h"
#include "harness/GameHarness.h"

namespace ragtag {

class GameTest : public testing::Test {
protected:
    /// An empty hall. Its one zombie only comes when the squad walks to the far corner.
    static constexpr const char* Hall = R"(theme lab
wave
  1 Normal 1
plan
################GG####
#...................1#
#....................#
#....................#
#...S................#
#....................#
#....................#
#...................a#
######################
)";

    /// Starts level 2 in the hall with the first hero and these.
    void StartInHall(std::vector<CharacterNameType> squad = {}) {
        game.StartLevel(2, {.squad = std::move(squad), .plan = Hall});
    }
    /// The middle of a cell of the plan, counted from its top left.
    static Vec2 At(int column, int row) { return LevelPlan::Centre({column, row}); }

    GameHarness game;
};

}  // namespace ragtag
