#include "engine/ui/Reach.h"

#include <ranges>

#include "engine/scene/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIText.h"

namespace ragtag {
namespace {

/// Where a control is probed along each axis, as fractions of its visible part.
constexpr std::array ProbeFractions{0.5f, 0.27f, 0.73f, 0.04f, 0.96f};

using Stack = std::vector<StackedWidget>;

Control& ControlOf(const StackedWidget& entry) { return static_cast<Control&>(*entry.widget); }

/// The controls that stop a tap, back to front, each with a clip that is no larger than its own bounds.
/// Valid until the next call.
const Stack& StackControls() {
    struct Scratch {
        Stack stack;
    };
    Stack& stack = AppLocal<Scratch>().stack;
    StackWidgets(stack);
    std::erase_if(stack, [](const StackedWidget& entry) {
        return !entry.blocksRaycasts || !dynamic_cast<Control*>(entry.widget);
    });
    for (StackedWidget& entry : stack) {
        const Rect bounds = entry.widget->GetRect().ScreenBounds();
        entry.clip = entry.clip ? entry.clip->Intersection(bounds) : bounds;
    }
    return stack;
}

bool Responds(const StackedWidget& entry) { return entry.interactable && ControlOf(entry).interactable; }

const StackedWidget* TopmostAt(const Stack& stack, Vec2 position) {
    for (const StackedWidget& entry : std::views::reverse(stack)) {
        // The clip also rules out what is scaled to nothing.
        if (entry.clip->Contains(position) && entry.widget->GetRect().Contains(position)) return &entry;
    }
    return nullptr;
}

std::optional<Vec2> Probe(const Stack& stack, const StackedWidget& entry) {
    if (!Responds(entry)) return std::nullopt;
    const Rect visible = entry.clip->Intersection(ScreenRect());
    if (visible.Size().x < 1 || visible.Size().y < 1) return std::nullopt;
    for (const float y : ProbeFractions) {
        for (const float x : ProbeFractions) {
            const Vec2 point = visible.min + visible.Size() * Vec2{x, y};
            if (TopmostAt(stack, point) == &entry) return point;
        }
    }
    return std::nullopt;
}

std::string LabelOf(const Control& control) {
    std::string label;
    control.GetEntity().ForEachInChildren<UIText>([&](const UIText& text) {
        if (text.Text().empty() || text.GetEntity().GetInParents<Control>() != &control) return;
        label += label.empty() ? text.Text() : " " + text.Text();
    });
    return label;
}

}  // namespace

ControlHit HitTest(Vec2 screenPosition) {
    const StackedWidget* entry = TopmostAt(StackControls(), screenPosition);
    return entry ? ControlHit{ControlOf(*entry), Responds(*entry)} : ControlHit{};
}

std::optional<Vec2> TapPoint(const Control& control) {
    const Stack& stack = StackControls();
    const auto entry = std::ranges::find(stack, &control, &StackedWidget::widget);
    return entry == stack.end() ? std::nullopt : Probe(stack, *entry);
}

std::vector<ReachableControl> ReachableControls() {
    std::vector<ReachableControl> reachable;
    const Stack& stack = StackControls();
    for (const StackedWidget& entry : std::views::reverse(stack)) {
        Control& control = ControlOf(entry);
        if (dynamic_cast<Blocker*>(&control)) continue;
        if (const auto point = Probe(stack, entry)) {
            reachable.push_back({control, control.GetEntity().name, LabelOf(control), *point});
        }
    }
    return reachable;
}

}  // namespace ragtag
