// The correlation grid of many inputs: it keeps only the coefficients set, so a wide grid costs its
// names and no more, and it still reads, moves and drops the coefficients as its inputs come and go.
#include "engine/evaluation_builder.h"
#include "ui/main/correlation_grid.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds n Type B normal inputs named x1 to xn, input i given value argument i and 0.1, with the
// output named y.
TOrmetaCalc Inputs(int n)
{
    TOrmetaCalc calc;
    calc.OutputName = "y";
    for (int i = 1; i <= n; ++i)
        AddTypeB(calc, "x" + std::to_string(i), i, 0.1, DistNormal);
    return calc;
}

TEST(CorrelationGrid, ManyInputsKeepOnlyTheCoefficientsSet)
{
    // A full grid of 5000 inputs would hold 25 million cells; the checks below show that only the
    // texts actually set are stored.
    constexpr int n = 5000;
    TOrmetaCalc calc = Inputs(n);
    QWidget window;
    TCorrelationGrid* grid = CreateCorrelationGrid(&window);
    window.show();

    FillCorrelationGrid(*grid, calc);
    QApplication::processEvents();
    ASSERT_EQ(grid->columnCount(), n);
    // With no texts set, cells read from their defaults: 1 on the diagonal and 0 elsewhere.
    EXPECT_TRUE(grid->SetTexts().isEmpty());
    EXPECT_EQ(grid->CellText(4999, 4999), u"1"_s);
    EXPECT_EQ(grid->CellText(0, 4999), u"0"_s);
    EXPECT_TRUE(ReadCorrelationGrid(*grid, n).empty()) << "no matrix without coefficients";

    // Both halves of the pair between inputs 3 and 4000 are set, giving two stored texts.
    grid->SetCellText(3, 4000, u"0.25"_s);
    grid->SetCellText(4000, 3, u"0.25"_s);
    EXPECT_EQ(grid->SetTexts().size(), 2);
    // Inserting at 0 shifts every index by one, so the pair (3, 4000) becomes (4, 4001).
    InsertCorrelationInput(*grid, 0, u"z"_s);
    EXPECT_EQ(grid->CellText(4, 4001), u"0.25"_s) << "the pair moves with its inputs";
    EXPECT_EQ(grid->CellText(0, 0), u"1"_s);
    // Index 4 now holds the former input 3, so removing it drops both cells of the pair.
    RemoveCorrelationInput(*grid, 4);
    EXPECT_TRUE(grid->SetTexts().isEmpty()) << "the pair leaves with its input";
}

TEST(CorrelationGrid, ReadsTheMatrixTheCellsGive)
{
    TOrmetaCalc calc = Inputs(3);
    // The -0.0 entries are written as "-0" yet compare equal to 0, so the matrix read back equals
    // the one given.
    calc.Correlation = {{1, 0.5, 0}, {0.5, 1, -0.0}, {0, -0.0, 0}};
    TCorrelationGrid grid(nullptr);
    FillCorrelationGrid(grid, calc);
    EXPECT_EQ(grid.CellText(1, 0), u"0.5"_s);
    EXPECT_EQ(grid.CellText(2, 2), u"0"_s) << "a diagonal the file gives as 0 reads as such";
    EXPECT_EQ(grid.CellText(2, 1), u"-0"_s);
    const TMatDouble read = ReadCorrelationGrid(grid, 3);
    EXPECT_EQ(read, calc.Correlation);
    // Emptying one cell of the 0.5 pair makes the matrix entry read back as 0.
    grid.SetCellText(0, 1, QString());
    EXPECT_EQ(ReadCorrelationGrid(grid, 3)[1][0], 0.0) << "an empty cell is 0";
}

} // namespace
