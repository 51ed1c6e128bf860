/// Makes the back key click the button of the same entity.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

/// One press of the key clicks one button: the topmost of those that a finger could tap. So a way back
/// that is hidden, covered, off the screen or still arriving is never pressed.
class AndroidBackButton : public Component {
public:
    void OnFrame() override;
};

}  // namespace ragtag
