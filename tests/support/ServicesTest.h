/// A fixture that runs the saved game and the services alone, on a data folder of its own.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/Application.h"
#include "game/savegame/GameData.h"
#include "game/savegame/SaveGameManager.h"
#include "platform/Platform.h"
#include "support/TemporaryFolder.h"

namespace ragtag {

class ServicesTest : public testing::Test {
protected:
    inline static const std::string SaveFile = SaveGameManager::MANDATORY_SAVE_NAME;
    inline static const std::string BackupFile = "_" + SaveFile;

    /// Quits first, if the game runs. `script` may replace parts of the platform before anything starts.
    void Launch(const std::function<void(Platform&)>& script = {});
    void Quit();
    void Run(float seconds) { app->Run(seconds); }
    /// Steps while another thread works, and fails the test if that takes for ever.
    void RunUntil(const std::function<bool()>& done);

    /// Taps the topmost control of that name; false when a finger cannot reach one.
    bool Tap(std::string_view name);
    std::string Toast() const;
    /// The events since the last call, each as `name {params}`.
    std::vector<std::string> TakeEvents();

    /// A save file's content, unscrambled, and the reverse. Both work without the game's own code.
    std::string ReadPlain(const std::string& file) const;
    void WritePlain(const std::string& file, const std::string& text) const;
    void WriteRecord(const std::string& file, const std::string& record) const;

    static GameData& Data() { return *GameData::I(); }
    ManualClock& Clock() { return static_cast<ManualClock&>(*Platform::Current().clock); }

    TemporaryFolder folder;
    PlatformSettings settings{.dataFolder = folder.path, .syncWrites = false};
    std::optional<Application> app;

private:
    std::string Scramble(std::string bytes) const;

    /// Carried over from one launch to the next.
    LocalTime now = ManualClock().now;
    std::size_t eventBytesTaken = 0;
};

}  // namespace ragtag
