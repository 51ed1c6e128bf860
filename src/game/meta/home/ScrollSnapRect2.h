/// Turns a scroll view into pages that snap into place, with arrows, dots, icons and a page number.
#pragma once

#include <vector>

#include "engine/scene/Entity.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace ragtag {

/// It sits beside the `ScrollView`, and each child of that view's content is a page. It runs in real time.
/// The kit's `AddPager` builds one.
class ScrollSnapRect2 : public Component {
public:
    int startingPage = 0;
    /// A drag that is over within this time and longer than this distance turns one page.
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;

    // All of these are optional.
    Ref<Entity> prevButton;
    Ref<Entity> nextButton;
    /// With both sprites set, each child of `pageSelectionIcons` is the icon of one page.
    const Sprite* unselectedPage = nullptr;
    const Sprite* selectedPage = nullptr;
    Ref<Entity> pageSelectionIcons;
    /// Only the current page's is shown, so one can be any mark of it: a dot, a lit tab.
    std::vector<Ref<Entity>> pageDots;
    Ref<UIText> pageNumTxt;
    /// The total that `pageNumTxt` shows.
    int pageNum = 0;

    /// Sets everything up again, after the pages have changed, and shows the starting page.
    void UpdateContent();
    /// Jumps to a page, which must exist.
    void SetPage(int page);
    /// Glides to the page, or to the first or last when there is no such page.
    void LerpToPage(int page);
    void NextScreen() { LerpToPage(currentPage + 1); }
    void PreviousScreen() { LerpToPage(currentPage - 1); }
    int CurrentPage() const { return currentPage; }
    int GetNearestPage() const;

    void SetPageSelection(int page);
    void SetDots(int page);
    void SetPageNum(int page);

    void OnCreate() override;
    void OnFrame() override;

private:
    int PageCount() const { return static_cast<int>(pagePositions.size()); }
    void SetPagePositions();
    void InitPageSelection();
    void SetCurrentPage(int page);

    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();
    void OnWheel(float notches);

    Ref<ScrollView> scrollView;
    Ref<RectTransform> container;
    bool horizontal = true;
    int currentPage = 0;
    /// Where the container lies when it shows each page.
    std::vector<Vec2> pagePositions;
    int fastSwipeThresholdMaxLimit = 0;

    bool lerp = false;
    Vec2 lerpTo;

    bool dragging = false;
    double timeStamp = 0;
    Vec2 startPosition;

    /// Empty while page icons are not in use.
    std::vector<Ref<UIImage>> pageSelectionImages;
    int previousPageSelectionIndex = -1;
};

}  // namespace ragtag
