#include "game/framework/AndroidBackButton.h"

#include "engine/input/Input.h"
#include "engine/scene/Entity.h"
#include "engine/ui/Reach.h"

namespace ragtag {

void AndroidBackButton::OnFrame() {
    if (!Input::WasPressed(Key::Escape)) return;
    // Whichever copy runs first answers for all, since the click may uncover another.
    Input::Consume(Key::Escape);
    for (const ReachableControl& reachable : ReachableControls()) {
        const auto* back = reachable.control->GetEntity().Get<AndroidBackButton>();
        if (!back || !back->IsEnabled()) continue;
        reachable.control->OnClick();
        return;
    }
}

}  // namespace ragtag
