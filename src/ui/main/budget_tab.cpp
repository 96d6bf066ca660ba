#include "ui/main/budget_tab.h"

#include "engine/budget_table.h"
#include "engine/result_statement.h"
#include "engine/tree_warnings.h"
#include "text/number_format.h"
#include "text/uncertainty_digits.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "ui/main/labeled_edit.h"
#include "ui/main/word_wrap_delegate.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
constexpr int AutomaticItem = 3;
const QString DefaultLevel = u"0.9545"_s;

TLabeledEdit* ResultField(const QString& name, const QString& caption, QWidget* parent)
{
    auto* field = new TLabeledEdit(name, caption, parent);
    field->setReadOnly(true);
    // Four captions side by side: a long one wraps rather than widening the window when a field appears.
    field->EditLabel()->setWordWrap(true);
    // The window's own colour instead of the white of a box to type in; the text stays selectable.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
    return field;
}
} // namespace

uint8_t CoverageMethodFromText(const QString& text)
{
    if (text == u"Нормальний"_s || text == u"Нормальное"_s || text == u"Normal"_s)
        return MethodNormal;
    if (text == u"Рівномірний"_s || text == u"Равномерное"_s || text == u"Uniform"_s)
        return MethodUniform;
    if (text == u"Розподіл Стюдента"_s || text == u"Розподіл Ст'юдента"_s || text == u"Распределение Стюдента"_s ||
        text == u"Student's t"_s)
        return MethodStudent;
    return MethodAutomatic;
}

namespace {
bool LevelInRange(double level)
{
    return level > 0 && level < 1;
}
} // namespace

TBudgetTab::TBudgetTab(QWidget* parent) : QWidget(parent)
{
    LabeledEdit8 = new TLabeledEdit(u"LabeledEdit8"_s, tr("Рівень довіри"), this);
    LabeledEdit8->setToolTip(tr("Рівень довіри (ймовірність охоплення), число від 0 до 1"));
    ComboBox7 = new QComboBox(this);
    ComboBox7->setObjectName(u"ComboBox7"_s);
    // Each item carries its method code, which no translation of its text changes.
    ComboBox7->addItem(tr("Нормальний"), int{MethodNormal});
    ComboBox7->addItem(tr("Рівномірний"), int{MethodUniform});
    ComboBox7->addItem(tr("Розподіл Стюдента"), int{MethodStudent});
    ComboBox7->addItem(tr("Не заданий(автоматичний)"), int{MethodAutomatic});
    ComboBox7->setToolTip(tr("Розподіл вихідної величини, за яким обчислюється коефіцієнт охоплення"));
    auto* methodLabel = new QLabel(tr("Розподіл вихідної величини:"), this);
    methodLabel->setBuddy(ComboBox7);

    auto* entries = new QGridLayout;
    entries->addWidget(LabeledEdit8->EditLabel(), 0, 0);
    entries->addWidget(LabeledEdit8, 1, 0);
    entries->addWidget(methodLabel, 0, 1);
    entries->addWidget(ComboBox7, 1, 1);
    entries->setColumnStretch(2, 1);

    StringGrid3 = new QTableWidget(this);
    StringGrid3->setObjectName(u"StringGrid3"_s);
    StringGrid3->setColumnCount(BudgetColumns);
    StringGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid3->setWordWrap(true);
    StringGrid3->setItemDelegate(new TWordWrapDelegate(StringGrid3));
    StringGrid3->verticalHeader()->hide();
    // Seven titles side by side: a narrower face keeps them within the window.
    QFont titleFont = StringGrid3->horizontalHeader()->font();
    titleFont.setStretch(QFont::SemiCondensed);
    StringGrid3->horizontalHeader()->setFont(titleFont);
    StringGrid3->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid3->viewport()->installEventFilter(this);
    StringGrid3->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    StringGrid3->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    WarningsLabel = new QLabel(this);
    WarningsLabel->setObjectName(u"WarningsLabel"_s);
    WarningsLabel->setWordWrap(true);
    WarningsLabel->setTextFormat(Qt::PlainText);
    WarningsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette warningPalette = WarningsLabel->palette();
    warningPalette.setColor(QPalette::WindowText, QColor(0x9a, 0x4d, 0x00));
    WarningsLabel->setPalette(warningPalette);

    LabeledEdit10 = ResultField(u"LabeledEdit10"_s, tr("Стандартна невизначеність"), this);
    LabeledEdit9 = ResultField(u"LabeledEdit9"_s, tr("Коефіцієнт охоплення(покриття)"), this);
    LabeledEdit11 = ResultField(u"LabeledEdit11"_s, tr("Розширена невизначеність"), this);
    LabeledEdit15 = ResultField(u"LabeledEdit15"_s, tr("Степені свободи:"), this);
    Label12 = new QLabel(this);
    Label12->setObjectName(u"Label12"_s);
    Label12->setWordWrap(true);
    ResultStatementEdit = ResultField(u"ResultStatementEdit"_s, tr("Результат вимірювання"), this);

    auto* results = new QGroupBox(tr("Результат оцінювання"), this);
    auto* resultGrid = new QGridLayout(results);
    TLabeledEdit* const fields[] = {LabeledEdit10, LabeledEdit9, LabeledEdit11, LabeledEdit15};
    for (int k = 0; k < 4; ++k) {
        resultGrid->addWidget(fields[k]->EditLabel(), 0, k);
        resultGrid->addWidget(fields[k], 1, k);
    }
    resultGrid->addWidget(Label12, 2, 0, 1, 4);
    resultGrid->addWidget(ResultStatementEdit->EditLabel(), 3, 0, 1, 4);
    resultGrid->addWidget(ResultStatementEdit, 4, 0, 1, 4);

    NewBox = new QGroupBox(this);
    NewBox->setObjectName(u"NewBox"_s);
    LabeledEdit17 = ResultField(u"LabeledEdit17"_s, QString(), NewBox);
    LabeledEdit18 = ResultField(u"LabeledEdit18"_s, QString(), NewBox);
    auto* relative = new QGridLayout(NewBox);
    relative->addWidget(LabeledEdit17->EditLabel(), 0, 0);
    relative->addWidget(LabeledEdit17, 1, 0);
    relative->addWidget(LabeledEdit18->EditLabel(), 0, 1);
    relative->addWidget(LabeledEdit18, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entries);
    layout->addWidget(StringGrid3, 1);
    layout->addWidget(WarningsLabel);
    layout->addWidget(results);
    layout->addWidget(NewBox);
    // Without the table the result groups stay at the bottom.
    layout->addStretch(0);

    connect(LabeledEdit8, &TLabeledEdit::Exited, this, &TBudgetTab::LabeledEdit8Exit);
    connect(StringGrid3->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        FitTitleHeight();
        StringGrid3->resizeRowsToContents();
    });
    SetRelativeCaptions();
    ResetForNew();
}

void TBudgetTab::ResetEntries()
{
    LabeledEdit8->setText(DefaultLevel);
    ComboBox7->setCurrentIndex(AutomaticItem);
}

void TBudgetTab::ClearResults()
{
    LabeledEdit10->clear();
    LabeledEdit11->clear();
    LabeledEdit15->clear();
    LabeledEdit9->clear();
    // No result of the evaluation calculated before may stay beside another one.
    LabeledEdit15->hide();
    LabeledEdit17->clear();
    LabeledEdit18->clear();
    Label12->clear();
    WarningsLabel->clear();
    WarningsLabel->hide();
    ResultStatementEdit->clear();
    StringGrid3->clearContents();
    StringGrid3->setRowCount(1);
}

void TBudgetTab::ResetForNew()
{
    ResetEntries();
    ClearResults();
    StringGrid3->hide();
}

void TBudgetTab::ShowTableFrame(int inputCount)
{
    StringGrid3->show();
    StringGrid3->setRowCount(inputCount + 1);
    QStringList titles;
    for (const std::string& title : BuildBudgetTable(TOrmetaCalc()).Titles)
        titles << ToQt(title);
    StringGrid3->setHorizontalHeaderLabels(titles);
    FitColumns();
}

namespace {
int WidestWord(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}
} // namespace

// Texts wrap between words, never inside one: each column is at least as wide as its widest word,
// and the room left over is shared out in proportion.
void TBudgetTab::FitColumns()
{
    const QFontMetrics titleMetrics(StringGrid3->horizontalHeader()->font());
    const QFontMetrics cellMetrics(StringGrid3->font());
    // Each cell on one line where the room allows (a value and its unit together), else its widest word.
    std::vector<int> widths(BudgetColumns, 0);
    std::vector<int> lines(BudgetColumns, 0);
    int total = 0;
    int totalLines = 0;
    for (int column = 0; column < BudgetColumns; ++column) {
        if (const QTableWidgetItem* title = StringGrid3->horizontalHeaderItem(column))
            widths[column] = WidestWord(titleMetrics, title->text());
        lines[column] = widths[column];
        for (int row = 0; row < StringGrid3->rowCount(); ++row)
            if (const QTableWidgetItem* cell = StringGrid3->item(row, column)) {
                widths[column] = std::max(widths[column], WidestWord(cellMetrics, cell->text()));
                lines[column] = std::max(lines[column], cellMetrics.horizontalAdvance(cell->text()));
            }
        widths[column] += 8;
        lines[column] += 8;
        total += widths[column];
        totalLines += lines[column];
    }
    const int room = StringGrid3->viewport()->width();
    if (totalLines <= room) {
        widths = lines;
        total = totalLines;
    }
    const double share = total < room ? double(room) / total : 1.0;
    const QSignalBlocker quiet(StringGrid3->horizontalHeader());
    for (int column = 0; column < BudgetColumns; ++column)
        StringGrid3->setColumnWidth(column, static_cast<int>(widths[column] * share));
    FitTitleHeight();
    StringGrid3->resizeRowsToContents();
}

bool TBudgetTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == StringGrid3->viewport() && event->type() == QEvent::Resize)
        FitColumns();
    return QWidget::eventFilter(watched, event);
}

void TBudgetTab::FitTitleHeight()
{
    QHeaderView* header = StringGrid3->horizontalHeader();
    const QFontMetrics metrics(header->font());
    int height = metrics.height();
    for (int column = 0; column < StringGrid3->columnCount(); ++column) {
        const QTableWidgetItem* title = StringGrid3->horizontalHeaderItem(column);
        if (!title)
            continue;
        const QRect room(0, 0, std::max(10, header->sectionSize(column) - 8), 1000);
        height =
            std::max(height, metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, title->text()).height());
    }
    header->setFixedHeight(height + 8);
}

void TBudgetTab::FillTable(const TOrmetaCalc& calc)
{
    const TBudgetTable table = BuildBudgetTable(calc);
    StringGrid3->setRowCount(static_cast<int>(table.Rows.size()));
    for (int row = 0; row < static_cast<int>(table.Rows.size()); ++row)
        for (int column = 0; column < BudgetColumns; ++column)
            StringGrid3->setItem(row, column, new QTableWidgetItem(ToQt(table.Rows[row][column])));
    FitColumns();
}

void TBudgetTab::ShowWarnings(const TOrmetaCalc& calc)
{
    QStringList lines;
    for (const TWarning& warning : TreeWarnings(calc))
        lines << ToQt(warning.Text());
    WarningsLabel->setText(lines.join(u'\n'));
    WarningsLabel->setVisible(!lines.isEmpty());
}

void TBudgetTab::ShowResults(const TOrmetaCalc& calc)
{
    FillTable(calc);
    ShowWarnings(calc);
    const QString unit = u" "_s + ToQt(calc.OutputUnit);
    LabeledEdit9->setText(ToQt(FormatNumber(calc.CoverageFactor)));
    LabeledEdit10->setText(ToQt(FormatUncertainty(calc.CombinedUncertainty)) + unit);
    LabeledEdit11->setText(ToQt(FormatUncertainty(calc.CoverageFactor * calc.CombinedUncertainty)) + unit);
    LabeledEdit17->setText(ToQt(RelativeUncertaintyText(calc.CombinedUncertainty, calc.Value)));
    LabeledEdit18->setText(ToQt(RelativeUncertaintyText(calc.CoverageFactor * calc.CombinedUncertainty, calc.Value)));
    ResultStatementEdit->setText(ToQt(ResultStatement(calc)));
    SetRelativeCaptions();
    const std::string explanation = CoverageExplanation(calc.CoverageMethod);
    if (!explanation.empty())
        Label12->setText(ToQt(explanation));
    const auto dof = EffectiveDofText(calc);
    LabeledEdit15->setVisible(dof.has_value());
    if (dof)
        LabeledEdit15->setText(ToQt(*dof));
}

void TBudgetTab::SetRelativeCaptions()
{
    LabeledEdit17->EditLabel()->setText(Tr3("Відносна стандартна невизначеність",
                                            "Относительная стандартная неопределенность",
                                            "Relative standard uncertainty"));
    LabeledEdit18->EditLabel()->setText(Tr3("Відносна розширена невизначеність",
                                            "Относительная расширенная неопределенность",
                                            "Relative expanded uncertainty"));
    NewBox->setTitle(Tr3("Результат оцінювання відносної невизначеності",
                         "Результат оценивания относительной неопределенности", "Relative uncertainty of the result"));
}

double TBudgetTab::ConfidenceLevel() const
{
    return ParseNumber(ToStd(LabeledEdit8->text()));
}

uint8_t TBudgetTab::CoverageMethod() const
{
    // No item chosen has no data, which reads as 0: the automatic method.
    return static_cast<uint8_t>(ComboBox7->currentData().toInt());
}

std::optional<QString> TBudgetTab::LevelRefusal() const
{
    try {
        if (LevelInRange(ConfidenceLevel()))
            return std::nullopt;
        return Tr3("Значення рівня довіри повинне бути від 0 до 1!", "Значения уровня доверия должно быть от 0 до 1!",
                   "The level of confidence must be between 0 and 1!");
    }
    catch (const std::exception& error) {
        return ToQt(error.what());
    }
}

bool TBudgetTab::LevelValid() const
{
    return !LevelRefusal();
}

void TBudgetTab::LabeledEdit8Exit()
{
    if (const auto refusal = LevelRefusal()) {
        ShowMessage(this, *refusal);
        LabeledEdit8->setFocus();
    }
}
