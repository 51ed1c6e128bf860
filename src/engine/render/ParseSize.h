/// Reads a size in pixels as it is written on a command line.
#pragma once

#include <optional>
#include <sstream>
#include <string>

#include "engine/render/Viewport.h"

namespace ragtag {

/// "1280x720". Empty for anything else, and for a side that no texture could have.
inline std::optional<Viewport> ParseSize(const std::string& text) {
    constexpr int largestSide = 16384;
    std::istringstream in(text);
    Viewport size;
    char cross = 0;
    in >> size.width >> cross >> size.height;
    const auto isSide = [](int pixels) { return pixels > 0 && pixels <= largestSide; };
    if (!in || !in.eof() || cross != 'x' || !isSide(size.width) || !isSide(size.height)) return std::nullopt;
    return size;
}

}  // namespace ragtag
