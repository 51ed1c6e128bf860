/// Passes on what the push-messaging service sends. No screen listens yet.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace ragtag {

class PushMessagingRelay {
public:
    /// The latest one.
    std::string PushMessagingToken;
    Callback<const std::string&> EventOnTokenReceived;
    Callback<const std::string&> EventOnMessageReceived;

protected:
    /// `self` is the component that this is a base of.
    void SubscribeToPushMessaging(Component& self);
};

/// For a scene without the `API`, which relays too. It subscribes once the cloud services have been checked.
class PushMessagingListener : public Component, public PushMessagingRelay {
public:
    void OnStart() override;
};

}  // namespace ragtag
