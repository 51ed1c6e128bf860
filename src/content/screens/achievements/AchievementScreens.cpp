/*
 * Lays out the achievements' list and the notices, and sets up the manager behind them.
 * `AddAchievements` creates the manager and reads its table for the start scene; that has to
 * happen before the popup is built, because the popup takes the list's length from the manager.
 * Rows and notices are both driven by `UIAchievement` and share `AddProgress`, but rows alone get
 * a description, a reward to claim and a cover.
 */
#include "content/screens/achievements/AchievementScreens.h"

#include "content/screens/kit/Kit.h"
#include "game/level/parts/SeeThrough.h"
#include "game/level/parts/Waypoint.h"
#include "game/meta/achievements/AchievementPopup.h"
#include "game/meta/achievements/AchievenmentStack.h"
#include "game/meta/achievements/AchivementController.h"
#include "game/meta/achievements/UIAchievement.h"
#include "game/services/analytics/ScreenAnalytics.h"
#include "game/ui/common/MessageStrip.h"

namespace ragtag {
namespace {

// The pitch exceeds the card by 24 across and 16 down, which is the gap left between neighbouring
// rows.
constexpr Vec2 RowPitch{1380, 220};
constexpr Vec2 RowSize{1356, 204};
constexpr Vec2 NoticeSize{520, ToastSize.y};

void AddProgress(UIAchievement& view, const Box& parent, Vec2 position, Vec2 size, TextStyle style) {
    const auto bar = parent.Bar(Tone::Green, position, size);
    view.ProgressBar = bar.Gauge();
    view.Percent = bar.Label(style, {0, 1});
    view.progressBarNotComplete = &ToneSprite("bar", Tone::Green);
    view.progressBarComplete = &ToneSprite("bar", Tone::Gold);
}

void AddReward(UIAchievement& view, const Box& card, Vec2 position) {
    const Panel reward = card.Group("Reward", position);
    view.RewardContent = reward;
    const Panel price = reward.Price("coin", {0, 54});
    view.RewardValue = price.Amount();
    view.RewardIcon = price.Symbol();
    view.ClaimButton =
        reward.TextButton("CLAIM", {0, -30}, Tone::Green, {270, 96}).OnClick(view, &UIAchievement::Claim);

    // Stands exactly where the reward does and starts hidden. The two would overlap, so showing
    // one means hiding the other.
    const Panel paid = card.Group("Claimed", position).Hidden();
    view.AfterRewardContent = paid;
    paid.Icon("tick", {0, 32}, 92).Tinted(Palette::Green);
    paid.Label("CLAIMED", TextStyle::Body, {0, -42});
}

void BuildRow(Entity& root) {
    root.Add<RectTransform>(RowPitch);
    auto& view = root.Add<UIAchievement>();
    const auto card = Box(root).Card(Tone::Blue, {}, RowSize);
    view.Content = card;

    const auto well = card.Inset({-572, 5}, {160, 156});
    well.Glow({}, 190, Palette::Cyan.WithAlpha(0.6f));
    view.Icon = well.Icon("trophy", {}, 128);
    view.OverlayIcon = well.Icon("lock", {62, -52}, 56);
    view.Title = card.Label(TextStyle::Large, {-462, 56}, 780).AlignLeft();
    view.Description = card.Label(TextStyle::Small, {-462, 6}, 780).AlignLeft().Plain();
    // The bar is placed by its centre: 780 wide around -72, it starts at -462, in line with the
    // title and the description. Change one and the others must follow.
    AddProgress(view, card, {-72, -48}, {780, 46}, TextStyle::Small);
    AddReward(view, card, {506, 0});

    // As large as the card and added last, so that once shown it covers everything else in the
    // row.
    const auto cover = card.Card(Tone::Grey, {}, RowSize).Hidden();
    view.SpoilerOverlay = cover;
    view.SpoilerText = cover.Label(TextStyle::Title);
}

void BuildNotice(Entity& root) {
    root.Add<RectTransform>(NoticeSize);
    root.Add<WaypointObstacle>();
    root.Add<CanvasGroup>();
    root.Add<SeeThrough>();
    // A notice sets the icon, the title and the progress fields. The description, the reward and
    // the spoiler fields keep their defaults here, so the view can't count on them being set.
    auto& view = root.Add<UIAchievement>();
    root.Add<MessageStrip>(NoticeSize.x, ToastWidthOverBanner);
    const auto plate = Box(root).Inset({}, NoticeSize).Stretched();
    plate.Glow({-194, 0}, 170, Palette::Gold.WithAlpha(0.7f));
    view.Icon = plate.Icon("trophy", {-194, 0}, 88);
    view.Title = plate.Label(TextStyle::Small, {-130, 24}, 320).AlignLeft().Tinted(Palette::Gold);
    plate.Icon("trophy", {218, 25}, 40);
    AddProgress(view, plate, {54, -24}, {368, 38}, TextStyle::Tiny);
}

void BuildAchievementPopup(Entity& root) {
    auto& screen = root.Add<AchievementPopup>();
    const Panel panel = PopupFrame(screen, "ACHIEVEMENTS", {1500, 790});
    // A screen of its own rather than a popup: opening it puts away whatever popup was open.
    screen.UILayer = eUILayer::Menu;
    root.Add<ScreenAnalytics>(AnalyticID::ScreenID::Popup_achievement);
    // The list is 618 high and a row takes 220, so two rows and most of a third are in view, which
    // hints that there is more to scroll to.
    screen.scrollRect = panel.Inset({0, -24}, {1416, 636}).ScrollList({}, {RowPitch.x, 618}, 1, RowPitch);
    // The function itself is the template: it expects a bare root and gives it its size and its
    // view.
    screen.rowTemplate = BuildRow;
    // Read once, while the popup is built: with 30 achievements in the table this is 30. Entries
    // added to the manager's list later would not change it.
    screen.endAchievementID = static_cast<int>(AchievementManager::Instance().AchievementList.size());
    panel.CloseButton().OnClick(screen, &AchievementPopup::Close);
    CurrencyBar(root);
}

void AddNoticeStack(Entity& parent) {
    const Panel canvas = AddCanvas(parent, "Notices", CanvasOrder::Notices);
    auto& stack = canvas.Add<AchievenmentStack>();
    stack.AchievementTemplate = BuildNotice;
    // Notices are toasts, and stand where every toast does, one at a time, whichever corner is asked for; a
    // message, drawn above, hides one while it shows. Over the room a notice fades while anything that
    // matters lies under it, and so does the strip that it stands on.
    const Panel place = canvas.Column(ToastPlace, NoticeSize.y).At(Anchor::Bottom);
    stack.StackPanels.fill(place);
}

}  // namespace

void RegisterAchievementScreens() { RegisterScreen(GlobalUIInfo::AchievementPopup, BuildAchievementPopup); }

void AddAchievements(Entity& managers) {
    Entity& entity = managers.AddChild("Achievements");
    auto& manager = entity.Add<AchievementManager>();
    manager.NumberOnScreen = 1;
    // The table is read before the controller is added, so the controller never exists beside a
    // manager with an empty, unread list.
    manager.AchievementList = ReadAchievementTable();
    manager.AchievedSound = "AchievementUnlocked";
    manager.ProgressMadeSound = "AchievementProgress";
    entity.Add<AchivementController>();
    AddNoticeStack(entity);
}

}  // namespace ragtag
