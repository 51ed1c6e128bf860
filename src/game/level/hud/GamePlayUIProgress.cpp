/// What the display tells of the level's course: goals, kills, the boss, bombs and the bonus clock.
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/framework/AudioManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/savegame/GameData.h"

namespace ragtag {
namespace {

constexpr std::array<std::string_view, 5> killTextStrings{"UNSTOPPABLE", "GODLIKE", "RAMPAGE",
                                                          "KILLING SPREE", "MONSTER KILL"};
constexpr float KillTextSeconds = 5;
/// Whole bars a second.
constexpr float KillBarSpeed = 30;
constexpr float SirenSeconds = 1.2f;
constexpr float WarningTextSeconds = 2;

/// A goal of nothing is reached.
float Share(float current, float total) { return total > 0 ? current / total : 1; }

// Any tween still running on this bar is killed first, so that two never write the same fill. The
// new one starts from the fill now shown, not from zero, which lets quick successive updates carry
// on smoothly. A total of 0 gives a share of 1 and fills the bar.
Tween& TweenFill(UIImage& bar, int current, int total, float duration) {
    Tween::Kill(bar);
    const float share = Share(static_cast<float>(current), static_cast<float>(total));
    return Tween::Value(bar, bar.fillAmount, share, duration,
                        [&bar](float value) { bar.fillAmount = value; });
}

/// Swells once and settles.
Tween& Throb(Entity& label, float seconds) {
    constexpr float swollen = 1.2f;
    Tween::Kill(label);
    // A killed tween may have left the label half swollen, and the way back ends at the starting
    // scale, so that has to be 1. The two loops go 1 to 1.2 and back, which takes twice the given
    // seconds.
    label.SetLocalScale(1);
    return Tween::Scale(label, swollen, seconds).SetLoops(2, /*backAndForth=*/true);
}

std::string_view GoalOf(LevelType type) {
    switch (type) {
        case LevelType::Dark:
            return "Fix the light";
        case LevelType::Mission:
            return "Complete mission";
        case LevelType::Rescue:
            return "Save the teamate";
        case LevelType::Boss:
            return "Defeat the boss";
        default:
            return {};
    }
}

// Dereferences the lookup unchecked, so the boss type must have a config.
const BossInfoConfig& ConfigOf(const BossInfor& boss) {
    return *GameData::I()->GetConfigBossByType(boss.bossType);
}

}  // namespace

void GamePlayUI::SetLevelInfor(LevelType type) {
    // A type without a goal yields an empty string, and the line is then hidden.
    MissionText.text->SetText(GoalOf(type));
    MissionText.text->SetActive(!GoalOf(type).empty());
}

void GamePlayUI::Complete(const Goal& goal) {
    goal.tick->SetActive(true);
    Throb(goal.text->GetEntity(), 0.2f);
    PlaySound("MissionCompleteText");
}

void GamePlayUI::CheckZombieProgress(int current, int total) {
    // A count above the total leaves text and bar as they were but still completes the goal below.
    // At 5 of 5 both branches run: the text reads "Zombies 5/5" and the tick appears.
    if (total >= current) {
        KillAllZombieText.text->SetText(fmt::format("Zombies {}/{}", current, total));
        TweenFill(*zombieProgressValue, current, total, KillBarSpeed).SpeedBased();
    }
    if (current >= total) Complete(KillAllZombieText);
}

void GamePlayUI::ActiveKillTextEffect(std::string_view text) {
    // The first call raises the flag; calls while a text is showing are dropped, not queued, until
    // HideKillText lowers it after 5 seconds.
    if (std::exchange(textKillShowing, true)) return;
    killTextEffect->SetActive(true);
    killTextEffect->SetText(text.empty() ? Random::Cosmetic().Pick(killTextStrings) : text);
    PlaySound("TextKillFX");
    StartRoutine(HideKillText());
}

Routine GamePlayUI::HideKillText() {
    co_await RealSeconds(KillTextSeconds);
    killTextEffect->SetActive(false);
    textKillShowing = false;
}

void GamePlayUI::SetUpBossProgress(const std::vector<BossInfor>& bosses) {
    // A level without bosses shows the plain zombie picture in the first slot.
    if (bosses.empty()) {
        bossProgressImages.front()->sprite = zombieDefaultSprite;
        bossProgressImages.front()->SetActive(true);
    }
    // Stops at the shorter list, so bosses beyond the number of images get no icon.
    for (size_t i = 0; i < std::min(bosses.size(), bossProgressImages.size()); ++i) {
        bossProgressImages[i]->SetSprite(ConfigOf(bosses[i]).bossIcon);
        bossProgressImages[i]->SetActive(true);
    }
}

void GamePlayUI::CheckBossProgress(float current, float total) {
    if (current <= total) bossFillImage->fillAmount = Clamp01(Share(current, total));
}

void GamePlayUI::ActiveBossNotifi(bool active, const BossInfor* boss, Callback<> callBack) {
    // Hiding a notice that is not showing must end here, or the next line would take the zombie
    // progress off the screen.
    if (!active && !bossNotification->IsActiveInHierarchy()) return;
    zombieProgressObject->SetActive(false);
    bossNotification->SetActive(active);
    if (!active) return;
    // The bar starts empty and is filled by later calls of CheckBossProgress.
    bossFillImage->fillAmount = 0;
    // Without a boss the picture and name stay as they are, while the warning and the callback
    // still run.
    if (boss) {
        bossImage->SetSprite(ConfigOf(*boss).bossIcon);
        bossNameText->SetText(ConfigOf(*boss).nameBoss);
    }
    StartRoutine(SoundBossWarning(std::move(callBack)));
}

// The callback runs 1.2 + 2 = 3.2 seconds after the siren starts. It is taken by value because the
// routine outlives the call that started it.
Routine GamePlayUI::SoundBossWarning(Callback<> callBack) {
    PlaySound("WarningRed");
    co_await Seconds(SirenSeconds);
    PlaySound("WarningText");
    co_await Seconds(WarningTextSeconds);
    callBack();
}

void GamePlayUI::UpdateInfoBoom() {
    const std::int64_t bombs = ZombieModeManager::Instance().boomCollect;
    iconBoom->SetActive(bombs >= 1);
    txt_ValueBoom->SetText(fmt::format("x{}", bombs));
}

void GamePlayUI::CheckPowTime(int count, int total) {
    // Here the 1 is a duration: each change takes one second, however large it is.
    TweenFill(*characterPowerValue, count, total, 1).SetEase(Ease::Linear);
}

void GamePlayUI::ActiveUILevelBonus() { timeText->SetActive(true); }
void GamePlayUI::SetTimeText(std::string_view text) { timeText->SetText(text); }
void GamePlayUI::SetColorTimeText(Color color) { timeText->color = color; }

void GamePlayUI::EffectTimeTextTimeup() {
    SetColorTimeText(Color::Red());
    // Red comes at once and white when the throb is over, after 2 × 0.4 = 0.8 seconds.
    Throb(timeText->GetEntity(), 0.4f).SetEase(Ease::Linear).OnComplete({*this, [this] {
                                                                             SetColorTimeText(Color::White());
                                                                         }});
}

}  // namespace ragtag
