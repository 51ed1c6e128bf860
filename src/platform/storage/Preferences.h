/// Small values by key that outlive the run, kept beside the saved game in "preferences.json".
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/storage/BackedUpFile.h"

namespace ragtag {

/// Every change is written at once, and one that does not reach the disk is retried by the data folder. A key
/// that holds the other kind of value reads as unset.
class Preferences {
public:
    explicit Preferences(DataFolder& folder);

    void Load();

    int GetInt(const std::string& key, int unset = 0) const;
    std::string GetString(const std::string& key, const std::string& unset = {}) const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, std::string value);
    /// With one write for all of them.
    void SetStrings(const std::map<std::string, std::string>& texts);

private:
    using Value = std::variant<int, std::string>;

    /// What is wrong with the text, or nothing when it was taken.
    std::string Decode(const std::string& text);
    void Set(const std::string& key, Value value);
    void Write();

    BackedUpFile file;
    std::map<std::string, Value> values;
};

}  // namespace ragtag
