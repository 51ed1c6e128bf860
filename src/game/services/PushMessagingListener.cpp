/*
 * Forwards tokens and messages from the platform to the relay's own callbacks. The listener
 * subscribes even if the cloud check failed.
 */
#include "game/services/PushMessagingListener.h"

#include "game/services/CloudServiceInstance.h"
#include "platform/Platform.h"

namespace ragtag {

void PushMessagingRelay::SubscribeToPushMessaging(Component& self) {
    PushMessaging& push = Platform::Current().push;
    push.tokenReceived.Add(self, [this](const std::string& token) {
        // Stored first, so a handler can already read it from the field.
        PushMessagingToken = token;
        EventOnTokenReceived(token);
    });
    push.messageReceived.Add(self, [this](const std::string& message) { EventOnMessageReceived(message); });
}

void PushMessagingListener::OnStart() {
    CloudServiceInstance::CheckAndTryInit({*this, [this] { SubscribeToPushMessaging(*this); }});
}

}  // namespace ragtag
