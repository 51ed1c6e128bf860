/// `playtest campaign`: a new player through the real screens, with a row of CSV for each level.
#pragma once

#include <filesystem>

#include "game/config/GameConfiguration.h"
#include "playtest/robot/Habits.h"

namespace ragtag {

class Playtest;

struct CampaignOptions {
    int lastLevel = GameConfiguration::TotalLevel;
    Habits habits;
    /// Where a level that does not end leaves its pictures; none when it is empty.
    std::filesystem::path stuckPictures;
};

void PlayCampaign(Playtest& playtest, const CampaignOptions& options);

}  // namespace ragtag
