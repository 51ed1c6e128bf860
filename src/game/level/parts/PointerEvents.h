/// The events on which the pointers to the level's goals go away and come back.
#pragma once

#include "game/framework/EventDispatcher.h"

namespace ragtag {

inline constexpr std::array PointerHidingEvents{EventID::PauseGame, EventID::HideWaypoint, EventID::Win,
                                                EventID::Lose};
inline constexpr std::array PointerShowingEvents{EventID::ContinueGame, EventID::PlayerRevive};

inline void ListenForPointerEvents(const EventListener& hide, const EventListener& show) {
    for (const EventID id : PointerHidingEvents) RegisterListener(id, hide);
    for (const EventID id : PointerShowingEvents) RegisterListener(id, show);
}

inline void StopListeningForPointerEvents(const EventListener& hide, const EventListener& show) {
    for (const EventID id : PointerHidingEvents) RemoveListener(id, hide);
    for (const EventID id : PointerShowingEvents) RemoveListener(id, show);
}

}  // namespace ragtag
