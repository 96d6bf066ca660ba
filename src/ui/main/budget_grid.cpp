/*
 * A read-only table view of budget rows whose columns and rows are sized to their wrapped texts.
 * TBudgetCells holds the table and serves its cells and titles; ShowTable replaces the table and
 * refits. FitColumns sets column widths from text measurements, then FitTitleHeight and FitRows
 * adjust the heights. A resize of the view refits the columns, while a drag of a column border
 * refits only the heights.
 */
#include "ui/main/budget_grid.h"

#include "qt/text_convert.h"
#include "ui/main/word_wrap_delegate.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Rows measured for the column widths and fitted to their wrapped texts. Beyond them (and the output
// row, which is always measured) a row keeps the default height: measuring ten thousand rows of
// wrapped text would cost seconds at every resize.
constexpr int kMeasuredRows = 300;

// Width in pixels of the longest space-separated word, the narrowest a column can be without
// breaking inside a word; empty text gives 0.
int WidestWord(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}
} // namespace

// Flat model over one TBudgetTable: rows come from Table.Rows, there are always BudgetColumns
// columns, and titles come from Table.Titles. It never edits the table.
class TBudgetCells : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(Table.Rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : BudgetColumns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        return Text(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || section < 0)
            return {};
        if (orientation == Qt::Vertical)
            return section + 1;
        return section < BudgetColumns ? ToQt(Table.Titles[static_cast<size_t>(section)]) : QVariant();
    }

    QString Text(int row, int column) const
    {
        // Out-of-range cells give an empty string instead of indexing past the table.
        if (row < 0 || row >= rowCount() || column < 0 || column >= BudgetColumns)
            return {};
        return ToQt(Table.Rows[static_cast<size_t>(row)][static_cast<size_t>(column)]);
    }
    void Reset(TBudgetTable table)
    {
        // The begin/end pair tells the view that every row may have changed, so old indexes are
        // dropped around the move of the new table.
        beginResetModel();
        Table = std::move(table);
        endResetModel();
    }

    TBudgetTable Table;
};

TBudgetGrid::TBudgetGrid(QWidget* parent) : QTableView(parent), Cells(new TBudgetCells(this))
{
    setModel(Cells);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(true);
    setItemDelegate(new TWordWrapDelegate(this));
    verticalHeader()->hide();
    // Seven titles side by side: a narrower face keeps them within the window.
    QFont titleFont = horizontalHeader()->font();
    titleFont.setStretch(QFont::SemiCondensed);
    horizontalHeader()->setFont(titleFont);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // A column width changed by hand rewraps the titles and rows; FitColumns blocks this signal
    // while it sets widths itself.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        FitTitleHeight();
        FitRows();
    });
    Cells->Reset({});
}

int TBudgetGrid::rowCount() const
{
    return Cells->rowCount();
}

int TBudgetGrid::columnCount() const
{
    return Cells->columnCount();
}

QString TBudgetGrid::CellText(int row, int column) const
{
    return Cells->Text(row, column);
}

QString TBudgetGrid::TitleText(int column) const
{
    return Cells->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

void TBudgetGrid::ShowTable(TBudgetTable table)
{
    Cells->Reset(std::move(table));
    FitColumns();
}

void TBudgetGrid::ShowFrame(const TBudgetRow& titles, int rows)
{
    TBudgetTable frame;
    frame.Titles = titles;
    // A negative row count gives an empty frame.
    frame.Rows.resize(static_cast<size_t>(std::max(rows, 0)));
    ShowTable(std::move(frame));
}

// Texts wrap between words, never inside one: each column is at least as wide as its widest word,
// and the room left over is shared out in proportion.
void TBudgetGrid::FitColumns()
{
    const QFontMetrics titleMetrics(horizontalHeader()->font());
    const QFontMetrics cellMetrics(font());
    const int rows = rowCount();
    std::vector<int> measured;
    // Example: 1000 rows measure rows 0 to 299 and then row 999; 200 rows measure all of them.
    for (int row = 0; row < std::min(rows, kMeasuredRows); ++row)
        measured.push_back(row);
    if (rows > kMeasuredRows)
        measured.push_back(rows - 1);
    // Each cell on one line where the room allows (a value and its unit together), else its widest word.
    std::vector<int> widths(BudgetColumns, 0);
    std::vector<int> lines(BudgetColumns, 0);
    int total = 0;
    int totalLines = 0;
    for (int column = 0; column < BudgetColumns; ++column) {
        widths[column] = WidestWord(titleMetrics, TitleText(column));
        lines[column] = widths[column];
        for (const int row : measured) {
            const QString text = CellText(row, column);
            widths[column] = std::max(widths[column], WidestWord(cellMetrics, text));
            lines[column] = std::max(lines[column], cellMetrics.horizontalAdvance(text));
        }
        // 8 pixels of padding per column, added to both measures.
        widths[column] += 8;
        lines[column] += 8;
        total += widths[column];
        totalLines += lines[column];
    }
    const int room = viewport()->width();
    // If every measured cell fits on one line within the viewport, the one-line widths replace the
    // widest-word ones.
    if (totalLines <= room) {
        widths = lines;
        total = totalLines;
    }
    // Spare room is shared in proportion: with widths summing to 500 and a 600-pixel viewport,
    // each column grows by 1.2. When the widths already exceed the viewport, share is 1 and the
    // columns extend past it.
    const double share = total < room ? double(room) / total : 1.0;
    {
        // Blocking sectionResized stops each setColumnWidth from re-running the height fitting,
        // which runs once after the loop instead.
        const QSignalBlocker quiet(horizontalHeader());
        for (int column = 0; column < BudgetColumns; ++column)
            setColumnWidth(column, static_cast<int>(widths[column] * share));
    }
    FitTitleHeight();
    FitRows();
}

void TBudgetGrid::FitRows()
{
    const int rows = rowCount();
    // Same rows as FitColumns measures: the first kMeasuredRows and the last.
    for (int row = 0; row < std::min(rows, kMeasuredRows); ++row)
        resizeRowToContents(row);
    if (rows > kMeasuredRows)
        resizeRowToContents(rows - 1);
}

void TBudgetGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    FitColumns();
}

void TBudgetGrid::FitTitleHeight()
{
    QHeaderView* header = horizontalHeader();
    const QFontMetrics metrics(header->font());
    int height = metrics.height();
    for (int column = 0; column < BudgetColumns; ++column) {
        // Each title is wrapped within its section width less 8 pixels of padding, at least 10, in
        // a rectangle tall enough not to cut it.
        const QRect room(0, 0, std::max(10, header->sectionSize(column) - 8), 1000);
        height = std::max(height, metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, TitleText(column)).height());
    }
    // The header takes the tallest wrapped title plus padding, never less than one line of its
    // font.
    header->setFixedHeight(height + 8);
}
