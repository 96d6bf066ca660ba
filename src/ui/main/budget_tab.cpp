/*
 * The budget tab takes the level of confidence and the coverage method, shows the budget table,
 * and shows the result fields of an evaluation. The constructor stacks the entries, table,
 * warnings, results group and relative group in one vertical column, then calls
 * SetRelativeCaptions and ResetForNew, so a new tab starts with default entries and the table
 * hidden. ShowTableFrame shows the titles and empty rows, ShowResults fills the table, warnings
 * and every result field from a calculated evaluation, and ClearResults empties them again.
 * AddPanelUnderTable puts a splitter in the table's place, and eventFilter keeps the splitter's
 * scroll area shown exactly while the panel is.
 */
#include "ui/main/budget_tab.h"

#include "engine/budget_table.h"
#include "engine/result_statement.h"
#include "engine/tree_warnings.h"
#include "text/number_format.h"
#include "text/uncertainty_digits.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "ui/main/budget_grid.h"
#include "ui/main/labeled_edit.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
// This is the index of the fourth item the constructor adds, the automatic method, and
// ResetEntries selects it. It must follow the order of the addItem calls.
constexpr int AutomaticItem = 3;
const QString DefaultLevel = u"0.9545"_s;

// This builds a read-only labelled field for a computed value. The caller places the field's
// EditLabel in a grid cell of its own, above the field.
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

// The Ukrainian, Russian and English texts of each item map to its code, and two Ukrainian
// spellings of the Student item are accepted. Any other text, the automatic item's included, falls
// through to MethodAutomatic.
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
// Both ends are excluded, so 0 and 1 are refused. NaN is refused too, because both comparisons
// with it are false.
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
    ComboBox7->addItem(tr("Не заданий (автоматичний)"), int{MethodAutomatic});
    ComboBox7->setToolTip(tr("Розподіл вихідної величини, за яким обчислюється коефіцієнт охоплення"));
    auto* methodLabel = new QLabel(tr("Розподіл вихідної величини"), this);
    methodLabel->setBuddy(ComboBox7);

    // Row 0 holds the captions and row 1 the controls, so the level field and the method box line
    // up. The stretch in column 2 keeps both at their natural width on the left.
    auto* entries = new QGridLayout;
    entries->addWidget(LabeledEdit8->EditLabel(), 0, 0);
    entries->addWidget(LabeledEdit8, 1, 0);
    entries->addWidget(methodLabel, 0, 1);
    entries->addWidget(ComboBox7, 1, 1);
    entries->setColumnStretch(2, 1);

    StringGrid3 = new TBudgetGrid(this);
    StringGrid3->setObjectName(u"StringGrid3"_s);

    WarningsLabel = new QLabel(this);
    WarningsLabel->setObjectName(u"WarningsLabel"_s);
    WarningsLabel->setWordWrap(true);
    WarningsLabel->setTextFormat(Qt::PlainText);
    WarningsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The label's own palette gives the warnings a fixed text colour that sets them apart from the
    // result fields.
    QPalette warningPalette = WarningsLabel->palette();
    warningPalette.setColor(QPalette::WindowText, QColor(0x9a, 0x4d, 0x00));
    WarningsLabel->setPalette(warningPalette);

    LabeledEdit10 = ResultField(u"LabeledEdit10"_s, tr("Стандартна невизначеність"), this);
    LabeledEdit9 = ResultField(u"LabeledEdit9"_s, tr("Коефіцієнт охоплення"), this);
    LabeledEdit11 = ResultField(u"LabeledEdit11"_s, tr("Розширена невизначеність"), this);
    LabeledEdit15 = ResultField(u"LabeledEdit15"_s, tr("Ефективне число ступенів вільності"), this);
    Label12 = new QLabel(this);
    Label12->setObjectName(u"Label12"_s);
    Label12->setWordWrap(true);
    ResultStatementEdit = ResultField(u"ResultStatementEdit"_s, tr("Результат вимірювання"), this);

    auto* results = new QGroupBox(tr("Результат оцінювання"), this);
    auto* resultGrid = new QGridLayout(results);
    // The four single-value fields stand side by side with each caption above its field. Label12,
    // which ShowResults fills with the coverage explanation, and the result statement span all
    // four columns below them.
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
    // These captions start empty. SetRelativeCaptions writes them in the current language a few
    // lines below and again on each ShowResults.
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

    // LabeledEdit8Exit checks the level each time the focus leaves its field.
    connect(LabeledEdit8, &TLabeledEdit::Exited, this, &TBudgetTab::LabeledEdit8Exit);
    SetRelativeCaptions();
    // Calling ResetForNew here makes a fresh tab look like a new evaluation: default level,
    // automatic method, no results and a hidden table.
    ResetForNew();
}

void TBudgetTab::AddPanelUnderTable(QWidget* panel)
{
    auto* column = static_cast<QVBoxLayout*>(layout());
    // The table's index is read before the table moves into the splitter, so that the splitter
    // takes exactly that place in the column, with the table's stretch of 1.
    const int at = column->indexOf(StringGrid3);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);
    auto* scroll = new QScrollArea(splitter);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // setWidget reparents the panel, which can change whether it is shown. Its state is therefore
    // read before the call and set again after it.
    const bool shown = !panel->isHidden();
    scroll->setWidget(panel);
    panel->setVisible(shown);
    splitter->addWidget(StringGrid3);
    splitter->addWidget(scroll);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    column->insertWidget(at, splitter, 1);
    // The scroll area shows and hides with the panel, which appears only when there is something to assess.
    scroll->setVisible(shown);
    // With this filter in place, eventFilter can follow the panel's later show and hide calls.
    panel->installEventFilter(this);
    PanelScroll = scroll;
}

bool TBudgetTab::eventFilter(QObject* watched, QEvent* event)
{
    // PanelScroll is null until AddPanelUnderTable runs. Only the panel's ShowToParent and
    // HideToParent events are acted on, and every event still goes on to the base filter, so
    // nothing is swallowed.
    if (PanelScroll && watched == PanelScroll->widget() &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        PanelScroll->setVisible(event->type() == QEvent::ShowToParent);
    return QWidget::eventFilter(watched, event);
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
    // The titles come from BuildBudgetTable on a default-constructed evaluation. The table keeps
    // those titles and one empty row.
    StringGrid3->ShowFrame(BuildBudgetTable(TOrmetaCalc()).Titles, 1);
}

void TBudgetTab::ResetForNew()
{
    ResetEntries();
    ClearResults();
    // The table is hidden after ClearResults, because ClearResults leaves it showing a title row
    // and one empty row.
    StringGrid3->hide();
}

void TBudgetTab::ShowTableFrame(int inputCount)
{
    StringGrid3->show();
    // The table gets one row per input plus the output row; for example, three inputs give four
    // rows.
    StringGrid3->ShowFrame(BuildBudgetTable(TOrmetaCalc()).Titles, inputCount + 1);
}

void TBudgetTab::ShowWarnings(const TOrmetaCalc& calc)
{
    QStringList lines;
    // Each warning becomes one line of the label. With no warnings the label is emptied and
    // hidden, so it leaves no gap under the table.
    for (const TWarning& warning : TreeWarnings(calc))
        lines << ToQt(warning.Text());
    WarningsLabel->setText(lines.join(u'\n'));
    WarningsLabel->setVisible(!lines.isEmpty());
}

void TBudgetTab::ShowResults(const TOrmetaCalc& calc)
{
    StringGrid3->ShowTable(BuildBudgetTable(calc));
    ShowWarnings(calc);
    // The unit follows a space and is appended only to the standard and expanded uncertainties,
    // not to k or the relative values.
    const QString unit = u" "_s + ToQt(calc.OutputUnit);
    // k and U as the result statement below gives them.
    LabeledEdit9->setText(ToQt(StatedCoverageFactor(calc.CoverageFactor)));
    LabeledEdit10->setText(ToQt(FormatUncertainty(calc.CombinedUncertainty)) + unit);
    // The expanded uncertainty is recomputed here as k times u; for example, k = 2 and u = 0.05
    // give 0.1. The relative fields below use the same u and U against calc.Value.
    const double expanded = calc.CoverageFactor * calc.CombinedUncertainty;
    LabeledEdit11->setText(ToQt(StatedNumber(expanded, expanded)) + unit);
    LabeledEdit17->setText(ToQt(RelativeUncertaintyText(calc.CombinedUncertainty, calc.Value)));
    LabeledEdit18->setText(ToQt(RelativeUncertaintyText(expanded, calc.Value)));
    ResultStatementEdit->setText(ToQt(ResultStatement(calc)));
    // The captions are written again so that they follow the current language, and CaptionsChanged
    // is emitted.
    SetRelativeCaptions();
    const std::string explanation = CoverageExplanation(calc.CoverageMethod);
    // An empty explanation leaves Label12 as it was; only ClearResults empties it.
    if (!explanation.empty())
        Label12->setText(ToQt(explanation));
    const auto dof = EffectiveDofText(calc);
    // The degrees-of-freedom field is shown only when EffectiveDofText gives a text.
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
    emit CaptionsChanged();
}

double TBudgetTab::ConfidenceLevel() const
{
    // ParseNumber throws when the text is not a number, so callers such as LevelRefusal catch it.
    return ParseNumber(ToStd(LabeledEdit8->text()));
}

uint8_t TBudgetTab::CoverageMethod() const
{
    // No item chosen has no data, which reads as 0: the automatic method.
    return static_cast<uint8_t>(ComboBox7->currentData().toInt());
}

// A text that fails to parse yields the exception's message. A number outside the open interval
// yields the fixed message in the current language. For example, "0.95" passes, while "1" and "0"
// are refused.
std::optional<QString> TBudgetTab::LevelRefusal() const
{
    try {
        if (LevelInRange(ConfidenceLevel()))
            return std::nullopt;
        return Tr3("Значення рівня довіри має бути від 0 до 1!", "Значения уровня доверия должно быть от 0 до 1!",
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
    // A valid level does nothing here. A refused one is reported, and the focus goes back to the
    // field so the user can correct it.
    if (const auto refusal = LevelRefusal()) {
        ShowMessage(this, *refusal);
        LabeledEdit8->setFocus();
    }
}
