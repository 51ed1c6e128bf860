/*
 * Flattens the canvas trees into one list in stacking order. Gather walks each active root depth
 * first and passes the inherited state down by value, so what one branch changes does not reach
 * its siblings. SortByOrder then arranges the result by sorting order and keeps the tree order
 * among equals.
 */
#include "engine/ui/Widget.h"

#include <unordered_map>

#include "engine/scene/Entity.h"
#include "engine/ui/Canvas.h"

namespace ragtag {
namespace {

enum class Role { None, Widget, Canvas, Group, Mask };

/// Remembered by class: the screens are walked several times a frame, and a cast that fails compares names.
Role RoleOf(const Component& component) {
    struct Known {
        std::unordered_map<const std::type_info*, Role> roles;
    };
    const auto [entry, isNew] = AppLocal<Known>().roles.try_emplace(&typeid(component), Role::None);
    Role& role = entry->second;
    // Only the first component of a class gets further; the casts below then fill in the new entry
    // through the reference. Were a class to match several of them, the last would count.
    if (!isNew) return role;
    if (dynamic_cast<const Widget*>(&component)) role = Role::Widget;
    if (dynamic_cast<const Canvas*>(&component)) role = Role::Canvas;
    if (dynamic_cast<const CanvasGroup*>(&component)) role = Role::Group;
    if (dynamic_cast<const RectMask*>(&component)) role = Role::Mask;
    return role;
}

void Inherit(StackedWidget& state, const Component& component) {
    const Role role = RoleOf(component);
    if (role == Role::Canvas) {
        state.sortingOrder = static_cast<const Canvas&>(component).sortingOrder;
        // Masks above a canvas do not cut what is inside it, whereas alpha and the two flags carry
        // on through.
        state.clip.reset();
    } else if (role == Role::Group) {
        const auto& group = static_cast<const CanvasGroup&>(component);
        state.alpha *= group.alpha;
        state.interactable &= group.interactable;
        state.blocksRaycasts &= group.blocksRaycasts;
    } else if (role == Role::Mask) {
        const Rect bounds = RectOf(component).ScreenBounds();
        // Nested masks can only narrow the clip, since each is intersected with those above it.
        state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
    }
}

void Gather(const Entity& entity, StackedWidget state, std::vector<StackedWidget>& stack) {
    // All components are applied before any widget is listed, so a group or mask that comes after
    // a widget on the same entity still affects it.
    for (const auto& component : entity.Components()) {
        if (component->IsEnabled()) Inherit(state, *component);
    }
    for (const auto& component : entity.Components()) {
        if (!component->IsEnabled() || RoleOf(*component) != Role::Widget) continue;
        stack.emplace_back(state).widget = static_cast<Widget*>(component.get());
    }
    for (const Entity* child : entity.Children()) {
        if (child->IsActiveInHierarchy()) Gather(*child, state, stack);
    }
}

/// A stable sort that needs no buffer, since the widgets come in a few long runs of one order.
void SortByOrder(std::vector<StackedWidget>& stack) {
    for (auto run = stack.begin(); run != stack.end();) {
        const int order = run->sortingOrder;
        const auto runEnd = std::find_if(run, stack.end(),
                                         [order](const auto& entry) { return entry.sortingOrder != order; });
        // What precedes `run` is already sorted, and the upper bound puts the run behind its
        // equals, which keeps the sort stable. With orders 0 0 5 5 0, the last run moves in front
        // of the fives and gives 0 0 0 5 5.
        std::rotate(std::ranges::upper_bound(stack.begin(), run, order, {}, &StackedWidget::sortingOrder),
                    run, runEnd);
        run = runEnd;
    }
}

}  // namespace

void StackWidgets(std::vector<StackedWidget>& stack) {
    stack.clear();
    for (const Canvas* canvas : Canvas::Roots()) {
        if (canvas->GetEntity().IsActiveInHierarchy()) Gather(canvas->GetEntity(), {}, stack);
    }
    SortByOrder(stack);
}

}  // namespace ragtag
