/*
 * Each group gathers the text of its registered objects into one JSON dictionary, scrambles it
 * with the device identifier and hands it to its file; loading takes the same path backwards. Load
 * settles the identifier first, because both groups unscramble with the one that the folder then
 * holds. Objects have to be registered before Load, since text is handed out only to the entries
 * present at that moment. What the player is told comes from the data folder's state and from
 * startedAfresh, which each Load sets anew.
 */
#include "game/savegame/SaveGameManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "game/ui/common/ShortPath.h"
#include "platform/Platform.h"
#include "platform/json/JsonRecord.h"

namespace ragtag {
namespace {

struct LoadGameDictionary {
    std::vector<std::string> keys;
    std::vector<std::string> values;

    // A key that is not stored gives an empty view, which SetData understands as nothing stored.
    // The view points into values, so the dictionary must outlive its use.
    std::string_view Find(const std::string& key) const {
        const auto found = std::ranges::find(keys, key);
        return found == keys.end() ? std::string_view() : values[found - keys.begin()];
    }

    // Both ToJson and ReadJson go by these names, so they are part of the stored format: renaming
    // one would cut off existing saves.
    static void Fields(auto& json, auto& self) {
        json("_keys", self.keys);
        json("_values", self.values);
    }
};

DataFolder& Folder() { return Platform::Current().dataFolder; }

constexpr std::array SaveNames{SaveGameManager::MANDATORY_SAVE_NAME, SaveGameManager::OPTIONAL_SAVE_NAME};

// The backup has the same name with an underscore in front. A save of which only the backup is
// left still counts as there.
bool IsThere(const std::string& name) { return Folder().Exists(name) || Folder().Exists("_" + name); }

bool AnySaveFile() { return std::ranges::any_of(SaveNames, IsThere); }

const std::string& Key() { return Folder().DeviceId(); }

/// Why the folder takes nothing, in a player's words.
std::string WhyNotWritten(std::error_code error) {
    switch (static_cast<std::errc>(error.value())) {
        case std::errc::read_only_file_system:
            return "it is read-only";
        case std::errc::permission_denied:
            return "you may not write in it";
        case std::errc::operation_not_permitted:
            return "it is locked against changes";
        case std::errc::no_space_on_device:
        case std::errc::file_too_large:
            return "the disk is full";
        case std::errc::not_a_directory:
        case std::errc::file_exists:
            return "it is not a folder";
        case std::errc::no_such_file_or_directory:
        case std::errc::too_many_symbolic_link_levels:
            return "it cannot be made";
        default:
            // A code of 0 means that no reason came with the failure, and its message would read
            // like success.
            return error ? fmt::format("the system says \"{}\"", error.message()) : "the system refuses it";
    }
}

/// A file of the data folder as the player knows it: its own name means nothing to them.
std::string WhatItHolds(const std::string& file) {
    if (std::ranges::find(SaveNames, file) != SaveNames.end()) return "the saved game";
    if (file == DataFolder::DeviceIdFile || file == DataFolder::DeviceIdCopy) return "the saved game's key";
    // Every other name ends up here, so a new kind of file in the data folder needs a line of its
    // own above.
    return "the achievements";
}

/// An identifier file as the log tells of it.
std::string Describe(const DataFolder::IdentifierFile& file) {
    // The second wording is true only after ChooseIdentifier has tried all candidates in vain, so
    // this is not for use before that.
    return file.name + " " +
           (file.candidates.empty() ? file.loss : "holds an identifier that does not open it");
}

}  // namespace

SaveGameManager::SaveGameManager()
    : mMandatory{BackedUpFile(Folder(), MANDATORY_SAVE_NAME, /*scrambled=*/true)},
      mOptional{BackedUpFile(Folder(), OPTIONAL_SAVE_NAME, /*scrambled=*/true)} {}

// Entries hold bare pointers, so an object must be taken out before it ends, or the next Save
// would follow a dangling one. The next file that the group writes no longer has the object's key.
void SaveGameManager::Unregister(const ISaveData& data) {
    for (Group* group : {&mMandatory, &mOptional}) {
        std::erase_if(group->entries, [&](const Group::Entry& entry) { return entry.data == &data; });
    }
}

bool SaveGameManager::Save(bool mandatory, bool optional, bool keepBackup) {
    // Both groups are saved before the results are joined, so a failure of the first does not keep
    // the second from being written. A group that was not asked for counts as saved.
    const bool mandatorySaved = !mandatory || mMandatory.Save(keepBackup);
    const bool optionalSaved = !optional || mOptional.Save(keepBackup);
    return mandatorySaved && optionalSaved;
}

void SaveGameManager::Load(bool mandatory, bool optional, bool notifyLoaded) {
    // Cleared before ChooseIdentifier runs, as that may already set it.
    startedAfresh = false;
    Folder().AdoptIdentifier(ChooseIdentifier());
    if (mandatory && !mMandatory.Load()) startedAfresh = true;
    if (optional && !mOptional.Load()) startedAfresh = true;
    // Waits until both groups are loaded, so that an object may look at those of the other group
    // in OnAllDataLoaded.
    if (notifyLoaded && mandatory) mMandatory.NotifyLoaded();
    if (notifyLoaded && optional) mOptional.NotifyLoaded();
}

std::string SaveGameManager::ChooseIdentifier() {
    const auto files = Folder().ReadIdentifierFiles();
    std::vector<std::string> candidates;
    // Candidates keep the order of the files, each listed once, so those of the main file are
    // tried before those of the copy.
    for (const DataFolder::IdentifierFile& file : files) {
        for (const std::string& candidate : file.candidates)
            if (std::ranges::find(candidates, candidate) == candidates.end()) candidates.push_back(candidate);
    }
    // Without a save there is nothing to test a candidate against, so the first one is taken.
    if (!AnySaveFile()) return candidates.empty() ? DataFolder::NewIdentifier() : candidates.front();

    for (const std::string& candidate : candidates) {
        // Opening either group is enough: one damaged file does not rule out the right identifier.
        if (!mMandatory.OpensWith(candidate) && !mOptional.OpensWith(candidate)) continue;
        const DataFolder::IdentifierFile& main = files[0];
        if (!main.Holds(candidate)) {
            Log::Warning(
                "{} {}; its copy {} stands in", (Folder().Path() / main.name).string(),
                main.candidates.empty() ? main.loss : "holds an identifier that does not open the saved game",
                files[1].name);
        }
        return candidate;
    }
    // Both files hold the one identifier: it is the saved game that is damaged, and its load says how.
    if (!files[0].candidates.empty() && !files[1].candidates.empty() &&
        files[0].candidates.back() == files[1].candidates.back())
        return files[0].candidates.front();

    Log::Error(
        "The saved game in {} cannot be read without the device identifier: {}, and {}. It is kept as "
        "*.unreadable, and a new game starts",
        Folder().Path().string(), Describe(files[0]), Describe(files[1]));
    SetAsideWhatNoKeyReads();
    // Has to be set here: once the files are moved away, Group::Load finds nothing there and
    // reports no loss.
    startedAfresh = true;
    return candidates.empty() ? DataFolder::NewIdentifier() : candidates.front();
}

void SaveGameManager::SetAsideWhatNoKeyReads() {
    // The array holds char pointers, and putting the underscore in front needs a string.
    for (const std::string name : SaveNames) {
        // What cannot be moved now, the folder writes nothing over until it has been.
        Folder().SetAside(name);
        // The backup has to go too, or IsThere would still find a saved game at the next start.
        Folder().SetAside("_" + name);
    }
}

// The flags alone do not suffice: Save clears them when the folder takes the bytes, which may be
// before they are on disk.
bool SaveGameManager::IsSaved() const {
    return !mMandatory.HasChanges() && !mOptional.HasChanges() &&
           Folder().State().kind == DataFolder::SaveState::Kind::Saved;
}

std::string SaveGameManager::NoticeForPlayer() const {
    const std::string folder = ShortPathForPlayer(Folder().Path(), ShortPathLength);
    const DataFolder::SaveState state = Folder().State();
    switch (state.kind) {
        case DataFolder::SaveState::Kind::AnotherGamesFolder:
            return fmt::format(
                "Your progress is not being saved: {} now holds files that this game did not write.", folder);
        case DataFolder::SaveState::Kind::Failing:
            // An empty file name means that the folder as a whole is the trouble. Otherwise the
            // text names the content, as in "the saved game in" and the folder.
            return fmt::format("Your progress is not being saved: {} cannot be written, as {}.",
                               state.file.empty() ? folder : WhatItHolds(state.file) + " in " + folder,
                               WhyNotWritten(state.why));
        case DataFolder::SaveState::Kind::Waiting:
            return fmt::format("Your progress is not saved yet: {} waits to be written into {}.",
                               state.file.empty() ? "it" : WhatItHolds(state.file), folder);
        case DataFolder::SaveState::Kind::Saved:
            break;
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
    switch (Folder().State().kind) {
        case DataFolder::SaveState::Kind::AnotherGamesFolder:
            return "Your progress is not being saved: the game's folder now holds files that this game did "
                   "not write.";
        case DataFolder::SaveState::Kind::Failing:
            return "Your progress is not being saved: the game's folder cannot be written.";
        // What waits with nothing failed is on disk within a second: no level need start with it.
        case DataFolder::SaveState::Kind::Waiting:
        case DataFolder::SaveState::Kind::Saved:
            break;
    }
    // The exchange runs only after a fresh start, and trouble with the folder returns further up,
    // so the one reminder is not used up before it is shown.
    if (startedAfresh && !std::exchange(remindedOfFreshStart, true))
        return "Your saved game could not be read, so a new game has begun. The old files are kept in the "
               "game's folder.";
    return {};
}

void SaveGameManager::SimpleEncrypt(std::string& bytes, std::string_view key) {
    // Goes forward one key length at a time: 5 bytes with a key of 2 start at 0, 2 and 4, and the
    // last round covers 1 byte. An empty key leaves the bytes as they are; without that test the
    // loop would never advance.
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
    // With nothing new to write, the answer is still false while an earlier write waits for the
    // disk.
    if (!HasChanges()) return !file.IsPending();
    LoadGameDictionary dictionary;
    // Every entry is written, changed or not, because the file is replaced as a whole.
    for (const Entry& entry : entries) {
        dictionary.keys.push_back(entry.key);
        dictionary.values.push_back(entry.data->GetData());
        // From here on the data folder has the change, and writes it as soon as the disk lets it.
        entry.data->DataChanged = false;
    }
    std::string bytes = ToJson(dictionary);
    SimpleEncrypt(bytes, Key());
    return file.Write(std::move(bytes), keepBackup);
}

bool SaveGameManager::Group::Load() {
    // Asked before the load, so that nothing the load does to the files can alter the answer.
    const bool wasThere = IsThere(file.Name());
    const bool loaded = file.Load([this](std::string bytes) {
        SimpleEncrypt(bytes, Key());
        return HandOut(bytes);
    });
    // A rejected text may have reached some objects before the problem showed. The empty
    // dictionary gives every object an empty text, so that all start anew together.
    if (!loaded) HandOut("{}");
    // No file at all is a first start and not a loss, so it counts as success.
    return loaded || !wasThere;
}

// Only decodes, and hands nothing to the objects, so it can be tried with one identifier after
// another. The wrong one leaves bytes that do not read as JSON.
bool SaveGameManager::Group::OpensWith(const std::string& identifier) const {
    for (const std::string& name : {file.Name(), "_" + file.Name()}) {
        std::optional<std::string> bytes = Folder().Exists(name) ? Folder().Read(name) : std::nullopt;
        if (!bytes) continue;
        SimpleEncrypt(*bytes, identifier);
        LoadGameDictionary dictionary;
        if (ReadJson(*bytes, dictionary).empty()) return true;
    }
    return false;
}

bool SaveGameManager::Group::HasChanges() const {
    return std::ranges::any_of(entries, [](const Entry& entry) { return entry.data->DataChanged; });
}

std::string SaveGameManager::Group::HandOut(std::string_view plainText) const {
    LoadGameDictionary dictionary;
    if (std::string problem = ReadJson(plainText, dictionary); !problem.empty()) return problem;
    // Find uses the position of a key as an index into values, so a shorter list of values would
    // be read past its end.
    if (dictionary.keys.size() != dictionary.values.size()) return "_keys and _values differ in length";
    // Goes by the registered objects: a stored key without an object is passed over, and an object
    // without a stored key gets an empty text.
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
