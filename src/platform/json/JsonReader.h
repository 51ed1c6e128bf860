/// Reads a JSON text into typed values, and remembers the first thing that was wrong with it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ragtag {

/// A number too large for its field is clamped to it; null serves only as an empty string.
class JsonReader {
public:
    explicit JsonReader(std::string_view text);
    ~JsonReader();

    /// One member of the object being read, if it is there.
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (!EnterMember(name)) return;
        Read(value);
        Leave();
    }

    void Read(bool& value);
    void Read(int& value);
    void Read(std::int64_t& value);
    void Read(float& value);
    void Read(std::string& value);

    template <class T>
    void Read(std::vector<T>& list) {
        list.clear();
        for (std::size_t index = 0; EnterElement(index); ++index) {
            Read(list.emplace_back());
            Leave();
        }
    }

    template <class T>
    void Read(T& value) {
        if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Read(number);
            value = static_cast<T>(number);
        } else {
            T::Fields(*this, value);
        }
    }

    /// Empty while all is well.
    const std::string& Error() const { return error; }

private:
    struct Document;

    bool EnterMember(std::string_view name);
    bool EnterElement(std::size_t index);
    void Leave();
    bool Expect(bool isRightType, std::string_view type);

    std::unique_ptr<Document> document;
    std::string error;
};

}  // namespace ragtag
