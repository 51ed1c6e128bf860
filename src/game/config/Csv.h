/// Reads comma-separated text, without quoting, whose first line is a header.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/LineReader.h"

namespace ragtag {

/// One line's cells, taken from left to right. A missing or malformed one throws an AssetError for the line.
class CsvRow {
public:
    CsvRow(std::string_view source, int number, std::string_view line);

    /// 1 for the line after the header.
    int Number() const { return number; }

    /// Each cell into a string, a number or an enumeration that is given by name.
    template <class... Fields>
    void Read(Fields&... fields) {
        (ReadCell(fields), ...);
    }

    [[noreturn]] void Fail(std::string_view reason) const;

private:
    std::string_view NextCell();

    void ReadCell(std::string& field) { field = NextCell(); }

    template <class T>
    void ReadCell(T& field) {
        const std::string_view cell = NextCell();
        std::optional<T> value;
        if constexpr (std::is_enum_v<T>) {
            value = ParseEnum<T>(cell);
        } else {
            value = ParseNumber<T>(cell);
        }
        if (!value) Fail("cell " + std::to_string(taken) + " cannot be \"" + std::string(cell) + "\"");
        field = *value;
    }

    std::string_view source;
    int number;
    std::vector<std::string_view> cells;
    std::size_t taken = 0;
};

/// Visits every line after the header. The line feed that ends the text starts no further line.
void ForEachCsvRow(std::string_view csv, std::string_view source, const std::function<void(CsvRow&)>& visit);

}  // namespace ragtag
