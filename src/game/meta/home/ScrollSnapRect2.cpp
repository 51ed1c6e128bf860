/*
 * Lays out the children of a scroll view's content as pages and moves the content so that one of
 * them fills the view. Drags, the wheel and the arrow buttons all end in `LerpToPage`, which picks
 * a target that `OnFrame` then glides to. `currentPage` is that target, set as soon as the glide
 * begins, while the icons follow whichever page is nearest on the way. `pagePositions` underlies
 * all of this and must be rebuilt through `UpdateContent` when the pages change.
 */
#include "game/meta/home/ScrollSnapRect2.h"

#include <algorithm>

#include "engine/ui/Button.h"

namespace ragtag {
namespace {

constexpr float ArrivalDistance = 0.5f;

void ShowIcon(UIImage* icon, const Sprite* sprite) {
    if (!icon) return;
    icon->sprite = sprite;
    icon->SetNativeSize();
}

Button* ButtonOn(const Entity* entity) { return entity ? entity->Get<Button>() : nullptr; }

}  // namespace

void ScrollSnapRect2::OnCreate() {
    // Must come first, since it finds the `scrollView` that the lines below use.
    UpdateContent();
    scrollView->movesItself = false;
    scrollView->onBeginDrag.Add(*this, &ScrollSnapRect2::OnBeginDrag);
    scrollView->onDrag.Add(*this, &ScrollSnapRect2::OnDrag);
    scrollView->onEndDrag.Add(*this, &ScrollSnapRect2::OnEndDrag);
    scrollView->onWheel.Add(*this, &ScrollSnapRect2::OnWheel);
    if (Button* next = ButtonOn(nextButton)) next->onClick.Add(*this, &ScrollSnapRect2::NextScreen);
    if (Button* previous = ButtonOn(prevButton))
        previous->onClick.Add(*this, &ScrollSnapRect2::PreviousScreen);
}

// The order matters: the jump to the starting page needs the positions, and the icon set-up
// compares its count with theirs. There must be at least one page, and `startingPage` must be one
// of them.
void ScrollSnapRect2::UpdateContent() {
    scrollView = GetEntity().Get<ScrollView>();
    container = scrollView->content;
    if (scrollView->horizontal == scrollView->vertical)
        Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    // Horizontal wins when both directions are set and when neither is.
    horizontal = scrollView->horizontal || !scrollView->vertical;

    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    SetPageSelection(startingPage);
}

void ScrollSnapRect2::SetPagePositions() {
    const auto& pages = container->GetEntity().Children();
    const Vec2 view = RectOf(*this).Size();
    const int length = static_cast<int>(horizontal ? view.x : view.y);
    const int total = static_cast<int>(pages.size()) * length;
    const Vec2 size = container->Size();
    container->SetSize(horizontal ? Vec2{static_cast<float>(total), size.y}
                                  : Vec2{size.x, static_cast<float>(total)});
    // A swipe as long as a whole page no longer counts as a fast one; the nearest page decides
    // instead.
    fastSwipeThresholdMaxLimit = length;

    pagePositions.clear();
    for (const Entity* page : pages) {
        // Counts from the middle of the container, and `PageCount()` is the index of this page
        // because the list is still growing. With five pages of 1000, the first lies at -2000 and
        // the last at 2000.
        const auto along = static_cast<float>(PageCount() * length - total / 2 + length / 2);
        const Vec2 position = horizontal ? Vec2{along, 0} : Vec2{0, -along};
        RectOf(*page).SetAnchoredPosition(position);
        // The container moves the opposite way to bring a page into view: a page at -2000 needs
        // the container at 2000.
        pagePositions.push_back(-position);
    }
}

void ScrollSnapRect2::SetPage(int page) {
    container->SetAnchoredPosition(pagePositions.at(page));
    // A glide that was still under way would carry the pages off again.
    lerp = false;
    SetCurrentPage(page);
}

void ScrollSnapRect2::LerpToPage(int page) {
    // With no pages the upper bound below would be -1, under the lower one, which `std::clamp`
    // does not allow.
    if (pagePositions.empty()) return;
    SetCurrentPage(std::clamp(page, 0, PageCount() - 1));
    lerpTo = pagePositions[currentPage];
    lerp = true;
}

void ScrollSnapRect2::SetCurrentPage(int page) {
    currentPage = page;
    if (nextButton) nextButton->SetActive(page != PageCount() - 1);
    if (prevButton) prevButton->SetActive(page != 0);
    SetDots(page);
    SetPageNum(page);
}

void ScrollSnapRect2::OnFrame() {
    if (!lerp) return;
    // Covers a share of the remaining distance, so the glide slows down as it arrives. At a rate
    // of 10, a frame of 0.02 seconds covers a fifth. The cap makes a frame longer than 0.1 seconds
    // land on the target instead of passing it.
    const float share = std::min(decelerationRate * Time::RealDelta(), 1.0f);
    Vec2 position = Lerp(container->AnchoredPosition(), lerpTo, share);
    // Shrinking steps would keep creeping towards the target, so the last half unit is jumped.
    if ((position - lerpTo).Length() < ArrivalDistance) {
        position = lerpTo;
        lerp = false;
        scrollView->velocity = {};
    }
    container->SetAnchoredPosition(position);
    SetPageSelection(GetNearestPage());
}

int ScrollSnapRect2::GetNearestPage() const {
    if (pagePositions.empty()) return currentPage;
    const auto distance = [&](Vec2 position) { return (position - container->AnchoredPosition()).Length(); };
    // Between two equally near pages the earlier one wins.
    return static_cast<int>(std::ranges::min_element(pagePositions, {}, distance) - pagePositions.begin());
}

// Stops a glide under way, which would otherwise pull against the finger.
void ScrollSnapRect2::OnBeginDrag() { lerp = dragging = false; }

void ScrollSnapRect2::OnDrag() {
    // Only the first move of a drag gets past this line, to note the time and place from which
    // `OnEndDrag` measures. Later moves just update the icons and leave `currentPage` alone.
    if (std::exchange(dragging, true)) return SetPageSelection(GetNearestPage());
    timeStamp = Time::RealNow();
    startPosition = container->AnchoredPosition();
}

void ScrollSnapRect2::OnEndDrag() {
    const Vec2 moved = container->AnchoredPosition() - startPosition;
    // Positive means towards later pages: the container moves left for them when horizontal, and
    // up when vertical.
    const float forwards = horizontal ? -moved.x : moved.y;
    const bool isFastSwipe = Time::RealNow() - timeStamp < fastSwipeThresholdTime &&
                             std::abs(forwards) > static_cast<float>(fastSwipeThresholdDistance) &&
                             std::abs(forwards) < static_cast<float>(fastSwipeThresholdMaxLimit);
    // A fast swipe turns one page from where the drag began, however little it moved. With the
    // default limits and pages of 1000, 150 units in 0.2 seconds turn the page, but in 0.5 seconds
    // they glide back.
    LerpToPage(isFastSwipe ? currentPage + (forwards > 0 ? 1 : -1) : GetNearestPage());
    dragging = false;
}

void ScrollSnapRect2::OnWheel(float notches) {
    if (!dragging) LerpToPage(currentPage + (notches < 0 ? 1 : -1));
}

void ScrollSnapRect2::InitPageSelection() {
    // An empty list switches the icons off, so each early return below leaves them unused.
    pageSelectionImages.clear();
    if (!unselectedPage || !selectedPage) return;
    if (!pageSelectionIcons || pageSelectionIcons->Children().size() != pagePositions.size()) {
        Log::Warning("Different count of pages and selection icons - will not show page selection");
        return;
    }
    previousPageSelectionIndex = -1;
    Log::Warning("Init");
    for (const Entity* child : pageSelectionIcons->Children()) {
        auto* icon = child->Get<UIImage>();
        if (!icon)
            Log::Error("Page selection icon at position {} is missing Image component",
                       pageSelectionImages.size());
        // The icon that was lit before this set-up is forgotten, so all start unlit.
        ShowIcon(icon, unselectedPage);
        // A missing icon is still added, to keep the indices in step with the pages; `ShowIcon`
        // skips it.
        pageSelectionImages.emplace_back(icon);
    }
}

void ScrollSnapRect2::SetPageSelection(int page) {
    // Without icons this also leaves the dots and the number alone, and they change through
    // `SetCurrentPage` instead.
    if (pageSelectionImages.empty() || page == previousPageSelectionIndex) return;
    if (previousPageSelectionIndex >= 0)
        ShowIcon(pageSelectionImages[previousPageSelectionIndex], unselectedPage);
    ShowIcon(pageSelectionImages.at(page), selectedPage);
    previousPageSelectionIndex = page;
    SetDots(page);
    SetPageNum(page);
}

void ScrollSnapRect2::SetDots(int page) {
    for (int i = 0; i < std::ssize(pageDots); ++i) pageDots[i]->SetActive(i == page);
}

void ScrollSnapRect2::SetPageNum(int page) {
    if (pageNumTxt) pageNumTxt->SetText(fmt::format("{}/{}", page + 1, pageNum));
}

}  // namespace ragtag
