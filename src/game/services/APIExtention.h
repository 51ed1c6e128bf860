/// Two small helpers for what arrives from remote configuration.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace ragtag::APIExtention {

/// The text without its carriage returns; nothing for an empty one.
inline std::optional<std::string> CorrectString(std::string text) {
    if (text.empty()) return std::nullopt;
    std::erase(text, '\r');
    return text;
}

/// Every item leaves its place. Draws from the cosmetic stream, since when a feed arrives must not alter
/// play.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i)
        std::swap(list[Random::Cosmetic().Range(0, i)], list[i]);
}

}  // namespace ragtag::APIExtention
