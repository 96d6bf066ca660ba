/*
 * Implements the calibration data grid. SetDimensions sizes the grid, keeping the cells that still
 * fit, and refits the window through FitWindowToGrid. SetMatrix writes a matrix whose outer index
 * is the column (reference first, then readings) and whose inner index is the standard; ReadMatrix
 * parses the cells back in that shape. A pasted block goes through PasteBlock, which asks before
 * overwriting texts, grows the grid and emits DimensionsGrown. done commits an open cell edit
 * before the window closes, so the typed text stays for ReadMatrix.
 */
#include "ui/dialogs/TCalibM.h"

#include "text/convert_error.h"
#include "text/editing_number.h"
#include "text/language.h"
#include "text/number_format.h"
#include "ui/common/field_message.h"
#include "ui/common/grid_edit.h"
#include "ui/common/grid_paste.h"
#include "qt/text_convert.h"
#include "ui/common/window_placement.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Past 12 columns or 25 rows the grid scrolls inside its fixed size instead of growing.
constexpr int kMaxVisibleColumns = 12;
constexpr int kMaxVisibleRows = 25; // under the header row
constexpr int kMinColumnWidth = 84;
constexpr int kHeaderPadding = 24;
constexpr int kRowPadding = 10;
} // namespace

TCalibM::TCalibM(QWidget* parent)
    : QDialog(parent), Label1(new QLabel(this)), SG1(new QTableWidget(this)), Button1(new QPushButton(this))
{
    setObjectName(QStringLiteral("TCalibM"));
    setWindowTitle(tr("Результати калібрування"));

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setText(tr("Результати:"));

    SG1->setObjectName(QStringLiteral("SG1"));
    SG1->verticalHeader()->hide();
    SG1->horizontalHeader()->setSectionsClickable(false);
    SG1->setSelectionMode(QAbstractItemView::SingleSelection);
    SG1->setWordWrap(false);
    // Each row is one line of the font plus 10 pixels high.
    SG1->verticalHeader()->setDefaultSectionSize(SG1->fontMetrics().height() + kRowPadding);

    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setText(tr("Закрити"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(SG1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // However narrow the grid, the title bar shows the title whole.
    layout->addStrut(TitleRoom(*this));

    WatchGridPaste(SG1, [this](const TNumberTable& block) { PasteBlock(block); });
    // Starts as the reference column and one empty row.
    Clear();
}

void TCalibM::SetDimensions(int readings, int standards)
{
    // Negative counts are taken as zero.
    readings = std::max(readings, 0);
    standards = std::max(standards, 0);
    // Counts (readings + 1) · standards cells in long long so large counts cannot overflow int:
    // 999 readings and 101 standards give 1000 · 101 = 101000, which is over the limit and throws
    // before the grid changes.
    if (static_cast<long long>(readings + 1LL) * standards > kMaxValues)
        throw EConvertError(Msg("Забагато даних калібрування: не більше 100000 значень.",
                                "Слишком много данных калибровки: не более 100000 значений.",
                                "Too much calibration data: at most 100000 values."));
    SG1->setColumnCount(readings + 1);
    SG1->setRowCount(standards);
    // Column 0 is the reference column; the reading columns are headed 1 to m.
    QStringList header{Tr3("Ст. зразки", "Ст.образцы", "Ref. samples")};
    for (int column = 1; column <= readings; ++column)
        header << QString::number(column);
    SG1->setHorizontalHeaderLabels(header);
    FitWindowToGrid();
}

void TCalibM::SetMatrix(const TMatDouble& data)
{
    // The outer index is the column, so the longest inner vector gives the row count.
    const int columns = static_cast<int>(data.size());
    int standards = 0;
    for (const TArrDouble& row : data)
        standards = std::max(standards, static_cast<int>(row.size()));
    // The grid only grows: one column is taken off for the reference column, and cells the matrix
    // does not reach keep their texts.
    if (columns > SG1->columnCount() || standards > SG1->rowCount())
        SetDimensions(std::max(columns, SG1->columnCount()) - 1, std::max(standards, SG1->rowCount()));
    for (int column = 0; column < columns; ++column) {
        const TArrDouble& values = data[column];
        for (int s = 0; s < static_cast<int>(values.size()); ++s)
            SG1->setItem(s, column, new QTableWidgetItem(ToQt(FormatForEditing(values[s]))));
    }
}

TMatDouble TCalibM::ReadMatrix(int readings, int standards) const
{
    // Cell by cell: counts far beyond the grid fail at the first missing cell.
    TMatDouble data;
    for (int column = 0; column <= readings; ++column) {
        TArrDouble values;
        for (int s = 0; s < standards; ++s) {
            const QTableWidgetItem* item = SG1->item(s, column);
            // Goes through column 0 first and then each reading column, standards in order, so the
            // reported failure is the first bad cell in that order; a missing cell is read as
            // empty text.
            values.push_back(ParseFieldNumber(CellName(column, s), item != nullptr ? item->text() : QString()));
        }
        data.push_back(std::move(values));
    }
    return data;
}

void TCalibM::PasteBlock(const TNumberTable& block)
{
    // Without a current cell, the block starts at the top-left cell.
    const int top = std::max(SG1->currentRow(), 0);
    const int left = std::max(SG1->currentColumn(), 0);
    // The block is as wide as its longest row; a shorter row leaves the cells past its end
    // untouched.
    size_t width = 0;
    for (const std::vector<double>& row : block.Rows)
        width = std::max(width, row.size());
    // A clipboard's text holds fewer than 2^31 cells: these sums stay in int.
    const int bottom = top + static_cast<int>(block.Rows.size());
    const int right = left + static_cast<int>(width);
    QStringList replaced;
    // Collects the texts the block would overwrite in the current grid so MayReplaceTexts can ask
    // first; a refusal leaves everything unchanged.
    for (int r = top; r < std::min(bottom, SG1->rowCount()); ++r)
        for (int c = left; c < std::min(right, SG1->columnCount()); ++c)
            if (const QTableWidgetItem* item = SG1->item(r, c))
                replaced << item->text();
    if (!MayReplaceTexts(this, replaced))
        return;
    // A 3-column, 2-row grid with a 4×2 block pasted at row 1, column 1 gives bottom 5 and right
    // 3, so readings = 3 − 1 = 2 and standards = 5.
    if (bottom > SG1->rowCount() || right > SG1->columnCount()) {
        const int readings = std::max(right, SG1->columnCount()) - 1;
        const int standards = std::max(bottom, SG1->rowCount());
        SetDimensions(readings, standards);
        emit DimensionsGrown(readings, standards);
    }
    for (size_t r = 0; r < block.Rows.size(); ++r)
        for (size_t c = 0; c < block.Rows[r].size(); ++c)
            SG1->setItem(top + static_cast<int>(r), left + static_cast<int>(c),
                         new QTableWidgetItem(ToQt(FormatForEditing(block.Rows[r][c]))));
    // Leaves the current cell on the block's last row, in its first column.
    SG1->setCurrentCell(bottom - 1, left);
}

QString TCalibM::CellName(int column, int standard) const
{
    // Rows and reading columns are numbered from 1 for the user; column 0 is named as the
    // reference column.
    const QString place =
        column == 0
            ? Tr3("Ст. зразки, рядок %1", "Ст.образцы, строка %1", "Ref. samples, row %1").arg(standard + 1)
            : Tr3("стовпець %1, рядок %2", "столбец %1, строка %2", "column %1, row %2").arg(column).arg(standard + 1);
    return windowTitle() + QStringLiteral(": ") + place;
}

void TCalibM::Clear()
{
    // Empties every cell first, because SetDimensions keeps the cells the new size still holds.
    SG1->clearContents();
    SetDimensions(0, 1);
}

void TCalibM::Edit()
{
    CentreOnScreenOf(this, parentWidget());
    exec();
}

void TCalibM::done(int result)
{
    // Commits the cell being edited before the dialog closes by any path, so ReadMatrix sees the
    // text still being typed.
    CommitGridEdit(SG1);
    QDialog::done(result);
}

void TCalibM::FitWindowToGrid()
{
    QHeaderView* header = SG1->horizontalHeader();
    const QString corner = SG1->horizontalHeaderItem(0)->text();
    // All columns get one width: at least 84 pixels, or the corner header's text plus 24 pixels if
    // that is wider.
    const int columnWidth = std::max(kMinColumnWidth, header->fontMetrics().horizontalAdvance(corner) + kHeaderPadding);
    for (int column = 0; column < SG1->columnCount(); ++column)
        SG1->setColumnWidth(column, columnWidth);

    const int visibleColumns = std::min(SG1->columnCount(), kMaxVisibleColumns);
    // Room for at least one row is kept even when there are no standards.
    const int visibleRows = std::clamp(SG1->rowCount(), 1, kMaxVisibleRows);
    int width = 2 * SG1->frameWidth() + visibleColumns * columnWidth;
    int height =
        2 * SG1->frameWidth() + header->sizeHint().height() + visibleRows * SG1->verticalHeader()->defaultSectionSize();
    // Scroll bar room is added only when something is hidden: 30 standards against 25 visible rows
    // add the vertical bar's width.
    if (SG1->rowCount() > visibleRows)
        width += SG1->verticalScrollBar()->sizeHint().width();
    if (SG1->columnCount() > visibleColumns)
        height += SG1->horizontalScrollBar()->sizeHint().height();
    // The fixed grid size, under the layout's SetFixedSize, makes the window follow the grid.
    SG1->setFixedSize(width, height);
}
