/*
 * Builds what screens have in common: the item popup, the fade between scenes, the toast, the
 * screen stack and the rewards that fly to the counters. Registration covers the popups and the
 * reward pools, which are only described there and built from their functions later. The `Add`
 * functions build at once: the fade and the toast go under the start scene's managers, the stack
 * and the rewards into the main scene. Each of these gets a canvas of its own, and `CanvasOrder`
 * decides which lies above which.
 */
#include "content/screens/common/CommonScreens.h"

#include "content/screens/kit/Kit.h"
#include "game/framework/PoolingManager.h"
#include "game/framework/TransitionFX.h"
#include "game/level/parts/SeeThrough.h"
#include "game/level/parts/Waypoint.h"
#include "game/ui/common/AddItemEffectManager.h"
#include "game/ui/common/DetailItemPopup.h"
#include "game/ui/common/MessageStrip.h"
#include "game/ui/common/ToastMgr.h"

namespace ragtag {
namespace {

void BuildFlyingIcon(Entity& root, std::string_view icon) {
    root.Add<RectTransform>(Vec2{104, 104});
    root.Add<UIImage>(fmt::format("ui/icons/{}", icon)).keepAspect = true;
}

// The builders capture nothing, so they can run long after this function has returned.
void DefineRewardPools() {
    DefinePool(NamePrefabPool::CoinPrefab, 0, [](Entity& root) { BuildFlyingIcon(root, "coin"); });
    DefinePool(NamePrefabPool::DiamondPrefabs, 0, [](Entity& root) { BuildFlyingIcon(root, "diamond"); });
    DefinePool(NamePrefabPool::ItemRewardUIShow, 0, [](Entity& root) {
        const Panel badge(root.Add<RectTransform>());
        // Darkens whatever screen it appears on.
        badge.Glow({0, -30}, 760, Palette::Ink);
        badge.Rays({}, 560, Palette::Gold);
        badge.Icon("coin", {}, 220).Named("Icon");
        badge.Label(TextStyle::Title, {0, -160});
    });
}

}  // namespace

void RegisterCommonScreens() {
    RegisterScreen(GlobalUIInfo::SettingPopup, BuildSettingPopup);
    RegisterScreen(GlobalUIInfo::DetailItemPopup, BuildDetailItemPopup);
    DefineRewardPools();
}

void BuildDetailItemPopup(Entity& root) {
    auto& screen = root.Add<DetailItemPopup>();
    const Panel panel = PopupFrame(screen, "ITEM", {900, 680});
    // The popup's own caption serves as the item's name, so "ITEM" is just the text it starts
    // with.
    screen.nameText = panel.Caption();
    const auto well = panel.Inset({0, 85}, {780, 330});
    well.Rays({}, 320);
    screen.iconItemImage = well.Icon("shield", {}, 220).Bobbing();
    screen.detailText = panel.Paragraph("", TextStyle::Large, {0, -190}, {780, 170});
    panel.CloseButton().OnClick(screen, &DetailItemPopup::CloseClick);
    // A tap outside the panel goes through the same handler as the close button, so both ways out
    // behave alike.
    OutsideButton(screen).OnClick(screen, &DetailItemPopup::CloseClick);
}

void AddFade(Entity& managers) {
    const Panel canvas = AddCanvas(managers, "Fade", CanvasOrder::Fade);
    // The logo is a child of the curtain, so the one `CanvasGroup` fades both. The curtain starts
    // both hidden and at zero alpha: a fade has to show it as well as raise the alpha.
    const auto curtain = canvas.Shade(Palette::Night).Hidden();
    const auto logo = curtain.Picture("ui/logo/title", {0, -20}, {620, 240});
    auto& fade = canvas.Add<TransitionFX>();
    fade.logo = logo.GetEntity();
    fade.curtain = curtain.Add<CanvasGroup>();
    fade.curtain->alpha = 0;
}

void AddToast(Entity& managers) {
    const Panel canvas = AddCanvas(managers, "Toast", CanvasOrder::Toast);
    auto& toast = canvas.Add<ToastMgr>();
    const auto bubble = canvas.Surface("bubble", ToastPlace, ToastSize).At(Anchor::Bottom).Hidden();
    // The text is 70 narrower and 24 lower than the bubble and sits 4 above its centre, which
    // leaves 35 at each side, 8 above and 16 below.
    toast.toastText = bubble.Paragraph("", TextStyle::Body, {0, 4}, ToastSize - Vec2{70, 24}).Plain();
    bubble.Add<MessageStrip>(ToastSize.x, ToastWidthOverBanner);
    // Over a level, the message fades while a zombie or a goal lies under it.
    canvas.Add<CanvasGroup>();
    // The component sits on the canvas, so it is given the bubble's rectangle as the area to
    // watch.
    canvas.Add<SeeThrough>(RectOf(bubble.GetEntity()));
    // A second group, apart from the canvas's: the toast can change its own alpha without undoing
    // the fade over a level.
    toast.panel = bubble.Add<CanvasGroup>();
    bubble.Add<WaypointObstacle>();
}

void AddScreenStack(Entity& scene) { AddCanvas(scene, "Screens", CanvasOrder::Menu).Add<CanvasManager>(); }

void AddRewardFlyIn(Entity& scene) {
    const Panel canvas = AddCanvas(scene, "Rewards", CanvasOrder::Rewards);
    // The counters are made first, as the lookups below find their "Coin" and "Diamond" by name;
    // renaming those children would leave the icons without a target.
    const Panel counters = CurrencyCounters(canvas.GetEntity());
    const Panel badges = canvas.Group("Badges", {0, 40});
    auto& flyIn = canvas.Add<AddItemEffectManager>();
    // Comes after the counters and the badges, so the flying icons pass above both.
    flyIn.canvasUI = canvas.Fill("Icons");
    flyIn.posRewardUI = badges;
    flyIn.posCoinUI = counters.GetEntity().Find("Coin");
    flyIn.posDiamondUI = counters.GetEntity().Find("Diamond");
    flyIn.counters = counters.Add<CanvasGroup>();
    // Transparent rather than hidden: the counters keep their places for the icons to fly to, and
    // are not seen until the alpha is raised.
    flyIn.counters->alpha = 0;
}

}  // namespace ragtag
