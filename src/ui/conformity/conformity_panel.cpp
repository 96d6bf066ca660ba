/*
 * A group box edits a record's conformity settings and shows the assessment against them.
 * ShowSettings fills the fields from the host's shown evaluation. Each finished edit or rule
 * change runs Apply, which reads and validates every field and stores the setup in the evaluation
 * only when it differs, marking the settings modified. Refresh draws from the stored setup and the
 * Calculated flag: nothing, a hint before the calculation, the statement with its figures and
 * picture after it, or a red message on failure. The panel stays hidden until Reveal runs or a
 * record holds a setup.
 */
#include "ui/conformity/conformity_panel.h"

#include "conformity/conformity_lines.h"
#include "conformity/conformity_texts.h"
#include "montecarlo/monte_carlo.h"
#include "qt/text_convert.h"
#include "text/convert_error.h"
#include "text/editing_number.h"
#include "text/number_format.h"
#include "ui/conformity/conformity_picture_view.h"
#include "ui/main/evaluation_host.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace {
// The order of the rule box entries; each item's data holds the enum value, so lookups do not
// depend on the index.
constexpr TDecisionRule Rules[] = {TDecisionRule::Simple, TDecisionRule::Guarded, TDecisionRule::GuardedRejection,
                                   TDecisionRule::NonBinary};

QString LowerCaption()
{
    return Tr3("Нижня межа T_L", "Нижняя граница T_L", "Lower limit T_L");
}
QString UpperCaption()
{
    return Tr3("Верхня межа T_U", "Верхняя граница T_U", "Upper limit T_U");
}
QString GuardCaption()
{
    return Tr3("Множник захисної смуги r", "Множитель защитной полосы r", "Guard band factor r");
}
QString MeanCaption()
{
    return Tr3("Середнє процесу", "Среднее процесса", "Process mean");
}
QString DeviationCaption()
{
    return Tr3("Стандартне відхилення процесу", "Стандартное отклонение процесса", "Process standard deviation");
}

QLineEdit* NumberEdit(const QString& name, const QString& placeholder, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    return edit;
}

// A field left empty is no value; one that is not a number is refused with the field's caption.
std::optional<double> FieldNumber(const QLineEdit& edit, const QString& caption)
{
    const std::string text = ToStd(edit.text().trimmed());
    if (text.empty())
        return std::nullopt;
    try {
        return ParseNumber(text);
    }
    catch (const EConvertError& error) {
        // Rethrown as EConformity, so the single catch in Apply handles both number errors and
        // setup errors.
        throw EConformity(ToStd(caption) + ": " + error.what());
    }
}

QString FieldText(const std::optional<double>& value)
{
    // An absent value gives an empty field, which shows the placeholder.
    return value ? ToQt(FormatForEditing(*value)) : QString();
}

bool SameLimit(const std::optional<double>& a, const std::optional<double>& b)
{
    // Two absent limits are equal, an absent and a present one differ, and present values are
    // compared exactly.
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

// Compares the setups field by field so that Apply can skip marking the record modified when an
// edit left every value as it was.
bool SameSetup(const std::optional<TConformitySetup>& a, const std::optional<TConformitySetup>& b)
{
    // When either setup is absent, they are equal only when both are absent.
    if (!a || !b)
        return a.has_value() == b.has_value();
    const bool sameProcess = a->Process.has_value() == b->Process.has_value() &&
                             (!a->Process || (a->Process->Mean == b->Process->Mean &&
                                              a->Process->StdDeviation == b->Process->StdDeviation));
    return SameLimit(a->Limits.Lower, b->Limits.Lower) && SameLimit(a->Limits.Upper, b->Limits.Upper) &&
           a->Rule == b->Rule && a->GuardFactor == b->GuardFactor && sameProcess;
}

bool HasGuardFactor(TDecisionRule rule)
{
    // Only the two guarded rules use the factor r; for the others the guard field is disabled.
    return rule == TDecisionRule::Guarded || rule == TDecisionRule::GuardedRejection;
}
} // namespace

TConformityPanel::TConformityPanel(TEvaluationHost& host, QWidget* parent) : QGroupBox(parent), Host(host)
{
    setObjectName(u"ConformityPanel"_s);
    setTitle(Tr3("Відповідність межам допуску", "Соответствие границам допуска", "Conformity with tolerance limits"));
    // Empty fields show "none", meaning no value; the guard field's placeholder "1" matches the
    // default of 1.0 that ReadFields uses.
    const QString none = Tr3("немає", "нет", "none");
    LowerEdit = NumberEdit(u"ConformityLower"_s, none, this);
    UpperEdit = NumberEdit(u"ConformityUpper"_s, none, this);
    RuleBox = new QComboBox(this);
    RuleBox->setObjectName(u"ConformityRule"_s);
    for (const TDecisionRule rule : Rules) {
        const QString name = ToQt(RuleName(rule));
        // The rule name is shown with its first character capitalised; the item data keeps the
        // enum as an int.
        RuleBox->addItem(name.left(1).toUpper() + name.mid(1), static_cast<int>(rule));
    }
    GuardEdit = NumberEdit(u"ConformityGuard"_s, u"1"_s, this);
    MeanEdit = NumberEdit(u"ConformityMean"_s, none, this);
    DeviationEdit = NumberEdit(u"ConformityDeviation"_s, none, this);
    MeanEdit->setToolTip(Tr3("Нормальний розподіл виробів, що вимірюються: для глобальних ризиків",
                             "Нормальное распределение измеряемых изделий: для глобальных рисков",
                             "The normal distribution of the items measured: for the global risks"));
    DeviationEdit->setToolTip(MeanEdit->toolTip());
    StatementLabel = new QLabel(this);
    StatementLabel->setObjectName(u"ConformityStatement"_s);
    StatementLabel->setWordWrap(true);
    StatementLabel->setTextFormat(Qt::PlainText);
    StatementLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MessageLabel = new QLabel(this);
    MessageLabel->setObjectName(u"ConformityMessage"_s);
    MessageLabel->setWordWrap(true);
    MessageLabel->setTextFormat(Qt::PlainText);
    // Message text is drawn in dark red through the palette's WindowText role.
    QPalette failurePalette = MessageLabel->palette();
    failurePalette.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x20));
    MessageLabel->setPalette(failurePalette);
    Picture = new TConformityPictureView(this);
    Picture->setObjectName(u"ConformityPicture"_s);

    auto* fields = new QGridLayout;
    const std::pair<QString, QWidget*> cells[] = {
        {LowerCaption(), LowerEdit},
        {UpperCaption(), UpperEdit},
        {Tr3("Правило прийняття рішення", "Правило принятия решения", "Decision rule"), RuleBox},
        {GuardCaption(), GuardEdit},
        {MeanCaption(), MeanEdit},
        {DeviationCaption(), DeviationEdit},
    };
    // Places the six captions and fields in two columns: pair k goes to column k%2, with its
    // caption in row (k/2)*2 and its field just below. Example: k=3 (guard) has its caption in row
    // 2, column 1, and its field in row 3. Rows 6 and 7 then hold the statement and the message
    // across both columns, and row 8 takes the spare height.
    for (int k = 0; k < 6; ++k) {
        auto* label = new QLabel(cells[k].first, this);
        // The buddy lets the caption's mnemonic focus the field, and it is what makes
        // AssignPageMnemonics treat the label as a field caption.
        label->setBuddy(cells[k].second);
        fields->addWidget(label, (k / 2) * 2, k % 2);
        fields->addWidget(cells[k].second, (k / 2) * 2 + 1, k % 2);
    }
    fields->addWidget(StatementLabel, 6, 0, 1, 2);
    fields->addWidget(MessageLabel, 7, 0, 1, 2);
    fields->setRowStretch(8, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addWidget(Picture, 1);

    // editingFinished fires on Enter or when focus leaves, not on every keystroke, so validation
    // runs once per edit.
    for (QLineEdit* edit : {LowerEdit, UpperEdit, GuardEdit, MeanEdit, DeviationEdit})
        connect(edit, &QLineEdit::editingFinished, this, &TConformityPanel::Apply);
    // A rule change applies at once; ShowSettings blocks this signal while it fills the fields.
    connect(RuleBox, &QComboBox::currentIndexChanged, this, &TConformityPanel::Apply);
}

void TConformityPanel::ShowSettings()
{
    // A record without a stored setup shows the values of a default-constructed setup.
    const std::optional<TConformitySetup>& stored = Host.ShownEvaluation().Conformity;
    const TConformitySetup setup = stored.value_or(TConformitySetup{});
    {
        // Only the rule box needs blocking, because setText does not emit editingFinished. Without
        // the blocker, setting the rule would run Apply while the guard, mean and deviation fields
        // still held the previous record's text, and could store that mix into this record.
        const QSignalBlocker quiet(RuleBox);
        LowerEdit->setText(FieldText(setup.Limits.Lower));
        UpperEdit->setText(FieldText(setup.Limits.Upper));
        RuleBox->setCurrentIndex(RuleBox->findData(static_cast<int>(setup.Rule)));
        GuardEdit->setText(FieldText(setup.GuardFactor));
        MeanEdit->setText(FieldText(setup.Process ? std::optional(setup.Process->Mean) : std::nullopt));
        DeviationEdit->setText(FieldText(setup.Process ? std::optional(setup.Process->StdDeviation) : std::nullopt));
    }
    GuardEdit->setEnabled(HasGuardFactor(setup.Rule));
    // Hidden when the record has no setup and Reveal has not run; once it has, records without a
    // setup show the panel too.
    setVisible(Revealed || stored.has_value());
    // A new record is shown, so any assessment on display belonged to the previous one.
    Calculated = false;
    Refresh();
}

void TConformityPanel::Reveal()
{
    Revealed = true;
    show();
    LowerEdit->setFocus();
}

void TConformityPanel::ShowAssessment()
{
    // Marks the calculation as done, so that Refresh assesses and draws the result.
    Calculated = true;
    Refresh();
}

void TConformityPanel::ClearAssessment()
{
    // Nothing shown to clear (also before the host has an evaluation).
    if (!Calculated)
        return;
    Calculated = false;
    Refresh();
}

std::optional<TConformitySetup> TConformityPanel::ReadFields() const
{
    const std::optional<double> lower = FieldNumber(*LowerEdit, LowerCaption());
    const std::optional<double> upper = FieldNumber(*UpperEdit, UpperCaption());
    const std::optional<double> mean = FieldNumber(*MeanEdit, MeanCaption());
    const std::optional<double> deviation = FieldNumber(*DeviationEdit, DeviationCaption());
    // When all four value fields are empty there is no conformity: nullopt clears the record's
    // setup even if the rule or the guard was changed.
    if (!lower && !upper && !mean && !deviation)
        return std::nullopt;
    TConformitySetup setup;
    setup.Limits = {lower, upper};
    setup.Rule = static_cast<TDecisionRule>(RuleBox->currentData().toInt());
    setup.GuardFactor = FieldNumber(*GuardEdit, GuardCaption()).value_or(1.0);
    // The mean and the deviation must be given together; one alone is refused with a message
    // naming the missing field.
    if (mean || deviation) {
        if (!mean)
            throw EConformity(ToStd(MeanCaption() + Tr3(": потрібне число разом зі стандартним відхиленням.",
                                                         ": нужно число вместе со стандартным отклонением.",
                                                         ": a number is needed with the standard deviation.")));
        if (!deviation)
            throw EConformity(ToStd(DeviationCaption() + Tr3(": потрібне число разом із середнім.",
                                                             ": нужно число вместе со средним.",
                                                             ": a number is needed with the mean.")));
        setup.Process = TProcessDistribution{*mean, *deviation};
    }
    // Checks of the whole setup may throw EConformity here, which Apply catches.
    CheckConformitySetup(setup);
    return setup;
}

void TConformityPanel::Apply()
{
    // The guard field follows the rule even when reading the fields fails.
    GuardEdit->setEnabled(HasGuardFactor(static_cast<TDecisionRule>(RuleBox->currentData().toInt())));
    std::optional<TConformitySetup> setup;
    try {
        setup = ReadFields();
    }
    catch (const EConformity& failure) {
        // What the record holds stays as it was: a file is never saved with settings it could not read back.
        ShowFailure(ToQt(failure.what()));
        return;
    }
    TOrmetaCalc& calc = Host.ShownEvaluation();
    // Stores and marks the record modified only on a real change, so leaving a field untouched
    // does not flag the file.
    if (!SameSetup(calc.Conformity, setup)) {
        calc.Conformity = setup;
        Host.MarkSettingsModified();
    }
    // While Calculated is still set, the assessment is redrawn at once from the new settings.
    Refresh();
}

void TConformityPanel::ShowFailure(const QString& text)
{
    // The statement and picture are cleared, so no earlier result stands beside the error.
    StatementLabel->clear();
    Picture->SetPicture(std::nullopt);
    Picture->hide();
    MessageLabel->setText(text);
    MessageLabel->show();
}

void TConformityPanel::Refresh()
{
    // The message is hidden first; only ShowFailure shows it again.
    MessageLabel->clear();
    MessageLabel->hide();
    const TOrmetaCalc& calc = Host.ShownEvaluation();
    // Three states: no setup gives an empty statement, a setup before the calculation gives a
    // hint, and both together give the assessment.
    if (!calc.Conformity || !Calculated) {
        StatementLabel->setText(calc.Conformity ? Tr3("Висновок з'явиться після обчислення.",
                                                      "Заключение появится после вычисления.",
                                                      "The statement appears after the calculation.")
                                                : QString());
        Picture->SetPicture(std::nullopt);
        Picture->hide();
        return;
    }
    const TConformitySetup& setup = *calc.Conformity;
    TConformityResult result;
    try {
        result = *AssessEvaluation(calc);
    }
    catch (const EConformity& failure) {
        ShowFailure(ToQt(failure.what()));
        return;
    }
    // The figures run on as one wrapped paragraph under the statement: the budget table keeps its room.
    QStringList figures;
    // Each label and value becomes "label: value"; the pairs are joined by "; " and end with a
    // full stop on the line under the statement, e.g. "A: 1; B: 2.".
    for (const auto& [label, value] : ConformityLines(setup, result, calc.OutputUnit))
        figures << ToQt(label + ": " + value);
    StatementLabel->setText(ToQt(ConformityStatement(setup.Rule, result)) + u'\n' + figures.join(u"; "_s) + u'.');
    // An assessment was made, so the result is there.
    Picture->SetPicture(TConformityPicture{*GumResultOf(calc), LimitsInterval(setup.Limits), result.Acceptance});
    Picture->show();
}
