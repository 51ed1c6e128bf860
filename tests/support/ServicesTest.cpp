/*
 * Drives the game's services through one simulated run after another and looks at them from
 * outside, by taps, toasts and the files in the test's folder. Launch ends the previous run,
 * builds the services under a surviving root and steps them briefly; the other steering calls need
 * that running app. The clock's time and the count of event bytes already read outlive a run, so a
 * test can quit, launch again and carry on.
 */
#include "support/ServicesTest.h"

#include <nlohmann/json.hpp>
#include <thread>

#include "content/Content.h"
#include "content/screens/common/CommonScreens.h"
#include "content/services/Services.h"
#include "engine/input/Input.h"
#include "engine/ui/Reach.h"
#include "engine/ui/UIText.h"
#include "game/ui/common/ToastMgr.h"

namespace ragtag {

void ServicesTest::Launch(const std::function<void(Platform&)>& script) {
    Quit();
    app.emplace();
    Platform& platform = Platform::Current();
    platform.Launch(settings);
    // The clock resumes at the time that Quit stored. A script that replaces it must put in
    // another ManualClock, since Clock() casts without a check.
    Platform::Replace<ManualClock>(platform.clock).now = now;
    if (script) script(platform);

    RegisterContent();
    Scene::SurvivingRoot().BuildChild("Managers", [](Entity& managers) {
        BuildServices(managers);
        AddToast(managers);
    });
    Run(0.05f);
}

void ServicesTest::Quit() {
    if (app) now = Clock().now;
    app.reset();
}

void ServicesTest::RunUntil(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
        // A failed ASSERT leaves only this function, so the calling test goes on after it.
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp);
        app->Step(0);
        std::this_thread::sleep_for(1ms);
    }
}

bool ServicesTest::Tap(std::string_view name) {
    for (const ReachableControl& control : ReachableControls()) {
        if (control.name != name) continue;
        Input::PointerDown(Input::Mouse, control.position);
        Input::PointerUp(Input::Mouse, control.position);
        Run(0.05f);
        return true;
    }
    return false;
}

std::string ServicesTest::Toast() const { return ToastMgr::Instance().toastText->Text(); }

std::vector<std::string> ServicesTest::TakeEvents() {
    const std::string file = folder.Read("analytics.jsonl");
    // If the first call saw 300 bytes, the next one starts at byte 300.
    std::istringstream lines(file.substr(std::exchange(eventBytesTaken, file.size())));
    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);) {
        const auto json = nlohmann::ordered_json::parse(line);
        events.push_back(json.at("event").get<std::string>() + " " + json.at("params").dump());
    }
    return events;
}

std::string ServicesTest::Scramble(std::string bytes) const {
    const std::string file = folder.Read("device-id");
    const std::string key = file.substr(0, file.find('\n'));
    // XOR with the repeated key undoes itself, so one function both scrambles and unscrambles.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key.at(i % key.size());
    return bytes;
}

std::string ServicesTest::ReadPlain(const std::string& file) const { return Scramble(folder.Read(file)); }

void ServicesTest::WritePlain(const std::string& file, const std::string& text) const {
    folder.Write(file, Scramble(text));
}

void ServicesTest::WriteRecord(const std::string& file, const std::string& record) const {
    WritePlain(file, nlohmann::json{{"_keys", {"GameDataSave"}}, {"_values", {record}}}.dump());
}

}  // namespace ragtag
