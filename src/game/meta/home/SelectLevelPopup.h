/// The pages of numbered levels, from which any that has been reached can be played again.
#pragma once

#include <vector>

#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class ScrollSnapRect2;

class SelectLevelPopup : public BaseUIMenu {
public:
    static constexpr int pageCount = 5;
    static constexpr int levelCount = 100;
    static constexpr int LevelsPerPage = levelCount / pageCount;

    Ref<ScrollSnapRect2> scrollView;
    /// The parent of the pages, and a hidden one for any that the layout has too many.
    Ref<Entity> content;
    Ref<Entity> fakeContent;
    std::vector<Ref<Entity>> pageDots;

    void OnEnable() override;

    void CloseClick() { Pop(); }
    void CloseEvent() { Pop(); }

private:
    void TrimPages();
};

}  // namespace ragtag
