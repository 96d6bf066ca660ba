#include "files/number_table.h"

#include "text/convert_error.h"
#include "text/language.h"
#include "text/number_format.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool IsBlank(const std::string& line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

std::string Trimmed(const std::string& cell)
{
    const size_t first = cell.find_first_not_of(" \t\"");
    const size_t last = cell.find_last_not_of(" \t\"");
    return first == std::string::npos ? std::string() : cell.substr(first, last - first + 1);
}

// Runs of spaces count as one separator; any other separator stands between every two cells.
std::vector<std::string> Cells(const std::string& line, char separator)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    if (separator == ' ') {
        while (in >> cell)
            cells.push_back(cell);
        return cells;
    }
    while (std::getline(in, cell, separator))
        cells.push_back(Trimmed(cell));
    if (!line.empty() && line.back() == separator)
        cells.emplace_back();
    return cells;
}

std::optional<double> NumberIn(const std::string& cell)
{
    if (cell.empty())
        return std::nullopt;
    try {
        return ParseNumber(cell);
    }
    catch (const EConvertError&) {
        return std::nullopt;
    }
}

// "12,5" alone on a line: a column copied from a spreadsheet that writes decimal commas, where the user's
// own numbers are written so; elsewhere two cells. A comma in a line without digits (a header) separates.
bool DecimalCommaColumn(const std::vector<std::string>& lines)
{
    if (RegionalSeparators().Decimal != ",")
        return false;
    return std::all_of(lines.begin(), lines.end(), [](const std::string& l) {
        const auto commas = std::count(l.begin(), l.end(), ',');
        const bool digits = std::any_of(l.begin(), l.end(), [](char c) { return c >= '0' && c <= '9'; });
        return digits ? commas <= 1 && l.find('.') == std::string::npos : commas == 0;
    });
}

// Tab or semicolon when any line has one (the cells may then hold decimal commas); a comma when every
// line splits into the same number of point-decimal cells; spaces otherwise.
char SeparatorOf(const std::vector<std::string>& lines)
{
    for (const char candidate : {'\t', ';'})
        if (std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(candidate) != std::string::npos; }))
            return candidate;
    const bool commas = std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find(',') != std::string::npos; });
    const bool spaces = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        const std::string t = Trimmed(l);
        return t.find(' ') != std::string::npos;
    });
    // "12,5 13,1" is two numbers with decimal commas; "12.5,13.1" or "12,13" two cells.
    return commas && !spaces && !DecimalCommaColumn(lines) ? ',' : ' ';
}

} // namespace

TNumberTable ParseNumberTable(const std::string& text)
{
    std::vector<std::string> lines = Lines(text);
    std::vector<size_t> lineNumbers;
    std::vector<std::string> kept;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!IsBlank(lines[i])) {
            kept.push_back(lines[i]);
            lineNumbers.push_back(i + 1);
        }
    TNumberTable table;
    if (kept.empty())
        return table;
    const char separator = SeparatorOf(kept);
    table.Separator = separator;
    for (size_t k = 0; k < kept.size(); ++k) {
        const std::vector<std::string> cells = Cells(kept[k], separator);
        // A first row without a single number names the columns.
        if (k == 0 && std::none_of(cells.begin(), cells.end(), [](const std::string& c) { return NumberIn(c).has_value(); })) {
            table.Header = cells;
            continue;
        }
        std::vector<double> row;
        for (size_t c = 0; c < cells.size(); ++c) {
            const std::optional<double> value = NumberIn(cells[c]);
            if (!value) {
                const std::string place = std::to_string(lineNumbers[k]) + ", " + std::to_string(c + 1);
                throw EConvertError(Msg("Рядок, стовпчик " + place + ": «" + cells[c] + "» — не число.",
                                        "Строка, столбец " + place + ": «" + cells[c] + "» — не число.",
                                        "Row, column " + place + ": «" + cells[c] + "» is not a number."));
            }
            if (cells[c].find(',') != std::string::npos)
                table.Decimal = ',';
            row.push_back(*value);
        }
        table.Rows.push_back(std::move(row));
    }
    return table;
}
