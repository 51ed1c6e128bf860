/// The tagged logger that all of the services' debug lines go through.
#pragma once

#include "engine/core/Log.h"

namespace ragtag {

template <class... Args>
void ServiceLog(fmt::format_string<Args...> format, Args&&... args) {
    Log::Info("Tag Tessel log {0}", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace ragtag
