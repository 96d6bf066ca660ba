// The budget grid is a view of the budget table: it shows the table's texts as they are (a sensitivity
// cell may carry a unit after its number), one row per input and the output, with the ordinary
// selection of a table view, and it shows ten thousand inputs.
#include "engine/budget_table.h"
#include "ui/main/budget_grid.h"

#include <QApplication>
#include <QItemSelectionModel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TBudgetTable Table(int inputs)
{
    TBudgetTable table;
    table.Titles = {"Змінна", "Оцінка", "u", "Розподіл", "ν", "c", "Внесок"};
    for (int k = 1; k <= inputs; ++k) {
        const std::string name = "x" + std::to_string(k);
        table.Rows.push_back({name, std::to_string(k) + " мг/дм3", "0.1 мг/дм3", "Нормальний", "Безмежність",
                              "2.5 В/(мг/дм3)", "0.25"});
    }
    table.Rows.push_back({"y", "15.00 V", "0.2236 V", "", "", "", ""});
    return table;
}

TEST(BudgetGrid, ShowsTheTableTextsAsTheyAre)
{
    TBudgetGrid grid(nullptr);
    grid.ShowTable(Table(2));
    const QAbstractItemModel& model = *grid.model();
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), BudgetColumns);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), u"Змінна"_s);
    EXPECT_EQ(grid.TitleText(6), u"Внесок"_s);
    EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), u"x2"_s);
    EXPECT_EQ(model.data(model.index(1, 1), Qt::DisplayRole).toString(), u"2 мг/дм3"_s);
    // Whatever follows the coefficient is shown as the table has it, never re-read.
    EXPECT_EQ(grid.CellText(0, 5), u"2.5 В/(мг/дм3)"_s);
    EXPECT_EQ(grid.CellText(2, 2), u"0.2236 V"_s);
    EXPECT_TRUE(grid.CellText(2, 3).isEmpty());
    // Outside the table there is nothing, rather than a fault.
    EXPECT_TRUE(grid.CellText(3, 0).isEmpty());
    EXPECT_TRUE(grid.CellText(0, BudgetColumns).isEmpty());
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);

    // The frame shown before a calculation: titles and empty rows.
    grid.ShowFrame(Table(0).Titles, 4);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_TRUE(grid.CellText(0, 1).isEmpty());
    EXPECT_EQ(grid.TitleText(0), u"Змінна"_s);
}

// Copying (Ctrl+C) works on the view's ordinary selection: a rectangle of cells selected by rows.
TEST(BudgetGrid, SelectionIsTheOrdinaryOne)
{
    TBudgetGrid grid(nullptr);
    grid.ShowTable(Table(3));
    const QAbstractItemModel& model = *grid.model();
    grid.selectionModel()->select(QItemSelection(model.index(1, 0), model.index(2, 1)),
                                  QItemSelectionModel::ClearAndSelect);
    QStringList selected;
    for (const QModelIndex& index : grid.selectionModel()->selectedIndexes())
        selected << index.data().toString();
    selected.sort();
    EXPECT_EQ(selected, (QStringList{u"2 мг/дм3"_s, u"3 мг/дм3"_s, u"x2"_s, u"x3"_s}));
}

TEST(BudgetGrid, TenThousandInputsAreShownWhole)
{
    constexpr int n = 10000;
    QWidget window;
    auto* grid = new TBudgetGrid(&window);
    window.resize(900, 600);
    window.show();
    grid->resize(900, 600);
    grid->ShowTable(Table(n));
    QApplication::processEvents();
    EXPECT_EQ(grid->rowCount(), n + 1);
    EXPECT_EQ(grid->CellText(n - 1, 0), u"x10000"_s);
    EXPECT_EQ(grid->CellText(n, 1), u"15.00 V"_s);
    grid->scrollToBottom();
    QApplication::processEvents();
    EXPECT_GT(grid->rowHeight(n), 0);
}

} // namespace
