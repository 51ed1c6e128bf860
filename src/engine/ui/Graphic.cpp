#include "engine/ui/Graphic.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"

namespace ragtag {

void DrawScreens(DrawList& list) {
    struct Scratch {
        std::vector<StackedWidget> stack;
    };
    auto& stack = AppLocal<Scratch>().stack;
    StackWidgets(stack);

    list.SetView(ScreenRect());
    for (const StackedWidget& entry : stack) {
        const auto* graphic = dynamic_cast<const Graphic*>(entry.widget);
        if (!graphic || graphic->color.a * entry.alpha <= 0) continue;
        if (entry.clip) list.PushClip(*entry.clip);
        graphic->Draw(list, graphic->color.WithAlpha(graphic->color.a * entry.alpha));
        if (entry.clip) list.PopClip();
    }
}

}  // namespace ragtag
