/// Runs the tests with the log watched for errors.
#include <gmock/gmock.h>

#include "TestLog.h"
#include "engine/core/Log.h"

namespace ragtag {
namespace {

void FailOnErrors() {
    Log::SetSink([](LogLevel level, std::string_view line) {
        // A listener that throws only gets a warning, though something is broken.
        if (level == LogLevel::Error || line.starts_with("Error when PostEvent"))
            ADD_FAILURE() << "logged error: " << line;
    });
}

}  // namespace

CapturedLog::CapturedLog() {
    Log::SetSink([this](LogLevel level, std::string_view line) {
        (level == LogLevel::Error     ? errors
         : level == LogLevel::Warning ? warnings
                                      : infos)
            .emplace_back(line);
    });
}

CapturedLog::~CapturedLog() { FailOnErrors(); }

}  // namespace ragtag

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    ragtag::FailOnErrors();
    return RUN_ALL_TESTS();
}
