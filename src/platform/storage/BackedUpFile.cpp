#include "platform/storage/BackedUpFile.h"

#include "engine/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace ragtag {

BackedUpFile::BackedUpFile(DataFolder& folder, const std::string& name)
    : folder(folder), name(name), backupName("_" + name) {}

bool BackedUpFile::Load(const std::function<std::string(std::string)>& decode) {
    unusable.clear();
    std::vector<std::string> problems;
    bool loaded = false;
    for (const std::string& candidate : {name, backupName}) {
        if (loaded || !folder.Exists(candidate)) continue;
        std::optional<std::string> bytes = folder.Read(candidate);
        std::string problem = bytes ? decode(std::move(*bytes)) : "it cannot be read";
        loaded = problem.empty();
        if (loaded) continue;
        unusable.push_back(candidate);
        problems.push_back(std::move(problem));
    }
    if (unusable.size() == 2) {
        Log::Error(
            "{} does not decode ({}), nor does its backup ({}); both are kept as *.unreadable, starting "
            "afresh",
            (folder.Path() / name).string(), problems[0], problems[1]);
    } else if (!unusable.empty()) {
        Log::Error("{} does not decode ({}) and is kept as *.unreadable; {}",
                   (folder.Path() / unusable.front()).string(), problems[0],
                   loaded ? "using its backup" : "with no usable backup, starting afresh");
    }
    SetAsideUnusable();
    return loaded;
}

bool BackedUpFile::Write(std::string_view bytes, bool keepBackup) {
    return SetAsideUnusable() && folder.Write(name, bytes, keepBackup ? backupName : std::string());
}

bool BackedUpFile::SetAsideUnusable() {
    std::erase_if(unusable, [this](const std::string& file) { return folder.SetAside(file); });
    return unusable.empty();
}

}  // namespace ragtag
