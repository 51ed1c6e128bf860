/// Checks on addresses that come from outside the game.
#pragma once

#include <string_view>

namespace ragtag {

/// An http or https address without spaces or control characters.
bool IsWebUrl(std::string_view url);

/// What the game agrees to hand to the system: a web address or a "market" store link.
bool IsOpenableLink(std::string_view url);

}  // namespace ragtag
