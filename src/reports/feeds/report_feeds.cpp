/*
 * Turns the calculation's records into texts for the named fields of the report template: a card
 * per input kind, rows of observations and of the budget, the summary, and the laboratory's
 * details. Each function returns pairs of a field name and its text. ViewOf wraps each input kind
 * in an InputView so the shared helpers (AddValueRows, DistributionName, DegreesOfFreedomText)
 * read every kind the same way. Labels come from Msg in three languages. The row functions take a
 * record number and return no fields when it is out of range.
 */
#include "reports/feeds/report_feeds.h"

#include "engine/budget_table.h"
#include "model/input_order.h"
#include "model/list_operations.h"
#include "text/column_number.h"
#include "text/editing_number.h"
#include "text/language.h"
#include "text/number_format.h"
#include "text/uncertainty_digits.h"
#include "units/sensitivity_unit.h"

#include <array>
#include <cmath>

namespace {

// The label and value texts of the three parameter rows of a Type B card.
std::array<std::pair<std::string, std::string>, 3> ParameterRows(const TOrmetaTypeB& input)
{
    // a and b carry the input's unit and are shared by the rows of several distributions. In the
    // half-width form only their labels change, to centre and half-width; the values stay the
    // same.
    const std::string a = WithUnit(PositionalText(input.ParamA), input.Unit);
    const std::string b = WithUnit(PositionalText(input.ParamB), input.Unit);
    const std::string centre = Msg("Центр інтервалу:", "Центр интервала:", "Interval centre:");
    const std::string halfWidth = Msg("Півширина інтервалу:", "Полуширина интервала:", "Interval half-width:");
    const bool half = input.HalfWidthForm;
    // The result always holds three rows. A row a distribution does not use is an empty pair, and
    // an unknown distribution gives three of them, so TypeBCardFields still fills all six fields,
    // some with empty text.
    switch (input.Distribution) {
    case DistNormal:
        // For the normal distribution the first row is the probability ParamP, printed without a
        // unit.
        return {{{Msg("Ймовірність:", "Вероятность:", "Probability:"), PositionalText(input.ParamP)},
                 {half ? centre : Msg("Верхня межа:", "Верхняя граница:", "Upper limit:"), a},
                 {half ? halfWidth : Msg("Нижня межа:", "Нижняя граница:", "Lower limit:"), b}}};
    case DistTriangular:
    case DistUniform:
        return {{{half ? centre
                       : Msg("Верхня межа інтервалу:", "Верхняя граница интервала:", "Upper limit of the interval:"),
                  a},
                 {half ? halfWidth
                       : Msg("Нижня межа інтервалу:", "Нижняя граница интервала:", "Lower limit of the interval:"),
                  b},
                 {}}};
    case DistUShaped:
        // u = a/√2: the parameter is the half-width (amplitude) a, in the input's unit.
        return {{{Msg("Півширина (амплітуда) a:", "Полуширина (амплитуда) a:", "Half-width (amplitude) a:"),
                  WithUnit(PositionalText(input.ParamP), input.Unit)}, {}, {}}};
    case DistTrapezoidal:
        // For the trapezoidal distribution ParamP is the centre, and a and b are labelled a1 and
        // a2.
        return {{{centre, WithUnit(PositionalText(input.ParamP), input.Unit)}, {"a1:", a}, {"a2:", b}}};
    default:
        return {};
    }
}

// The eight rows common to every card, after its description, variable and kind.
void AddValueRows(TFieldTexts& fields, const InputView& input, const TFeedContext& context,
                  const std::array<const char*, 5> names)
{
    // The five names are filled in this order: value beside its uncertainty, standard uncertainty,
    // sensitivity, contribution, and percentage of the total.
    fields.emplace_back(names[0], WithUnit(FormatBeside(input.Value(), input.StdUncertainty()), input.Unit()));
    fields.emplace_back(names[1], WithUnit(FormatUncertainty(input.StdUncertainty()), input.Unit()));
    fields.emplace_back(names[2], SensitivityText(input, context.OutputUnit));
    fields.emplace_back(names[3], ContributionText(input, context));
    // PercentText gives "-" when the total contribution is zero, so the field then reads "- %".
    fields.emplace_back(names[4], PercentText(input, context) + " %");
}

InputView ViewOf(const TOrmetaTypeA& input)
{
    // The braces fill InputView's members in order, so the record's address goes into the pointer
    // slot for its kind and the slots before it are null.
    return {InputKind::TypeA, 0, &input};
}

InputView ViewOf(const TOrmetaTypeB& input)
{
    return {InputKind::TypeB, 0, nullptr, &input};
}

InputView ViewOf(const TOrmetaCalc& nested)
{
    return {InputKind::Nested, 0, nullptr, nullptr, &nested};
}

InputView ViewOf(const TOrmetaTypeG& input)
{
    return {InputKind::TypeG, 0, nullptr, nullptr, nullptr, &input};
}

// s of the fit: the residuals of the calibration points about the curve, over M·N − p degrees of freedom.
std::optional<double> ResidualStdDeviation(const TOrmetaTypeG& input)
{
    // At least one row of x values and one row of responses is needed.
    if (input.CalibrationData.size() < 2)
        return std::nullopt;
    // Row 0 holds the x values. Each later row holds responses at those x, used only as far as the
    // shorter of the two rows.
    const TArrDouble& x = input.CalibrationData[0];
    double squares = 0;
    int points = 0;
    for (size_t row = 1; row < input.CalibrationData.size(); ++row)
        for (size_t j = 0; j < x.size() && j < input.CalibrationData[row].size(); ++j) {
            const double fitted = input.Intercept + input.Slope * x[j] + input.Curvature * x[j] * x[j];
            const double residual = input.CalibrationData[row][j] - fitted;
            squares += residual * residual;
            ++points;
        }
    // Three rows of five responses give 15 points: 12 degrees of freedom for a parabola, 13 for a
    // straight line. With no degrees of freedom left there is no s, and CalibrationCurveLines
    // leaves the line out.
    const int dof = points - (input.IsQuadratic ? 3 : 2);
    if (dof <= 0)
        return std::nullopt;
    return std::sqrt(squares / dof);
}

// The unit of the instrument's response, which the record does not hold, written as "the unit of y".
constexpr char kResponseUnit[] = "[y]";

// The fitted curve and what the input is read off it with, one item per line. a, s and ȳ0 are in the
// response's unit, b and c in it per the input's unit and its square.
std::string CalibrationCurveLines(const TOrmetaTypeG& input)
{
    std::string lines = Msg("Калібрувальна крива: ", "Калибровочная кривая: ", "Calibration curve: ") +
                        (input.IsQuadratic ? "y = a + b·x + c·x²" + Msg(" (парабола)", " (парабола)", " (parabola)")
                                           : "y = a + b·x" + Msg(" (пряма)", " (прямая)", " (straight line)"));
    // The unit of x is named only when the input has one.
    if (!input.Unit.empty())
        lines += Msg("; x у ", "; x в ", "; x in ") + input.Unit;
    lines += Msg("; [y] — одиниця відгуку приладу", "; [y] — единица отклика прибора",
                 "; [y] is the unit of the instrument's response");
    // "[y]" is no unit the unit reader knows, so this is "[y]/" and the input's unit, bracketed when compound.
    const std::string perX = SensitivityUnit(kResponseUnit, input.Unit);
    lines += "\na = " + WithUnit(FormatNumber(input.Intercept), kResponseUnit) +
             "; b = " + WithSensitivityUnit(FormatNumber(input.Slope), perX);
    if (input.IsQuadratic)
        lines += "; c = " + WithSensitivityUnit(FormatNumber(input.Curvature), input.Unit.empty() ? perX : perX + "²");
    if (const auto s = ResidualStdDeviation(input))
        lines += "\n" + Msg("Залишкове СКВ s = ", "Остаточное СКО s = ", "Residual standard deviation s = ") +
                 WithUnit(FormatUncertainty(*s), kResponseUnit);
    lines += "\nȳ0 = " + WithUnit(FormatNumber(input.SampleMean), kResponseUnit) + "; n = " + std::to_string(input.Count);
    // x0 and u(x0) are the input's value and standard uncertainty, in its own unit, as on the
    // value rows.
    lines += "\nx0 = " + WithUnit(FormatBeside(input.Value, input.StdUncertainty), input.Unit) +
             "; u(x0) = " + WithUnit(FormatUncertainty(input.StdUncertainty), input.Unit);
    lines += "\n" + Msg("Число ступенів вільності: ", "Число степеней свободы: ", "Degrees of freedom: ") +
             DegreesOfFreedomText(ViewOf(input));
    return lines;
}

std::string ObservationHeading(const std::string& unit)
{
    const std::string heading = Msg("  Значення", "  Значение", "  Value");
    // For the unit "mm" the heading reads "  Value, mm"; without a unit the comma is dropped.
    return unit.empty() ? heading : heading + ", " + unit;
}

TFieldTexts NumberRow(const TArrDouble& values, int count, int recNo, int decimals, const char* numberField,
                      const char* valueField)
{
    // recNo must be below both the declared count and the vector's size. The printed row number
    // starts at 1, so record 0 is numbered 1.
    if (recNo < 0 || recNo >= count || recNo >= static_cast<int>(values.size()))
        return {};
    return {{numberField, std::to_string(recNo + 1)},
            {valueField, FormatInColumn(values[static_cast<size_t>(recNo)], decimals)}};
}

constexpr char kSignatureLine[] = "____________________";

} // namespace

std::string ContributionText(const InputView& input, const TFeedContext& context)
{
    return WithUnit(FormatUncertainty(Contribution(input)), context.OutputUnit);
}

std::string PercentText(const InputView& input, const TFeedContext& context)
{
    // A zero total would divide by zero, so the column shows a dash instead.
    if (context.TotalContribution == 0)
        return "-";
    // The percentage is |c · 100 · u / total|. For c = 1, u = 0.35 and a total of 5 it is 7,
    // printed as "7.0" with the regional decimal sign.
    const double percent = std::fabs(input.Sensitivity() * 100 * input.StdUncertainty() / context.TotalContribution);
    // One decimal for every input, so that the column reads alike: 7.0 beside 16.5.
    return WithRegionalDecimal(RoundedDecimalText(percent, 1));
}

bool IsPrintedSource(const std::string& name, bool noNestedDetail, const std::string& formulaText)
{
    // With nested detail switched off, a source is printed only when its name occurs anywhere in
    // formulaText as a substring.
    return !noNestedDetail || formulaText.find(name) != std::string::npos;
}

TFieldTexts TypeACardFields(const TOrmetaTypeA& input, const TFeedContext& context)
{
    TFieldTexts fields = {{"Memo72", input.Description},
                          {"Memo74", input.Name},
                          {"Memo76", Msg("Тип A", "Тип A", "Type A")},
                          {"Memo80", DistributionName(ViewOf(input))}};
    // Type A always writes its distribution field, while the Type B and nested cards write theirs
    // only when the name is non-empty.
    AddValueRows(fields, ViewOf(input), context, {"Memo78", "Memo82", "Memo84", "Memo86", "Memo88"});
    fields.emplace_back("Memo31", ObservationHeading(input.Unit));
    return fields;
}

TFieldTexts TypeBCardFields(const TOrmetaTypeB& input, const TFeedContext& context)
{
    TFieldTexts fields = {
        {"Memo13", input.Description}, {"Memo15", input.Name}, {"Memo17", Msg("Тип B", "Тип B", "Type B")}};
    // Named as the budget names it, on the card as in the budget's row.
    const std::string distribution = DistributionName(ViewOf(input));
    if (!distribution.empty())
        fields.emplace_back("Memo21", distribution);
    AddValueRows(fields, ViewOf(input), context, {"Memo19", "Memo23", "Memo25", "Memo27", "Memo29"});
    const auto rows = ParameterRows(input);
    // Each parameter row takes a label field and a value field, in order.
    const char* names[3][2] = {{"Memo34", "Memo35"}, {"Memo36", "Memo37"}, {"Memo38", "Memo39"}};
    for (size_t row = 0; row < rows.size(); ++row) {
        fields.emplace_back(names[row][0], rows[row].first);
        fields.emplace_back(names[row][1], rows[row].second);
    }
    return fields;
}

TFieldTexts NestedCardFields(const TOrmetaCalc& nested, const TFeedContext& context)
{
    TFieldTexts fields = {{"Memo125", nested.ModelDescription},
                          {"Memo106", nested.OutputName},
                          {"Memo108", Msg("Обчислюється", "Вычисляется", "Calculated")}};
    // For a nested calculation the distribution slot holds the name its view gives, and it is left
    // out when empty.
    const std::string method = DistributionName(ViewOf(nested));
    if (!method.empty())
        fields.emplace_back("Memo112", method);
    AddValueRows(fields, ViewOf(nested), context, {"Memo110", "Memo114", "Memo116", "Memo118", "Memo120"});
    return fields;
}

TFieldTexts CalibrationCardFields(const TOrmetaTypeG& input, const TFeedContext& context)
{
    TFieldTexts fields = {{"Memo133", input.Description},
                          {"Memo135", input.Name},
                          {"Memo137", Msg("Калібрувальна", "Калибровочная", "Calibration")},
                          {"Memo141", DistributionName(ViewOf(input))}};
    AddValueRows(fields, ViewOf(input), context, {"Memo139", "Memo143", "Memo145", "Memo147", "Memo149"});
    // The curve text spans several lines separated by "\n": the equation, the coefficients, s when
    // known, the sample, x0 and the degrees of freedom.
    fields.emplace_back("MemoCurve", CalibrationCurveLines(input));
    // The sample's readings are responses of the instrument, not values of the input.
    fields.emplace_back("Memo151", WithUnit(Msg("Відгук приладу,", "Отклик прибора,", "Instrument response,"),
                                            kResponseUnit));
    return fields;
}

TFieldTexts ObservationRowFields(const TOrmetaTypeA& input, int recNo, int decimals)
{
    // Observations are bounded by input.Count as well as by the vector's length, so values beyond
    // Count are never printed.
    return NumberRow(input.Observations, input.Count, recNo, decimals, "Memo32", "Memo33");
}

TFieldTexts MeasurementRowFields(const TOrmetaTypeG& input, int recNo, int decimals)
{
    return NumberRow(input.Measurements, input.Count, recNo, decimals, "Memo152", "Memo153");
}

TFieldTexts BudgetRowFields(const TOrmetaCalc& calc, int recNo, const TFeedContext& context)
{
    // One input, not the whole list: the budget of a thousand inputs asks a thousand times.
    if (recNo < 0 || recNo >= CountInputs(calc))
        return {};
    const InputView input = InputAt(calc, recNo);
    return {{"Memo60", input.Name()},
            {"Memo61", WithUnit(FormatBeside(input.Value(), input.StdUncertainty()), input.Unit())},
            {"Memo62", WithUnit(FormatUncertainty(input.StdUncertainty()), input.Unit())},
            {"Memo63", DistributionName(input)},
            {"Memo96", DegreesOfFreedomText(input)},
            {"Memo64", SensitivityText(input, context.OutputUnit)},
            {"Memo65", ContributionText(input, context)},
            {"Memo66", PercentText(input, context)}};
}

TFieldTexts SummaryFields(const TSummaryTexts& texts)
{
    // The confidence level is parsed and scaled by 100, so "0.95" is printed as "95".
    const std::string percent = FormatForEditing(ParseNumber(texts.ConfidenceLevel) * 100);
    std::string notes = Msg("Де k - ", "Где k - ", "Where k: ") + texts.CoverageExplanation +
                        Msg(" із рівнем довіри ", " с уровнем доверия ", ", at a level of confidence of ") + percent +
                        " %.";
    // The line on effective degrees of freedom is added only when the summary holds a value for
    // it.
    if (texts.ResultDof)
        notes += "\n" +
                 Msg("Ефективне число ступенів вільності: ", "Эффективное число степеней свободы: ",
                     "Effective degrees of freedom of the result: ") +
                 *texts.ResultDof;
    return {{"Memo7", texts.Description},
            {"Memo9", texts.ModelDescription},
            {"Memo51", texts.OutputName},
            {"Memo52", texts.ResultValue},
            {"Memo54", texts.StdUncertainty},
            {"Memo57", texts.CoverageFactor + " · " + texts.StdUncertainty + " = " + texts.ExpandedUncertainty},
            {"Memo159", texts.RelativeStd},
            {"Memo160", texts.RelativeExpanded},
            // The result once, as the statement; under it the conformity statement when limits are set.
            {"Memo67", texts.ResultStatement},
            {"Memo68", texts.ConformityStatement},
            {"Memo95", notes}};
}

std::string PlaceLineText(const TLaboratoryDetails& laboratory, const std::string& placeholder)
{
    // The placeholder stands in for a missing name. The address follows after a comma only when it
    // is set.
    const std::string name = laboratory.Name.empty() ? placeholder : laboratory.Name;
    return laboratory.Address.empty() ? name : name + ", " + laboratory.Address;
}

std::string WarningLines(const TWarnings& warnings)
{
    std::string lines;
    for (const TWarning& warning : warnings)
        lines += "\n• " + (warning.Evaluation.empty() ? "" : warning.Evaluation + ": ") + warning.Text();
    return lines.empty() ? lines : Msg("Зауваження:", "Замечания:", "Remarks on the result:") + lines;
}

std::string ReportNumberText(const std::string& number)
{
    return Msg("Звіт № ", "Отчет № ", "Report no. ") + number + " · ";
}

std::string PreparedByText(const std::string& operatorName)
{
    return Msg("Звіт склав: ", "Отчет составил: ", "Report prepared by: ") + operatorName + "  " + kSignatureLine;
}

std::string EndOfReportText()
{
    return Msg("— Кінець звіту —", "— Конец отчета —", "— End of report —");
}

std::string LaboratoryDetailLines(const TLaboratoryDetails& laboratory)
{
    // The laboratory line is written only when a name is set, so the empty placeholder never
    // appears alone with an address.
    const std::string place = laboratory.Name.empty() ? "" : PlaceLineText(laboratory, "");
    const std::string approver =
        laboratory.Approver.empty() ? "" : laboratory.Approver + "    " + kSignatureLine + Msg(" (підпис)", " (подпись)", " (signature)");
    // The pairs hold references to place and approver, which outlive the loop below.
    const std::pair<std::string, const std::string&> details[] = {
        {Msg("Лабораторія: ", "Лаборатория: ", "Laboratory: "), place},
        {Msg("Номер звіту: ", "Номер отчета: ", "Report number: "), laboratory.ReportNumber},
        {Msg("Замовник: ", "Заказчик: ", "Customer: "), laboratory.Customer},
        {Msg("Об'єкт вимірювання: ", "Объект измерения: ", "Measured object: "), laboratory.Item},
        {Msg("Дата вимірювання: ", "Дата измерения: ", "Date of measurement: "), laboratory.MeasuredDate},
        {Msg("Дата видачі звіту: ", "Дата выдачи отчета: ", "Date of issue: "), laboratory.IssuedDate},
        {Msg("Умови навколишнього середовища: ", "Условия окружающей среды: ", "Environmental conditions: "),
         laboratory.Conditions},
        {Msg("Примітки: ", "Примечания: ", "Remarks: "), laboratory.Remarks},
        {Msg("Виконавець: ", "Исполнитель: ", "Evaluator: "), laboratory.Operator},
        {Msg("Затвердив: ", "Утвердил: ", "Approved by: "), approver},
    };
    std::string lines;
    // Empty values drop their label too. The remaining lines are joined by "\n" with no leading
    // newline, so a laboratory with only a customer set gives the single line "Customer: …".
    for (const auto& [label, text] : details)
        if (!text.empty())
            lines += (lines.empty() ? "" : "\n") + label + text;
    return lines;
}
