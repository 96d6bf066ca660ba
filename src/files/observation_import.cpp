/*
 * Turns chosen columns of a parsed number table into a new evaluation whose inputs are one
 * observation series per column. Each requested column is found by header name or 1-based number,
 * checked against duplicates, and its values collected from every data row. After all columns are
 * read, the correlation matrix is filled from the sample correlation of each pair of series. Any
 * problem throws EConvertError with a message in the current language, and no evaluation is
 * returned.
 */
#include "files/observation_import.h"

#include "model/constructors.h"
#include "model/sample_correlation.h"
#include "text/convert_error.h"
#include "text/language.h"

#include <algorithm>
#include <set>

namespace {

[[noreturn]] void Refuse(const std::string& ukrainian, const std::string& russian, const std::string& english)
{
    throw EConvertError(Msg(ukrainian, russian, english));
}

bool IsWholeNumber(const std::string& text)
{
    // At most eight digits, so the later std::stoul never overflows.
    return !text.empty() && text.size() < 9 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct TColumn {
    size_t Index;
    std::string Name;
};

TColumn FindColumn(const TNumberTable& table, const std::string& wanted)
{
    const auto named = std::find(table.Header.begin(), table.Header.end(), wanted);
    if (named != table.Header.end())
        return {static_cast<size_t>(named - table.Header.begin()), wanted};
    // A header name wins over a column number, so a column headed "2" is found by its header. "0"
    // is refused because numbers are 1-based.
    if (IsWholeNumber(wanted) && std::stoul(wanted) >= 1) {
        const size_t index = std::stoul(wanted) - 1;
        // Without a header for that column, the name is built from the number: "3" becomes "x3".
        // The index is not checked here; ColumnValues refuses rows that are too short.
        return {index, index < table.Header.size() ? table.Header[index] : "x" + wanted};
    }
    Refuse("У даних немає стовпчика «" + wanted + "».", "В данных нет столбца «" + wanted + "».",
           "The data have no column «" + wanted + "».");
}

TArrDouble ColumnValues(const TNumberTable& table, const TColumn& column)
{
    TArrDouble values;
    for (size_t row = 0; row < table.Rows.size(); ++row) {
        // The row number counts data rows from 1, not text lines, and leaves out any header.
        if (column.Index >= table.Rows[row].size()) {
            const std::string place = std::to_string(row + 1);
            Refuse("У рядку даних " + place + " немає значення стовпчика «" + column.Name + "».",
                   "В строке данных " + place + " нет значения столбца «" + column.Name + "».",
                   "Data row " + place + " has no value in the column «" + column.Name + "».");
        }
        values.push_back(table.Rows[row][column.Index]);
    }
    // A table with only a header, or with nothing at all, is refused.
    if (values.empty())
        Refuse("У даних немає жодного рядка чисел.", "В данных нет ни одной строки чисел.",
               "The data hold no row of numbers.");
    return values;
}

} // namespace

std::unique_ptr<TOrmetaCalc> ImportObservations(const TNumberTable& table, const std::vector<std::string>& columns,
                                                const std::string& source)
{
    auto calc = CreateCalc("", "y", "");
    std::set<std::string> names;
    std::vector<TArrDouble> series;
    for (const std::string& wanted : columns) {
        const TColumn column = FindColumn(table, wanted);
        // Duplicates are found by resolved name, so asking for column "2" and for the header name
        // of column 2 is refused.
        if (!names.insert(column.Name).second)
            Refuse("Стовпчик «" + column.Name + "» обрано двічі.", "Столбец «" + column.Name + "» выбран дважды.",
                   "The column «" + column.Name + "» is chosen twice.");
        series.push_back(ColumnValues(table, column));
        const std::string description = source + Msg(", стовпчик ", ", столбец ", ", column ") + std::to_string(column.Index + 1);
        calc->TypeA.push_back(CreateTypeA("", description, column.Name, static_cast<int32_t>(series.back().size()),
                                          series.back(), 0, 0));
    }
    const size_t n = series.size();
    // The matrix is n×n with ones on the diagonal and symmetric entries; with two columns that
    // gives [[1, r], [r, 1]]. A pair whose correlation cannot be computed gets 0.
    calc->Correlation.assign(n, TArrDouble(n, 0.0));
    for (size_t i = 0; i < n; ++i) {
        calc->Correlation[i][i] = 1;
        for (size_t j = i + 1; j < n; ++j)
            calc->Correlation[i][j] = calc->Correlation[j][i] = SampleCorrelation(series[i], series[j]).value_or(0.0);
    }
    return calc;
}
