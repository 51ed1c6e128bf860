#include "platform/storage/BackedUpFile.h"

#include "engine/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace ragtag {

BackedUpFile::BackedUpFile(DataFolder& folder, const std::string& name)
    : folder(folder), name(name), backupName("_" + name) {}

bool BackedUpFile::Load(const std::function<bool(std::string)>& decode) {
    unusable.clear();
    bool loaded = false;
    for (const std::string& candidate : {name, backupName}) {
        if (loaded || !folder.Exists(candidate)) continue;
        std::optional<std::string> bytes = folder.Read(candidate);
        loaded = bytes && decode(std::move(*bytes));
        if (!loaded) unusable.push_back(candidate);
    }
    if (!unusable.empty()) {
        Log::Error("{} does not decode and is kept as *.unreadable; {}",
                   (folder.Path() / unusable.front()).string(),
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
