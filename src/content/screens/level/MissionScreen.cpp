/// The layout of the screen that celebrates a completed mission.
#include "content/screens/kit/Kit.h"
#include "content/screens/level/LevelScreens.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "game/level/missions/MissionIngamePopup.h"
#include "game/services/analytics/ScreenAnalytics.h"

namespace ragtag {

// Two alternative scenes are built on one stage, the fixer's and the rescue's, and the popup holds
// a reference to each group. Neither is hidden here.
void BuildMissionIngamePopup(Entity& root) {
    constexpr Vec2 spotlight{0, 60};
    auto& screen = root.Add<MissionIngamePopup>();
    root.Add<ScreenAnalytics>(AnalyticID::ScreenID::Popup_task_complete);
    const Panel stage = PopupStage(screen);
    screen.lightObject = stage.Rays(spotlight, 860, Palette::Gold);

    const Panel fixer = stage.Group("Object", {0, -10});
    screen.normalFixerObject = fixer;
    // The offset counts from the fixer's group, so this glow is centred at 60 - 10 = 50 on the
    // stage, a little below the rays.
    screen.normalMissionFixerImage = fixer.Picture("props/common/glow", spotlight, {360, 360});
    const Panel stand = fixer.Group("Stand");
    screen.parrentNormalMissionFixerSkeleton = stand;
    // The rig is made empty here; its skeleton is not chosen in the layout.
    screen.normalMissionFixerSkeleton = stand.Group("Rig").Add<SkeletonGraphic>();

    const Panel rescue = stage.Group("Rescue");
    screen.rescueObject = rescue;
    rescue.Pedestal({0, -110});
    screen.characterSkeleton = rescue.Hero({0, -110}, 380);
    screen.infoRescueText = rescue.Label(TextStyle::Large, {0, -220}).Tinted(Palette::Gold);
    // The white glow is made after both scenes, so it lies over them, while the ribbon and the
    // button follow it and stay on top.
    screen.lightSuccessDoAnim = stage.Glow(spotlight, 1300, Color::White());

    stage.Ribbon("TASK COMPLETE", {0, 400});
    screen.continuesButton =
        stage.TextButton("CONTINUE", {0, -340}).OnClick(screen, &MissionIngamePopup::ContinuesButtonClick);
}

}  // namespace ragtag
