/// The kit's row of pages that are swiped sideways.
#pragma once

#include "content/screens/kit/Piece.h"
#include "game/meta/home/ScrollSnapRect2.h"

namespace ragtag {

/// Each widget made in it is one page, as a rule `pager.Group(name, {}, size)`.
inline Piece<ScrollSnapRect2> AddPager(const Box& parent, Vec2 position, Vec2 size) {
    const auto view = parent.ScrollArea(position, size).Named("Pages");
    view->content->SetAnchor(Anchor::Centre);
    view->content->SetPivot(Anchor::Centre);
    view->horizontal = true;
    view->vertical = false;
    return {view.Add<ScrollSnapRect2>(), view.Inside()};
}

}  // namespace ragtag
