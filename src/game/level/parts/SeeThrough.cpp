#include "game/level/parts/SeeThrough.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/parts/DarkModeControl.h"

namespace ragtag {
namespace {

struct Enabled {
    std::vector<Ref<InSight>> all;
};

}  // namespace

void InSight::OnEnable() { AppLocal<Enabled>().all.emplace_back(*this); }
void InSight::OnDisable() { std::erase(AppLocal<Enabled>().all, this); }

bool InSight::AnyUnder(const Rect& screenArea) {
    // Away from a fight, as on the home screen, nothing needs the display out of its way.
    if (!ZombieModeManager::Exists() || !ZombieModeManager::Instance().isPlayGame) return false;
    const DarkModeControl* dark = DarkModeControl::Exists() ? &DarkModeControl::Instance() : nullptr;
    return std::ranges::any_of(AppLocal<Enabled>().all, [&](const InSight* each) {
        if (!each) return false;
        const Rect world = each->WorldArea();
        return Rect{WorldToLayout(world.min), WorldToLayout(world.max)}.Overlaps(screenArea) &&
               !(dark && dark->Hides(world));
    });
}

void SeeThrough::OnLateFrame() {
    auto* group = GetEntity().Get<CanvasGroup>();
    if (!group) return;
    const float goal = InSight::AnyUnder((area ? *area : RectOf(*this)).ScreenBounds()) ? FadedAlpha : 1;
    const float step = FadeSpeed * Time::RealDelta();
    group->alpha = std::clamp(goal, group->alpha - step, group->alpha + step);
}

}  // namespace ragtag
