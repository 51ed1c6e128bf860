/*
 * Looks once a second for a notice from the save manager and shows it in a panel, which is hidden
 * while the notice is empty.
 */
#include "game/meta/home/SaveNotice.h"

#include "engine/ui/UIText.h"
#include "game/savegame/SaveGameManager.h"

namespace ragtag {
namespace {

constexpr float SecondsBetweenLooks = 1;

}  // namespace

void SaveNotice::OnEnable() { StartRoutine(Watch()); }

Routine SaveNotice::Watch() {
    for (;;) {
        const std::string notice = SaveGameManager::I().NoticeForPlayer();
        panel->SetActive(!notice.empty());
        if (text->Text() != notice) text->SetText(notice);
        // Real time, and after the first look, so a notice shows as soon as the screen is enabled.
        co_await RealSeconds(SecondsBetweenLooks);
    }
}

}  // namespace ragtag
