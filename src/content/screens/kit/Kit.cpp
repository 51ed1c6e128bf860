/*
 * Builds the common skeleton of the screens and registers their builders by path. A popup grows in
 * layers: `FullScreen` gives the root box, `PopupStage` adds the dimming, the stage and the click
 * blocker and hands them to the animation, and `PopupFrame` puts a titled panel on that stage.
 * `OutsideButton` relies on the dimming, so it comes after either of the last two.
 */
#include "content/screens/kit/Kit.h"

#include "engine/scene/Prefabs.h"
#include "game/framework/PopupAnimation.h"

namespace ragtag {
namespace {

/// Halfway between the currency bar with a ribbon below it, and the banner.
constexpr Vec2 PanelPosition{0, -38};

}  // namespace

void RegisterScreen(std::string_view path, Entity::Builder build) {
    Prefabs::Register(std::string(GlobalUIInfo::UIDefaultPath).append(path), std::move(build));
}

// An entity that already has a `RectTransform` keeps its layout as it is; only a newly added one
// is stretched. Calling this again on the same root therefore changes nothing.
Panel FullScreen(Entity& root) {
    auto* rect = root.Get<RectTransform>();
    return rect ? Panel(*rect) : Panel(root.Add<RectTransform>()).Stretched();
}

Panel AddCanvas(Entity& parent, std::string name, int sortingOrder) {
    const Panel canvas = FullScreen(parent.AddChild(std::move(name)));
    canvas.Add<Canvas>(sortingOrder);
    return canvas;
}

Panel PopupStage(BaseUIComp& screen) {
    // A screen that is not a `BaseUIMenu` has no layer to change, so the cast fails quietly and
    // the rest is built all the same.
    if (auto* menu = dynamic_cast<BaseUIMenu*>(&screen)) menu->UILayer = eUILayer::Popup;
    const Panel root = FullScreen(screen.GetEntity());
    root.Shade();
    const Panel stage = root.Fill("Stage");
    const Panel blocker = root.Fill("Block clicks");
    blocker.Add<Blocker>();

    auto& animation = root.Add<PopupAnimation>();
    animation.owner = screen;
    animation.canvasGroup = root.Add<CanvasGroup>();
    animation.blockClickObj = blocker;
    animation.panel = stage;
    return stage;
}

// The scale is the smallest of 1 and the two ratios, so a small panel is never enlarged. A size of
// {1700, 1000} gives min(1, 1, 0.79) = 0.79, while {900, 760} stays at 1. Neither side of `size`
// may be zero.
Panel PopupFrame(BaseUIComp& screen, std::string title, Vec2 size) {
    const auto panel = PopupStage(screen).Surface("panel", PanelPosition, size).Named("Panel");
    // A larger layout is drawn smaller, so that it keeps the banner's strip free for the messages.
    panel->GetEntity().SetLocalScale(std::min({1.0f, LargestPopup.x / size.x, LargestPopup.y / size.y}));
    panel.Add<Blocker>();
    // The ribbon leaves 100 free at each end of the panel until it reaches its limit: a 900 wide
    // panel gets 700, a 1440 wide one gets 800 rather than 1240.
    constexpr float widestRibbon = 800;
    constexpr float roomForCloseButton = 200;
    if (!title.empty()) {
        panel.Ribbon(std::move(title), {0, 4}, std::min(widestRibbon, size.x - roomForCloseButton))
            .At(Anchor::Top);
    }
    return Panel(panel->GetRect());
}

// The lookup goes by the name "Shade" and its result is dereferenced at once, so the popup's stage
// must have been made before.
Piece<Button> OutsideButton(BaseUIComp& screen) {
    const Box shade = *Ref(screen.GetEntity().Find("Shade"));
    return Piece(shade.Fill("Outside").Add<Button>());
}

Panel AboveBanner(Box parent) { return parent.Fill("Above banner", {.bottom = BannerClearance}); }

}  // namespace ragtag
