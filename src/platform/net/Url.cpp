/*
 * Judges a link by its scheme and characters alone, without parsing the rest.
 */
#include "platform/net/Url.h"

#include <algorithm>
#include <cctype>

namespace ragtag {
namespace {

// Only the letters of `url` are lowered, so `scheme` must be given in lower case. Something must
// follow the scheme, and bytes above 0x7f pass.
bool HasScheme(std::string_view url, std::string_view scheme) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == b; };
    const auto printable = [](unsigned char c) { return c > ' ' && c != 0x7f; };
    return url.size() > scheme.size() &&
           std::ranges::equal(url.substr(0, scheme.size()), scheme, sameLetter) &&
           std::ranges::all_of(url, printable);
}

}  // namespace

bool IsWebUrl(std::string_view url) { return HasScheme(url, "http://") || HasScheme(url, "https://"); }

bool IsOpenableLink(std::string_view url) { return IsWebUrl(url) || HasScheme(url, "market://"); }

}  // namespace ragtag
