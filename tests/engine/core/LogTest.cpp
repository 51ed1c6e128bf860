/// The log prints one line of printable text for each line, whatever the text it quotes.
#include "engine/core/Log.h"

#include <gmock/gmock.h>

#include "TestLog.h"

namespace ragtag {
namespace {

using namespace testing;

TEST(Log, ControlCharactersAreWrittenOutAndOtherTextStays) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain text, a \\ and \"quotes\"", "plain text, a \\ and \"quotes\""},
        {"caf\xc3\xa9 \xe2\x80\xa6 \xf0\x9f\x8e\xae", "caf\xc3\xa9 \xe2\x80\xa6 \xf0\x9f\x8e\xae"},
        {"\x1b]0;retitled\x07\x1b[2J", "\\x1b]0;retitled\\x07\\x1b[2J"},
        {"one\r\nerror: forged\tline", "one\\r\\nerror: forged\\tline"},
        {std::string("nul\0del\x7f", 8), "nul\\x00del\\x7f"},
        // The second range of controls, as UTF-8 and as single bytes, which some terminals obey.
        {"\xc2\x9b"
         "31m \xc2\x85",
         "\\xc2\\x9b"
         "31m \\xc2\\x85"},
        {"\x9b"
         "31m",
         "\\x9b"
         "31m"},
        // What is not UTF-8: cut short, overlong, a surrogate, beyond the last character.
        {"\xe2\x80", "\\xe2\\x80"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    };
    for (const auto& [text, printed] : cases) EXPECT_EQ(Log::Printable(text), printed) << printed;
}

TEST(Log, ALineOnTheTerminalStaysOneLine) {
    std::string printed;
    {
        const CapturedLog takenOver;
        Log::SetSink({});
        testing::internal::CaptureStderr();
        Log::Warning("The remote value of {} is ignored", "\x1b]0;owned\x07\r\nerror: all is lost");
        printed = testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(printed,
              "warning: The remote value of \\x1b]0;owned\\x07\\r\\nerror: all is lost is ignored\n");

    const CapturedLog log;
    Log::Warning("{}", "a\nb");
    EXPECT_THAT(log.warnings, ElementsAre("a\\nb"));
}

}  // namespace
}  // namespace ragtag
