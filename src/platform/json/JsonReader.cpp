/*
 * Walks a parsed JSON tree and copies what it finds into typed values. `path` is the cursor:
 * EnterMember and EnterElement push a value, Read takes the one on top, and Leave pops it, so each
 * successful Enter needs one Leave. Type checks go through Expect, which keeps the first error;
 * after that nothing more is entered and single values stay as they are.
 */
#include "platform/json/JsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace ragtag {

struct JsonReader::Document {
    struct Step {
        const nlohmann::json* value;
        std::string_view name;
    };

    explicit Document(std::string_view text)
        : root(nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false)) {}

    const nlohmann::json& Current() const { return *path.back().value; }

    nlohmann::json root;
    // The steps point into `root`, so a copied or moved document would still point at the old one.
    std::vector<Step> path{{&root, "the text"}};
};

JsonReader::JsonReader(std::string_view text) : document(std::make_unique<Document>(text)) {
    if (document->root.is_discarded()) error = "the text is not JSON";
}

// Defined here because the unique_ptr needs the complete Document to destroy it.
JsonReader::~JsonReader() = default;

void JsonReader::Read(bool& value) {
    if (Expect(document->Current().is_boolean(), "true or false")) value = document->Current().get<bool>();
}

// Starts from the present value, so a failed read hands it back unchanged. 3000000000 becomes
// 2147483647.
void JsonReader::Read(int& value) {
    using Limits = std::numeric_limits<int>;
    std::int64_t wide = value;
    Read(wide);
    value = static_cast<int>(std::clamp<std::int64_t>(wide, Limits::min(), Limits::max()));
}

void JsonReader::Read(std::int64_t& value) {
    const nlohmann::json& json = document->Current();
    if (!Expect(json.is_number_integer(), "a whole number")) return;
    constexpr std::uint64_t Largest = std::numeric_limits<std::int64_t>::max();
    // The parser stores non-negative integers as unsigned, and one above the signed maximum could
    // turn negative in the cast, so it is capped first.
    value = json.is_number_unsigned()
                ? static_cast<std::int64_t>(std::min(json.get<std::uint64_t>(), Largest))
                : json.get<std::int64_t>();
}

void JsonReader::Read(float& value) {
    if (!Expect(document->Current().is_number(), "a number")) return;
    constexpr double Largest = std::numeric_limits<float>::max();
    value = static_cast<float>(std::clamp(document->Current().get<double>(), -Largest, Largest));
}

void JsonReader::Read(std::string& value) {
    const nlohmann::json& json = document->Current();
    if (Expect(json.is_string() || json.is_null(), "a string"))
        value = json.is_null() ? "" : json.get<std::string>();
}

bool JsonReader::EnterMember(std::string_view name) {
    const nlohmann::json& object = document->Current();
    if (!Expect(object.is_object(), "an object")) return false;
    const auto member = object.find(name);
    if (member == object.end()) return false;
    document->path.push_back({&*member, name});
    return true;
}

bool JsonReader::EnterElement(std::size_t index) {
    const nlohmann::json& list = document->Current();
    // Running past the end is no error: it is how the loop that reads a vector stops.
    if (!Expect(list.is_array(), "a list") || index >= list.size()) return false;
    // An element borrows the name of its list for error messages.
    document->path.push_back({&list[index], document->path.back().name});
    return true;
}

void JsonReader::Leave() { document->path.pop_back(); }

// The answer covers the whole text, not just this check: after an earlier error even a right type
// gives false.
bool JsonReader::Expect(bool isRightType, std::string_view type) {
    if (error.empty() && !isRightType)
        error = fmt::format("expected {} in {}", type, document->path.back().name);
    return error.empty();
}

}  // namespace ragtag
