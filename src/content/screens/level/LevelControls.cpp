/// The layout of a level's controls, with the hints that teach them.
#include "content/screens/items/ItemScreens.h"
#include "content/screens/kit/Kit.h"
#include "content/screens/level/LevelScreens.h"
#include "engine/tween/Animator.h"
#include "game/combat/items/UseItemIngameSlotController.h"
#include "game/framework/ButtonSound.h"
#include "game/level/hud/CountdownContinue.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/level/hud/Joystick.h"
#include "game/level/parts/SeeThrough.h"
#include "game/level/parts/Waypoint.h"

namespace ragtag {
namespace {

/// From the lower left corner.
constexpr Vec2 StickPosition{250, 230};
// From the lower right corner: the items lie in an arc that the shooting thumb can reach.
constexpr Vec2 TriggerPosition{-180, 175};
constexpr std::array<Vec2, 3> ItemPositions{{{-420, 115}, {-372, 312}, {-190, 415}}};

/// A speech bubble that names the gesture, and below it the keys that do the same.
void AddHint(const Box& parent, Vec2 position, std::string gesture, std::string keys) {
    const auto bubble = parent.Surface("bubble", position, {400, 140}).Bobbing({0, 6}, 1.4f);
    bubble.Add<WaypointObstacle>();
    bubble.Label(std::move(gesture), TextStyle::Large, {0, 28}, 350).Plain();
    bubble.Label(std::move(keys), TextStyle::Small, {0, -26}, 350).Plain().Tinted(Color::Hex(0x3d5bc7));
}

/// Puts the ring, the knob and the hint at the stick's place, and gives the ring.
Piece<UIImage> DressStick(Joystick& stick) {
    const Panel place = Box(stick.GetEntity()).Group("Resting place", StickPosition).At(Anchor::BottomLeft);
    const auto ring = place.Picture("ui/hud/stick_ring");
    ring.Add<WaypointObstacle>();
    // On the place, since a floating stick's ring has an alpha of its own.
    place.Add<CanvasGroup>();
    place.Add<SeeThrough>(RectOf(ring.GetEntity()));
    stick.background = ring;
    stick.handle = ring.Picture("ui/hud/stick_knob");
    stick.GetEntity().Add<KeySteer>(stick.handleRange, place);

    const Panel hint = place.Group("Hint").Hidden();
    AddHint(hint, {0, 240}, "Drag to move", "or W A S D / arrows");
    hint.Hand({}).Bobbing({80, 0}, 1.8f);
    stick.TutorialObject = hint;
    return ring;
}

void AddJoysticks(const Box& content, GamePlayUI& hud) {
    const Panel corner = content.Group("Fixed joystick", StickPosition * 1.2f, StickPosition * 2.4f)
                             .At(Anchor::BottomLeft)
                             .Hidden();
    hud.fixedJoystick = corner.Add<FixedJoystick>();
    DressStick(*hud.fixedJoystick);

    // All of the window but the buttons' side.
    const Panel floor = content.Fill("Floating joystick", {.right = 560}).Hidden();
    auto& floating = floor.Add<FloatingJoystick>();
    floating.look = DressStick(floating).Add<CanvasGroup>();
    floating.look->alpha = FloatingJoystick::RestingAlpha;
    hud.floatingJoystick = floating;
}

void AddTrigger(const Box& content, GamePlayUI& hud) {
    const Panel place = content.Group("Trigger", TriggerPosition).At(Anchor::BottomRight);
    const auto trigger =
        place.BareButton("Shoot", {}, {290, 290}).OnHold(hud, &GamePlayUI::ShootButton).OnKey(Key::Space);
    trigger.OnHold(hud, [&hud](bool) { hud.ShowZombieProgressAfterTut(); });
    // The guns are its sound.
    trigger.GetEntity().Get<ButtonSound>()->DestroyComponent();
    trigger.Picture("ui/hud/trigger");
    trigger.Add<WaypointObstacle>();
    FadeOverAction(trigger);

    const Panel hint = place.Group("Hint").Hidden();
    AddHint(hint, {-70, 226}, "Hold to shoot", "or SPACE");
    hint.Hand({10, -16});
    hud.shootTutorial = hint;

    const auto goal = content.Surface("pill", {0, -150}, {900, 72}).At(Anchor::Top).Hidden();
    goal.Label("Clear the room, then walk into the gate!", TextStyle::Body, {0, 1}, 840);
    goal.Add<WaypointObstacle>();
    hud.tutorialInforObject = goal;
}

void AddItemButtons(const Box& content, GamePlayUI& hud) {
    const Panel items = content.Group("Items").At(Anchor::BottomRight);
    hud.useItemButton = items;
    for (int slotID = 0; slotID < std::ssize(ItemPositions); ++slotID) {
        const auto button = AddItemButton(items, slotID, ItemPositions[slotID]);
        button.Add<WaypointObstacle>();
        FadeOverAction(button);
        hud.listUseItemIngameSlot[slotID] = button;
    }

    // Missions start by themselves, so this stays away until one asks for it.
    const auto mission = content.RoundButton("ui/hud/wrench", {-120, 610}, Tone::Gold, 140)
                             .Named("Mission")
                             .At(Anchor::BottomRight)
                             .Hidden();
    mission.Add<CanvasGroup>();
    mission.Add<WaypointObstacle>();
    hud.missionIngameButton = mission;
    const auto hand = mission.Hand({10, -10}).Hidden();
    Entity& finger = hand->GetEntity();
    const auto press = [&finger](float t) {
        finger.SetLocalScale(1 - 0.18f * std::max(0.0f, std::sin(t * 2 * Pi)));
    };
    hand.Add<Animator>().AddState(
        {.name = "Hand_Click", .seconds = 0.8f, .loop = true, .pose = press, .events = {}});
    hud.handMissionTutorial = hand;
}

void AddCountdown(const Box& content, GamePlayUI& hud) {
    const auto panel = content.Shade(Palette::Ink.WithAlpha(0.45f)).Named("Countdown").Hidden();
    auto& countdown = panel.Add<CountdownContinue>();
    panel.Label("GET READY", TextStyle::Title, {0, 230}).Tinted(Palette::Gold);
    countdown.number = panel.Label(TextStyle::Huge, {0, 60});
    countdown.number->fontSize = 240;
    hud.countdownPanel = countdown;
}

}  // namespace

void FadeOverAction(const Box& control) {
    control.GetEntity().Add<CanvasGroup>();
    control.GetEntity().Add<SeeThrough>();
}

void AddLevelControls(const Box& content, GameplayMenu& menu, GamePlayUI& hud) {
    const auto settings = content.IconButton("gear", {-76, -70})
                              .Named("Settings")
                              .At(Anchor::TopRight)
                              .OnBackKey()
                              .OnClick(menu, [&menu] { menu.OpenSettting(true); });
    settings.Add<WaypointObstacle>();
    FadeOverAction(settings);
    AddItemButtons(content, hud);
    // The count locks the buttons above, but the thumbs may already take their places.
    AddCountdown(content, hud);
    AddJoysticks(content, hud);
    AddTrigger(content, hud);
}

}  // namespace ragtag
