/// The log: lines go to standard error, or to the sink that a test or tool has set.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace ragtag {

enum class LogLevel { Info, Warning, Error };

namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// The sink hears every line, whatever the threshold. An empty one restores standard error.
void SetSink(Sink sink);
/// Lines below this level are not printed. It starts at `Warning`: a player hears of what went wrong with
/// the saved game, and of nothing that went right.
void SetThreshold(LogLevel level);
/// Any thread may log. Each line is printable text: its control characters are written out as escapes, so
/// that text from outside, such as a server's, can neither break into lines of its own nor steer the
/// terminal.
void Write(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
}
/// Something is broken. Tests and `playtest` fail on any error they do not expect.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// The text with every control character as an escape: `\n`, `\r` and `\t` by name, others as `\x1b` and the
/// like. The controls of the second range, written as UTF-8, and bytes that are no UTF-8 at all, which some
/// terminals take for controls too, are escaped byte by byte. Other UTF-8 and the backslash stay as they are.
std::string Printable(std::string_view text);

}  // namespace Log

/// Runs game code from the engine: a failure is logged and the frame goes on.
template <class Fn>
void Survive(std::string_view where, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", where, error.what());
    }
}

}  // namespace ragtag
