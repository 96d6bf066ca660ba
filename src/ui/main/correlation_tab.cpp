/*
 * The correlation tab lets the user pick two inputs by name, see and change their coefficient in
 * the host's correlation grid, or compute it from Type A observations. Both combo boxes list the
 * input names, and SetNames refills them while keeping the text typed in each. ComboBox5Change
 * reads the pair's cell whenever either box changes and enables CalcBtn only for two Type A inputs
 * with equal counts. Button4Click checks the names and the coefficient, writes it to both
 * symmetric cells and marks the evaluation modified. CalcBtnClick only fills the field, so the
 * grid changes only on a later Button4 click.
 */
#include "ui/main/correlation_tab.h"

#include "model/sample_correlation.h"
#include "ui/main/correlation_grid.h"

#include "model/input_order.h"
#include "text/convert_error.h"
#include "text/number_format.h"
#include "ui/common/field_message.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "ui/main/evaluation_host.h"
#include "ui/main/input_editor.h"
#include "ui/main/input_position.h"
#include "ui/main/labeled_edit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>
#include <numeric>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
constexpr int kCoefficientWidth = 90;

// The box is editable so a name can be typed. NoInsert keeps typed text out of the list, so the
// list holds only input names.
QComboBox* InputBox(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setToolTip(TCorrelationTab::tr("Вибір джерела невизначеності"));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(12);
    return box;
}

// A coefficient is a number from -1 to 1; anything else is refused with this message.
std::optional<QString> CoefficientRefusal(const QString& text)
{
    try {
        const double value = ParseNumber(ToStd(text));
        // The bounds are inclusive: -1 and 1 pass, 1.01 is refused. Only EConvertError is caught;
        // other exceptions reach the caller.
        if (value > 1 || value < -1)
            return Tr3("Значення коефіцієнта кореляції має бути від -1 до 1!",
                       "Значение коэффициента корреляции должно быть от -1 до 1!",
                       "A correlation coefficient must be between -1 and 1!");
        return std::nullopt;
    }
    catch (const EConvertError& error) {
        return ToQt(error.what());
    }
}

// The Type A input of that name, or null.
const TOrmetaTypeA* TypeANamed(const TOrmetaCalc& calc, const QString& name)
{
    const int p = InputPosition(calc, ToStd(name));
    // The result is null for an unknown name and for an input without Type A data.
    return p >= 0 ? InputAt(calc, p).A : nullptr;
}
} // namespace

TCorrelationTab::TCorrelationTab(TEvaluationHost& host, const TInputEditor& inputs, QWidget* parent)
    : QGroupBox(tr("Задати коефіцієнти кореляції"), parent), Host(host), Inputs(inputs)
{
    ComboBox5 = InputBox(u"ComboBox5"_s, this);
    Label8 = new QLabel(tr("корелює з:"), this);
    Label8->setObjectName(u"Label8"_s);
    ComboBox6 = InputBox(u"ComboBox6"_s, this);
    Edit5 = new TLabeledEdit(u"Edit5"_s, tr("Коефіцієнт кореляції:"), this);
    Edit5->EditLabel()->setObjectName(u"Label9"_s);
    Edit5->setMinimumWidth(kCoefficientWidth);
    Edit5->SetSelectOnClick(true);
    Button4 = new QPushButton(tr("Змінити"), this);
    Button4->setObjectName(u"Button4"_s);
    Button4->setToolTip(tr("Змінити поточне значення коефіцієнта кореляції"));
    CalcBtn = new QPushButton(tr("Вирахувати"), this);
    CalcBtn->setObjectName(u"CalcBtn"_s);
    CalcBtn->setEnabled(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(ComboBox5, 0, 0);
    layout->addWidget(Label8, 0, 1);
    layout->addWidget(ComboBox6, 0, 2);
    layout->addWidget(Edit5->EditLabel(), 1, 0, Qt::AlignRight);
    layout->addWidget(Edit5, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button4);
    buttons->addWidget(CalcBtn);
    buttons->addStretch();
    layout->addLayout(buttons, 1, 2);
    layout->setColumnStretch(3, 1);

    // Both boxes share one handler, and both picking from the list and typing trigger it, so the
    // field follows either box.
    for (QComboBox* box : {ComboBox5, ComboBox6}) {
        connect(box, &QComboBox::textActivated, this, &TCorrelationTab::ComboBox5Change);
        connect(box->lineEdit(), &QLineEdit::textEdited, this, &TCorrelationTab::ComboBox5Change);
    }
    connect(Edit5, &TLabeledEdit::Exited, this, &TCorrelationTab::Edit5Exit);
    connect(Button4, &QPushButton::clicked, this, &TCorrelationTab::Button4Click);
    connect(CalcBtn, &QPushButton::clicked, this, &TCorrelationTab::CalcBtnClick);
}

void TCorrelationTab::SetNames(const QStringList& names)
{
    // The typed text is saved and put back because clear empties it. Signals stay blocked while
    // the list is rebuilt.
    for (QComboBox* box : {ComboBox5, ComboBox6}) {
        const QSignalBlocker quiet(box);
        const QString text = box->currentText();
        box->clear();
        box->addItems(names);
        box->setEditText(text);
    }
}

void TCorrelationTab::TabSheet4Show()
{
    SetNames(Inputs.Names());
}

void TCorrelationTab::Reset()
{
    // The texts are emptied first, so SetNames puts back an empty text. The names then come from
    // the shown evaluation, in input order.
    for (QComboBox* box : {ComboBox5, ComboBox6}) {
        const QSignalBlocker quiet(box);
        box->setEditText(QString());
    }
    QStringList names;
    for (const InputView& input : InputsInOrder(Host.ShownEvaluation()))
        names << ToQt(input.Name());
    SetNames(names);
}

void TCorrelationTab::ComboBox5Change()
{
    // CalcBtn is disabled first, so every early return leaves it off. An unknown name also leaves
    // Edit5 as it was.
    CalcBtn->setEnabled(false);
    const TOrmetaCalc& calc = Host.ShownEvaluation();
    const int p6 = InputPosition(calc, ToStd(ComboBox6->currentText()));
    if (p6 < 0)
        return;
    const int p5 = InputPosition(calc, ToStd(ComboBox5->currentText()));
    if (p5 < 0)
        return;
    // The cell in row p5, column p6 holds coefficient [p6][p5]. CalcBtnClick checks the Type A
    // condition again before computing.
    Edit5->setText(Host.CorrelationGrid().CellText(p5, p6));
    const TOrmetaTypeA* x = InputAt(calc, p6).A;
    const TOrmetaTypeA* y = InputAt(calc, p5).A;
    CalcBtn->setEnabled(x && y && x->Count == y->Count);
}

void TCorrelationTab::Edit5Exit()
{
    // An empty field is no coefficient yet: the user may leave it, "Змінити" says it is missing.
    Edit5->CheckEntry(CoefficientRefusal);
}

void TCorrelationTab::Button4Click()
{
    const TOrmetaCalc& calc = Host.ShownEvaluation();
    QString failure;
    int p5 = -1;
    int p6 = -1;
    // The checks run in order: empty field, empty name, unknown name. Only the first that fails is
    // reported; for example, an empty field with empty names reports only the missing coefficient.
    if (Edit5->IsEmptyEntry()) {
        failure = Tr3("Коефіцієнт не задано.", "Коэффициент не задан.", "No coefficient given.");
    }
    else if (ComboBox5->currentText().isEmpty() || ComboBox6->currentText().isEmpty()) {
        failure = Tr3("Змінну не задано.", "Переменная не задана.", "No variable given.");
    }
    else {
        p6 = InputPosition(calc, ToStd(ComboBox6->currentText()));
        p5 = InputPosition(calc, ToStd(ComboBox5->currentText()));
        if (p5 < 0 || p6 < 0)
            failure = Tr3("Такої змінної немає.", "Такой переменной нет.", "There is no such variable.");
    }
    if (!failure.isEmpty()) {
        ShowMessage(this, failure);
        return;
    }
    // The field's own check has run only if the focus was in it; the text may also come from elsewhere.
    if (const std::optional<QString> refusal = CoefficientRefusal(Edit5->text())) {
        ShowMessage(this, FieldMessage(Edit5->FieldName(), *refusal));
        return;
    }
    // Both cells are written so the grid stays symmetric. Each SetCellText also refits its column.
    Host.CorrelationGrid().SetCellText(p6, p5, Edit5->text());
    Host.CorrelationGrid().SetCellText(p5, p6, Edit5->text());
    Host.MarkModified();
}

void TCorrelationTab::CalcBtnClick()
{
    const TOrmetaCalc& calc = Host.ShownEvaluation();
    const TOrmetaTypeA* x = TypeANamed(calc, ComboBox6->currentText());
    const TOrmetaTypeA* y = TypeANamed(calc, ComboBox5->currentText());
    // A pair that does not qualify returns silently, with the same condition ComboBox5Change used
    // for enabling the button.
    if (!x || !y || x->Count != y->Count)
        return;
    const std::optional<double> r = SampleCorrelation(x->Observations, y->Observations);
    // No result means one of the observation series has no spread, and the field then keeps its
    // text.
    if (!r) {
        ShowMessage(
            this,
            Tr3("Коефіцієнт кореляції неможливо визначити: спостереження однієї з величин не мають розкиду.",
                "Коэффициент корреляции невозможно определить: наблюдения одной из величин не имеют разброса.",
                "The correlation coefficient is undefined: the observations of one of the quantities have no spread."));
        return;
    }
    Edit5->setText(ToQt(FormatNumber(*r)));
}
