/// Ads from the request to the answer: every outcome on a scripted network, and the house cards under a
/// finger.
#include "content/services/Services.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/framework/EventDispatcher.h"
#include "game/services/API.h"
#include "game/services/ads/AppOpenAdManager.h"
#include "game/services/ads/GameplayTips.h"
#include "game/services/ads/HouseAdCards.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "platform/ads/ScriptedAds.h"
#include "support/ServicesTest.h"

namespace ragtag {
namespace {

using namespace testing;
using namespace std::chrono_literals;

class AdsTest : public ServicesTest {
protected:
    // Seconds that must pass between interstitials in these tests.
    static constexpr float Interval = 60;
    // Slightly longer than the loading time of 1 that Start sets, so after this long the loading
    // cover is gone and the ad is up.
    static constexpr float Overlay = 1.1f;

    // Launches first and then overwrites the ad settings of the running game. The events of the
    // launch are thrown away, so a test sees just those it caused.
    void Start(const std::function<void(Platform&)>& script = {}) {
        Launch(script);
        API::Instance().apiInfor.InterstitialInterval = Interval;
        API::Instance().apiInfor.TimeLoading = 1;
        TakeEvents();
    }
    // Appends to one list for all requests, so the tests check the order of the answers as well as
    // their number.
    AdCallback Record() {
        return [this](bool answer) { answers.push_back(answer); };
    }
    void AskInterstitial() { API::Instance().ShowFull(Record(), AnalyticID::InterPlaceID::Win); }
    void AskVideo() { API::Instance().ShowReward(Record(), AnalyticID::RewardPlaceID::Revive); }
    /// How much game time passes in a real second.
    double Pace() {
        // Gives about 1 at normal pace, 0.5 at half scale and 0 while an ad holds the game.
        const double before = Time::Now();
        Run(1);
        return Time::Now() - before;
    }

    std::vector<bool> answers;
};

// Puts a scripted network in place of the platform's ads while the game launches, so a test
// decides whether an ad loads, shows, finishes or closes.
class ScriptedAdsTest : public AdsTest {
protected:
    ScriptedAdsTest() {
        Start([this](Platform& platform) { ads = &Platform::Replace<ScriptedAds>(platform.ads); });
    }
    std::vector<std::string> TakeLoads(AdFormat format) {
        std::vector<std::string> units;
        // Empties the whole list, so loads of the other formats are dropped too and a second call
        // sees just what came since.
        for (const AdRequest& load : std::exchange(ads->loads, {})) {
            if (load.format == format) units.push_back(load.adUnit);
        }
        return units;
    }

    // Borrowed: the platform owns the network.
    ScriptedAds* ads = nullptr;
};

// The distance also counts from the launch, so the first request is turned down at once. After 60
// seconds one is shown and answered with true, and 30 seconds later the next is refused again.
TEST_F(ScriptedAdsTest, InterstitialsKeepTheirDistance) {
    AskInterstitial();
    EXPECT_THAT(answers, ElementsAre(false));

    Run(Interval);
    TakeEvents();
    AskInterstitial();
    EXPECT_TRUE(API::Instance().loadingObj->IsActiveSelf());
    Run(Overlay);
    ads->Close();
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(InterstitialAd {"AdRequest":"Win"})", "Inter_Impression {}",
                                          "Ads_Impression {}", R"(InterstitialAd {"AdDisplayed":"Win"})",
                                          R"(InterstitialAd {"AdHidden":"Win"})"));
    Run(Interval / 2);
    AskInterstitial();
    EXPECT_THAT(answers, ElementsAre(false, true, false));
}

TEST_F(ScriptedAdsTest, OfflineOrSwitchedOffOnlyVideosAreTried) {
    // Lets the interval pass first, so that a refusal below can't be put down to it.
    Run(Interval);
    for (const bool offline : {true, false}) {
        Platform::Current().online = !offline;
        // One cause at a time: the first round is offline with both switches on, the second online
        // with both off.
        API::Instance().apiInfor.IsUseInterstitial = API::Instance().apiInfor.IsUseBanner = offline;
        AskInterstitial();
        API::Instance().ShowBanner();
        EXPECT_FALSE(ads->bannerShowing || API::IsBannerShowing());
        // Offline no video counts as loaded, yet asking for one still goes through and pays once
        // it is watched.
        EXPECT_EQ(API::Instance().IsRewardLoaded(), !offline);
        AskVideo();
        Run(Overlay);
        ads->FinishRewarded();
    }
    EXPECT_THAT(answers, ElementsAre(false, true, false, true));
}

TEST_F(ScriptedAdsTest, FailedInterstitialLoadsBackOff) {
    ads->available = false;
    AskInterstitial();
    // Drops the loads up to here, so that the counts below are of retries alone.
    TakeLoads(AdFormat::Interstitial);
    // The wait doubles from 2 to 16 seconds and then stays there, which the repeated 16 checks.
    for (const float wait : {2, 4, 8, 16, 16}) {
        // Stops just short of the wait and then crosses it: for 4 seconds, nothing at 3.95 and
        // exactly one load at 4.
        Run(wait - 0.05f);
        EXPECT_THAT(TakeLoads(AdFormat::Interstitial), IsEmpty()) << wait;
        Run(0.05f);
        EXPECT_THAT(TakeLoads(AdFormat::Interstitial), SizeIs(1)) << wait;
    }
}

TEST_F(ScriptedAdsTest, AVideoPaysOnlyWhenWatchedAndBeforeLabelsRefresh) {
    struct Label : Object {
        // Notes how many answers there were when the labels were told to refresh. A refresh that
        // came before the answer would show the old amount.
        void Refresh() { answersSeen.push_back(answers->size()); }
        const std::vector<bool>* answers = nullptr;
        std::vector<std::size_t> answersSeen;
    } label;
    label.answers = &answers;
    RegisterListener(EventID::UpdateData, {label, &Label::Refresh});

    AskVideo();
    Run(Overlay);
    ads->Close();
    TakeEvents();
    AskVideo();
    Run(Overlay);
    ads->FinishRewarded();
    EXPECT_THAT(answers, ElementsAre(false, true));
    // One entry for two videos: the one that was closed early caused no refresh, and by the time
    // of the other both answers were in.
    EXPECT_THAT(label.answersSeen, ElementsAre(2));
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(RewardVideoAd {"AdRequest":"Revive"})", "Reward_Impression {}",
                                          "Ads_Impression {}", R"(RewardVideoAd {"AdDisplayed":"Revive"})",
                                          R"(RewardVideoAd {"AdCompleted":"Revive"})",
                                          R"(RewardVideoAd {"AdHidden":"Revive"})"));

    ads->available = false;
    AskVideo();
    // With no video to be had, the answer comes at once instead of after the loading time.
    EXPECT_THAT(answers, ElementsAre(false, true, false));
    Run(0.1f);
    EXPECT_EQ(Toast(), "Video Ads are unavailable at the moment");
}

// The first video keeps its place, while the second video and the interstitial are turned down on
// the spot.
TEST_F(ScriptedAdsTest, OverlappingRequestsAreEachAnsweredOnce) {
    Run(Interval);
    AskVideo();
    AskVideo();
    AskInterstitial();
    EXPECT_THAT(answers, ElementsAre(false, false));
    Run(Overlay);
    ads->FinishRewarded();
    // Networks may report a close twice. The extra one must not answer the request again or bring
    // up another ad.
    ads->events({AdFormat::Rewarded, AdEventType::Closed});
    Run(Overlay);
    EXPECT_THAT(answers, ElementsAre(false, false, true));
    EXPECT_FALSE(ads->showing);
}

TEST_F(ScriptedAdsTest, TheGameStandsStillAndResumesAtItsOwnPaceHoweverTheAdEnds) {
    for (const bool fail : {false, true}) {
        // The pace before the ad may be a pause or slow motion. That pace has to come back
        // afterwards, not plain 1.
        for (const float scale : {0.0f, 0.5f}) {
            Time::SetScale(1);
            Run(Interval + 1);
            Time::SetScale(scale);
            ads->failToShow = fail;
            AskInterstitial();
            const double start = Time::Now();
            // A failing ad is looked at after 0.9 seconds, still under the loading cover: the game
            // already stands still but the sound is on. A working one is up by then and has muted
            // it.
            Run(fail ? 0.9f : 5);
            EXPECT_EQ(Time::Now(), start);
            EXPECT_EQ(Mixer().OutputVolume(), fail ? 1 : 0);
            ads->Close();
            // For the failing ad this makes 0.9 + 0.2 = 1.1 seconds, just past the loading time,
            // so the failure has happened and the game must be running again.
            Run(0.2f);
            EXPECT_NEAR(Pace(), scale, 1e-3);
            EXPECT_EQ(Mixer().OutputVolume(), 1);
        }
    }
    // Two shown ads, then two that failed to show, which are answered too.
    EXPECT_THAT(answers, ElementsAre(true, true, false, false));
}

TEST_F(ScriptedAdsTest, AppOpenAdsTryEachUnitThenWait) {
    auto& appOpen = AppOpenAdManager::Instance();
    appOpen.SetAdIds({"first", "", "third", "fourth"});
    ads->available = false;
    appOpen.LoadAd();
    // The empty id is passed over, the next is tried after a failure, and the fourth is not asked
    // for.
    EXPECT_THAT(TakeLoads(AdFormat::AppOpen), ElementsAre("first", "third"));

    ads->available = true;
    // No retry within 59 seconds, but one has succeeded by 61.
    Run(59);
    EXPECT_THAT(TakeLoads(AdFormat::AppOpen), IsEmpty());
    Run(2);
    EXPECT_TRUE(appOpen.IsAdAvailable());
    EXPECT_FALSE(ads->showing) << "the launch window is long over";
}

TEST_F(ScriptedAdsTest, AnAppOpenAdShowsAtLaunchAndOnReturnUnlessStale) {
    AppOpenAdManager::Instance().SetAdIds({"unit"});
    AppOpenAdManager::Instance().LoadAd();
    EXPECT_EQ(ads->showing, AdFormat::AppOpen);
    EXPECT_EQ(Pace(), 0);
    // 1500 millionths are 0.0015, the value that both revenue events must carry.
    ads->events({.format = AdFormat::AppOpen,
                 .type = AdEventType::Paid,
                 .revenueMicros = 1500,
                 .adSource = "adapter"});
    EXPECT_THAT(TakeEvents(),
                ElementsAre(HasSubstr(R"("revenue":0.0015)"),
                            AllOf(StartsWith("appopen_ad_revenue"), HasSubstr(R"("value":0.0015)"))));
    ads->Close();

    // After 5 hours away the waiting ad is too old to show, after 3 it is not. In the second round
    // the first round's ad would be 8 hours old, so the one that shows must have been loaded
    // since.
    for (const auto& [away, shows] : {std::pair{5h, false}, {3h, true}}) {
        app->SetPaused(true);
        Clock().Advance(away);
        app->SetPaused(false);
        EXPECT_EQ(ads->showing.has_value(), shows);
    }
}

// Launches without a script, so the platform's own ads answer: cards drawn by the game, which the
// tests tap like any other control.
class HouseAdsTest : public AdsTest {
protected:
    HouseAdsTest() { Start(); }
};

TEST_F(HouseAdsTest, ARewardedCardPaysAfterThreeSecondsAndNotBefore) {
    AskVideo();
    // Half a second short of the wait there is no button to collect with, but the card can be
    // closed, which answers false.
    Run(Overlay + 2.5f);
    EXPECT_FALSE(Tap("COLLECT"));
    EXPECT_TRUE(Tap("Close"));
    Run(2);
    EXPECT_THAT(answers, ElementsAre(false));

    AskVideo();
    Run(Overlay + 3);
    EXPECT_EQ(Pace(), 0);
    EXPECT_TRUE(Tap("COLLECT"));
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_NEAR(Pace(), 1, 1e-3);
}

// Forces the button on early. The tap lands, but the reward hangs on the time watched and not on
// whether the button shows, so both answers are false.
TEST_F(HouseAdsTest, ACollectButtonThatShowsBeforeTheWaitIsOverPaysNothing) {
    for (const float watched : {0.5f, 2.5f}) {
        AskVideo();
        Run(Overlay + watched);
        // As if the button had shown too early.
        Scene::FindFirst<HouseAdCard>()->collectButton->SetActive(true);
        EXPECT_TRUE(Tap("COLLECT"));
        Run(1);
    }
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(HouseAdsTest, AnInterstitialClosesOnATapOrTheBackKey) {
    for (const bool byKey : {false, true}) {
        // Each round waits out the interval again, or the second request would be refused.
        Run(Interval + 1);
        AskInterstitial();
        Run(Overlay + 0.5f);
        if (byKey) {
            Input::SetKey(Key::Escape, true);
            Run(0.05f);
        } else {
            EXPECT_TRUE(Tap("Continue"));
        }
    }
    EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(HouseAdsTest, TheBannerAndTheBoardFollowTheirSwitches) {
    API::Instance().ShowBanner();
    EXPECT_TRUE(Scene::FindFirst<HouseBanner>() && API::IsBannerShowing());
    API::Instance().HideBanner();
    EXPECT_FALSE(Scene::FindFirst<HouseBanner>() || API::IsBannerShowing());

    for (const bool on : {false, true}) {
        RemoteConfigManager::Instance().gameConfig.useInSceneAds = on;
        const Ref<Entity> board = Scene::Root().BuildChild("Board", BuildInSceneAd);
        Run(0.1f);
        // The reference turns null once its entity is gone, so with the switch off the board has
        // removed itself within a tenth of a second.
        EXPECT_EQ(board != nullptr, on);
    }
    // Tips name their icons by text, so a misspelt or absent sprite would otherwise not be noticed
    // until the tip came up.
    for (const GameplayTip& tip : AllGameplayTips()) EXPECT_TRUE(FindSprite(tip.icon)) << tip.icon;
}

}  // namespace
}  // namespace ragtag
