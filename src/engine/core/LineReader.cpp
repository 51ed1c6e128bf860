/*
 * Cuts a text into lines and lines into words, handing out views of the caller's text instead of
 * copies. NextRawLine consumes the text and counts lines, NextLine uses it to find one with a
 * word, and Word then shortens that line from the front. Mistakes leave through Fail as
 * exceptions.
 */
#include "engine/core/LineReader.h"

#include <fmt/core.h>

#include "engine/core/Assets.h"

namespace ragtag {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // After the last piece, end + 1 wraps round to 0, so nothing is removed and the loop ends.
    // Empty text gives one empty piece.
    for (size_t end = 0; end != std::string_view::npos; text.remove_prefix(std::min(end + 1, text.size()))) {
        end = text.find(separator);
        pieces.push_back(text.substr(0, end));
    }
    return pieces;
}

std::optional<std::string_view> LineReader::NextRawLine() {
    // Words left from the previous line must not be readable after a raw line or the end.
    line = {};
    if (unread.empty()) return std::nullopt;
    std::string_view raw = unread.substr(0, unread.find('\n'));
    // The last line may lack a newline, hence the limit.
    unread.remove_prefix(std::min(raw.size() + 1, unread.size()));
    if (raw.ends_with('\r')) raw.remove_suffix(1);
    ++lineNumber;
    return raw;
}

bool LineReader::NextLine() {
    while (const auto raw = NextRawLine()) {
        line = *raw;
        if (HasWord()) return true;
    }
    return false;
}

std::string_view LineReader::PeekWord() const {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line[start] == '#') return {};
    return line.substr(start, line.find_first_of(" \t", start) - start);
}

bool LineReader::Accept(std::string_view word) {
    if (PeekWord() != word) return false;
    Word(word);
    return true;
}

std::string_view LineReader::Word(std::string_view what) {
    const std::string_view word = PeekWord();
    if (word.empty()) Fail(fmt::format("expected {}", what));
    // Measured by pointers to drop leading blanks too: "  ab c" loses four characters and leaves "
    // c".
    line.remove_prefix(word.data() + word.size() - line.data());
    return word;
}

template <class T>
T LineReader::Number(std::string_view what) {
    const std::string_view word = Word(what);
    const auto value = ParseNumber<T>(word);
    if (!value) Fail(fmt::format("expected {}, found \"{}\"", what, word));
    return *value;
}

float LineReader::Float(std::string_view what) { return Number<float>(what); }
int LineReader::Int(std::string_view what) { return Number<int>(what); }

void LineReader::ExpectEnd() const {
    if (HasWord()) Fail(fmt::format("unexpected \"{}\"", PeekWord()));
}

void LineReader::Fail(std::string_view reason) const { throw AssetError(file, lineNumber, reason); }

}  // namespace ragtag
