/// Where messages and achievement notices show: over no dialog, control, label, tutorial or goal.
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/meta/achievements/AchievenmentStack.h"
#include "game/meta/achievements/UIAchievement.h"
#include "game/ui/common/ToastMgr.h"
#include "support/MetaTest.h"

namespace ragtag {
namespace {

bool IsWithin(const Entity& entity, const Entity& ancestor) {
    for (const Entity* each = &entity; each; each = each->Parent()) {
        if (each == &ancestor) return true;
    }
    return false;
}

class ToastTest : public MetaTest {
protected:
    /// The message and a notice, once both have come in.
    void ShowBoth() {
        ToastMgr::Show("Your progress is not being saved: the game's folder cannot be written.");
        AchievementManager::Instance().Unlock(unlocked++);
        game.Run(0.5f);
    }
    int unlocked = 0;

    /// Everything shown on the screens that the message or a notice lies over, by its name or its text.
    static std::vector<std::string> CoveredByToasts() {
        const Entity& message = ToastMgr::Instance().GetEntity();
        const Entity& notices = Scene::FindFirst<AchievenmentStack>()->GetEntity();
        std::vector<Rect> toasts;
        if (ToastMgr::Instance().panel->GetEntity().IsActiveInHierarchy())
            toasts.push_back(RectOf(*ToastMgr::Instance().panel).ScreenBounds());
        notices.ForEachInChildren<UIAchievement>(
            [&](const UIAchievement& notice) { toasts.push_back(RectOf(notice).ScreenBounds()); });
        EXPECT_EQ(toasts.size(), 2u);

        std::vector<std::string> covered;
        const auto check = [&](const Component& shown, const std::string& what) {
            const Entity& entity = shown.GetEntity();
            if (!entity.IsActiveInHierarchy() || IsWithin(entity, message) || IsWithin(entity, notices))
                return;
            const Rect area = RectOf(shown).ScreenBounds();
            for (const Rect& toast : toasts) {
                if (area.Overlaps(toast)) covered.push_back(what);
            }
        };
        Scene::ForEach<UIText>([&](const UIText& text) {
            if (!text.Text().empty()) check(text, text.Text());
        });
        const Rect screen = ScreenRect();
        Scene::ForEach<Button>([&](const Button& button) {
            // A silent button over a popup's dimming is everywhere.
            const Rect area = RectOf(button).ScreenBounds();
            if (!area.Contains(screen.min) || !area.Contains(screen.max))
                check(button, button.GetEntity().name);
        });
        return covered;
    }
};

TEST_F(ToastTest, MessagesAndNoticesCoverNothingOnAnyScreen) {
    const std::pair<const char*, std::function<void()>> stages[] = {
        {"a level that teaches", [&] { game.LoadMainScene(); }},
        {"the home screen", [&] { OpenHome(5); }},
        {"a popup at home",
         [&] {
             OpenHome(5);
             CanvasManager::Push(GlobalUIInfo::SpinPopup);
             game.Run(1);
         }},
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
        game.Run(4);
    }
}

}  // namespace
}  // namespace ragtag
