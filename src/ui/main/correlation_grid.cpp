#include "ui/main/correlation_grid.h"

#include "model/correlation_fit.h"
#include "model/input_order.h"
#include "text/editing_number.h"
#include "text/number_format.h"
#include "qt/text_convert.h"

#include <QHeaderView>
#include <QTableWidget>

#include <cmath>

namespace {

// Column widths follow the contents as measured on this many rows (those in view first): a grid of
// a thousand inputs would otherwise measure a million cells for every cell that changes.
constexpr int kRowsMeasured = 100;

// While many cells change, the widths stay as they are; they follow the contents again, once, at
// the end. Measuring every column on every new cell made filling a grid cubic in the inputs.
class TManyCells {
public:
    explicit TManyCells(QTableWidget& grid) : Header(*grid.horizontalHeader())
    {
        Header.setSectionResizeMode(QHeaderView::Interactive);
    }
    ~TManyCells() { Header.setSectionResizeMode(QHeaderView::ResizeToContents); }
    TManyCells(const TManyCells&) = delete;
    TManyCells& operator=(const TManyCells&) = delete;

private:
    QHeaderView& Header;
};

} // namespace

QTableWidget* CreateCorrelationGrid(QWidget* parent)
{
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(QStringLiteral("StringGrid2"));
    // Coefficients change only through the correlation tab's controls and the input commands.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setSectionsMovable(false);
    grid->verticalHeader()->setSectionsMovable(false);
    grid->horizontalHeader()->setMinimumSectionSize(60);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
    return grid;
}

void ClearCorrelationGrid(QTableWidget& grid)
{
    grid.clear();
    grid.setRowCount(0);
    grid.setColumnCount(0);
}

void FillCorrelationGrid(QTableWidget& grid, const TOrmetaCalc& calc)
{
    const TManyCells many(grid);
    ClearCorrelationGrid(grid);
    const std::vector<InputView> inputs = InputsInOrder(calc);
    const int n = static_cast<int>(inputs.size());
    grid.setRowCount(n);
    grid.setColumnCount(n);
    QStringList names;
    for (const InputView& input : inputs)
        names << ToQt(input.Name());
    grid.setHorizontalHeaderLabels(names);
    grid.setVerticalHeaderLabels(names);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            grid.setItem(j, i, new QTableWidgetItem(CorrelationCoefficientText(calc, i, j)));
}

QString CorrelationCoefficientText(const TOrmetaCalc& calc, int i, int j)
{
    // A coefficient the matrix lacks (an evaluation kept without coefficients, a damaged file) is 0,
    // but an input's with itself, which is 1.
    const double value = CorrelationCoefficient(calc.Correlation, static_cast<size_t>(i), static_cast<size_t>(j));
    // Most cells of a large matrix are 0: one text serves them all ("0" has no decimal separator to
    // follow the region), but -0 keeps its sign.
    static const QString zero = ToQt(FormatForEditing(0.0));
    return value == 0 && !std::signbit(value) ? zero : ToQt(FormatForEditing(value));
}

QString CorrelationHeaderName(const QTableWidget& grid, int k)
{
    const QTableWidgetItem* header = grid.horizontalHeaderItem(k);
    return header ? header->text() : QString();
}

QString CorrelationCellText(const QTableWidget& grid, int i, int j)
{
    const QTableWidgetItem* cell = grid.item(j, i);
    return cell ? cell->text() : QString();
}

TMatDouble ReadCorrelationGrid(const QTableWidget& grid, int n)
{
    TMatDouble matrix(n, TArrDouble(n, 0.0));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const QTableWidgetItem* cell = grid.item(j, i);
            if (cell && !cell->text().isEmpty())
                matrix[i][j] = ParseNumber(ToStd(cell->text()));
        }
    }
    return matrix;
}

namespace {
void SetCoefficientPair(QTableWidget& grid, int p, int q, const QString& text)
{
    grid.setItem(q, p, new QTableWidgetItem(text));
    grid.setItem(p, q, new QTableWidgetItem(text));
}
} // namespace

void InsertCorrelationInput(QTableWidget& grid, int q, const QString& name)
{
    const TManyCells many(grid);
    grid.insertRow(q);
    grid.insertColumn(q);
    grid.setHorizontalHeaderItem(q, new QTableWidgetItem(name));
    grid.setVerticalHeaderItem(q, new QTableWidgetItem(name));
    for (int p = 0; p < grid.rowCount(); ++p)
        SetCoefficientPair(grid, p, q, QStringLiteral("0"));
    grid.setItem(q, q, new QTableWidgetItem(QStringLiteral("1")));
}

void RemoveCorrelationInput(QTableWidget& grid, int q)
{
    grid.removeRow(q);
    grid.removeColumn(q);
}

QHash<QString, QString> CorrelationTextsOf(const QTableWidget& grid, int q)
{
    QHash<QString, QString> texts;
    for (int p = 0; p < grid.columnCount(); ++p)
        texts.insert(CorrelationHeaderName(grid, p), CorrelationCellText(grid, q, p));
    return texts;
}

void RestoreCorrelationTexts(QTableWidget& grid, int q, const QString& ownName, const QHash<QString, QString>& texts)
{
    const TManyCells many(grid);
    for (int p = 0; p < grid.columnCount(); ++p) {
        const QString key = p == q ? ownName : CorrelationHeaderName(grid, p);
        const auto kept = texts.constFind(key);
        if (kept != texts.constEnd())
            SetCoefficientPair(grid, p, q, *kept);
    }
}
