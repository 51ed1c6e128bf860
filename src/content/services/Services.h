/// The saved game and the services that last the whole run, and the panels and ads that they show.
#pragma once

namespace ragtag {

class Entity;

/// Adds them all below `managers`, which the start scene keeps across scene loads.
void BuildServices(Entity& managers);
void RegisterServiceObjects();

void BuildHouseAds(Entity& root);
/// A notice board for a room's wall, 3.8 by 1.6 units. It removes itself unless in-scene ads are on.
void BuildInSceneAd(Entity& root);
void BuildNoInternetPanel(Entity& root);
void BuildMoregameFull(Entity& root);

}  // namespace ragtag
