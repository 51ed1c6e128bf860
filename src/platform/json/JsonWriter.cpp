/*
 * Builds the text purely by appending, with no tree behind it. Commas are derived from the last
 * character written, so no nesting state is kept, but a member must be written inside Object.
 */
#include "platform/json/JsonWriter.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

namespace ragtag {

void JsonWriter::Name(std::string_view name) {
    Separate();
    Quote(name);
    text += ':';
}

void JsonWriter::Write(bool value) { text += value ? "true" : "false"; }

void JsonWriter::Write(std::int64_t value) { text += fmt::format_int(value).c_str(); }

// JSON has no word for infinity or not-a-number, and writing one would make the whole text unreadable.
void JsonWriter::Write(float value) { text += std::isfinite(value) ? fmt::to_string(value) : "0"; }

void JsonWriter::Write(double value) { text += std::isfinite(value) ? fmt::to_string(value) : "0"; }

// Strings end in a quote, so a bracket inside one is not mistaken for an opening.
void JsonWriter::Separate() {
    if (text.back() != '{' && text.back() != '[') text += ',';
}

void JsonWriter::Quote(std::string_view value) {
    text += '"';
    for (const char c : value) {
        // Without the cast, UTF-8 bytes would be negative where char is signed and be escaped as
        // control characters.
        if (static_cast<unsigned char>(c) < ' ') {
            fmt::format_to(std::back_inserter(text), "\\u{:04x}", static_cast<int>(c));
            continue;
        }
        if (c == '"' || c == '\\') text += '\\';
        text += c;
    }
    text += '"';
}

}  // namespace ragtag
