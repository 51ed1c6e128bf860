/*
 * Formats log lines, writes control characters out as escapes and hands the result to a sink or to
 * standard error. One mutex guards the sink and the threshold, and Write holds it from the check
 * to the output, so lines from several threads do not mix. Printable copies plain ASCII directly,
 * asks CharacterLength which other bytes form a whole UTF-8 character, and sends what may not pass
 * through to AppendEscape.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>

namespace ragtag::Log {
namespace {

// Outlives any application, since start-up and shutdown log too.
struct Output {
    std::mutex mutex;
    Sink sink;
    LogLevel threshold = LogLevel::Warning;
};

Output& TheOutput() {
    static Output output;
    return output;
}

/// The length of the UTF-8 character at the start of `text`, or 0 where it is none. Overlong forms and
/// surrogates are none.
std::size_t CharacterLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The first byte is read unchecked, so `text` must not be empty.
    const unsigned char lead = byte(0);
    // C0 and C1 could only begin overlong forms, and F5 upwards would pass U+10FFFF, so they yield
    // 0 like ASCII and stray continuation bytes.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    // Some leads are valid only with part of the continuation range: E0 80 would be overlong, ED
    // A0 begins a surrogate and F4 90 lies beyond U+10FFFF.
    const unsigned char second = byte(1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

void AppendEscape(std::string& out, unsigned char byte) {
    switch (byte) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += fmt::format("\\x{:02x}", byte);
            break;
    }
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            out += text[i++];
            continue;
        }
        const std::size_t length = byte < 0x80 ? 0 : CharacterLength(text.substr(i));
        // U+0080 to U+009F, the second range of controls, are C2 80 to C2 9F.
        const bool control = length == 0 || (byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0);
        if (!control) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        // A stray byte has length 0 but still moves the scan on by one, and decoding starts afresh
        // behind it. The two bytes C2 85 come out as `\xc2\x85`.
        for (const std::size_t end = i + std::max<std::size_t>(length, 1); i < end; ++i)
            AppendEscape(out, static_cast<unsigned char>(text[i]));
    }
    return out;
}

void SetSink(Sink sink) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().sink = std::move(sink);
}

void SetThreshold(LogLevel level) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().threshold = level;
}

void Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Output& output = TheOutput();
    // The sink runs under this lock too, and the mutex is not recursive, so a sink must not log or
    // change the sink or the threshold itself.
    const std::scoped_lock lock(output.mutex);
    if (!output.sink && level < output.threshold) return;

    fmt::memory_buffer buffer;
    fmt::vformat_to(fmt::appender(buffer), format, args);
    const std::string line = Printable({buffer.data(), buffer.size()});
    if (output.sink) return output.sink(level, line);

    // Indexed by the level's value, so the order must follow that of LogLevel.
    constexpr std::array prefixes{"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<size_t>(level)], static_cast<int>(line.size()),
                 line.data());
}

}  // namespace ragtag::Log
