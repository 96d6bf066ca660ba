#include "ui/main/input_fields.h"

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

struct TCommandTexts {
    TMessage CountA;
    TMessage StdDeviation;
    TMessage UnknownDistribution;
    TMessage InfiniteDof;
    TMessage InfinityToken;
};

// The two commands word some failures differently.
const TCommandTexts& TextsOf(TApplyCommand command)
{
    static const TCommandTexts create = {
        {"Кількість спострежень вказана не вірно. Джерело не створено.",
         "Кількість спострежень вказана не вірно. Джерело не створено.",
         "The number of observations is not valid. The source was not created."},
        {"Стандартне відхилення вказано не вірно. Джерело не створено.",
         "Стандартное отклонение указано не верно. Источник не создан.",
         "The standard deviation is not valid. The source was not created."},
        {"Такого закону розподілу нема! Зміни не зроблені.", "Такого закона распределения нет! Изменения не сделаны.",
         "There is no such distribution! No changes made."},
        {"Степінь свободи вважається рівною безмежності.", "Степень свободы считается равной бесконечности.",
         "The degrees of freedom are taken as infinite."},
        {"Безмежність", "Бесконечность", "Infinity"},
    };
    static const TCommandTexts change = {
        {"Кількість спострежень вказана не вірно. Зміни не зроблені.",
         "Количестко наблюдейний указано не верно. Изменения не сделаны.",
         "The number of observations is not valid. No changes made."},
        {"Стандартне відхилення вказано не вірно. Зміни не зроблені.",
         "Стандартное отклонение указано неправильно. Изменения не сделаны.",
         "The standard deviation is not valid. No changes made."},
        {"Такого закону розподілу нема! Зміни не зроблені.", "Такого закона распределения нет.",
         "There is no such distribution! No changes made."},
        {"Степінь свободи вважається рівною безмежності.", "Степень свободы считается равной бесконечности",
         "The degrees of freedom are taken as infinite."},
        {"Безмежність", "Беcконечность", "Infinity"},
    };
    return command == TApplyCommand::Create ? create : change;
}

// A number typed into a field; its conversion error names the field.
double ReadNumber(const TLabeledEdit* field)
{
    return ParseFieldNumber(field->FieldName(), field->text());
}

// A count that must be at least 1.
int ReadPositiveCount(const TLabeledEdit* field, const std::string& message)
{
    const int n = ReadCount(field->FieldName(), field->text());
    if (n < 1)
        throw EOrmetaCreate(message);
    return n;
}

// The degrees of freedom of a field in which anything but a positive integer means infinity (0).
int32_t ReadOptionalDof(TInputEditor& editor, TLabeledEdit* field, const TCommandTexts& texts)
{
    const std::optional<int> dof = IntegerOf(field->text());
    if (dof && *dof > 0)
        return *dof;
    ShowNotice(&editor, ToQt(texts.InfiniteDof.Text()));
    field->setText(ToQt(texts.InfinityToken.Text()));
    return 0;
}

struct THead {
    std::string Description;
    std::string Name;
    std::string Unit;
};

THead ReadHead(const TInputEditor& editor)
{
    return {ToStd(editor.Memo2->toPlainText()), ToStd(editor.LabeledEdit1->text()),
            ToStd(editor.LabeledEdit12->text())};
}

std::unique_ptr<TOrmetaTypeA> BuildTypeA(TInputEditor& editor, const TCommandTexts& texts)
{
    const int n = ReadPositiveCount(editor.LabeledEdit3, texts.CountA.Text());
    const TArrDouble observations = editor.ValuesF->ReadObservations(n);
    double stdDeviation = 0;
    int32_t dof = 0;
    if (editor.ComboBox4->currentIndex() == 1) {
        stdDeviation = ReadNumber(editor.LabeledEdit2);
        if (!(stdDeviation > 0))
            throw EOrmetaCreate(texts.StdDeviation.Text());
        const std::optional<int> typed = IntegerOf(editor.LabeledEdit4->text());
        if (typed && *typed <= 0)
            throw std::runtime_error(Msg("Степені свободи менше або рівні нулю!",
                                         "Степени свободы меньше или равны нулю!",
                                         "The degrees of freedom are zero or less!"));
        dof = ReadOptionalDof(editor, editor.LabeledEdit4, texts);
    }
    const THead head = ReadHead(editor);
    return CreateTypeA(head.Unit, head.Description, head.Name, n, observations,
                       editor.CheckBox1->isChecked() ? NormalizeMarker : stdDeviation, dof);
}

std::unique_ptr<TOrmetaTypeB> BuildTypeB(TInputEditor& editor, const TCommandTexts& texts)
{
    const bool centreMode = editor.ComboBox8->currentIndex() == 1;
    const int item = editor.ComboBox3->currentIndex();
    const std::array<const TLabeledEdit*, 3> fields = {editor.LabeledEdit5, editor.LabeledEdit6, editor.LabeledEdit7};
    std::array<double, 3> values = {0, 0, 0};
    for (size_t k = 0; k < fields.size(); ++k)
        values[k] = fields[k]->isHidden() ? 0 : ReadNumber(fields[k]);
    const uint8_t code = DistributionCode(item);
    if (code == DistNone)
        throw EOrmetaCreate(texts.UnknownDistribution.Text());
    CheckTypeBValues(code, values, centreMode);
    const int32_t dof = ReadOptionalDof(editor, editor.LabeledEdit14, texts);
    const THead head = ReadHead(editor);
    return CreateTypeB(head.Unit, head.Description, head.Name, code, values, centreMode, dof);
}

// The measurements of the sample, one per row of the grid under the label "Результати".
TArrDouble ReadSample(const QTableWidget& grid, const QString& gridName, int n)
{
    TArrDouble values;
    for (int row = 0; row < n; ++row) {
        const QTableWidgetItem* cell = grid.item(row, 0);
        values.push_back(ParseFieldNumber(Tr3("%1, рядок %2", "%1, строка %2", "%1, row %2").arg(gridName).arg(row + 1),
                                          cell ? cell->text() : QString()));
    }
    return values;
}

std::unique_ptr<TOrmetaTypeG> BuildCalibration(TInputEditor& editor)
{
    const int m =
        ReadPositiveCount(editor.LE1, Msg("Кількість вимірів для калібрування вказана не вірно. Зміни не зроблені.",
                                          "Количество измерений для калибровки указана не верно. Изменения не сделаны.",
                                          "The number of calibration measurements is not valid. No changes made."));
    const int k = ReadPositiveCount(
        editor.LE2, Msg("Кількість калібровочних стандартів вказана не вірно. Зміни не зроблені.",
                        "Количество калибровочных стандартов указано не правильно. Изменения не сделаны.",
                        "The number of calibration standards is not valid. No changes made."));
    const TMatDouble matrix = editor.CalibM->ReadMatrix(m, k);
    const int n = ReadPositiveCount(editor.LE16, Msg("Кількість вимірів вказана не вірно. Зміни не зроблені.",
                                                     "Количество измерений укащано не верно. Изменения не сделаны.",
                                                     "The number of measurements is not valid. No changes made."));
    const TArrDouble measurements = ReadSample(*editor.SG4, editor.Label14->text(), n);
    const THead head = ReadHead(editor);
    return CreateTypeG(head.Description, head.Name, head.Unit, matrix, measurements, editor.CheckBoxAppr->isChecked(), 0);
}
} // namespace

TBuiltInput BuildInputFromFields(TInputEditor& editor, TApplyCommand command)
{
    const TCommandTexts& texts = TextsOf(command);
    TBuiltInput built;
    built.Kind = editor.ChosenKind();
    switch (built.Kind) {
    case TKindItem::TypeA:
        built.A = BuildTypeA(editor, texts);
        break;
    case TKindItem::TypeB:
        built.B = BuildTypeB(editor, texts);
        break;
    case TKindItem::Calculated:
        break;
    case TKindItem::Calibration:
        built.G = BuildCalibration(editor);
        break;
    }
    return built;
}
