/*
 * Runs the real splash and then a bare main scene, and checks there the screens and effects that
 * the whole game shares. StartUpTest builds the application on a temporary folder; launching again
 * within a test restarts it on the same folder, so saved data carries over. CommonScreensTest goes
 * on from there to the main scene and begins with no coins and no diamonds. Taps go through the
 * list of reachable controls, so a test cannot press what is covered or still moving. Time passes
 * when a test runs the application, and many tests set the time scale to 0 to show that the
 * interface does not depend on it.
 */
#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/screens/common/CommonScreens.h"
#include "content/screens/kit/Kit.h"
#include "engine/Application.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Reach.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/SceneLoadManager.h"
#include "game/framework/TransitionFX.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"
#include "game/services/ads/AppOpenAdManager.h"
#include "game/ui/common/AbbrevationUtility.h"
#include "game/ui/common/AddItemEffectManager.h"
#include "game/ui/common/DetailItemPopup.h"
#include "game/ui/common/ItemResourceData.h"
#include "game/ui/common/TextData.h"
#include "platform/Platform.h"
#include "support/TemporaryFolder.h"

namespace ragtag {
namespace {

using testing::ElementsAre;

// Digits are cut off, not rounded: 1999 gives 1.9K rather than 2.0K. INT64_MIN is included because
// its negation does not fit the type, so taking the absolute value first would overflow.
TEST(AbbrevationTest, ShortensNumbersAndTimes) {
    const std::pair<std::int64_t, const char*> numbers[] = {{999, "999"},
                                                            {1000, "1.0K"},
                                                            {1999, "1.9K"},
                                                            {1'234'567, "1.2M"},
                                                            {1'000'000'000, "1.0B"},
                                                            {-1500, "-1.5K"},
                                                            {-7, "-7"},
                                                            {INT64_MIN, "-9223372036.8B"}};
    for (const auto& [number, text] : numbers) EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(number), text);

    // Seconds are cut as well, so 59.9 stays at 00:59. Exactly an hour still reads as 60 minutes,
    // while 3661 seconds show an hour field. Negative times show as zero.
    const std::pair<float, const char*> times[] = {
        {59.9f, "00:59"}, {3600, "60:00"}, {3661, "01:01:01"}, {-3, "00:00"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(AbbrevationUtility::AbbrevationTimeAuto(seconds), text);
}

// Walks all enumerators, so a newly added kind fails here until it has an icon. None must stay
// without one.
TEST(ItemCatalogueTest, EveryKindHasAnIcon) {
    for (const auto type : EnumValues<ItemResourceType>)
        EXPECT_EQ(IconOf(type) != nullptr, type != ItemResourceType::None);
    for (const auto type : EnumValues<ItemIngameType>)
        EXPECT_EQ(IconOf(type) != nullptr, type != ItemIngameType::None);
}

/// The real start scene, and a main scene without a level or a home screen.
class StartUpTest : public testing::Test {
protected:
    // Ends a running application before building the next one, which makes a second call a
    // restart. Entities and singletons fetched before it must not be used afterwards.
    void Launch() {
        app.reset();
        app.emplace();
        Platform::Current().Launch({.dataFolder = folder.path, .syncWrites = false});
        RegisterContent();
        // Comes after RegisterContent, so that a main scene registered there under the same name
        // does not replace this slim one.
        Prefabs::Register("Scenes/GamePlay", [](Entity& root) {
            AddScreenStack(root);
            AddRewardFlyIn(root);
        });
        Scene::LoadAsync("Spl");
        // Lets the splash load. These 0.1 seconds count towards the times that the tests measure
        // from the launch.
        app->Run(0.1f);
    }
    // Presses and releases with no frame between and then lets time pass. If several controls
    // share the name, the first is taken. A missing control ends this helper but not the calling
    // test.
    void Tap(std::string_view name, float thenWait = 0.5f) {
        const auto controls = ReachableControls();
        const auto control = std::ranges::find(controls, name, &ReachableControl::name);
        ASSERT_NE(control, controls.end()) << name;
        Input::PointerDown(Input::Mouse, control->position);
        Input::PointerUp(Input::Mouse, control->position);
        app->Run(thenWait);
    }
    static bool CanTap(std::string_view name) {
        return std::ranges::count(ReachableControls(), name, &ReachableControl::name) > 0;
    }

    // Declared before the application and so destroyed after it: the folder still exists while the
    // application shuts down.
    TemporaryFolder folder;
    std::optional<Application> app;
};

TEST_F(StartUpTest, TheSplashWaitsForTheInternetAndThenLoadsTheMainScene) {
    Launch();
    Platform::Current().online = false;
    app->Run(6);
    // Still offline, so the retry must leave the splash in place; the same tap succeeds below once
    // the connection is back.
    Tap("RETRY", 2);
    EXPECT_EQ(Scene::Name(), "Spl");
    Platform::Current().online = true;
    Tap("RETRY", 2);
    EXPECT_EQ(Scene::Name(), "GamePlay");
    EXPECT_TRUE(TransitionFX::Instance().fadeDone);
}

TEST_F(StartUpTest, TheSplashLingersOnlyWhileALaunchAdMayCome) {
    for (const bool adMayCome : {false, true}) {
        Launch();
        // Set after each launch, because a launch builds the managers anew.
        if (adMayCome) AppOpenAdManager::Instance().canShowFirstTime = true;
        app->Run(adMayCome ? 4.8f : 2.8f);
        EXPECT_FALSE(SceneLoadManager::Instance().isLoading);
        app->Run(0.3f);
        EXPECT_TRUE(SceneLoadManager::Instance().isLoading);
    }
}

class CommonScreensTest : public StartUpTest {
protected:
    struct Listener : Component {
        std::vector<std::int64_t> balances;
        // Records the balance on display at each update, which can lag behind the saved one while
        // icons are still flying.
        void Note() { balances.push_back(AddItemEffectManager::ShownBalance(ItemResourceType::Coin)); }
    };

    void SetUp() override {
        Launch();
        // Longer than the splash lasts even when it waits for a launch ad, so the main scene is up
        // before the test body.
        app->Run(7);
        GameData::I()->SetCoin(0);
        GameData::I()->SetDiamond(0);
    }
    // The half second lets the opening movement end, since a popup takes no taps before that.
    BaseUIMenu& Open(std::string_view path, const UIArgs& args) {
        BaseUIMenu& screen = CanvasManager::Push(path, args);
        app->Run(0.5f);
        return screen;
    }
    BaseUIMenu& OpenDetail(ItemResourceType type = ItemResourceType::Shield) {
        return Open(GlobalUIInfo::DetailItemPopup, {type});
    }
    // Holds the key for half a second, so the frames in between see it pressed. A popup that
    // closed on every frame of a held key would take the ones below with it.
    void PressBack() {
        Input::SetKey(Key::Escape, true);
        app->Run(0.5f);
        Input::SetKey(Key::Escape, false);
    }
    static int Popups() { return CanvasManager::GetUIStackCount(eUILayer::Popup); }
    static AddItemEffectManager& FlyIn() { return AddItemEffectManager::Instance(); }
};

// The same address shows that the closed popup was reused, and the changed text and icon show that
// nothing of its earlier opening remains. The last line opens another while the first is still
// open, which must give a separate instance.
TEST_F(CommonScreensTest, AClosedScreenIsReusedWithItsNewArguments) {
    auto& first = static_cast<DetailItemPopup&>(OpenDetail());
    const std::string shieldText = first.detailText->Text();
    Tap("Outside");
    EXPECT_EQ(Popups(), 0);

    EXPECT_EQ(&OpenDetail(ItemResourceType::Heal), &first);
    EXPECT_NE(first.detailText->Text(), shieldText);
    EXPECT_EQ(first.iconItemImage->sprite, IconOf(ItemResourceType::Heal));
    EXPECT_NE(&OpenDetail(), &first);
}

TEST_F(CommonScreensTest, APopupTakesNoTapsWhileItMovesAndTheBackKeyClosesOnlyTheTopOne) {
    // The popups must move and close although game time stands still.
    Time::SetScale(0);
    BaseUIMenu& lower = OpenDetail();
    CanvasManager::Push(GlobalUIInfo::DetailItemPopup, {ItemResourceType::Coin});
    app->Run(0.1f);
    // The upper popup is still arriving and covers the lower one, so neither close button can be
    // reached.
    EXPECT_FALSE(CanTap("Close"));
    app->Run(0.5f);

    PressBack();
    EXPECT_EQ(Popups(), 1);
    EXPECT_EQ(CanvasManager::GetCurrentMenu(), &lower);
    // Only 0.05 seconds later the popup is still on its way out, and its button must already be
    // dead.
    Tap("Close", 0.05f);
    EXPECT_FALSE(CanTap("Close"));
}

TEST_F(CommonScreensTest, AMenuClosesThePopupsAndClearingSparesTheTopLayer) {
    for (const eUILayer layer : {eUILayer::Menu, eUILayer::AlwaysOnTop}) {
        // The screens are registered under the names of their layers, which are the names pushed
        // below.
        RegisterScreen(EnumName(layer), [layer](Entity& root) { root.Add<BaseUIMenu>().UILayer = layer; });
    }
    BaseUIMenu& top = CanvasManager::Push("AlwaysOnTop");
    // Braces evaluate from left to right, so the second element is the popup that lies on top.
    const std::vector<BaseUIMenu*> popups{&OpenDetail(), &OpenDetail()};
    std::vector<BaseUIMenu*> closed;
    CanvasManager::EventOnMenuPopped().Add(top, [&](BaseUIMenu& screen) { closed.push_back(&screen); });

    BaseUIMenu& menu = CanvasManager::Push("Menu");
    CanvasManager::ClearAllUI();
    // Pushing the menu closes the popups from the top down. ClearAllUI then closes the menu and
    // leaves the screen of the top layer alone.
    EXPECT_THAT(closed, ElementsAre(popups[1], popups[0], &menu));
    EXPECT_EQ(CanvasManager::GetCurrentMenu(), &top);
}

TEST_F(CommonScreensTest, AScreenThatAnotherOpensAsItWakesLiesAboveIt) {
    struct Opener : BaseUIMenu {
        // Pushes while the push of this very screen is still under way. The nested popup must end
        // up above its opener, so one back press uncovers the opener.
        void OnEnable() override {
            CanvasManager::Push(GlobalUIInfo::DetailItemPopup, {ItemResourceType::Coin});
        }
    };
    RegisterScreen("Opener", [](Entity& root) { PopupFrame(root.Add<Opener>(), "OPENER", {900, 600}); });
    BaseUIMenu& opener = Open("Opener", {});
    EXPECT_NE(CanvasManager::GetCurrentMenu(), &opener);
    PressBack();
    EXPECT_EQ(CanvasManager::GetCurrentMenu(), &opener);
}

// The overlay hides itself between 19 and 21 seconds of real time. Were the second showing to
// inherit the first one's timer, it would vanish after a second instead of lasting its own 19.
TEST_F(CommonScreensTest, TheLoadingOverlayGivesUpOverAPausedLevelAndEachShowingGetsItsFullTime) {
    API& api = API::Instance();
    Time::SetScale(0);
    for (int showing = 0; showing < 2; ++showing) {
        api.ActiveLoading(false);
        api.ActiveLoading(true);
        app->Run(19);
        EXPECT_TRUE(api.loadingObj->IsActiveSelf());
    }
    app->Run(2);
    EXPECT_FALSE(api.loadingObj->IsActiveSelf());
}

TEST_F(CommonScreensTest, TheCounterCountsUpAsEachIconLandsWhileTheGameIsPaused) {
    Time::SetScale(0);
    auto& listener = Scene::Root().Add<Listener>();
    RegisterListener(EventID::UpdateData, {listener, &Listener::Note});
    const struct {
        std::int64_t value;
        std::vector<std::int64_t> balances;
    } cases[] = {{1005, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1005}}, {3, {1, 2, 3}}, {0, {}}};

    for (const auto& [value, balances] : cases) {
        GameData::I()->SetCoin(0);
        // Cleared after the coins are reset, so that an update caused by the reset is not counted.
        listener.balances.clear();
        // No reward gives a balance of -1, so a callback that never runs fails even in the case of
        // 0.
        std::int64_t balanceAtCallback = -1;
        FlyIn().ShowItemsUI(ItemResourceType::Coin, value, 10,
                            [&] { balanceAtCallback = GameData::I()->Coin(); });
        EXPECT_EQ(GameData::I()->Coin(), value) << "saved as the reward is shown, before any icon lands";
        app->Run(3);
        EXPECT_EQ(listener.balances, balances);
        EXPECT_EQ(balanceAtCallback, value);
    }
}

TEST_F(CommonScreensTest, ARewardIsCreditedOnceWheneverItIsInterrupted) {
    // A change of scene, a restart and a stay in the background. The restart destroys the
    // application, which is why the loop fetches the fly-in anew for every reward.
    const std::function<void()> interruptions[] = {
        [] { SceneLoadManager::Instance().LoadSceneHome(); },
        [this] { Launch(); },
        [this] {
            app->SetPaused(true);
            app->SetPaused(false);
        },
    };
    std::int64_t rounds = 0;
    for (const auto& interrupt : interruptions) {
        for (const float moment : {0.0f, 0.9f, 1.5f}) {
            FlyIn().ShowItemsUI(ItemResourceType::Coin, 1005, 10);
            // Booked but never shown flying, so only the interruption can bring it to the balance.
            FlyIn().Owe(ItemResourceType::Diamond, 3);
            app->Run(moment);
            interrupt();
            app->Run(7);
            ++rounds;
            // Balances are not reset between rounds: after the third round 3015 coins are due. A
            // lost or doubled reward therefore shows at once and in every later round.
            EXPECT_EQ(GameData::I()->Coin(), rounds * 1005);
            EXPECT_EQ(GameData::I()->Diamond(), rounds * 3);
        }
    }
}

TEST_F(CommonScreensTest, RewardsShownAtOnceStandSideBySide) {
    FlyIn().ShowItemsUI(ItemResourceType::Coin, 1005, 10);
    FlyIn().ShowItemsUI(ItemResourceType::Diamond, 30, 10);
    app->Run(0.5f);
    std::vector<float> places;
    for (const Entity* badge : FlyIn().posRewardUI->Children()) {
        // Skips badges that exist but are not in use at the moment.
        if (badge->IsActiveSelf()) places.push_back(badge->Position().x);
    }
    ASSERT_THAT(places, testing::SizeIs(2));
    EXPECT_GT(std::abs(places[0] - places[1]), 600);
    // The sum of the two places is twice their middle, so the pair is centred on the panel's own
    // position.
    EXPECT_NEAR(places[0] + places[1], 2 * FlyIn().posRewardUI->Position().x, 1);
    app->Run(4);
    EXPECT_EQ(GameData::I()->Coin(), 1005);
    EXPECT_EQ(GameData::I()->Diamond(), 30);
}

TEST_F(CommonScreensTest, ABookedRewardFliesOnlyOnce) {
    const Ref<OwedReward> reward = FlyIn().Owe(ItemResourceType::Diamond, 25);
    // The calls come at 0, 0.5 and 3.5 seconds: before, during and after the first flight. All
    // pass the same booking, so 25 must not become 50 or 75.
    for (const float wait : {0.5f, 3.0f, 3.0f}) {
        FlyIn().ShowItemsUIWithPos(reward, Scene::Root(), 10, 1);
        app->Run(wait);
    }
    // A restart reads the balance back from the folder, which catches a reward that was doubled or
    // lost in saving.
    Launch();
    EXPECT_EQ(GameData::I()->Diamond(), 25);
}

TEST_F(CommonScreensTest, CityTitlesStartOverAfterTheSixth) {
    const auto title = AddCanvas(Scene::Root(), "Title", 0).Label(TextStyle::Body);
    title.Add<TextData>(TextType::MapTitle);
    // The numbers fit cities of five days with levels counted from 0. Level 29 is the last day of
    // the sixth city; level 36 is the second day of the eighth, which is the second city again.
    const std::pair<int, const char*> cases[] = {{29, "Medellin: Day 5"}, {36, "Boston: Day 2"}};
    for (const auto& [level, text] : cases) {
        GameData::I()->SetCurrentLevel(level);
        // The label is refreshed through this event, so the new level is announced before the text
        // is read.
        PostEvent(EventID::UpdateData, nullptr);
        EXPECT_EQ(title->Text(), text);
    }
}

TEST_F(CommonScreensTest, SettingsAreSavedAndOfferOnlyWhatFitsTheMoment) {
    Open(GlobalUIInfo::SettingPopup, {false});
    EXPECT_FALSE(CanTap("CONTINUE") || CanTap("HOME") || CanTap("REPLAY"));
    Tap("Vibration");
    EXPECT_FALSE(GameData::I()->Vibrate());
    // Stands for a paused level; closing the settings must set time going again.
    Time::SetScale(0);
    PressBack();
    EXPECT_EQ(Time::Scale(), 1);

    for (const int level : {0, 1}) {
        GameData::I()->SetCurrentLevel(level);
        BaseUIMenu& settings = Open(GlobalUIInfo::SettingPopup, {true});
        EXPECT_TRUE(CanTap("CONTINUE"));
        // The first level offers no way home, while continuing is possible in both.
        EXPECT_EQ(CanTap("HOME"), level > 0);
        settings.Pop();
    }
}

TEST_F(CommonScreensTest, SkippingALevelTakesTheWholeAd) {
    Open(GlobalUIInfo::SettingPopup, {true});
    Time::SetScale(0);
    // Two seconds are not the whole ad: pressing back then neither skips the level nor lets time
    // run.
    Tap("SKIP LEVEL", 2);
    PressBack();
    EXPECT_EQ(GameData::I()->CurrentLevel(), 0);
    EXPECT_EQ(Time::Scale(), 0);

    app->Run(3);
    // Six seconds are enough, so this back press ends the ad with its reward: the level goes up,
    // time runs and the settings are gone.
    Tap("SKIP LEVEL", 6);
    PressBack();
    app->Run(2);
    EXPECT_EQ(GameData::I()->CurrentLevel(), 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Popups(), 0);
}

}  // namespace
}  // namespace ragtag
