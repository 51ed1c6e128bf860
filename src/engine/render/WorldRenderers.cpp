/*
 * Keeps the enabled renderers in one unordered list, in which each renderer knows its own index.
 * One pass notifies entities whose renderers entered or left a view; the other sorts what is in
 * view by a key and draws it in ascending order.
 */
#include "engine/render/WorldRenderers.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Entity.h"

namespace ragtag {
namespace {

constexpr float OrdersPerUnitOfHeight = 100;

}  // namespace

void WorldRenderers::Add(Renderer& renderer) {
    renderer.placeInList = enabled.size();
    // Empty differs from both true and false, so the next report notifies a newly enabled renderer
    // either way.
    renderer.reportedVisible.reset();
    enabled.push_back(&renderer);
}

void WorldRenderers::Remove(Renderer& renderer) {
    // The last renderer fills the gap, so removal needs no search but changes the list's order.
    // Removing the last one itself also works.
    enabled.back()->placeInList = renderer.placeInList;
    enabled[renderer.placeInList] = enabled.back();
    enabled.pop_back();
}

void WorldRenderers::ReportVisibility(const Rect& view) {
    // Gathered first, since a hook may enable or disable renderers.
    changed.clear();
    for (Renderer* renderer : enabled) {
        if (!renderer->reportsVisibility) continue;
        const bool isVisible = renderer->Bounds().Overlaps(view);
        if (std::exchange(renderer->reportedVisible, isVisible) != isVisible) changed.emplace_back(renderer);
    }
    for (Renderer* renderer : changed) {
        // An earlier hook may have destroyed this renderer, or enabled it again and so emptied its
        // state.
        if (!renderer || !renderer->reportedVisible) continue;
        const auto hook =
            *renderer->reportedVisible ? &Component::OnBecameVisible : &Component::OnBecameInvisible;
        for (Entity* entity = &renderer->GetEntity(); entity; entity = entity->Parent()) {
            entity->Notify(Hook::Visibility, [hook](Component& component) { (component.*hook)(); });
        }
    }
}

void WorldRenderers::Draw(DrawList& list) {
    inView.clear();
    for (const Renderer* renderer : enabled) {
        if (renderer->Bounds().Overlaps(list.View())) inView.emplace_back(OrderOf(*renderer), renderer);
    }
    std::ranges::sort(inView, [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, renderer] : inView) {
        Survive(renderer->GetEntity().name, [&list, renderer = renderer] { renderer->Draw(list); });
    }
}

WorldRenderers::DrawOrder WorldRenderers::OrderOf(const Renderer& renderer) {
    DrawOrder key{.layer = renderer.sortingLayer,
                  .order = static_cast<float>(renderer.sortingOrder),
                  .depth = -renderer.Position().y,
                  .serial = renderer.serial};
    if (renderer.sortingLayer != SortingLayer::Character || !renderer.sortByFeet) return key;
    // Members of a group share its order, depth and slot, so no outside renderer sorts between
    // them.
    if (const SortingGroup* group = renderer.GetEntity().GetInParents<SortingGroup>()) {
        key.order = static_cast<float>(group->sortingOrder);
        key.depth = -group->Position().y;
        key.group = group->Id().slot;
        key.orderInGroup = renderer.sortingOrder;
    }
    // Lower feet are drawn later: with order 2, y = 1.5 gives 2 - 150 = -148 and y = 1 gives -98,
    // which lies on top.
    key.order += key.depth * OrdersPerUnitOfHeight;
    return key;
}

}  // namespace ragtag
