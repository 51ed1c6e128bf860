/// The back key presses only a way back that the player could tap: nothing on each screen whose way back is
/// for a while hidden, covered or still arriving, and that way back once it can be tapped.
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/meta/home/HomePopup.h"
#include "game/meta/rewards/SpinPopup.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

namespace UI = GlobalUIInfo;

// Runs a table of screens through the same two presses of the back key: one while the way back is
// out of reach, one after it has come into reach.
class BackKeyTest : public GameTest {
protected:
    // One row of the table. isPressed must be false right after open and turn true only through
    // the key, since it is checked both before and after uncover.
    struct Case {
        const char* what;
        /// Opens the screen at a moment when its way back cannot be tapped.
        std::function<void()> open;
        /// What pressing the way back does.
        std::function<bool()> isPressed;
        /// Waits until the way back can be tapped.
        std::function<void()> uncover;
    };

    // Returns once the screen is up. Cases that need a moment before that push the screen
    // themselves and make a single step.
    void Open(std::string_view path, const UIArgs& args = {}) {
        CanvasManager::Push(path, args);
        game.WaitForScreen(path);
    }
    void WaitUntilTappable(std::string_view button) {
        game.WaitFor(button, [&] { return game.FindControl(button).has_value(); });
    }
    // Sorted, so that two lists compare equal whatever order the scene visits the screens in. A
    // screen open twice is listed twice.
    static std::vector<std::string> OpenScreens() {
        std::vector<std::string> open;
        Scene::ForEach<BaseUIMenu>([&](const BaseUIMenu& screen) { open.push_back(screen.UIIdentifier); });
        std::ranges::sort(open);
        return open;
    }
};

TEST_F(BackKeyTest, PressesOnlyAWayBackThatCouldBeTapped) {
    // The returned lambdas hold a view of the path, not a copy, so the text must outlive the
    // table. The same goes for the button names given to waitFor.
    const auto closed = [](std::string_view path) { return [path] { return !GameHarness::IsOpen(path); }; };
    const auto waitFor = [this](std::string_view button) {
        return [this, button] { WaitUntilTappable(button); };
    };
    // Each row starts its own level or home screen, so no row depends on what the one before left
    // open.
    const Case cases[] = {
        {"the supply crate's machine, while its reels spin",
         [this] {
             StartInHall();
             Open(UI::SlotMachineBoosterItemPopup);
         },
         closed(UI::SlotMachineBoosterItemPopup), waitFor("Close")},
        {"the level behind its countdown",
         [this] {
             // The way back here opens the settings instead of closing something, so isPressed
             // looks for an open popup. A single step keeps the press inside the count, whose end
             // shows in the time scale returning to 1.
             StartInHall();
             GamePlayUI::Instance().StartCountdown();
             game.Step();
         },
         [] { return GameHarness::IsOpen(UI::SettingPopup); },
         [this] { game.WaitFor("the count", [] { return Time::Scale() == 1; }); }},
        {"the revive offer, before its way out shows",
         [this] {
             StartInHall();
             game.KillSquad();
             game.WaitForScreen(UI::RevivePopup);
         },
         closed(UI::RevivePopup), waitFor("No thanks")},
        {"the victory screen, before its way out shows",
         [this] {
             StartInHall();
             PostEvent(EventID::Win, nullptr);
             game.WaitForScreen(UI::WinPopup);
             // So that declining the bonus leads straight on, without an interstitial.
             game.Ads().failToShow = true;
         },
         closed(UI::WinPopup), waitFor("No thanks")},
        {"a popup, while it opens",
         [this] {
             game.OpenHome(5);
             // Not through Open, which would wait until the popup has arrived and so miss the
             // moment under test.
             CanvasManager::Push(UI::DetailItemPopup, {ItemResourceType::Shield});
             game.Step();
         },
         closed(UI::DetailItemPopup), waitFor("Close")},
        {"a hero's trial, before its close shows",
         [this] {
             game.OpenHome(5);
             Open(UI::TryCharacterPopup, {5, Callback<>{}});
         },
         closed(UI::TryCharacterPopup), waitFor("Close")},
        {"a skin's offer, before its no thanks shows",
         [this] {
             game.OpenHome(5);
             // Assigning the whole struct also puts the fields not named here back to their
             // defaults, so nothing carries over from earlier rows.
             HomePopup::Statics() = {.idCharacterSkin = 3, .idNewSkin = 1};
             Open(UI::NewSkinPopup);
         },
         closed(UI::NewSkinPopup), waitFor("No thanks")},
        {"the wheel's prize, which covers the wheel's close, before its no thanks shows",
         [this] {
             game.OpenHome(5);
             game.Data().SetTimeSpin("");
             Open(UI::SpinPopup);
             game.Tap("FREE SPIN");
             // The wheel stays open underneath, so this row watches the prize panel rather than
             // the screen.
             game.WaitFor("the prize", [] { return SpinPopup::I()->rewardPanel->IsActiveSelf(); });
         },
         [] { return !SpinPopup::I()->rewardPanel->IsActiveSelf(); }, waitFor("No thanks")},
        {"the lottery, before a box is opened",
         [this] {
             game.OpenHome(5);
             Open(UI::LotteryPopup);
         },
         closed(UI::LotteryPopup),
         [this] {
             // Waiting would not help here: the way back appears only after a box has been opened,
             // so uncovering takes a tap.
             game.Tap("Free box 1");
             WaitUntilTappable("Close");
         }},
    };

    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.open();
        const auto before = OpenScreens();
        game.Press(Key::Escape);
        // Long enough for a closing animation to end.
        game.Run(0.5f);
        EXPECT_FALSE(each.isPressed());
        // isPressed knows just the expected effect; comparing the lists also catches a key that
        // opened or closed some other screen.
        EXPECT_EQ(OpenScreens(), before);

        each.uncover();
        game.Press(Key::Escape);
        // Polled for up to a second, since the effect may take an animation to show.
        EXPECT_TRUE(game.RunUntil([&] { return each.isPressed(); }, 1));
    }
}

}  // namespace
}  // namespace ragtag
