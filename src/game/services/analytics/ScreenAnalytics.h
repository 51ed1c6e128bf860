/// Reports that the screen it sits on has appeared and, on a button, each click.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/services/analytics/AnalyticID.h"

namespace ragtag {

/// `root.Add<ScreenAnalytics>(ScreenID::UI_home)`; with a `buttonID` its entity must hold the Button.
class ScreenAnalytics : public Component {
public:
    explicit ScreenAnalytics(AnalyticID::ScreenID screenID, std::optional<AnalyticID::ButtonID> buttonID = {})
        : screenID(screenID), buttonID(buttonID) {}

    void OnStart() override;

private:
    AnalyticID::ScreenID screenID;
    std::optional<AnalyticID::ButtonID> buttonID;
};

}  // namespace ragtag
