/// The saved game of a player who has come a given way, without playing there.
#pragma once

namespace ragtag {

class GameHarness;

/// Turns a new saved game into that of a player who is about to play this level: the tutorials are done, and
/// what the levels before it pay is spent as the robot would spend it. Call it behind the splash; the game
/// then goes on to the home screen by itself.
void SaveAtStage(GameHarness& game, int level);

}  // namespace ragtag
