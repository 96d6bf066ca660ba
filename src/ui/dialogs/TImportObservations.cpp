/*
 * Previews a parsed number table and lets the user tick the columns that become type A sources.
 * Ask stores the table and file name, fills the preview and column list through ShowTable, fills
 * the summary, runs the dialog modally, and returns the sources built from the ticked columns, or
 * nullptr on cancel. Every tick change reruns ShowSummary, which builds the sources through
 * Imported and lists their means, uncertainties, counts and pairwise correlations, or the
 * conversion error instead. OK is enabled only when that build succeeds.
 */
#include "ui/dialogs/TImportObservations.h"

#include "files/observation_import.h"
#include "qt/text_convert.h"
#include "text/convert_error.h"
#include "text/editing_number.h"
#include "text/language.h"
#include "text/number_format.h"
#include "ui/common/window_placement.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Enough rows to recognise the columns; the count of all of them is said above.
constexpr int kPreviewRows = 100;

// Takes the widest of the header and every row, since rows may be ragged or longer than the
// header.
int ColumnCount(const TNumberTable& table)
{
    size_t columns = table.Header.size();
    for (const std::vector<double>& row : table.Rows)
        columns = std::max(columns, row.size());
    return static_cast<int>(columns);
}

// A column past the header's names is called x plus its one-based number: the fourth column of a
// table with two header names is "x4".
QString ColumnName(const TNumberTable& table, int k)
{
    return k < static_cast<int>(table.Header.size()) ? ToQt(table.Header[static_cast<size_t>(k)])
                                                     : u"x"_s + QString::number(k + 1);
}

// Any separator other than tab, semicolon or comma is shown as spaces.
QString SeparatorName(char separator)
{
    switch (separator) {
    case '\t':
        return Tr3("табуляція", "табуляция", "tab");
    case ';':
        return Tr3("крапка з комою", "точка с запятой", "semicolon");
    case ',':
        return Tr3("кома", "запятая", "comma");
    default:
        return Tr3("пробіли", "пробелы", "spaces");
    }
}
} // namespace

TImportObservations::TImportObservations(QWidget* parent)
    : QDialog(parent), Label1(new QLabel(this)), Preview(new QTableWidget(this)), Columns(new QListWidget(this)),
      Summary(new QPlainTextEdit(this)),
      Buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(u"TImportObservations"_s);
    setWindowTitle(tr("Імпорт спостережень"));
    Label1->setObjectName(u"Label1"_s);
    Label1->setWordWrap(true);
    Preview->setObjectName(u"Preview"_s);
    Preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Preview->verticalHeader()->setDefaultSectionSize(Preview->fontMetrics().height() + 6);
    Columns->setObjectName(u"Columns"_s);
    Columns->setMaximumHeight(120);
    Summary->setObjectName(u"Summary"_s);
    Summary->setReadOnly(true);
    Buttons->button(QDialogButtonBox::Ok)->setText(tr("Додати джерела"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(tr("Скасувати"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Ticking or unticking a column recomputes the summary at once.
    connect(Columns, &QListWidget::itemChanged, this, &TImportObservations::ShowSummary);

    auto* columnsLabel = new QLabel(tr("Стовпчики, що стануть джерелами типу А:"), this);
    auto* summaryLabel = new QLabel(tr("Що дадуть обрані стовпчики:"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Preview, 1);
    layout->addWidget(columnsLabel);
    layout->addWidget(Columns);
    layout->addWidget(summaryLabel);
    layout->addWidget(Summary);
    layout->addWidget(Buttons);
    setMinimumSize(620, 560);
}

std::unique_ptr<TOrmetaCalc> TImportObservations::Ask(const TNumberTable& table, const QString& fileName)
{
    // ShowTable and ShowSummary read Table and FileName, so both are set before either runs.
    Table = table;
    FileName = fileName;
    ShowTable();
    ShowSummary();
    CentreOnScreenOf(this, parentWidget());
    // Cancel or closing the window gives nullptr; on OK the sources are built again from the
    // ticked columns.
    if (exec() != QDialog::Accepted)
        return nullptr;
    return Imported();
}

void TImportObservations::ShowTable()
{
    const int columns = ColumnCount(Table);
    const int rows = static_cast<int>(Table.Rows.size());
    // At most kPreviewRows rows go into the preview, while the label counts all of them.
    const int shown = std::min(rows, kPreviewRows);
    const QString rowCount =
        QString::number(rows) + u' ' +
        ToQt(CountForm(rows, {"рядок даних", "строка данных", "data row"}, {"рядки даних", "строки данных", "data rows"},
                       {"рядків даних", "строк данных", "data rows"}));
    const QString columnCount =
        QString::number(columns) + u' ' +
        ToQt(CountForm(columns, {"стовпчик", "столбец", "column"}, {"стовпчики", "столбца", "columns"},
                       {"стовпчиків", "столбцов", "columns"}));
    QString text = Tr3("Файл «%1»: %2, %3; роздільник — %4, десятковий знак — «%5».",
                       "Файл «%1»: %2, %3; разделитель — %4, десятичный знак — «%5».",
                       "File «%1»: %2, %3; separator: %4, decimal mark: «%5».")
                       .arg(QFileInfo(FileName).fileName(), rowCount, columnCount, SeparatorName(Table.Separator),
                            QString(QChar::fromLatin1(Table.Decimal)));
    // The note is added only when rows were left out of the preview.
    if (shown < rows)
        text +=
            u' ' +
            Tr3("Показано перші %1 рядків.", "Показаны первые %1 строк.", "The first %1 rows are shown.").arg(shown);
    Label1->setText(text);

    // clear drops the previous table's items and header labels before the new size is set.
    Preview->clear();
    Preview->setColumnCount(columns);
    Preview->setRowCount(shown);
    QStringList names;
    for (int k = 0; k < columns; ++k)
        names << ColumnName(Table, k);
    Preview->setHorizontalHeaderLabels(names);
    for (int r = 0; r < shown; ++r) {
        const std::vector<double>& row = Table.Rows[static_cast<size_t>(r)];
        // A short row leaves the preview cells past its end empty.
        for (size_t c = 0; c < row.size(); ++c)
            Preview->setItem(r, static_cast<int>(c), new QTableWidgetItem(ToQt(FormatForEditing(row[c]))));
    }

    // Blocks itemChanged while the list is refilled, so ShowSummary is not run once per added
    // item; Ask calls it once afterwards.
    const QSignalBlocker quiet(Columns);
    Columns->clear();
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, Columns);
        // Items can be ticked but not selected or edited, and every column starts ticked.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

std::unique_ptr<TOrmetaCalc> TImportObservations::Imported() const
{
    std::vector<std::string> chosen;
    for (int k = 0; k < Columns->count(); ++k)
        if (Columns->item(k)->checkState() == Qt::Checked)
            chosen.push_back(std::to_string(k + 1));
    // With nothing ticked, nullptr is returned and no import is tried.
    if (chosen.empty())
        return nullptr;
    return ImportObservations(Table, chosen, ToStd(QFileInfo(FileName).fileName()));
}

void TImportObservations::ShowSummary()
{
    QStringList lines;
    bool valid = false;
    // A conversion error is shown in place of the summary and leaves OK disabled.
    try {
        const std::unique_ptr<TOrmetaCalc> calc = Imported();
        if (!calc) {
            lines << Tr3("Оберіть хоча б один стовпчик.", "Выберите хотя бы один столбец.",
                         "Tick at least one column.");
        }
        else {
            for (const auto& input : calc->TypeA)
                lines << Tr3("%1: середнє %2, стандартна невизначеність середнього %3, спостережень %4",
                             "%1: среднее %2, стандартная неопределенность среднего %3, наблюдений %4",
                             "%1: mean %2, standard uncertainty of the mean %3, %4 observations")
                             .arg(ToQt(input->Name), ToQt(FormatNumber(input->Value)),
                                  ToQt(FormatNumber(input->StdUncertainty)))
                             .arg(input->Count);
            // Each pair is listed once, from the upper triangle: three sources give r(1,2), r(1,3)
            // and r(2,3).
            for (size_t i = 0; i < calc->TypeA.size(); ++i)
                for (size_t j = i + 1; j < calc->TypeA.size(); ++j)
                    lines << u"r(%1, %2) = %3"_s.arg(ToQt(calc->TypeA[i]->Name), ToQt(calc->TypeA[j]->Name),
                                                     ToQt(FormatNumber(calc->Correlation[i][j])));
            valid = true;
        }
    }
    catch (const EConvertError& error) {
        lines << ToQt(error.what());
    }
    Summary->setPlainText(lines.join(u'\n'));
    // OK is enabled only when the sources could be built from the ticked columns.
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(valid);
}
