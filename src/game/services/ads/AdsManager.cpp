/*
 * Writes Debug text as info and the other log types as warnings.
 */
#include "game/services/ads/AdsManager.h"

#include "engine/core/Log.h"

namespace ragtag {

void AdsManager::AdsLog(std::string_view text, LogType type) {
    if (type == LogType::Debug) {
        Log::Info("{}", text);
    } else {
        Log::Warning("{}", text);
    }
}

}  // namespace ragtag
