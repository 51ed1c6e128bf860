/// `playtest campaign`: a new player through the real screens, with a row of CSV for each level.
#pragma once

#include "game/config/GameConfiguration.h"
#include "playtest/robot/Habits.h"

namespace ragtag {

class Playtest;

struct CampaignOptions {
    int lastLevel = GameConfiguration::TotalLevel;
    Habits habits;
};

void PlayCampaign(Playtest& playtest, const CampaignOptions& options);

}  // namespace ragtag
