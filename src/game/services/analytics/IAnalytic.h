/// A receiver of analytics events, and the parameters that an event carries.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "platform/cloud/AnalyticsService.h"

namespace ragtag {

/// `{"level", 3}`, `{"pack_id", name}`, `{ScreenID::UI_home, ButtonID::Button_play}`. Numbers stay numbers;
/// an enumerator becomes its name, and a bool "True" or "False".
struct EventParameter : AnalyticsParameter {
    template <class Name, class Value>
    EventParameter(const Name& parameterName, const Value& parameterValue) {
        name = Text(parameterName);
        if constexpr (std::same_as<Value, bool>) {
            value = std::string(parameterValue ? "True" : "False");
        } else if constexpr (std::integral<Value>) {
            value = static_cast<std::int64_t>(parameterValue);
        } else if constexpr (std::floating_point<Value>) {
            value = static_cast<double>(parameterValue);
        } else {
            value = Text(parameterValue);
        }
    }

private:
    template <class T>
    static std::string Text(const T& from) {
        if constexpr (std::is_enum_v<T>) {
            return std::string(EnumName(from));
        } else {
            return std::string(from);
        }
    }
};

class IAnalytic {
public:
    virtual ~IAnalytic() = default;

    virtual void Init(const std::vector<std::string>& args) = 0;
    virtual void TrackEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void ApplicationOnPause(bool /*paused*/) {}

    bool InitSuccess = false;
};

}  // namespace ragtag
