/// Writes compact JSON straight into a string, cheaply enough to save the game on every change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ragtag {

class JsonWriter {
public:
    /// One member of the object being written.
    template <class T>
    void operator()(std::string_view name, const T& value) {
        Name(name);
        Write(value);
    }

    /// Starts a member whose value is written next.
    void Name(std::string_view name);

    /// An object whose members `writeMembers` supplies.
    void Object(const auto& writeMembers) {
        text += '{';
        writeMembers();
        text += '}';
    }

    void Write(bool value);
    void Write(int value) { Write(std::int64_t{value}); }
    void Write(std::int64_t value);
    void Write(float value);
    void Write(double value);
    void Write(const std::string& value) { Quote(value); }

    template <class T>
    void Write(const std::vector<T>& list) {
        text += '[';
        for (const T& element : list) {
            Separate();
            Write(element);
        }
        text += ']';
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            Write(static_cast<int>(value));
        } else {
            Object([&] { T::Fields(*this, value); });
        }
    }

    const std::string& Text() const { return text; }

private:
    void Separate();
    void Quote(std::string_view value);

    std::string text;
};

}  // namespace ragtag
