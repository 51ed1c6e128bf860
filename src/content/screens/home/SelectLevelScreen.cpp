/// The layout of the level selection: five pages of twenty cells.
#include "content/screens/home/HomeScreen.h"
#include "content/screens/kit/Kit.h"
#include "content/screens/kit/Pager.h"
#include "game/meta/home/ItemSelectLevelController.h"
#include "game/meta/home/SelectLevelPopup.h"

namespace ragtag {
namespace {

// Room for 5 columns of 234 and 4 rows of 136, that is 1170 by 544. A different number of levels
// on a page needs this changed too.
constexpr Vec2 PageSize{1200, 560};

// `level` counts from 1, as shown to the player. The cell gets all its looks at once, and the
// controller holds them to switch between.
void AddCell(const Box& page, int level) {
    // Lock, star and arrow share this place and would overlap if more than one were visible.
    constexpr Vec2 markPosition{-54, 5};
    const auto button = page.CardButton(fmt::format("Level {}", level), Tone::Blue, {}, {218, 122});
    auto& cell = button.Add<ItemSelectLevelController>();
    cell.level = level;
    cell.playBtn = button;
    cell.frameAvatarImage = button.Background();
    // The three frames are one shape in different tones, so changing the state swaps a sprite and
    // leaves the layout alone.
    cell.frameGraySprite = &ToneSprite("card", Tone::Grey);
    cell.frameBlueSprite = &ToneSprite("card", Tone::Blue);
    cell.frameGreenSprite = &ToneSprite("card", Tone::Green);
    cell.iconLock = button.Icon("lock", markPosition, 56);
    cell.iconDone = button.Icon("star", markPosition, 64);
    cell.iconNext = button.Icon("play", markPosition, 58).Pulsing(0.14f);
    cell.levelText = button.Label(TextStyle::Large, {38, 5}, 104);
}

}  // namespace

void BuildSelectLevelPopup(Entity& root) {
    auto& screen = root.Add<SelectLevelPopup>();
    const Panel panel = PopupFrame(screen, "LEVELS", {1540, 790});
    // A little larger than a page, so that the cells at the border have some space around them.
    const auto well = panel.Inset({0, 18}, PageSize + Vec2{10, 24});
    const auto pager = AddPager(well, {0, -3}, PageSize);
    screen.scrollView = pager;
    screen.content = pager.Inside();
    // A hidden parent, empty at first, that the popup can use beside the pager's real content.
    screen.fakeContent = panel.Group("Spare pages").Hidden();

    const Panel dots = panel.Row({0, -320}, 52);
    for (int page = 0; page < SelectLevelPopup::pageCount; ++page) {
        const Panel grid = pager.Grid({}, 5, {234, 136}).Named(fmt::format("Page {}", page + 1));
        // `i` starts at 1 so that levels run on without a gap: with 20 to a page, page 0 holds 1
        // to 20 and page 1 begins at 20 + 1 = 21.
        for (int i = 1; i <= SelectLevelPopup::LevelsPerPage; ++i)
            AddCell(grid, page * SelectLevelPopup::LevelsPerPage + i);
        // The lit dot is a child lying over the unlit one, so hiding the unlit dot hides both.
        // Both lists grow in page order, which makes the index in either the page's index.
        const auto dot = dots.Picture("ui/kit/page_off");
        screen.pageDots.push_back(dot);
        pager->pageDots.push_back(dot.Picture("ui/kit/page_on"));
    }
    pager->prevButton = panel.IconButton("arrow_left", {-682, 18}, Tone::Orange).Named("Previous page");
    pager->nextButton = panel.IconButton("arrow_right", {682, 18}, Tone::Orange).Named("Next page");
    pager->pageNumTxt = panel.Label(TextStyle::Body, {590, -320}).AlignRight().Tinted(Palette::Pale);
    // Taken from the constant that bounds the loop, so the pager's count matches the pages built.
    pager->pageNum = SelectLevelPopup::pageCount;
    panel.CloseButton().OnClick(screen, &SelectLevelPopup::CloseClick);
}

}  // namespace ragtag
