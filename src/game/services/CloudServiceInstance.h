/// Shares one availability check among the services that need the cloud.
#pragma once

#include "engine/core/Callback.h"

namespace ragtag::CloudServiceInstance {

bool HasInstance();

/// Calls back once the check has ended, whatever its outcome; at once when the services are known to be
/// there.
void CheckAndTryInit(Callback<> callback);

}  // namespace ragtag::CloudServiceInstance
