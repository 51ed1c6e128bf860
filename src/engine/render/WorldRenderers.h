/// The enabled renderers: culls, sorts and draws them, and tells actors when they are on screen.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace ragtag {

class WorldRenderers {
public:
    std::uint32_t NextSerial() { return ++lastSerial; }
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    void ReportVisibility(const Rect& view);
    /// Draws those that overlap the list's view.
    void Draw(DrawList& list);

private:
    /// Compared field by field.
    struct DrawOrder {
        SortingLayer layer{};
        float order = 0;
        float depth = 0;
        std::uint32_t group = 0;
        int orderInGroup = 0;
        std::uint32_t serial = 0;

        auto operator<=>(const DrawOrder&) const = default;
    };
    static DrawOrder OrderOf(const Renderer& renderer);

    std::vector<Renderer*> enabled;
    std::uint32_t lastSerial = 0;
    // Kept between frames only for their memory.
    std::vector<std::pair<DrawOrder, const Renderer*>> inView;
    std::vector<Ref<Renderer>> changed;
};

}  // namespace ragtag
