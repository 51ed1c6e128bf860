/*
 * Opens the level pages at the one holding the current level, after trimming the layout to
 * `pageCount` pages.
 */
#include "game/meta/home/SelectLevelPopup.h"

#include "game/meta/home/ScrollSnapRect2.h"
#include "game/savegame/GameData.h"

namespace ragtag {

void SelectLevelPopup::OnEnable() {
    // Comes before `UpdateContent`, which makes a page of every child left in `content`, even an
    // inactive one.
    TrimPages();
    for (int i = 0; i < std::ssize(pageDots); ++i) pageDots[i]->SetActive(i < pageCount);
    // Twenty levels fill a page, so level index 45 opens page index 2, and index 100 is held to
    // the last page, 4.
    scrollView->startingPage = std::clamp(GameData::I()->CurrentLevel() / LevelsPerPage, 0, pageCount - 1);
    scrollView->UpdateContent();
}

void SelectLevelPopup::TrimPages() {
    // Loops over a copy, because `SetParent` changes the list of children.
    for (Entity* page : std::vector(fakeContent->Children())) {
        page->SetActive(true);
        page->SetParent(*content);
    }
    int place = 0;
    for (Entity* page : std::vector(content->Children())) {
        page->SetLocalScale(1);
        if (place++ < pageCount) continue;
        page->SetActive(false);
        page->SetParent(*fakeContent);
    }
}

}  // namespace ragtag
