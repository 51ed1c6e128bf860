/// The events of a push-messaging service. Nothing raises them until a provider is plugged in.
#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace ragtag {

/// Raise both on the main thread.
struct PushMessaging {
    Signal<const std::string&> tokenReceived;
    Signal<const std::string&> messageReceived;
};

}  // namespace ragtag
