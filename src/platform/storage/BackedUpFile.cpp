/*
 * Loads a kept file through the caller's decoder, falling back on its backup, and hands writes to
 * the data folder. Loading also settles which files are moved aside and what the folder records as
 * this game's own, which later writes are judged against.
 */
#include "platform/storage/BackedUpFile.h"

#include "engine/core/Log.h"

namespace ragtag {

BackedUpFile::BackedUpFile(DataFolder& folder, const std::string& name, bool scrambled)
    : folder(folder), name(name), backupName("_" + name), scrambled(scrambled) {}

DataFolder::Kind BackedUpFile::KindOfWrite(bool keepBackup) const {
    // An empty backup name makes the folder skip the rename to the backup, though its record still
    // counts an earlier backup name as this file's.
    return {.backupName = keepBackup ? backupName : std::string(), .scrambled = scrambled};
}

bool BackedUpFile::Load(const std::function<std::string(std::string)>& decode) {
    std::vector<std::string> unusable, problems;
    for (const std::string& candidate : {name, backupName}) {
        if (!folder.Exists(candidate)) continue;
        std::optional<std::string> bytes = folder.Read(candidate);
        // `decode` gets a copy, so `bytes` is still whole for the write-back below.
        std::string problem = bytes ? decode(*bytes) : "it cannot be read";
        if (problem.empty()) {
            // Must precede `Remember`, which would otherwise record the damaged bytes as this
            // game's own and so replaceable.
            for (const std::string& file : unusable) folder.SetAside(file);
            // Both names are this game's from now on, whichever served.
            folder.Remember(name, KindOfWrite(true));
            if (candidate != name) folder.Keep(name, std::move(*bytes), KindOfWrite(false));
            if (!unusable.empty()) {
                Log::Error("{} does not decode ({}) and is kept as *.unreadable; using its backup",
                           (folder.Path() / name).string(), problems[0]);
            }
            return true;
        }
        unusable.push_back(candidate);
        problems.push_back(std::move(problem));
    }
    if (unusable.size() == 2) {
        Log::Error(
            "{} does not decode ({}), nor does its backup ({}); both are kept as *.unreadable, starting "
            "afresh",
            (folder.Path() / name).string(), problems[0], problems[1]);
    } else if (!unusable.empty()) {
        // With the main file missing and a damaged backup, `unusable.front()` is the backup.
        Log::Error(
            "{} does not decode ({}) and is kept as *.unreadable; with no usable backup, starting afresh",
            (folder.Path() / unusable.front()).string(), problems[0]);
    }
    for (const std::string& file : unusable) folder.SetAside(file);
    return false;
}

bool BackedUpFile::Write(std::string bytes, bool keepBackup) {
    return folder.Keep(name, std::move(bytes), KindOfWrite(keepBackup));
}

}  // namespace ragtag
