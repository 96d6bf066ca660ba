/*
 * Builds what the correlation page prints from a source grid. PrintedInputs picks the inputs to
 * show, NoteOf writes the sentence about the ones left out, and CorrelationPageOf lays the picked
 * inputs out as a square grid headed by their names. A coefficient counts as zero when its trimmed
 * text is empty, is "0", or parses to 0. A text that does not parse counts as non-zero.
 */
#include "reports/feeds/correlation_page.h"

#include "text/number_format.h"
#include "qt/text_convert.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace {

bool IsZeroText(const QString& text)
{
    if (text.isEmpty() || text == u"0"_s)
        return true;
    try {
        // Any text that parses to zero is hidden as well, such as "0.000", not only the literal
        // "0".
        return ParseNumber(ToStd(text)) == 0;
    }
    catch (const std::exception&) {
        return false; // not a number: printed as it stands rather than hidden
    }
}

QString CellText(const TCorrelationSource& source, int i, int j)
{
    const QString text = source.Cell(i, j).trimmed();
    // An empty cell prints as "0" rather than blank, matching the rule in the header that an empty
    // text means 0.
    return text.isEmpty() ? u"0"_s : text;
}

// The inputs printed: all of a small grid, else those with a coefficient off the diagonal.
std::vector<int> PrintedInputs(const TCorrelationSource& source)
{
    const int n = source.Count;
    std::vector<int> printed;
    // In a grid of up to kWholeCorrelationGridInputs inputs, every index is kept, even an
    // uncorrelated input, so NoteOf gets printed == count and returns an empty note.
    if (n <= kWholeCorrelationGridInputs) {
        for (int i = 0; i < n; ++i)
            printed.push_back(i);
        return printed;
    }
    std::vector<bool> linked(static_cast<size_t>(n), false);
    // A non-zero cell marks both its row and column input, so a lone coefficient at [2][5] prints
    // inputs 2 and 5 even when [5][2] is empty. The diagonal is skipped. This costs n² calls to
    // Cell.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i != j && !IsZeroText(source.Cell(i, j).trimmed()))
                linked[static_cast<size_t>(i)] = linked[static_cast<size_t>(j)] = true;
    for (int i = 0; i < n; ++i)
        if (linked[static_cast<size_t>(i)])
            printed.push_back(i);
    return printed;
}

QString NoteOf(int printed, int count)
{
    if (printed == count)
        return {};
    // With 20 inputs and no off-diagonal coefficient, printed is 0 and this sentence is all the
    // page holds.
    if (printed == 0)
        return Tr3("Усі вхідні величини некорельовані (кількість вхідних величин: %1).",
                   "Все входные величины некоррелированы (количество входных величин: %1).",
                   "All input quantities are uncorrelated (number of input quantities: %1).")
            .arg(count);
    // With 20 inputs and 4 printed, the placeholders become "(16 of 20)".
    return Tr3("Матриця містить лише вхідні величини, що мають коефіцієнт кореляції з іншою величиною; решта вхідних "
               "величин (%1 з %2) некорельовані.",
               "Матрица содержит только входные величины, имеющие коэффициент корреляции с другой величиной; "
               "остальные входные величины (%1 из %2) некоррелированы.",
               "The matrix holds only the input quantities that have a correlation coefficient with another quantity; "
               "the other input quantities (%1 of %2) are uncorrelated.")
        .arg(count - printed)
        .arg(count);
}

} // namespace

TCorrelationPage CorrelationPageOf(const TCorrelationSource& source)
{
    const std::vector<int> printed = PrintedInputs(source);
    TCorrelationPage page;
    page.Note = NoteOf(static_cast<int>(printed.size()), source.Count);
    // Nothing is printed, so the grid stays empty and only the note remains.
    if (printed.empty())
        return page;
    page.Grid.reserve(printed.size() + 1);
    // The top-left corner is empty; the rest of the first row names the printed inputs, one per
    // column.
    page.Grid.push_back({QString()});
    for (int i : printed)
        page.Grid[0].push_back(source.Name(i));
    // Row j and column i take Cell(i, j), keeping the source's layout in which coefficient [i][j]
    // stands in input i's column and input j's row.
    for (int j : printed) {
        std::vector<QString> row{source.Name(j)};
        row.reserve(printed.size() + 1);
        for (int i : printed)
            row.push_back(CellText(source, i, j));
        page.Grid.push_back(std::move(row));
    }
    return page;
}
