/// A file of the data folder whose previous version is kept as "_" + name and stands in when it is damaged.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ragtag {

class DataFolder;

/// A file that does not decode is never overwritten and never becomes the backup: it is set aside first.
class BackedUpFile {
public:
    BackedUpFile(DataFolder& folder, const std::string& name);

    /// Offers the main file's bytes to `decode` and, failing that, the backup's. `decode` answers what is
    /// wrong with them, or nothing when it took them. False when neither served.
    bool Load(const std::function<std::string(std::string bytes)>& decode);

    bool Write(std::string_view bytes, bool keepBackup = true);

    const std::string& Name() const { return name; }

private:
    bool SetAsideUnusable();

    DataFolder& folder;
    std::string name;
    std::string backupName;
    /// Names of files to set aside before the next write.
    std::vector<std::string> unusable;
};

}  // namespace ragtag
