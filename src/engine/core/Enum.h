/// Enumerations that know their own names, each listed once.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

/// Declares `enum class Name` at namespace scope. Its enumerators count from 0 and take no initialisers.
#define RAGTAG_ENUM(Name, ...)       \
    enum class Name { __VA_ARGS__ }; \
    [[maybe_unused]] constexpr std::string_view EnumeratorList(Name) { return #__VA_ARGS__; }

namespace ragtag {

template <class E>
inline constexpr int EnumCount = 1 + static_cast<int>(std::ranges::count(EnumeratorList(E{}), ','));

template <class E>
inline constexpr auto EnumNames = [] {
    std::array<std::string_view, EnumCount<E>> names;
    std::string_view rest = EnumeratorList(E{});
    for (auto& name : names) {
        rest.remove_prefix(rest.find_first_not_of(", "));
        name = rest.substr(0, rest.find_first_of(", "));
        rest.remove_prefix(name.size());
    }
    return names;
}();

template <class E>
inline constexpr auto EnumValues = [] {
    std::array<E, EnumCount<E>> values;
    for (int i = 0; i < EnumCount<E>; ++i) values[i] = static_cast<E>(i);
    return values;
}();

/// Empty for a value outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
    const int index = static_cast<int>(value);
    return index >= 0 && index < EnumCount<E> ? EnumNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const E value : EnumValues<E>) {
        if (EnumName(value) == name) return value;
    }
    return std::nullopt;
}

/// The enumerator `steps` places after `first`.
template <class E>
constexpr E EnumOffset(E first, int steps) {
    return static_cast<E>(static_cast<int>(first) + steps);
}

}  // namespace ragtag
