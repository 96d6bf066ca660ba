// The correlation grid of many inputs: its column widths follow the contents without measuring every
// cell again for every cell that comes in.
#include "engine/evaluation_builder.h"
#include "ui/main/correlation_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Counts the cells measured for the column widths.
class TCountingDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ++Measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable long long Measured = 0;
};

TEST(CorrelationGrid, ManyInputsAreMeasuredOncePerChangeNotOncePerCell)
{
    constexpr int n = 150;
    TOrmetaCalc calc;
    calc.OutputName = "y";
    for (int i = 1; i <= n; ++i)
        AddTypeB(calc, "x" + std::to_string(i), i, 0.1, DistNormal);
    QWidget window;
    window.resize(800, 600);
    QTableWidget* grid = CreateCorrelationGrid(&window);
    grid->resize(800, 600);
    auto* counter = new TCountingDelegate(grid);
    grid->setItemDelegate(counter);
    window.show();

    FillCorrelationGrid(*grid, calc);
    QApplication::processEvents();
    ASSERT_EQ(grid->columnCount(), n);
    // Every column measured on at most a hundred rows, a few times over (two passes here); cell by
    // cell it was about n³/2.
    EXPECT_LT(counter->Measured, 10LL * n * 100);
    // The widths still follow the contents: a long coefficient widens its column.
    const int narrow = grid->columnWidth(1);
    counter->Measured = 0;
    grid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("-0.123456789012345")));
    QApplication::processEvents();
    EXPECT_GT(grid->columnWidth(1), narrow);

    counter->Measured = 0;
    InsertCorrelationInput(*grid, 3, QStringLiteral("z"));
    QApplication::processEvents();
    EXPECT_EQ(grid->columnCount(), n + 1);
    EXPECT_LT(counter->Measured, 10LL * (n + 1) * 100);
}

} // namespace
