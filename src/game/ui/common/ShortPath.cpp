#include "game/ui/common/ShortPath.h"

#include <string_view>
#include <vector>

namespace ragtag {
namespace {

constexpr std::string_view Ellipsis = "…";

/// Where each character of UTF-8 text starts; a byte that continues a character starts none.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    return starts;
}

/// The path from the home folder on, with `~` for the home folder; the path itself outside it.
std::string FromHome(std::string path, std::string home) {
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    if (home.empty() || home == "/" || !path.starts_with(home)) return path;
    if (path.size() > home.size() && path[home.size()] != '/') return path;
    return "~" + path.substr(home.size());
}

}  // namespace

std::string ShortPathForPlayer(const std::filesystem::path& path, std::size_t maxCharacters,
                               const std::filesystem::path& home) {
    const std::string text = FromHome(path.string(), home.string());
    const std::vector<std::size_t> starts = CharacterStarts(text);
    if (starts.size() <= maxCharacters) return text;
    if (maxCharacters == 0) return {};
    // The folder's own name is at the end, so the end keeps the larger half.
    const std::size_t kept = maxCharacters - 1;
    const std::size_t head = kept / 2;
    const std::size_t tail = kept - head;
    const std::size_t tailStart = tail == 0 ? text.size() : starts[starts.size() - tail];
    return text.substr(0, starts[head]) + std::string(Ellipsis) + text.substr(tailStart);
}

}  // namespace ragtag
