/*
 * Keeps one shared state for the check: callers queue up, the first one starts it, and FinishCheck
 * releases them all. Success is remembered, while a failure lets the next caller start a new
 * check.
 */
#include "game/services/CloudServiceInstance.h"

#include "engine/core/AppLocal.h"
#include "game/services/ServiceLog.h"
#include "platform/Platform.h"

namespace ragtag::CloudServiceInstance {
namespace {

struct State {
    bool isAvailable = false;
    bool isInitializing = false;
    std::vector<Callback<>> EventOnInitSuccess;
};

void FinishCheck(const std::string& problem) {
    auto& state = AppLocal<State>();
    state.isAvailable = problem.empty();
    state.isInitializing = false;
    if (state.isAvailable) {
        ServiceLog("The cloud services are available");
    } else {
        Log::Error("The cloud services are not available: {}", problem);
    }
    // The queue is emptied before the calls, so a callback that asks again joins a fresh list
    // instead of changing the one being walked.
    for (const Callback<>& callback : std::exchange(state.EventOnInitSuccess, {})) callback();
}

}  // namespace

bool HasInstance() { return AppLocal<State>().isAvailable; }

void CheckAndTryInit(Callback<> callback) {
    auto& state = AppLocal<State>();
    if (state.isAvailable) return callback();
    state.EventOnInitSuccess.push_back(std::move(callback));
    if (!std::exchange(state.isInitializing, true)) Platform::Current().cloud->Check(FinishCheck);
}

}  // namespace ragtag::CloudServiceInstance
