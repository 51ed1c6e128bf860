#include "game/savegame/SaveGameManager.h"

#include <fmt/format.h>

#include <algorithm>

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

/// A new identifier is made only for a folder without a save: it could not read what a lost one scrambled.
const std::string& Key() {
    const auto isThere = [](const std::string& name) {
        return Folder().Exists(name) || Folder().Exists("_" + name);
    };
    return Folder().DeviceId(/*mayMakeOne=*/!isThere(SaveGameManager::MANDATORY_SAVE_NAME) &&
                             !isThere(SaveGameManager::OPTIONAL_SAVE_NAME));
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

void SaveGameManager::Save(bool mandatory, bool optional, bool keepBackup) {
    if (mandatory) mMandatory.Save(keepBackup);
    if (optional) mOptional.Save(keepBackup);
}

void SaveGameManager::Load(bool mandatory, bool optional, bool notifyLoaded) {
    if (mandatory) mMandatory.Load();
    if (optional) mOptional.Load();
    if (notifyLoaded && mandatory) mMandatory.NotifyLoaded();
    if (notifyLoaded && optional) mOptional.NotifyLoaded();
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

void SaveGameManager::Group::Save(bool keepBackup) {
    if (std::ranges::none_of(entries, [](const Entry& entry) { return entry.data->DataChanged; })) return;
    LoadGameDictionary dictionary;
    for (const Entry& entry : entries) {
        dictionary.keys.push_back(entry.key);
        dictionary.values.push_back(entry.data->GetData());
        entry.data->DataChanged = false;
    }
    SaveToFile(ToJson(dictionary), keepBackup);
}

void SaveGameManager::Group::Load() {
    // Without the key the files would look like garbage and be set aside, and a key that turns up later
    // would scramble a new player over them. The data folder has logged why there is none.
    keyless = Key().empty();
    if (keyless) {
        Log::Warning("{} is neither read nor written without the device identifier; this run starts afresh",
                     (Folder().Path() / file.Name()).string());
    }
    if (keyless || !LoadFromFile()) HandOut("{}");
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
