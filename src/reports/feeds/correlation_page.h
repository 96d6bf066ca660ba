#pragma once
// What the report's correlation page prints. A grid that fits one sheet across is printed whole, as
// the correlation tab shows it. A larger one keeps only the inputs that have a coefficient with
// another input and says in a sentence that the rest are uncorrelated: a thousand independent inputs
// would otherwise fill thousands of sheets with zeros.
#include <QString>

#include <functional>
#include <vector>

using TTextGrid = std::vector<std::vector<QString>>; // rows of cells

// The grid as the correlation tab holds it: Cell(i, j) is coefficient [i][j], shown in the column of
// input i and the row of input j; an empty text means 0.
struct TCorrelationSource {
    int Count = 0;
    std::function<QString(int input)> Name;
    std::function<QString(int i, int j)> Cell;
};

struct TCorrelationPage {
    TTextGrid Grid; // names head the first row and column; empty when no input is printed
    QString Note;   // what the grid leaves out; empty when it holds every input

    bool operator==(const TCorrelationPage&) const = default;
};

// Up to this many inputs the grid (with its column of names) fits across one landscape sheet.
inline constexpr int kWholeCorrelationGridInputs = 11;

TCorrelationPage CorrelationPageOf(const TCorrelationSource& source);
