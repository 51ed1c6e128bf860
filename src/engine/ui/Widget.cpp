#include "engine/ui/Widget.h"

#include "engine/scene/Entity.h"
#include "engine/ui/Canvas.h"

namespace ragtag {
namespace {

void Inherit(StackedWidget& state, const Component& component) {
    const std::type_info& type = typeid(component);
    if (type == typeid(Canvas)) {
        state.sortingOrder = static_cast<const Canvas&>(component).sortingOrder;
        state.clip.reset();
    } else if (type == typeid(CanvasGroup)) {
        const auto& group = static_cast<const CanvasGroup&>(component);
        state.alpha *= group.alpha;
        state.interactable &= group.interactable;
        state.blocksRaycasts &= group.blocksRaycasts;
    } else if (type == typeid(RectMask)) {
        const Rect bounds = RectOf(component).ScreenBounds();
        state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
    }
}

void Gather(const Entity& entity, StackedWidget state, std::vector<StackedWidget>& stack) {
    if (!entity.IsActiveInHierarchy()) return;
    for (const auto& component : entity.Components()) {
        if (component->IsEnabled()) Inherit(state, *component);
    }
    for (const auto& component : entity.Components()) {
        state.widget = dynamic_cast<Widget*>(component.get());
        if (state.widget && state.widget->IsEnabled()) stack.push_back(state);
    }
    for (const Entity* child : entity.Children()) Gather(*child, state, stack);
}

}  // namespace

void StackWidgets(std::vector<StackedWidget>& stack) {
    stack.clear();
    for (const Canvas* canvas : Canvas::Roots()) Gather(canvas->GetEntity(), {}, stack);
    std::ranges::stable_sort(stack, {}, &StackedWidget::sortingOrder);
}

}  // namespace ragtag
