/// The log: lines go to standard error, or to the sink that a test or tool has set.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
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
/// Any thread may log.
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
