/*
 * Turns the input editor's fields into a Type A, Type B or calibration record.
 * BuildInputFromFields switches on the chosen kind and calls one builder. Each builder first reads
 * and checks the counts and values. It then reads the shared head (description, name, unit) and
 * hands everything to the matching Create function. A failed check throws with a message naming
 * the problem. An unusable degrees-of-freedom entry is not a failure: it becomes 0 (infinity), a
 * notice says so, and the field is rewritten. The calculated kind leaves all three pointers empty.
 */
#include "ui/main/input_fields.h"

#include "engine/budget_table.h"
#include "model/constructors.h"
#include "model/input_checks.h"
#include "text/language.h"
#include "ui/common/field_message.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "ui/dialogs/TCalibM.h"
#include "ui/dialogs/TValuesF.h"
#include "ui/main/count_text.h"
#include "ui/main/labeled_edit.h"
#include "ui/main/type_b_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <optional>

namespace {

// A number typed into a field; its conversion error names the field.
double ReadNumber(const TLabeledEdit* field)
{
    // The caption's name goes into the conversion, so a parse error says which field it came from.
    return ParseFieldNumber(field->FieldName(), field->text());
}

// A count that must be at least 1.
int ReadPositiveCount(const TLabeledEdit* field, const std::string& message)
{
    const int n = ReadCount(field->FieldName(), field->text());
    // Rejects 0 and negatives alike with the caller's own message, after ReadCount has already
    // refused non-numeric text.
    if (n < 1)
        throw EOrmetaCreate(message);
    return n;
}

// The degrees of freedom of a field in which anything but a positive integer means infinity (0).
int32_t ReadOptionalDof(TInputEditor& editor, TLabeledEdit* field)
{
    // For example, "12" gives 12, while "0", "-3" or an empty field all fall through to infinity.
    const std::optional<int> dof = IntegerOf(field->text());
    if (dof && *dof > 0)
        return *dof;
    ShowNotice(&editor, Tr3("Число ступенів вільності вважається рівним безмежності.",
                            "Число степеней свободы считается равным бесконечности.",
                            "The degrees of freedom are taken as infinite."));
    // Rewrites the field so that what it shows matches the 0 (infinity) that is actually used.
    field->setText(ToQt(InfinityText()));
    return 0;
}

// The description, name and unit that every kind passes to its Create function.
struct THead {
    std::string Description;
    std::string Name;
    std::string Unit;
};

THead ReadHead(const TInputEditor& editor)
{
    // Memo2 holds the description, LabeledEdit1 the name and LabeledEdit12 the unit.
    return {ToStd(editor.Memo2->toPlainText()), ToStd(editor.LabeledEdit1->text()),
            ToStd(editor.LabeledEdit12->text())};
}

std::unique_ptr<TOrmetaTypeA> BuildTypeA(TInputEditor& editor)
{
    // The count comes first because the values dialog reads exactly n observations.
    const int n = ReadPositiveCount(editor.LabeledEdit3, Msg("Кількість спостережень вказано неправильно.",
                                                             "Количество наблюдений указано неправильно.",
                                                             "The number of observations is not valid."));
    const TArrDouble observations = editor.ValuesF->ReadObservations(n);
    double stdDeviation = 0;
    int32_t dof = 0;
    // LabeledEdit2 and LabeledEdit4 are read only when ComboBox4 is at index 1; otherwise the
    // deviation and dof stay 0.
    if (editor.ComboBox4->currentIndex() == 1) {
        stdDeviation = ReadNumber(editor.LabeledEdit2);
        // Written as !(x > 0), so NaN is refused as well as zero and negatives.
        if (!(stdDeviation > 0))
            throw EOrmetaCreate(Msg("Стандартне відхилення вказано неправильно.",
                                    "Стандартное отклонение указано неправильно.",
                                    "The standard deviation is not valid."));
        const std::optional<int> typed = IntegerOf(editor.LabeledEdit4->text());
        // Here a typed integer of 0 or less is an error. Text that is not an integer still reaches
        // ReadOptionalDof and becomes infinity.
        if (typed && *typed <= 0)
            throw std::runtime_error(Msg("Число ступенів вільності має бути більшим за нуль!",
                                         "Число степеней свободы должно быть больше нуля!",
                                         "The degrees of freedom must be greater than zero!"));
        dof = ReadOptionalDof(editor, editor.LabeledEdit4);
    }
    const THead head = ReadHead(editor);
    // When CheckBox1 is ticked, NormalizeMarker is passed in place of the deviation that was read.
    return CreateTypeA(head.Unit, head.Description, head.Name, n, observations,
                       editor.CheckBox1->isChecked() ? NormalizeMarker : stdDeviation, dof);
}

std::unique_ptr<TOrmetaTypeB> BuildTypeB(TInputEditor& editor)
{
    const bool centreMode = editor.ComboBox8->currentIndex() == 1;
    const int item = editor.ComboBox3->currentIndex();
    const std::array<const TLabeledEdit*, 3> fields = {editor.LabeledEdit5, editor.LabeledEdit6, editor.LabeledEdit7};
    std::array<double, 3> values = {0, 0, 0};
    for (size_t k = 0; k < fields.size(); ++k)
        values[k] = fields[k]->isHidden() ? 0 : ReadNumber(fields[k]);
    const uint8_t code = DistributionCode(item);
    // DistributionCode maps the list index; an index with no distribution is refused before any
    // value check runs.
    if (code == DistNone)
        throw EOrmetaCreate(Msg("Такого закону розподілу немає!", "Такого закона распределения нет!",
                                "There is no such distribution!"));
    CheckTypeBValues(code, values, centreMode);
    // The dof is read after the value checks, so the infinity notice never appears for an input
    // that has already been refused.
    const int32_t dof = ReadOptionalDof(editor, editor.LabeledEdit14);
    const THead head = ReadHead(editor);
    return CreateTypeB(head.Unit, head.Description, head.Name, code, values, centreMode, dof);
}

// The measurements of the sample, one per row of the grid under the label "Результати".
TArrDouble ReadSample(const QTableWidget& grid, const QString& gridName, int n)
{
    TArrDouble values;
    for (int row = 0; row < n; ++row) {
        const QTableWidgetItem* cell = grid.item(row, 0);
        // The row in the message is 1-based: grid row 2 is reported as "row 3". A missing cell is
        // parsed as empty text.
        values.push_back(ParseFieldNumber(Tr3("%1, рядок %2", "%1, строка %2", "%1, row %2").arg(gridName).arg(row + 1),
                                          cell ? cell->text() : QString()));
    }
    return values;
}

} // namespace

std::unique_ptr<TOrmetaTypeG> BuildCalibrationFromFields(TInputEditor& editor)
{
    const int m = ReadPositiveCount(editor.LE1, Msg("Кількість вимірювань для калібрування вказано неправильно.",
                                                    "Количество измерений для калибровки указано неправильно.",
                                                    "The number of calibration measurements is not valid."));
    const int k = ReadPositiveCount(editor.LE2, Msg("Кількість калібрувальних зразків вказано неправильно.",
                                                    "Количество калибровочных образцов указано неправильно.",
                                                    "The number of calibration standards is not valid."));
    // The matrix is read only after m and k have each passed as at least 1.
    const TMatDouble matrix = editor.CalibM->ReadMatrix(m, k);
    const int n = ReadPositiveCount(editor.LE16, Msg("Кількість вимірювань вказано неправильно.",
                                                     "Количество измерений указано неправильно.",
                                                     "The number of measurements is not valid."));
    const TArrDouble measurements = ReadSample(*editor.SG4, editor.Label14->text(), n);
    const THead head = ReadHead(editor);
    return CreateTypeG(head.Description, head.Name, head.Unit, matrix, measurements, editor.CheckBoxAppr->isChecked(), 0);
}

TBuiltInput BuildInputFromFields(TInputEditor& editor)
{
    TBuiltInput built;
    // Kind is set even for the calculated kind, whose record has no pointer set.
    built.Kind = editor.ChosenKind();
    switch (built.Kind) {
    case TKindItem::TypeA:
        built.A = BuildTypeA(editor);
        break;
    case TKindItem::TypeB:
        built.B = BuildTypeB(editor);
        break;
    case TKindItem::Calculated:
        break;
    case TKindItem::Calibration:
        built.G = BuildCalibrationFromFields(editor);
        break;
    }
    return built;
}
