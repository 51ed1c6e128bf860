/// Writes the registered objects to the save files and reads them back.
#pragma once

#include <string>
#include <vector>

#include "game/framework/Singletons.h"
#include "game/savegame/ISaveData.h"
#include "platform/storage/BackedUpFile.h"

namespace ragtag {

/// One file for each of the two groups: `{"_keys": [...], "_values": [...]}`, with each object's JSON as a
/// string, scrambled with the device's identifier.
class SaveGameManager : public Singleton<SaveGameManager> {
public:
    static constexpr char MANDATORY_SAVE_NAME[] = "mwovjtpamcjaytifnhyqlbprths";
    static constexpr char OPTIONAL_SAVE_NAME[] = "nalgowuthvnapqyewngoapwvz";

    SaveGameManager();

    /// A second registration of a key replaces the first.
    void RegisterMandatoryData(const std::string& key, ISaveData& data) { mMandatory.Register(key, data); }
    void RegisterOptionalData(const std::string& key, ISaveData& data) { mOptional.Register(key, data); }
    /// For an object that ends before the application does.
    void Unregister(const ISaveData& data);

    /// Skips a group in which nothing has changed. Each object's change is handed to the data folder as its
    /// text is taken, and the folder writes it as soon as it can. False when something is not on disk.
    bool Save(bool mandatory, bool optional, bool keepBackup);
    /// Decides the device identifier, the one that opens the saved game, then gives every registered object
    /// its text from the main file, else from the backup, else an empty one.
    void Load(bool mandatory, bool optional, bool notifyLoaded);

    /// Whether every registered object is on disk as it is now, and everything else the data folder keeps.
    bool IsSaved() const;
    /// What the player must be told about the saved game: that progress is not being saved, or that the saved
    /// game could not be read and a new one began in this run. Empty while all is well.
    std::string NoticeForPlayer() const;
    /// The same, short enough for the start of a level: while nothing is saved, every time; of a saved game
    /// that could not be read, only the first time it is asked for in the run.
    std::string TakeReminder();

    /// XORs the bytes with the repeated key, so it scrambles and unscrambles alike.
    static void SimpleEncrypt(std::string& bytes, std::string_view key);

private:
    struct Group {
        struct Entry {
            std::string key;
            ISaveData* data;
        };

        void Register(const std::string& key, ISaveData& data);
        bool Save(bool keepBackup);
        /// False when a saved game was there but could not be used, and a new player starts instead.
        bool Load();
        /// Whether the file or its backup unscrambles to a saved game with this identifier.
        bool OpensWith(const std::string& identifier) const;
        /// An object of the group holds what its file does not.
        bool HasChanges() const;
        /// What is wrong with the text, or nothing when every object took its part.
        std::string HandOut(std::string_view plainText) const;
        void NotifyLoaded() const;

        BackedUpFile file;
        std::vector<Entry> entries{};
    };

    /// The identifier that opens the saved game, tried from both files; a new one for a folder without a
    /// save or an identifier. Where none opens it, the saved game is kept aside and a new one starts.
    std::string ChooseIdentifier();
    /// Nothing can read the save files any more: they are kept aside so that a new game can start and be
    /// saved.
    void SetAsideWhatNoKeyReads();

    Group mMandatory;
    Group mOptional;
    /// This run's progress began afresh over a saved game that could not be read.
    bool startedAfresh = false;
    bool remindedOfFreshStart = false;
};

}  // namespace ragtag
