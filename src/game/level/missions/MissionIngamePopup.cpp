/*
 * Plays one of four presentations, chosen by the mission's type, by whether the captive is a new
 * hero and by whether the object has a rig. `Init` stores the arguments and starts the
 * presentation, which brings up the continue button at its end or near it. The button closes the
 * popup, and the caller's callback runs after that. The level is paused meanwhile, so the waits
 * and tweens here run in real time.
 */
#include "game/level/missions/MissionIngamePopup.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/combat/presentation/CharacterSkinPath.h"
#include "game/combat/presentation/CharacterState.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/meta/achievements/AchivementController.h"
#include "game/savegame/GameData.h"
#include "game/services/API.h"

namespace ragtag {
namespace {

/// By `MissionType`.
constexpr std::array AchievementKeys{"15", "16", "17"};
constexpr std::string_view Presentation = "Presentation";
constexpr std::string_view SuccessSound = "MissionNormalSuccess";

/// How long the broken object is on show, and each step of its mending.
constexpr float BrokenSeconds = 0.8f;
constexpr float StepSeconds = 0.5f;
constexpr float FlashSeconds = 1;
constexpr float DanceSeconds = 2;
constexpr float LargestZoom = 2;
constexpr float RoomUnderTitle = 410;
constexpr float FadeRate = 2;
constexpr float FadeTolerance = 0.05f;

// Vertical place of the rig's parent in the popup, set by hand for the objects that do not fit the
// default.
float RigHeight(MissionIngameName name) {
    switch (name) {
        case MissionIngameName::BookLabRoom:
        case MissionIngameName::LaptopLabRoom:
            return -90;
        case MissionIngameName::ElectricalPanelSecurityRoom:
            return -120;
        case MissionIngameName::CameraSecurityRoom:
        case MissionIngameName::SecuritySystemSecurityRoom:
            return -110;
        default:
            return -140;
    }
}

}  // namespace

void MissionIngamePopup::OnEnable() {
    API::Instance().ShowBanner();
    PostEvent(EventID::PauseGame, this);
}

void MissionIngamePopup::OnDisable() {
    // The API may no longer exist when the popup is disabled, so this must not assume its
    // instance.
    if (API::Exists()) API::Instance().HideBanner();
    PostEvent(EventID::ContinueGame, this);
}

void MissionIngamePopup::Init(const UIArgs& args) {
    missionType = args.At<MissionType>(0);
    currentMissionIngameInfo = args.At<MissionIngameInfo>(1);
    closeEvent = args.At<Callback<>>(2);
    // The fourth argument is read for a rescue only, so other missions can leave it out.
    charConfig = missionType == MissionType::Rescue ? args.At<const CharConfig*>(3) : nullptr;
    DisplayMission();
}

// Puts everything back to hidden before choosing, so that nothing of an earlier presentation shows
// through.
void MissionIngamePopup::DisplayMission() {
    // An unfinished scale or fade would otherwise go on changing the object during the new
    // presentation.
    Tween::KillAllInside(*normalFixerObject);
    for (Entity* part : {continuesButton, lightObject, normalFixerObject, rescueObject, lightSuccessDoAnim})
        part->SetActive(false);
    if (missionType == MissionType::Rescue)
        return RestartRoutine(Presentation, charConfig ? ShowNewHero() : ShowFreedCaptive());

    const bool hasRig = !currentMissionIngameInfo.skeletonDataAsset.empty();
    normalFixerObject->SetActive(true);
    normalMissionFixerSkeleton->SetActive(hasRig);
    normalMissionFixerImage->SetActive(!hasRig);
    RestartRoutine(Presentation, hasRig ? ShowMendingRig() : ShowMendingPicture());
}

void MissionIngamePopup::Celebrate(std::string_view sound) {
    lightObject->SetActive(true);
    continuesButton->SetActive(true);
    PlaySound(sound);
}

// The flash grows from a tenth to full size in one second. Only then does the hero's object
// appear, still transparent, and fade in while the light and button are already on.
Routine MissionIngamePopup::ShowNewHero() {
    characterSkeleton->SetRig(charConfig->skeletonDataAsset, CharacterSkinPath::SkinName(0));
    characterSkeleton->Play(CharacterState::Idle, {.loop = true});
    characterSkeleton->SetAlpha(0);
    infoRescueText->SetText(GameData::I()->IsCharacterUnlocked(charConfig->id) ? "RESCUE"
                                                                               : "NEW HERO AVAILABLE");
    lightSuccessDoAnim->SetActive(true);
    lightSuccessDoAnim->SetLocalScale(0.1f);
    Tween::Scale(*lightSuccessDoAnim, 1, FlashSeconds).SetEase(Ease::InQuad).RealTime();
    co_await RealSeconds(FlashSeconds);

    lightSuccessDoAnim->SetActive(false);
    rescueObject->SetActive(true);
    Celebrate("YeahBonus");
    co_await SetFadeOpacity(1);
}

// Each frame closes a share of the remaining gap, so the fade slows towards its end and would
// never quite arrive; the tolerance stops it and the exact value is set. At 60 frames a second the
// share is 2/60, and going from 0 to 1 takes about 1.5 seconds. The clamp keeps a frame longer
// than half a second from overshooting.
Routine MissionIngamePopup::SetFadeOpacity(float value) {
    while (std::abs(characterSkeleton->Alpha() - value) > FadeTolerance) {
        characterSkeleton->SetAlpha(
            Lerp(characterSkeleton->Alpha(), value, Clamp01(FadeRate * Time::RealDelta())));
        co_await NextFrame();
    }
    characterSkeleton->SetAlpha(value);
}

// Runs when `charConfig` is null. The dance is on show for two seconds before the popup can be
// continued.
Routine MissionIngamePopup::ShowFreedCaptive() {
    characterSkeleton->SetRig(MissionIngameData::BotRig, CharacterSkinPath::SkinName(0));
    characterSkeleton->Play(Random::Cosmetic().Pick(CharacterState::Dances), {.loop = true});
    characterSkeleton->SetAlpha(1);
    infoRescueText->SetText("RESCUE");
    lightObject->SetActive(true);
    rescueObject->SetActive(true);
    PlaySound(SuccessSound);
    co_await RealSeconds(DanceSeconds);
    continuesButton->SetActive(true);
}

Routine MissionIngamePopup::ShowMendingRig() {
    const MissionIngameName name = currentMissionIngameInfo.missionIngameName;
    RectOf(*parrentNormalMissionFixerSkeleton).SetAnchoredPosition({0, RigHeight(name)});
    const float scale = name == MissionIngameName::BookLabRoom ? 2 : 1;
    parrentNormalMissionFixerSkeleton->SetLocalScale(scale);
    SkeletonGraphic& rig = *normalMissionFixerSkeleton;
    rig.SetRig(currentMissionIngameInfo.skeletonDataAsset);
    // The fixed picture's height stands in for the rig's, including the parent's scale. A height
    // of 500 gives a zoom of 410 / 500 = 0.82; one of 100 would give 4.1 and is held at 2.
    const float height = GetSprite(currentMissionIngameInfo.completedSprite).Size().y * scale;
    rig.zoom = std::min(LargestZoom, RoomUnderTitle / height);
    rig.GetEntity().SetLocalScale(0.8f);
    Tween::Scale(rig.GetEntity(), 1, StepSeconds).SetDelay(BrokenSeconds).SetEase(Ease::InOutBack).RealTime();
    // Covers the tween's delay and its length, 1.3 seconds in all, so the mending starts at full
    // size.
    co_await RealSeconds(BrokenSeconds + StepSeconds);

    rig.Play("animation");
    rig.Queue("idle", {.loop = true});
    co_await RealSeconds(rig.Duration("animation"));
    Celebrate(SuccessSound);
}

Routine MissionIngamePopup::ShowMendingPicture() {
    UIImage& picture = *normalMissionFixerImage;
    picture.SetSprite(currentMissionIngameInfo.notAvailableSprite);
    picture.color = Color::White();
    picture.GetEntity().SetLocalScale(1);
    Tween::Scale(picture.GetEntity(), 1.4f, StepSeconds)
        .SetDelay(BrokenSeconds)
        .SetEase(Ease::InOutElastic)
        .RealTime();
    co_await RealSeconds(BrokenSeconds + StepSeconds);
    Tween::Fade(picture, 0, StepSeconds).SetEase(Ease::InOutSine).RealTime();
    co_await RealSeconds(StepSeconds);

    Tween::Kill(picture);
    picture.SetSprite(currentMissionIngameInfo.completedSprite);
    Tween::Fade(picture, 1, StepSeconds).SetEase(Ease::InOutSine).RealTime();
    Tween::Scale(picture.GetEntity(), 1, StepSeconds)
        .SetDelay(2 * StepSeconds)
        .SetEase(Ease::InOutElastic)
        .RealTime();
    // Not awaited: the light and button come on while the fixed picture is still fading in.
    Celebrate(SuccessSound);
}

void MissionIngamePopup::CloseAnimator() {
    // A second click during closing would otherwise count the achievement twice.
    if (IsClosing()) return;
    Close();
    // The keys are picked by position, so they must keep the order of `MissionType`.
    AchivementController::AddAchievementProgress(AchievementKeys.at(static_cast<size_t>(missionType)), 1);
}

void MissionIngamePopup::OnClosed() {
    // Taken out first, so the callback runs once and from a local copy, whatever the base call
    // does to this popup.
    const Callback<> onClosed = std::exchange(closeEvent, nullptr);
    BaseUIMenu::OnClosed();
    onClosed();
}

}  // namespace ragtag
