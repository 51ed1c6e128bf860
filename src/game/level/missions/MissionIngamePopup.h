/// Celebrates a completed mission over the paused level: the object mends itself, or the captive steps out.
#pragma once

#include "engine/core/Callback.h"
#include "game/framework/BaseUIMenu.h"
#include "game/level/missions/MissionIngameData.h"

namespace ragtag {

class SkeletonGraphic;
class UIImage;
class UIText;
struct CharConfig;

/// Opened with the `MissionType`, the `MissionIngameInfo`, a `Callback<>` to run once it has closed and, for
/// a rescue, the new hero's `const CharConfig*` or a null one.
class MissionIngamePopup : public BaseUIMenu {
public:
    Ref<Entity> continuesButton;
    Ref<Entity> lightObject;

    Ref<Entity> normalFixerObject;
    Ref<UIImage> normalMissionFixerImage;
    Ref<Entity> parrentNormalMissionFixerSkeleton;
    Ref<SkeletonGraphic> normalMissionFixerSkeleton;

    Ref<Entity> rescueObject;
    Ref<UIText> infoRescueText;
    /// The flash that announces a new hero.
    Ref<Entity> lightSuccessDoAnim;
    Ref<SkeletonGraphic> characterSkeleton;

    void Init(const UIArgs& args) override;
    void ContinuesButtonClick() { CloseAnimator(); }
    void CloseAnimator();

    void OnEnable() override;
    void OnDisable() override;
    void OnClosed() override;

private:
    void DisplayMission();
    Routine ShowNewHero();
    Routine ShowFreedCaptive();
    Routine ShowMendingRig();
    Routine ShowMendingPicture();
    Routine SetFadeOpacity(float value);
    void Celebrate(std::string_view sound);

    MissionType missionType = MissionType::NormalFixer;
    MissionIngameInfo currentMissionIngameInfo;
    Callback<> closeEvent;
    const CharConfig* charConfig = nullptr;
};

}  // namespace ragtag
