#include "game/framework/EventDispatcher.h"

#include <list>

#include "engine/core/Log.h"

namespace ragtag {
namespace {

struct Registration {
    EventListener listener;
    bool removed = false;

    bool IsLive() const { return !removed && listener.IsAlive(); }
};

struct Channel {
    /// A list, so that a listener stays where it is while it registers others.
    std::list<Registration> registrations;
    int postsRunning = 0;

    /// Removals only leave a mark while a post walks the list.
    Channel& Swept() {
        if (postsRunning == 0)
            registrations.remove_if([](const Registration& each) { return !each.IsLive(); });
        return *this;
    }
};

struct EventDispatcher {
    std::array<Channel, EnumCount<EventID>> channels;
};

Channel& ChannelOf(EventID id) {
    return AppLocal<EventDispatcher>().channels[static_cast<size_t>(id)].Swept();
}

}  // namespace

void RegisterListener(EventID id, EventListener listener) {
    ChannelOf(id).registrations.push_back({std::move(listener)});
}

void RemoveListener(EventID id, const EventListener& listener) {
    auto& registrations = ChannelOf(id).registrations;
    // Common in play, and nothing for a player's terminal: warnings there are about the saved game.
    if (registrations.empty())
        return Log::Info("RemoveListener, event : {0}, no listener found", EnumName(id));
    for (Registration& each : registrations) {
        if (each.removed || each.listener != listener) continue;
        each.removed = true;
        return;
    }
}

void PostEvent(EventID id, Component* sender, EventParam param) {
    Channel& channel = ChannelOf(id);
    if (channel.registrations.empty()) {
        return Log::Info("PostEvent, event : {0}, no listener for this event", EnumName(id));
    }
    const Event event{sender, param};
    ++channel.postsRunning;
    auto each = channel.registrations.begin();
    for (size_t left = channel.registrations.size(); left > 0; --left, ++each) {
        try {
            if (each->IsLive()) each->listener(event);
        } catch (const std::exception& error) {
            Log::Warning("Error when PostEvent : {0}, message : {1}", EnumName(id), error.what());
            each->removed = true;
        }
    }
    --channel.postsRunning;
}

}  // namespace ragtag
