#include "platform/device/Store.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "platform/net/Url.h"

namespace ragtag {

bool LinkOpener::Open(const std::string& url) {
    if (IsOpenableLink(url)) return Launch(url);
    Log::Warning("Refused to open a link that is not http, https or market");
    return false;
}

bool LinkOpener::Launch(const std::string& url) {
    // SDL passes the link to the desktop's opener as a single argument; no shell reads it.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    return false;
}

}  // namespace ragtag
