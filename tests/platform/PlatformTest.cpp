/// The platform's embedded defaults: time texts, preferences, the analytics file and link checks.
#include "platform/Platform.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <nlohmann/json.hpp>

#include "TestLog.h"
#include "platform/cloud/AnalyticsFile.h"
#include "platform/net/Url.h"
#include "support/Mutation.h"
#include "support/TemporaryFolder.h"

namespace ragtag {
namespace {

using namespace testing;

TEST(TimeText, ReadsBackOnlyWhatItWrites) {
    const LocalTime leapEve = ParseTime("2028-12-31 23:59:58").value();
    EXPECT_EQ(FormatTime(leapEve + std::chrono::seconds(2)), "2029-01-01 00:00:00");
    EXPECT_EQ(DayOfYear(leapEve), 366);
    EXPECT_EQ(DayOfMonth(leapEve), 31);
    for (const char* text : {"", "0", "2029-02-29 10:00:00", "2028-01-01 24:00:00", "2028/01/01 10:00:00",
                             "2028-01-01 1x:00:00"}) {
        EXPECT_FALSE(ParseTime(text)) << text;
    }
}

TEST(Links, OnlyWebAndStoreSchemesPass) {
    for (const char* url : {"http://a.example", "HTTPS://a.example/?x=1&y=2", "market://details?id=a"}) {
        EXPECT_TRUE(IsOpenableLink(url)) << url;
    }
    for (const char* url :
         {"", "file:///etc/passwd", "javascript:x", "--help", "http://", "http://a b", "http://a\nb"}) {
        EXPECT_FALSE(IsOpenableLink(url)) << url;
    }
    EXPECT_FALSE(IsWebUrl("market://details?id=a"));
}

class DataFolderTest : public Test {
protected:
    Preferences LoadPreferences() {
        Preferences preferences(data);
        preferences.Load();
        return preferences;
    }

    TemporaryFolder folder;
    DataFolder data{folder.path, /*syncWrites=*/true};
};

TEST_F(DataFolderTest, PreferencesOutliveTheRunAndADamagedFile) {
    Preferences written = LoadPreferences();
    written.SetString("Text", "a \"quoted\"\\\n\xC3\xA9");
    written.SetInt("Count", -7);
    EXPECT_EQ(LoadPreferences().GetInt("Count"), -7);
    EXPECT_EQ(LoadPreferences().GetInt("Text", 9), 9);

    folder.Write("preferences.json", "{\"Count\": ");
    const CapturedLog log;
    EXPECT_EQ(LoadPreferences().GetString("Text"), "a \"quoted\"\\\n\xC3\xA9");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("using its backup")));
}

/// For a longer run, add --gtest_shuffle --gtest_repeat=N: every repetition draws from another seed.
TEST_F(DataFolderTest, MangledPreferencesAreReadOrKeptAside) {
    const CapturedLog log;
    RandomStream random(1 + static_cast<int>(UnitTest::GetInstance()->random_seed()));
    for (int round = 0; round < 200; ++round) {
        const std::string text =
            Mutate(R"({"IsRated":1,"StartDay":"2030-06-15 12:00:00","WinCount":12})", random);
        std::filesystem::remove(folder.path / "preferences.json.unreadable");
        folder.Write("preferences.json", text);
        LoadPreferences();
        EXPECT_EQ(
            folder.Read(data.Exists("preferences.json") ? "preferences.json" : "preferences.json.unreadable"),
            text);
    }
    EXPECT_THAT(log.errors, Not(IsEmpty()));
    for (const std::string& error : log.errors) EXPECT_THAT(error, HasSubstr("does not decode ("));
}

TEST_F(DataFolderTest, TheAnalyticsFileStaysBoundedAndWhole) {
    AnalyticsFile analytics(data);
    analytics.LogEvent("before consent", {});
    EXPECT_THAT(folder.Names(), IsEmpty());

    analytics.EnableCollection();
    for (std::int64_t i = 0; i < 2000; ++i)
        analytics.LogEvent("filler", {{"text", std::string(1000, 'x')}, {"i", i}});
    EXPECT_THAT(folder.Names(), ElementsAre(AnalyticsFile::FileName, "analytics.old.jsonl"));
    for (const std::string& name : folder.Names()) EXPECT_LE(data.Size(name), AnalyticsFile::MaxBytes);
    std::istringstream lines(folder.Read(AnalyticsFile::FileName));
    nlohmann::json last;
    for (std::string line; std::getline(lines, line);) last = nlohmann::json::parse(line);
    EXPECT_EQ(last["params"]["i"], 1999);
}

TEST_F(DataFolderTest, AFolderDeletedWhileTheGameRunsIsMadeAgainAtTheNextWrite) {
    const std::vector<std::pair<const char*, std::function<bool()>>> writes = {
        {"save", [&] { return data.Write("save", "2", "_save"); }},
        {"events", [&] { return data.Append("events", "2"); }},
    };
    for (const auto& [written, write] : writes) {
        SCOPED_TRACE(written);
        ASSERT_TRUE(data.Write("save", "1"));
        std::filesystem::remove_all(folder.path);
        const CapturedLog log;
        EXPECT_TRUE(write());
        EXPECT_THAT(folder.Names(), ElementsAre(written));
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("made again")));
        EXPECT_THAT(log.errors, IsEmpty());
        EXPECT_THROW(FolderLock{folder.path}, std::runtime_error) << "the lock went with the folder";
    }
}

TEST(FolderLock, KeepsASecondGameOutUntilTheFirstEndsHoweverItEnds) {
    const TemporaryFolder folder;
    int taken[2];
    ASSERT_EQ(pipe(taken), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const FolderLock lock(folder.path);
        if (write(taken[1], "!", 1) != 1) _exit(1);
        pause();
    }
    char signal = 0;
    ASSERT_EQ(read(taken[0], &signal, 1), 1);
    EXPECT_THAT([&] { FolderLock second(folder.path); },
                ThrowsMessage<std::runtime_error>("the data folder " + folder.path.string() +
                                                  " is in use by another game"));

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    close(taken[0]);
    close(taken[1]);
    EXPECT_TRUE(FolderLock(folder.path).IsHeld());
}

TEST(FolderLock, NothingDoneToTheFolderInPlayLetsASecondGameWriteOverTheFirst) {
    const TemporaryFolder folder;
    DataFolder first(folder.path, /*syncWrites=*/false);
    const auto secondIsRefused = [&] { EXPECT_THROW(DataFolder(folder.path, false), std::runtime_error); };
    ASSERT_TRUE(first.Write("save", "1"));
    secondIsRefused();

    // A cleaner empties it.
    for (const std::string& name : folder.Names()) std::filesystem::remove(folder.path / name);
    secondIsRefused();

    const CapturedLog log;
    std::filesystem::remove_all(folder.path);
    ASSERT_TRUE(first.Write("save", "2"));
    secondIsRefused();

    // A second game that makes the deleted folder before the first writes again has it to itself.
    std::filesystem::remove_all(folder.path);
    {
        DataFolder second(folder.path, false);
        ASSERT_TRUE(second.Write("save", "second"));
        EXPECT_FALSE(first.Write("save", "3"));
        EXPECT_FALSE(first.Append("events", "3"));
        EXPECT_EQ(folder.Read("save"), "second");
        EXPECT_EQ(first.WriteError(), std::errc::device_or_resource_busy);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("is in use by another game")));
    }
    // Once that one has ended, the first takes its folder back.
    EXPECT_TRUE(first.Write("save", "4"));
    EXPECT_FALSE(first.WriteError());
    secondIsRefused();
}

}  // namespace
}  // namespace ragtag
