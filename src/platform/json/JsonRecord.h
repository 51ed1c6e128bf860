/// Plain records to and from JSON text.
///
/// A record lists its members once, and the list serves reading and writing alike:
///
///     static void Fields(auto& json, auto& self) {
///         json("id", self.id);
///         json("UnlockedSkin", self.UnlockedSkin);
///     }
///
/// A member may be a bool, int, 64-bit int, float, string, enumeration, record or a vector of those.
#pragma once

#include <string>
#include <string_view>

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace ragtag {

template <class Record>
std::string ToJson(const Record& record) {
    JsonWriter json;
    json.Write(record);
    return json.Text();
}

/// Absent members keep their value and unknown ones are ignored. Returns what is wrong with the text, or an
/// empty string; a faulty text leaves `record` as it was.
template <class Record>
[[nodiscard]] std::string ReadJson(std::string_view text, Record& record) {
    JsonReader json(text);
    Record read = record;
    json.Read(read);
    if (json.Error().empty()) record = std::move(read);
    return json.Error();
}

}  // namespace ragtag
