/// Brings a loaded record whose values make no sense back to something the game can be played with.
#pragma once

namespace ragtag {

struct GameDataSave;

/// Leaves a record that the game wrote as it is. Returns whether anything had to change.
bool RepairSave(GameDataSave& save);

}  // namespace ragtag
