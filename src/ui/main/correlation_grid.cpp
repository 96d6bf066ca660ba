/*
 * The correlation grid shows a square matrix of coefficient texts through a model that holds only
 * the input names and a hash of the texts that differ from the unset one. The unset text is "1" on
 * the diagonal and "0" elsewhere, and each hash key is a CellKey, with the row in the high 32 bits
 * and the column in the low 32 bits. TCorrelationGrid forwards reads and writes to the model and
 * refits column widths while there are at most kFittedColumns columns. FillCorrelationGrid turns
 * an evaluation's matrix into texts, and ReadCorrelationGrid turns the texts back into a matrix,
 * or into none when every text is unset. Insert and Remove shift every kept text to its new place,
 * and CorrelationTextsOf with RestoreCorrelationTexts carries one input's texts by name across
 * such moves.
 */
#include "ui/main/correlation_grid.h"

#include "model/correlation_fit.h"
#include "model/input_order.h"
#include "text/editing_number.h"
#include "text/number_format.h"
#include "qt/text_convert.h"

#include <QAbstractTableModel>
#include <QHeaderView>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Below this many inputs the columns are fitted to their texts; a wider grid keeps one width, which
// measuring would cost seconds for.
constexpr int kFittedColumns = 200;

// This is the text a cell shows when nothing is stored for it. SetText and FillCorrelationGrid
// compare against it, so such texts are never kept in the hash.
QString UnsetText(int row, int column)
{
    return row == column ? u"1"_s : u"0"_s;
}

// RowOf and ColumnOf undo CellKey. For example, CellKey(2, 5) is 2 << 32 | 5, which gives row 2
// and column 5.
int RowOf(quint64 key)
{
    return static_cast<int>(key >> 32);
}

int ColumnOf(quint64 key)
{
    return static_cast<int>(key & 0xffffffffU);
}
} // namespace

class TCorrelationCells : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Rows and columns both count the names. A valid parent has no children, as in any flat table
    // model.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Count(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Count(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The display and edit roles both read the stored or unset text.
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return Text(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation, int role) const override
    {
        // Both header orientations use the same names, so an input's row and column carry one
        // label.
        if (role != Qt::DisplayRole || section < 0 || section >= Count())
            return {};
        return Names[section];
    }

    int Count() const { return static_cast<int>(Names.size()); }
    QString Text(int row, int column) const
    {
        return Texts.value(TCorrelationGrid::CellKey(row, column), UnsetText(row, column));
    }
    void SetText(int row, int column, const QString& text)
    {
        const quint64 key = TCorrelationGrid::CellKey(row, column);
        // Writing the unset text removes the key, so the hash holds only differing texts. The
        // comparison is by text: "0" off the diagonal is removed, but "0.0" is kept.
        if (text == UnsetText(row, column))
            Texts.remove(key);
        else
            Texts.insert(key, text);
        emit dataChanged(index(row, column), index(row, column));
    }
    void Reset(const QStringList& names, QHash<quint64, QString> texts)
    {
        // Both fields change between begin and end of the reset, so views reread the counts and
        // every cell.
        beginResetModel();
        Names = names;
        Texts = std::move(texts);
        endResetModel();
    }
    // Every set text moves to where shift puts its row and column; a negative place drops it.
    template <typename Shift> void Move(const QStringList& names, Shift shift)
    {
        // The new positions are collected in a fresh hash, because the keys change. For example,
        // inserting at 1 moves the text at (2, 0) to (3, 0).
        QHash<quint64, QString> moved;
        for (auto cell = Texts.cbegin(); cell != Texts.cend(); ++cell) {
            const int row = shift(RowOf(cell.key()));
            const int column = shift(ColumnOf(cell.key()));
            if (row >= 0 && column >= 0)
                moved.insert(TCorrelationGrid::CellKey(row, column), cell.value());
        }
        Reset(names, std::move(moved));
    }

    QStringList Names;
    QHash<quint64, QString> Texts;
};

TCorrelationGrid::TCorrelationGrid(QWidget* parent) : QTableView(parent), Cells(new TCorrelationCells(this))
{
    setModel(Cells);
}

quint64 TCorrelationGrid::CellKey(int row, int column)
{
    // The column is cast to quint32 before the OR, so it fills only the low 32 bits and cannot
    // spill into the row.
    return (static_cast<quint64>(row) << 32) | static_cast<quint32>(column);
}

int TCorrelationGrid::rowCount() const
{
    return Cells->Count();
}

int TCorrelationGrid::columnCount() const
{
    return Cells->Count();
}

QString TCorrelationGrid::CellText(int row, int column) const
{
    return Cells->Text(row, column);
}

void TCorrelationGrid::SetCellText(int row, int column, const QString& text)
{
    Cells->SetText(row, column, text);
    // Only the changed column is measured, and only while the grid is narrow enough to fit.
    if (columnCount() <= kFittedColumns)
        resizeColumnToContents(column);
}

QString TCorrelationGrid::HeaderName(int k) const
{
    // An index outside the names gives an empty string.
    return k >= 0 && k < Cells->Count() ? Cells->Names[k] : QString();
}

void TCorrelationGrid::Reset(const QStringList& names, QHash<quint64, QString> texts)
{
    Cells->Reset(names, std::move(texts));
    FitColumns();
}

void TCorrelationGrid::Insert(int q, const QString& name)
{
    QStringList names = Cells->Names;
    names.insert(q, name);
    // The name goes in first, then every index at or above q moves up by one. For example, with q
    // = 1 the cell (1, 2) becomes (2, 3). The new row and column hold no texts, so they read as
    // unset.
    Cells->Move(names, [q](int k) { return k >= q ? k + 1 : k; });
    FitColumns();
}

void TCorrelationGrid::Remove(int q)
{
    QStringList names = Cells->Names;
    names.removeAt(q);
    // Texts in row or column q are dropped, and higher indices move down by one.
    Cells->Move(names, [q](int k) { return k == q ? -1 : k > q ? k - 1 : k; });
    FitColumns();
}

const QHash<quint64, QString>& TCorrelationGrid::SetTexts() const
{
    // This returns a reference to the model's own hash, which any later Reset, Move or SetText
    // changes.
    return Cells->Texts;
}

void TCorrelationGrid::FitColumns()
{
    if (columnCount() <= kFittedColumns)
        resizeColumnsToContents();
}

TCorrelationGrid* CreateCorrelationGrid(QWidget* parent)
{
    auto* grid = new TCorrelationGrid(parent);
    grid->setObjectName(u"StringGrid2"_s);
    // Coefficients change only through the correlation tab's controls and the input commands.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setSectionsMovable(false);
    grid->verticalHeader()->setSectionsMovable(false);
    // Grids too wide to fit keep these widths.
    grid->horizontalHeader()->setMinimumSectionSize(60);
    grid->horizontalHeader()->setDefaultSectionSize(80);
    return grid;
}

void ClearCorrelationGrid(TCorrelationGrid& grid)
{
    grid.Reset({}, {});
}

void FillCorrelationGrid(TCorrelationGrid& grid, const TOrmetaCalc& calc)
{
    const std::vector<InputView> inputs = InputsInOrder(calc);
    const int n = static_cast<int>(inputs.size());
    QStringList names;
    names.reserve(n);
    for (const InputView& input : inputs)
        names << ToQt(input.Name());
    // Only the pairs the matrix sets differently from an unset pair are kept as texts.
    QHash<quint64, QString> texts;
    // Only rows that both the inputs and the matrix have are read.
    const int rows = std::min(n, static_cast<int>(calc.Correlation.size()));
    for (int i = 0; i < rows; ++i) {
        const TArrDouble& row = calc.Correlation[static_cast<size_t>(i)];
        for (int j = 0; j < n; ++j) {
            const auto column = static_cast<size_t>(j);
            // An exact unset value (1 on the diagonal, 0 elsewhere, but not -0) is skipped without
            // formatting. A row shorter than n takes the text path for its missing columns.
            if (column < row.size() && row[column] == (i == j ? 1.0 : 0.0) && !std::signbit(row[column]))
                continue;
            const QString text = CorrelationCoefficientText(calc, i, j);
            // Coefficient [i][j] goes to the cell in row j, column i. It is stored only if its
            // text differs from what that cell shows when unset.
            if (text != UnsetText(j, i))
                texts.insert(TCorrelationGrid::CellKey(j, i), text);
        }
    }
    // A matrix shorter than the inputs (a damaged file) reads 0 beyond its end, diagonal too.
    for (int k = rows; k < n && !calc.Correlation.empty(); ++k)
        texts.insert(TCorrelationGrid::CellKey(k, k), CorrelationCoefficientText(calc, k, k));
    // Reset also refits the column widths.
    grid.Reset(names, std::move(texts));
}

QString CorrelationCoefficientText(const TOrmetaCalc& calc, int i, int j)
{
    // A coefficient the matrix lacks (an evaluation kept without coefficients, a damaged file) is 0,
    // but an input's with itself, which is 1.
    const double value = CorrelationCoefficient(calc.Correlation, static_cast<size_t>(i), static_cast<size_t>(j));
    // Most cells of a large matrix are 0: one text serves them all ("0" has no decimal separator to
    // follow the region), but -0 keeps its sign.
    static const QString zero = ToQt(FormatForEditing(0.0));
    // -0 compares equal to 0, so signbit sends it through FormatForEditing, which keeps its sign.
    return value == 0 && !std::signbit(value) ? zero : ToQt(FormatForEditing(value));
}

QString CorrelationHeaderName(const TCorrelationGrid& grid, int k)
{
    return grid.HeaderName(k);
}

QString CorrelationCellText(const TCorrelationGrid& grid, int i, int j)
{
    // The indices are swapped because coefficient [i][j] lives in row j, column i.
    return grid.CellText(j, i);
}

TMatDouble ReadCorrelationGrid(const TCorrelationGrid& grid, int n)
{
    // An empty text reads 0. ParseNumber throws for a non-number in either pass below.
    const auto valueOf = [](const QString& text) { return text.isEmpty() ? 0.0 : ParseNumber(ToStd(text)); };
    bool anyCoefficient = false;
    for (auto cell = grid.SetTexts().cbegin(); cell != grid.SetTexts().cend(); ++cell) {
        const int row = RowOf(cell.key());
        const int column = ColumnOf(cell.key());
        // The first pass compares numbers rather than texts, so "1.0" on the diagonal still counts
        // as unset. Cells at or beyond n are ignored.
        if (row < n && column < n && valueOf(cell.value()) != (row == column ? 1.0 : 0.0))
            anyCoefficient = true;
    }
    // Without coefficients the evaluation keeps no matrix: its file stays small, whatever the number of inputs.
    if (!anyCoefficient)
        return {};
    // The matrix starts at 1 on the diagonal and 0 elsewhere, matching the unset texts, so only
    // stored texts need writing.
    TMatDouble matrix(n, TArrDouble(n, 0.0));
    for (int k = 0; k < n; ++k)
        matrix[k][k] = 1.0;
    for (auto cell = grid.SetTexts().cbegin(); cell != grid.SetTexts().cend(); ++cell) {
        const int row = RowOf(cell.key());
        const int column = ColumnOf(cell.key());
        if (row < n && column < n)
            matrix[column][row] = valueOf(cell.value());
    }
    return matrix;
}

void InsertCorrelationInput(TCorrelationGrid& grid, int q, const QString& name)
{
    grid.Insert(q, name);
}

void RemoveCorrelationInput(TCorrelationGrid& grid, int q)
{
    grid.Remove(q);
}

QHash<QString, QString> CorrelationTextsOf(const TCorrelationGrid& grid, int q)
{
    QHash<QString, QString> texts;
    for (int p = 0; p < grid.columnCount(); ++p)
        texts.insert(CorrelationHeaderName(grid, p), CorrelationCellText(grid, q, p));
    return texts;
}

void RestoreCorrelationTexts(TCorrelationGrid& grid, int q, const QString& ownName, const QHash<QString, QString>& texts)
{
    for (int p = 0; p < grid.columnCount(); ++p) {
        // The diagonal is looked up under ownName, the name the texts were kept under. Both (q, p)
        // and (p, q) are written so the grid stays symmetric, and names not found leave their
        // cells unchanged.
        const QString key = p == q ? ownName : CorrelationHeaderName(grid, p);
        const auto kept = texts.constFind(key);
        if (kept != texts.constEnd()) {
            grid.SetCellText(q, p, *kept);
            grid.SetCellText(p, q, *kept);
        }
    }
}
