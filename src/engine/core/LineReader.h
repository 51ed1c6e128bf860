/// Reads the line-and-word text formats of the assets; every complaint names the file and the line.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ragtag {

/// The number that the whole text spells, in any locale. Never infinite or NaN.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// Keeps empty pieces, so "a,,b" has three.
std::vector<std::string_view> Split(std::string_view text, char separator);

class LineReader {
public:
    /// `text` must outlive the reader and the words that it hands out.
    LineReader(std::string file, std::string_view text) : file(std::move(file)), unread(text) {}

    /// Moves to the next line that has a word. A word that starts with '#' begins a comment.
    bool NextLine();
    /// The very next line as it stands, for formats that draw with characters.
    std::optional<std::string_view> NextRawLine();

    bool HasWord() const { return !PeekWord().empty(); }
    std::string_view PeekWord() const;
    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);
    /// These fail with "expected <what>".
    std::string_view Word(std::string_view what);
    float Float(std::string_view what);
    int Int(std::string_view what);
    /// Fails when words are left on the line.
    void ExpectEnd() const;

    /// Throws an `AssetError` for the current line.
    [[noreturn]] void Fail(std::string_view reason) const;
    int LineNumber() const { return lineNumber; }

private:
    template <class T>
    T Number(std::string_view what);

    std::string file;
    std::string_view unread;
    std::string_view line;
    int lineNumber = 0;
};

}  // namespace ragtag
