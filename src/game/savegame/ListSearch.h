/// The lookups that the saved game's short lists share.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace ragtag {

/// The first element whose `field` equals `value`, or null.
auto* FindBy(auto& list, auto field, const auto& value) {
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : &*found;
}

inline bool Contains(const std::vector<int>& list, int value) {
    return FindBy(list, std::identity(), value) != nullptr;
}

/// False when the value was there already.
inline bool AddIfAbsent(std::vector<int>& list, int value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

}  // namespace ragtag
