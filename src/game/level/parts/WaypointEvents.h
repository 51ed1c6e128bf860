/// The events on which the pointers to the level's goals go away and come back.
#pragma once

#include "game/framework/EventDispatcher.h"

namespace ragtag {

inline constexpr std::array WaypointHidingEvents{EventID::PauseGame, EventID::HideWaypoint, EventID::Win,
                                                 EventID::Lose};
inline constexpr std::array WaypointShowingEvents{EventID::ContinueGame, EventID::PlayerRevive};

inline void ListenForWaypointEvents(const EventListener& hide, const EventListener& show) {
    for (const EventID id : WaypointHidingEvents) RegisterListener(id, hide);
    for (const EventID id : WaypointShowingEvents) RegisterListener(id, show);
}

inline void StopListeningForWaypointEvents(const EventListener& hide, const EventListener& show) {
    for (const EventID id : WaypointHidingEvents) RemoveListener(id, hide);
    for (const EventID id : WaypointShowingEvents) RemoveListener(id, show);
}

}  // namespace ragtag
