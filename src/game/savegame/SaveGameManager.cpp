#include "game/savegame/SaveGameManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/json/JsonRecord.h"

namespace ragtag {
namespace {

struct LoadGameDictionary {
    std::vector<std::string> keys;
    std::vector<std::string> values;

    std::string_view Find(const std::string& key) const {
        const auto found = std::ranges::find(keys, key);
        return found == keys.end() ? std::string_view() : values[found - keys.begin()];
    }

    static void Fields(auto& json, auto& self) {
        json("_keys", self.keys);
        json("_values", self.values);
    }
};

DataFolder& Folder() { return Platform::Current().dataFolder; }

constexpr std::array SaveNames{SaveGameManager::MANDATORY_SAVE_NAME, SaveGameManager::OPTIONAL_SAVE_NAME};

bool IsThere(const std::string& name) { return Folder().Exists(name) || Folder().Exists("_" + name); }

bool AnySaveFile() { return std::ranges::any_of(SaveNames, IsThere); }

/// A new identifier is made only for a folder without a save: it could not read what a lost one scrambled.
const std::string& Key() { return Folder().DeviceId(/*mayMakeOne=*/!AnySaveFile()); }

/// Why the folder takes nothing, in a player's words.
std::string WhyNotWritten(std::error_code error) {
    switch (static_cast<std::errc>(error.value())) {
        case std::errc::read_only_file_system:
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted:
            return "it is read-only";
        case std::errc::no_space_on_device:
        case std::errc::file_too_large:
            return "the disk is full";
        case std::errc::not_a_directory:
        case std::errc::file_exists:
            return "it is not a folder";
        case std::errc::no_such_file_or_directory:
        case std::errc::too_many_symbolic_link_levels:
            return "it cannot be made";
        case std::errc::device_or_resource_busy:
            return "another game is using it";
        default:
            return error ? error.message() : "it cannot be written";
    }
}

}  // namespace

SaveGameManager::SaveGameManager()
    : mMandatory{BackedUpFile(Folder(), MANDATORY_SAVE_NAME)},
      mOptional{BackedUpFile(Folder(), OPTIONAL_SAVE_NAME)} {}

void SaveGameManager::Unregister(const ISaveData& data) {
    for (Group* group : {&mMandatory, &mOptional}) {
        std::erase_if(group->entries, [&](const Group::Entry& entry) { return entry.data == &data; });
    }
}

bool SaveGameManager::Save(bool mandatory, bool optional, bool keepBackup) {
    const bool mandatorySaved = !mandatory || mMandatory.Save(keepBackup);
    const bool optionalSaved = !optional || mOptional.Save(keepBackup);
    return mandatorySaved && optionalSaved;
}

void SaveGameManager::Load(bool mandatory, bool optional, bool notifyLoaded) {
    startedAfresh = Key().empty() && SetAsideWhatNoKeyReads();
    if (mandatory && !mMandatory.Load()) startedAfresh = true;
    if (optional && !mOptional.Load()) startedAfresh = true;
    if (notifyLoaded && mandatory) mMandatory.NotifyLoaded();
    if (notifyLoaded && optional) mOptional.NotifyLoaded();
}

bool SaveGameManager::SetAsideWhatNoKeyReads() {
    if (!AnySaveFile()) return false;
    for (const std::string name : SaveNames) {
        // Where they cannot be moved, they stay as they are, and nothing is written over them.
        if (!Folder().SetAside(name) || !Folder().SetAside("_" + name)) return false;
    }
    Log::Error(
        "The saved game in {} cannot be read without the device identifier; it is kept as *.unreadable, "
        "and a new game starts",
        Folder().Path().string());
    return true;
}

bool SaveGameManager::IsSaving() const {
    return !Folder().WriteError() && !mMandatory.keyless && !mOptional.keyless;
}

std::string SaveGameManager::NoticeForPlayer() const {
    const std::string folder = Folder().Path().string();
    if (!IsSaving()) {
        return fmt::format("Your progress is not being saved: {} cannot be written, as {}.", folder,
                           WhyNotWritten(Folder().WriteError()));
    }
    if (startedAfresh) {
        return fmt::format(
            "Your saved game could not be read, so a new game has begun. The old files are kept in {} as "
            "*.unreadable.",
            folder);
    }
    return {};
}

std::string SaveGameManager::TakeReminder() {
    if (!IsSaving()) return "Your progress is not being saved: the game's folder cannot be written.";
    if (startedAfresh && !std::exchange(remindedOfFreshStart, true))
        return "Your saved game could not be read, so a new game has begun.";
    return {};
}

void SaveGameManager::SimpleEncrypt(std::string& bytes, std::string_view key) {
    for (std::size_t start = 0; !key.empty() && start < bytes.size(); start += key.size()) {
        const std::size_t count = std::min(key.size(), bytes.size() - start);
        for (std::size_t i = 0; i < count; ++i) bytes[start + i] ^= key[i];
    }
}

void SaveGameManager::Group::Register(const std::string& key, ISaveData& data) {
    const auto existing = std::ranges::find(entries, key, &Entry::key);
    if (existing == entries.end()) {
        entries.push_back({key, &data});
    } else {
        existing->data = &data;
    }
}

bool SaveGameManager::Group::Save(bool keepBackup) {
    if (std::ranges::none_of(entries, [](const Entry& entry) { return entry.data->DataChanged; }))
        return true;
    LoadGameDictionary dictionary;
    for (const Entry& entry : entries) {
        dictionary.keys.push_back(entry.key);
        dictionary.values.push_back(entry.data->GetData());
    }
    const bool saved = SaveToFile(ToJson(dictionary), keepBackup);
    for (const Entry& entry : entries) entry.data->DataChanged = !saved;
    return saved;
}

bool SaveGameManager::Group::Load() {
    // Without the key the files would look like garbage and be set aside. There is none only where it
    // cannot be written, and the data folder has logged why.
    keyless = Key().empty();
    if (keyless) {
        Log::Warning("{} is neither read nor written without the device identifier; this run starts afresh",
                     (Folder().Path() / file.Name()).string());
    }
    const bool wasThere = IsThere(file.Name());
    const bool loaded = !keyless && LoadFromFile();
    if (!loaded) HandOut("{}");
    return loaded || !wasThere;
}

bool SaveGameManager::Group::SaveToFile(std::string bytes, bool keepBackup) {
    // A file written without the identifier could not be read back.
    if (keyless) return false;
    const std::string& deviceId = Key();
    if (deviceId.empty()) return false;
    SimpleEncrypt(bytes, deviceId);
    return file.Write(bytes, keepBackup);
}

bool SaveGameManager::Group::LoadFromFile() {
    return file.Load([this](std::string bytes) {
        SimpleEncrypt(bytes, Key());
        return HandOut(bytes);
    });
}

std::string SaveGameManager::Group::HandOut(std::string_view plainText) const {
    LoadGameDictionary dictionary;
    if (std::string problem = ReadJson(plainText, dictionary); !problem.empty()) return problem;
    if (dictionary.keys.size() != dictionary.values.size()) return "_keys and _values differ in length";
    for (const Entry& entry : entries) {
        if (std::string problem = entry.data->SetData(dictionary.Find(entry.key)); !problem.empty())
            return fmt::format("{}: {}", entry.key, problem);
    }
    return {};
}

void SaveGameManager::Group::NotifyLoaded() const {
    for (const Entry& entry : entries) entry.data->OnAllDataLoaded();
}

}  // namespace ragtag
