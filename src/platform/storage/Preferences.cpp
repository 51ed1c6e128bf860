/*
 * Keeps the values in a map that the getters read, and writes the whole map out as one JSON object
 * after a change. Loading passes the file's text through Decode, which replaces the map only when
 * every entry is acceptable.
 */
#include "platform/storage/Preferences.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/json/JsonWriter.h"

namespace ragtag {

Preferences::Preferences(DataFolder& folder) : file(folder, "preferences.json") {}

void Preferences::Load() {
    // Decode leaves the map alone when it refuses a text, so without this the values from before
    // the load would remain.
    values.clear();
    file.Load([this](const std::string& text) { return Decode(text); });
}

std::string Preferences::Decode(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return "the text is not JSON";
    if (!json.is_object()) return "expected an object";
    // Filled apart from the members, so that a bad entry late in the text does not leave the
    // earlier ones half applied.
    std::map<std::string, Value> read;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            read[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value == value.get<int>()) {
            // get narrows to int, and the comparison above notices the difference: 3000000000
            // would come back as -1294967296 and is refused. So is 2.0, which JSON reads as a
            // floating-point number.
            read[key] = value.get<int>();
        } else {
            return fmt::format("expected a whole number or a text in {}", key);
        }
    }
    values = std::move(read);
    return {};
}

int Preferences::GetInt(const std::string& key, int unset) const {
    const auto found = values.find(key);
    const int* value = found == values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : unset;
}

std::string Preferences::GetString(const std::string& key, const std::string& unset) const {
    const auto found = values.find(key);
    const std::string* value = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : unset;
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }

void Preferences::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

// Variants are equal only when kind and value both agree, so setting the text "1" over the number
// 1 counts as a change.
void Preferences::Set(const std::string& key, Value value) {
    const auto found = values.find(key);
    // A write that did not go through is the folder's to retry.
    if (found != values.end() && found->second == value) return;
    values[key] = std::move(value);
    Write();
}

// Keys that are not in texts keep their values. Unlike Set, this writes even when nothing differs.
void Preferences::SetStrings(const std::map<std::string, std::string>& texts) {
    for (const auto& [key, text] : texts) values[key] = text;
    Write();
}

void Preferences::Write() {
    JsonWriter json;
    json.Object([&] {
        for (const auto& entry : values)
            std::visit([&](const auto& held) { json(entry.first, held); }, entry.second);
    });
    file.Write(json.Text());
}

}  // namespace ragtag
