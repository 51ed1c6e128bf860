/// Where messages and achievement notices show: over no dialog, control, label, tutorial or goal.
#include <climits>
#include <set>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "engine/ui/Widget.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/meta/achievements/AchievenmentStack.h"
#include "game/meta/achievements/UIAchievement.h"
#include "game/services/API.h"
#include "game/services/ads/HouseAdCards.h"
#include "game/ui/common/ToastMgr.h"
#include "support/MetaTest.h"

namespace ragtag {
namespace {

// An entity counts as within itself. The walk goes up through the parents and ends at the root,
// whose parent is null.
bool IsWithin(const Entity& entity, const Entity& ancestor) {
    for (const Entity* each = &entity; each; each = each->Parent()) {
        if (each == &ancestor) return true;
    }
    return false;
}

// Shows a message and a notice on a given screen and collects whatever they lie over, working on
// screen rectangles and on the stack of widgets in drawing order.
class ToastTest : public MetaTest {
protected:
    /// The message and a notice, once both have come in.
    void ShowBoth() {
        ToastMgr::Show("Your progress is not being saved: the game's folder cannot be written.");
        // Each call unlocks the next achievement, so every stage of a test gets a notice of its
        // own.
        AchievementManager::Instance().Unlock(unlocked++);
        game.Run(0.5f);
    }
    int unlocked = 0;

    void OpenAtHome(std::string_view screen) {
        OpenHome(5);
        CanvasManager::Push(screen);
        game.Run(1);
    }

    /// The message and the notices that show, on the screen.
    static std::vector<Rect> Toasts() {
        std::vector<Rect> toasts;
        // The panel stays in the scene between messages, so it counts only while it is active.
        if (ToastMgr::Instance().panel->GetEntity().IsActiveInHierarchy())
            toasts.push_back(RectOf(*ToastMgr::Instance().panel).ScreenBounds());
        Scene::FindFirst<AchievenmentStack>()->GetEntity().ForEachInChildren<UIAchievement>(
            [&](const UIAchievement& notice) { toasts.push_back(RectOf(notice).ScreenBounds()); });
        return toasts;
    }

    /// Everything shown on the screens that the message or a notice lies over, by its name or its text. What
    /// a scrolling list hides outside its view is not shown.
    static std::vector<std::string> CoveredByToasts() {
        const Entity& message = ToastMgr::Instance().GetEntity();
        const Entity& notices = Scene::FindFirst<AchievenmentStack>()->GetEntity();
        const std::vector<Rect> toasts = Toasts();
        // Guards against an empty success: without a visible message and notice, nothing could be
        // covered. A leftover notice from an earlier stage would make three and fail as well.
        EXPECT_EQ(toasts.size(), 2u);

        const Rect screen = ScreenRect();
        std::vector<StackedWidget> stack;
        StackWidgets(stack);
        // What lies under a popup's dimming can be neither read nor tapped while the popup stays.
        const auto shade = std::find_if(stack.rbegin(), stack.rend(), [](const StackedWidget& shown) {
            return shown.widget->GetEntity().name == "Shade";
        });
        std::vector<std::string> covered;
        // The base of a reverse iterator is the element after the one found, so the walk starts
        // just above the shade. With no shade it is the beginning, and every widget is looked at.
        for (auto shown = shade.base(); shown != stack.end(); ++shown) {
            const Entity& entity = shown->widget->GetEntity();
            // The message and the notices overlap themselves and must not be reported.
            if (IsWithin(entity, message) || IsWithin(entity, notices)) continue;
            const auto* text = dynamic_cast<const UIText*>(shown->widget);
            Rect area = RectOf(entity).ScreenBounds();
            // A silent button over the dimming is everywhere.
            const bool isButton = dynamic_cast<const Button*>(shown->widget) &&
                                  !(area.Contains(screen.min) && area.Contains(screen.max));
            // Keeps filled texts and real buttons; plain pictures and panels may be covered.
            if (!(text && !text->Text().empty()) && !isButton) continue;
            // Cuts the area down to the visible part of a scrolling list. An entry scrolled wholly
            // out of view has no area left and is dropped.
            if (shown->clip) area = area.Intersection(*shown->clip);
            if (area.Size().x <= 0 || area.Size().y <= 0) continue;
            for (const Rect& toast : toasts) {
                // A widget under both the message and the notice is listed twice, which does no
                // harm where the list is expected to be empty.
                if (area.Overlaps(toast)) covered.push_back(text ? text->Text() : entity.name);
            }
        }
        return covered;
    }
};

TEST_F(ToastTest, MessagesAndNoticesCoverNothingOnAnyScreen) {
    // Each stage brings up its own starting point, so the stages can be reordered or extended
    // freely.
    const std::pair<const char*, std::function<void()>> stages[] = {
        {"a level that teaches", [&] { game.LoadMainScene(); }},
        {"the home screen", [&] { OpenHome(5); }},
        {"a popup at home",
         [&] {
             OpenHome(5);
             CanvasManager::Push(GlobalUIInfo::SpinPopup);
             game.Run(1);
         }},
        {"the shop", [&] { OpenAtHome(GlobalUIInfo::IAPShopPopup); }},
        {"the heroes", [&] { OpenAtHome(GlobalUIInfo::CharacterPopup); }},
        {"the lottery", [&] { OpenAtHome(GlobalUIInfo::LotteryPopup); }},
        {"the daily reward", [&] { OpenAtHome(GlobalUIInfo::DailyRewardPopup); }},
        {"the reward cards", [&] { OpenAtHome(GlobalUIInfo::PersonalPopup); }},
        {"the achievements", [&] { OpenAtHome(GlobalUIInfo::AchievementPopup); }},
        {"the levels", [&] { OpenAtHome(GlobalUIInfo::SelectLevelPopup); }},
        {"a popup over a level",
         [&] {
             StartInHall();
             CanvasManager::Push(GlobalUIInfo::BuyItemPopup, {ItemIngameType::Shield});
             game.Run(1);
         }},
    };
    for (const auto& [stage, open] : stages) {
        SCOPED_TRACE(stage);
        open();
        game.Run(2);
        ShowBoth();
        EXPECT_THAT(CoveredByToasts(), testing::IsEmpty());
        // Gives the message and the notice time to leave, since the next stage expects exactly two
        // toasts.
        game.Run(4);
    }
}

/// Where a widget of the entity, or below it, stands in the order of drawing: the lowest and the highest.
std::pair<int, int> DrawnAt(const Entity& entity) {
    std::vector<StackedWidget> stack;
    StackWidgets(stack);
    std::pair<int, int> orders{INT_MAX, INT_MIN};
    for (const StackedWidget& shown : stack) {
        if (!IsWithin(shown.widget->GetEntity(), entity)) continue;
        orders = {std::min(orders.first, shown.sortingOrder), std::max(orders.second, shown.sortingOrder)};
    }
    return orders;
}

/// Whether the message lies over all of the banner, so that none of the banner shows beside it.
testing::AssertionResult HidesTheBanner(const Entity& message) {
    const Entity& banner = Scene::FindFirst<HouseBanner>()->GetEntity();
    const Rect strip = RectOf(banner).ScreenBounds();
    const Rect over = RectOf(message).ScreenBounds();
    // The rectangles are upright, so containing two opposite corners means containing the whole
    // strip.
    if (!over.Contains(strip.min) || !over.Contains(strip.max))
        return testing::AssertionFailure()
               << "beside it " << over.min.x << "," << over.min.y << " " << over.max.x << "," << over.max.y
               << " vs " << strip.min.x << "," << strip.min.y << " " << strip.max.x << "," << strip.max.y;
    // The lowest widget of the message must lie above the highest one of the banner. If the banner
    // reaches order 5, the message has to begin at 6 or more; an equal order counts as under it.
    if (DrawnAt(message).first <= DrawnAt(banner).second) return testing::AssertionFailure() << "under it";
    return testing::AssertionSuccess();
}

TEST(MessagesOverTheBannerTest, EachNoticeOfARecruitAndAMessageHideTheWholeBanner) {
    // Builds its own game instead of using the fixture, because the house ads have to be switched
    // on from the start.
    GameHarness game({.houseAds = true});
    game.OpenHome(5, {.squad = {CharacterNameType::Shotgun}});
    API::Instance().ShowBanner();
    // Pays for the recruit, whose notices the test then follows.
    game.Data().SetDiamond(1000);
    game.Tap("Recruit next hero");

    // A set, because the same notice is seen on many frames. It also sorts the titles, so they are
    // expected in alphabetical order and not in the order shown.
    std::set<std::string> read;
    const auto& notices = Scene::FindFirst<AchievenmentStack>()->GetEntity();
    // The condition is never met on purpose: it runs as a check throughout the ten seconds, so
    // each notice is examined for as long as it stands.
    game.RunUntil(
        [&] {
            notices.ForEachInChildren<UIAchievement>([&](const UIAchievement& notice) {
                // A notice below full size is still growing or shrinking and cannot cover the
                // banner yet, so only those at full size are judged.
                if (notice.GetEntity().LocalScale().x < 1) return;
                EXPECT_TRUE(HidesTheBanner(notice.GetEntity())) << notice.Title->Text();
                read.insert(notice.Title->Text());
            });
            return false;
        },
        10);
    EXPECT_THAT(read, testing::ElementsAre("Straight as an Arrow", "Three's a Crowd"));

    ToastMgr::Show("Reward received!");
    // Lets the message come in fully before it is measured against the banner.
    game.Run(0.5f);
    EXPECT_TRUE(HidesTheBanner(ToastMgr::Instance().panel->GetEntity()));
}

}  // namespace
}  // namespace ragtag
