/// Analytics, cohort days, the review prompt and haptics.
#include "support/ServicesTest.h"

#include "TestLog.h"
#include "content/screens/kit/Kit.h"
#include "game/services/API.h"
#include "game/services/VibrationManager.h"
#include "game/services/analytics/ScreenAnalytics.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RemoteConfigManager.h"

namespace ragtag {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using AnalyticID::ButtonID;
using AnalyticID::ScreenID;

// Walks one launch through each kind of event and then compares the whole list in order, so an
// extra, missing or reordered event fails as much as a malformed one. The three app events follow
// the order of the focus and pause calls.
TEST_F(ServicesTest, EventsKeepNumbersAndNameEnumerators) {
    Launch();
    // Empties what the launch itself recorded, so that the list compared at the end begins with
    // "mixed".
    TakeEvents();
    // One parameter of each kind: numbers stay bare, the quote inside the text is escaped, and the
    // enumerator is written by its name. A half has an exact binary form, so it prints as 0.5.
    TrackingManager::Instance().TrackEvent(
        "mixed", {{"int", 3}, {"real", 0.5f}, {"text", "a\"b"}, {"screen", ScreenID::UI_Spin}});
    // Absent from the expected list: a limited event leaves no record here.
    TrackingManager::Instance().TrackLimitedEvent("limited");
    app->SetFocused(false);
    app->SetPaused(true);
    app->SetFocused(true);
    AddCanvas(Scene::Root(), "Home", 0)
        .TextButton("PLAY", {})
        .Add<ScreenAnalytics>(ScreenID::UI_home, ButtonID::Button_play);
    Run(0.1f);
    Tap("PLAY");
    EXPECT_THAT(TakeEvents(),
                ElementsAre(R"(mixed {"int":3,"real":0.5,"text":"a\"b","screen":"UI_Spin"})", "app_ignore {}",
                            "app_left {}", "app_back {}", R"(screen_appear {"screenID":"UI_home"})",
                            R"(screen_follow {"UI_home":"Button_play"})"));
}

TEST_F(ServicesTest, PushMessagesReachTheirListenersOnce) {
    Launch();
    auto& listener = Scene::Root().Add<PushMessagingListener>();
    std::vector<std::string> heard;
    listener.EventOnMessageReceived = [&](const std::string& message) { heard.push_back(message); };
    Run(0.1f);
    // The token is kept by API, while the message goes to the listener. ElementsAre also fails if
    // the message is delivered twice.
    Platform::Current().push.tokenReceived("token");
    Platform::Current().push.messageReceived("hello");
    EXPECT_EQ(API::Instance().PushMessagingToken, "token");
    EXPECT_THAT(heard, ElementsAre("hello"));
}

TEST_F(ServicesTest, WithoutTheCloudEventsAreDroppedAndTheDefaultsStillGetReady) {
    // Keeps the callback instead of answering, so the test decides when the check ends and can
    // look at the state before that.
    struct SlowCheck : CloudAvailability {
        void Check(std::function<void(const std::string&)> done) override {
            checks.push_back(std::move(done));
        }
        std::vector<std::function<void(const std::string&)>> checks;
    }* cloud = nullptr;
    // Replaced inside the launch callback, because the launch already starts the check; a later
    // replacement would miss it.
    Launch([&](Platform& platform) { cloud = &Platform::Replace<SlowCheck>(platform.cloud); });
    ASSERT_THAT(cloud->checks, SizeIs(1));
    EXPECT_FALSE(RemoteConfigManager::Instance().IsRemoteDataReady());

    // Captures from here on, so only errors caused by the answer are counted.
    const CapturedLog log;
    cloud->checks[0]("out of date");
    Run(0.1f);
    TrackingManager::Instance().TrackEvent("dropped");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("out of date")));
    EXPECT_TRUE(RemoteConfigManager::Instance().IsRemoteDataReady());
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

// Each launchAs is a restart that keeps the saved data and returns the events of that start alone.
// The key holds the days since the first launch, the value the version without its dots.
TEST_F(ServicesTest, CohortDaysAreReportedOnceEachUntilAnUpdate) {
    const auto launchAs = [this](const char* version) {
        Launch([version](Platform& platform) { platform.appVersion = version; });
        return TakeEvents();
    };
    EXPECT_THAT(launchAs("1.2.3"), ElementsAre(R"(cohort_day {"d0":123})"));
    // 95 hours are three whole days and most of a fourth; the count rounds down, so the key is d3
    // and not d4.
    Clock().Advance(3 * 24h + 23h);
    EXPECT_THAT(launchAs("1.2.3"), ElementsAre(R"(cohort_day {"d3":123})"));
    EXPECT_THAT(launchAs("1.2.3"), IsEmpty());
    EXPECT_TRUE(Data().FirstPlay());
    Clock().Advance(48h);
    // Five whole days have passed by now, yet nothing is reported under the new version, and
    // FirstPlay turns false.
    EXPECT_THAT(launchAs("2.0"), IsEmpty());
    EXPECT_FALSE(Data().FirstPlay());
}

TEST_F(ServicesTest, EveryFifthWinAsksForAReviewUntilOneIsGiven) {
    struct ReadyTheSecondTime : StoreReview {
        void Request(std::function<void(bool)> done) override {
            askedAt.push_back(Platform::Current().preferences.GetInt("WinCount"));
            // The request is noted before the answer is given, so the size is 1 at the first
            // request, which is refused, and 2 at the second, which is granted.
            done(askedAt.size() == 2);
        }
        void Launch() override { ++launches; }
        std::vector<int> askedAt;
        int launches = 0;
    };
    Launch();
    const auto& store = Platform::Replace<ReadyTheSecondTime>(Platform::Current().review);
    // Twenty wins would reach the store at 5, 10, 15 and 20 if it kept refusing. The yes at 10
    // ends the asking and leads to the single launch.
    for (int win = 0; win < 20; ++win) API::Instance().RequestReview();
    EXPECT_THAT(store.askedAt, ElementsAre(5, 10));
    EXPECT_EQ(store.launches, 1);
}

TEST_F(ServicesTest, HapticsFollowTheSettingAndDeathsAreSpacedOut) {
    struct Felt : Haptics {
        void Play(HapticType type) override { played.push_back(type); }
        std::vector<HapticType> played;
    };
    Launch();
    const auto& haptics = Platform::Replace<Felt>(Platform::Current().haptics);
    Run(1);
    // The deaths fall at about 0, 0.2, 0.4 and 0.6 seconds. Two of the four are felt, so a gap of
    // 0.2 seconds is too short for another.
    for (int death = 0; death < 4; ++death) {
        VibrationManager::Instance().VibrateOnZombieDie(HapticType::LightImpact);
        Run(0.2f);
    }
    // The value 12 reaches the device as None, the last entry of the expected list. Success is
    // missing there because the setting is off by then.
    VibrationManager::Instance().Vibrate(static_cast<HapticType>(12));
    Data().SetVibrate(false);
    VibrationManager::Instance().Vibrate(HapticType::Success);
    EXPECT_THAT(haptics.played,
                ElementsAre(HapticType::LightImpact, HapticType::LightImpact, HapticType::None));
}

}  // namespace
}  // namespace ragtag
