/// The two places that a configuration record is read from: the game's assets and the remote service.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Assets.h"
#include "game/services/APIExtention.h"
#include "game/services/ServiceLog.h"
#include "platform/Platform.h"
#include "platform/json/JsonRecord.h"

namespace ragtag {

/// Returns why the text cannot be used, or an empty string.
template <class Record>
std::string ReadSoundRecord(std::string_view text, Record& record) {
    std::string error = ReadJson(text, record);
    if constexpr (requires { record.Problem(); }) {
        if (error.empty()) return record.Problem();
    }
    return error;
}

/// The record in assets/config/<name>.json. Throws an AssetError when that is faulty.
template <class Record>
Record ReadShippedRecord(const std::string& name) {
    const std::string file = "config/" + name + ".json";
    Record record;
    const std::string problem = ReadSoundRecord(ReadAsset(file), record);
    if (!problem.empty()) throw AssetError(file, 0, problem);
    return record;
}

/// Replaces `record` with the remote text of `key` read over `base`. A text that cannot be used leaves it be.
template <class Record>
void ReadRemoteRecord(const std::string& key, Record& record, Record base = {}) {
    const auto text = APIExtention::CorrectString(Platform::Current().remoteValues->Text(key));
    ServiceLog("{}: {}", key, text.value_or(""));
    if (!text) return;
    const std::string problem = ReadSoundRecord(*text, base);
    if (!problem.empty()) return Log::Error("The remote value of {} is ignored: {}", key, problem);
    record = std::move(base);
}

}  // namespace ragtag
