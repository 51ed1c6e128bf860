/// A file of the data folder whose previous version is kept as "_" + name and stands in when it is damaged.
#pragma once

#include <functional>
#include <string>

#include "platform/storage/DataFolder.h"

namespace ragtag {

/// A file that does not decode is never overwritten and never becomes the backup: it is set aside first.
class BackedUpFile {
public:
    /// A `scrambled` file is written only once an identifier file holds its key.
    BackedUpFile(DataFolder& folder, const std::string& name, bool scrambled = false);

    /// Offers the main file's bytes to `decode` and, failing that, the backup's. `decode` answers what is
    /// wrong with them, or nothing when it took them. The folder's record notes what was taken; taken from
    /// the backup, it is written back as the main file. False when neither served.
    bool Load(const std::function<std::string(std::string bytes)>& decode);

    /// False while the bytes are not on disk; the folder writes them as soon as it can.
    bool Write(std::string bytes, bool keepBackup = true);
    bool IsPending() const { return folder.IsPending(name); }

    const std::string& Name() const { return name; }

private:
    DataFolder::Kind KindOfWrite(bool keepBackup) const;

    DataFolder& folder;
    std::string name;
    std::string backupName;
    bool scrambled;
};

}  // namespace ragtag
