#include "engine/core/Log.h"

#include <fmt/format.h>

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

}  // namespace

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
    const std::scoped_lock lock(output.mutex);
    if (!output.sink && level < output.threshold) return;

    fmt::memory_buffer buffer;
    fmt::vformat_to(fmt::appender(buffer), format, args);
    const std::string_view line(buffer.data(), buffer.size());
    if (output.sink) return output.sink(level, line);

    constexpr std::array prefixes{"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<size_t>(level)], static_cast<int>(line.size()),
                 line.data());
}

}  // namespace ragtag::Log
