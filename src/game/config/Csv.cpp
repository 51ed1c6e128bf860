/*
 * Cuts a text into lines and hands each one after the header to a visitor as a row. The cells are
 * views into a copy that lives only for that call, so a visitor must copy what it keeps.
 */
#include "game/config/Csv.h"

#include "engine/core/Assets.h"

namespace ragtag {

CsvRow::CsvRow(std::string_view source, int number, std::string_view line)
    : source(source), number(number), cells(Split(line, ',')) {}

void CsvRow::Fail(std::string_view reason) const { throw AssetError(source, number + 1, reason); }

std::string_view CsvRow::NextCell() {
    if (taken == cells.size()) Fail("too few cells");
    return cells[taken++];
}

void ForEachCsvRow(std::string_view csv, std::string_view source, const std::function<void(CsvRow&)>& visit) {
    std::string text(csv);
    std::erase(text, '\r');
    if (text.ends_with('\n')) text.pop_back();

    const std::vector<std::string_view> lines = Split(text, '\n');
    for (std::size_t number = 1; number < lines.size(); ++number) {
        CsvRow row(source, static_cast<int>(number), lines[number]);
        visit(row);
    }
}

}  // namespace ragtag
