/*
 * Turns an evaluation into indented JSON text. EvaluationToJson puts the format name and version
 * ahead of the tree that EvaluationJson builds, then Print lays the tree out. EvaluationJson
 * writes the evaluation's texts, formula, level and method, then each input in InputsInOrder order
 * through InputJson. InputJson chooses TypeAJson, TypeBJson or TypeGJson by kind, or calls
 * EvaluationJson again for a nested evaluation. Correlations are written as pairs of names found
 * by that same order, so row i of the matrix must belong to the i-th input InputsInOrder gives.
 * With ordered_json, keys come out in the order they are assigned.
 */
#include "files/conformity_json.h"
#include "files/evaluation_file.h"
#include "files/evaluation_json.h"
#include "files/evaluation_json_keys.h"
#include "formula/model_formula.h"
#include "model/input_order.h"
#include "model/record_keys.h"
#include "text/language.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

using OrderedJson = nlohmann::ordered_json;

namespace {

OrderedJson NumbersJson(const TArrDouble& values)
{
    OrderedJson list = OrderedJson::array();
    for (const double value : values)
        list.push_back(value);
    return list;
}

// Zero or negative degrees of freedom leave the key out, so "dof" appears only for a positive
// count.
void PutDof(OrderedJson& object, int32_t dof)
{
    if (dof > 0)
        object["dof"] = dof;
}

// A count typed into the colony dialog: one whole observation whose standard deviation is its root.
bool IsColonyCount(const TOrmetaTypeA& input)
{
    // Equality is exact: an observation of 25 with a prior SD of 5 qualifies, while 25 with
    // 5.0001, or 2.5 with any SD, is written as a prior-SD input.
    return input.Count == 1 && input.Observations.size() == 1 && input.HasPriorSD && input.Dof <= 0 &&
           input.Observations[0] >= 1 && input.Observations[0] == std::floor(input.Observations[0]) &&
           input.PriorSD == std::sqrt(input.Observations[0]);
}

OrderedJson TypeAJson(const TOrmetaTypeA& input)
{
    OrderedJson object;
    // Only the count is written, since the single observation and its SD both follow from it.
    if (IsColonyCount(input)) {
        object["kind"] = KindColonyCount;
        object["count"] = input.Observations[0];
        return object;
    }
    // With a prior SD the observations stay, and "sd" is added below.
    object["kind"] = input.HasPriorSD ? KindPriorSd : KindObservations;
    object["observations"] = NumbersJson(input.Observations);
    if (input.HasPriorSD)
        object["sd"] = input.PriorSD;
    if (input.Normalized)
        object["normalized"] = true;
    PutDof(object, input.Dof);
    return object;
}

OrderedJson TypeBJson(const TOrmetaTypeB& input)
{
    OrderedJson object;
    object["kind"] = KindTypeB;
    object["distribution"] = DistributionKey(input.Distribution);
    // Only these three shapes use ParamA and ParamB as an interval, given either as centre and
    // half width or as its two bounds.
    const bool interval =
        input.Distribution == DistNormal || input.Distribution == DistTriangular || input.Distribution == DistUniform;
    if (interval && input.HalfWidthForm) {
        object["centre"] = input.ParamA;
        object["half_width"] = input.ParamB;
    }
    else if (interval) {
        object["upper"] = input.ParamA;
        object["lower"] = input.ParamB;
    }
    else if (input.HalfWidthForm) {
        // Meaningless for these shapes, but kept so that a file converted back is the same file.
        object["centre_form"] = true;
    }
    if (input.Distribution == DistNormal)
        object["probability"] = input.ParamP;
    if (input.Distribution == DistUShaped)
        object["amplitude"] = input.ParamP;
    // A trapezoid keeps ParamP as its centre and ParamA and ParamB as its two widths, whatever the
    // half-width flag is.
    if (input.Distribution == DistTrapezoidal) {
        object["centre"] = input.ParamP;
        object["a1"] = input.ParamA;
        object["a2"] = input.ParamB;
    }
    PutDof(object, input.Dof);
    return object;
}

OrderedJson TypeGJson(const TOrmetaTypeG& input)
{
    OrderedJson object;
    object["kind"] = KindCalibration;
    object["curve"] = input.IsQuadratic ? CurveQuadratic : CurveLine;
    // Row 0 of the calibration matrix holds the reference values and every later row is one set of
    // readings; an empty matrix gives two empty lists.
    object["reference_values"] = input.CalibrationData.empty() ? OrderedJson::array()
                                                               : NumbersJson(input.CalibrationData[0]);
    OrderedJson readings = OrderedJson::array();
    for (size_t row = 1; row < input.CalibrationData.size(); ++row)
        readings.push_back(NumbersJson(input.CalibrationData[row]));
    object["readings"] = readings;
    object["sample"] = NumbersJson(input.Measurements);
    return object;
}

OrderedJson EvaluationJson(const TOrmetaCalc& calc);

OrderedJson InputJson(const InputView& input)
{
    OrderedJson object{{"name", input.Name()}};
    if (input.Kind == InputKind::Nested) {
        object["kind"] = KindEvaluation;
        object["evaluation"] = EvaluationJson(*input.N);
        return object;
    }
    // A kind with no TypeA or TypeB tag falls through to the calibration builder.
    const OrderedJson body = input.Kind == InputKind::TypeA   ? TypeAJson(*input.A)
                             : input.Kind == InputKind::TypeB ? TypeBJson(*input.B)
                                                              : TypeGJson(*input.G);
    // "kind" is copied before unit and description so it stays second in the ordered output, and
    // the merge loop below skips it.
    object["kind"] = body["kind"];
    object["unit"] = input.Unit();
    object["description"] = input.Description();
    for (const auto& [key, value] : body.items())
        if (key != "kind")
            object[key] = value;
    return object;
}

OrderedJson CorrelationsJson(const TOrmetaCalc& calc)
{
    OrderedJson list = OrderedJson::array();
    const std::vector<InputView> inputs = InputsInOrder(calc);
    // Both bounds guard against a matrix that is smaller than the input list. Only entries above
    // the diagonal are read, and zeros are dropped: with three inputs and only [0][2] = 0.5 set,
    // one pair is written, a = input 0, b = input 2, r = 0.5.
    for (size_t i = 0; i < inputs.size() && i < calc.Correlation.size(); ++i)
        for (size_t j = i + 1; j < inputs.size() && j < calc.Correlation[i].size(); ++j)
            if (calc.Correlation[i][j] != 0)
                list.push_back({{"a", inputs[i].Name()}, {"b", inputs[j].Name()}, {"r", calc.Correlation[i][j]}});
    return list;
}

// The details given, in the order of ReportDetailKeys; none given, nothing.
std::optional<OrderedJson> ReportDetailsJson(const TReportDetails& details)
{
    OrderedJson object = OrderedJson::object();
    for (const auto& [key, member] : ReportDetailKeys)
        if (!(details.*member).empty())
            object[key] = details.*member;
    if (object.empty())
        return std::nullopt;
    return object;
}

OrderedJson EvaluationJson(const TOrmetaCalc& calc)
{
    OrderedJson object;
    object["description"] = calc.Description;
    object["output"] = {{"name", calc.OutputName}, {"unit", calc.OutputUnit}, {"description", calc.ModelDescription}};
    object["model"] = FormulaAsTyped(calc);
    object["level"] = calc.ConfidenceLevel;
    // A code no method has is kept as its number; reading refuses it, as the calculation would.
    const auto method = MethodKey(calc.CoverageMethod);
    object["method"] = method ? OrderedJson(*method) : OrderedJson(calc.CoverageMethod);
    OrderedJson inputs = OrderedJson::array();
    for (const InputView& input : InputsInOrder(calc))
        inputs.push_back(InputJson(input));
    object["inputs"] = inputs;
    object["correlations"] = CorrelationsJson(calc);
    // The "report" key is written only when at least one detail is non-empty.
    if (auto report = ReportDetailsJson(calc.Report))
        object["report"] = *report;
    if (calc.Conformity)
        object["conformity"] = ConformityToJson(*calc.Conformity);
    return object;
}

bool IsFlat(const OrderedJson& value)
{
    // True when no element is itself an array or object; an empty container also counts as flat.
    return std::none_of(value.begin(), value.end(), [](const OrderedJson& item) { return item.is_structured(); });
}

// Indented as dump(2) would, except that a list of numbers or texts, and a small object of them (a
// correlation), stands on one line: a row of readings reads as a line of a table, and a diff shows
// the value that changed.
void Print(const OrderedJson& value, const std::string& indent, std::string& out)
{
    // Scalars and empty containers print as dump gives them, so an empty list stays "[]" on the
    // line of its key.
    if (!value.is_structured() || value.empty()) {
        out += value.dump();
        return;
    }
    const bool object = value.is_object();
    // A flat list stays on one line at any length. A flat object stays on one line only with up to
    // three members: the correlation {"a", "b", "r"}, and the three-key "output" object too.
    const bool oneLine = IsFlat(value) && (!object || value.size() <= 3);
    out += object ? '{' : '[';
    const std::string inner = indent + "  ";
    bool first = true;
    for (auto item = value.begin(); item != value.end(); ++item) {
        out += first ? "" : ",";
        // One-line items are separated by ", "; otherwise each item starts a new line at the inner
        // indent.
        out += oneLine ? (first ? "" : " ") : "\n" + inner;
        first = false;
        if (object)
            out += OrderedJson(item.key()).dump() + ": ";
        Print(*item, inner, out);
    }
    // In the indented form the closing bracket goes on its own line, back at the outer indent.
    out += oneLine ? "" : "\n" + indent;
    out += object ? '}' : ']';
}

} // namespace

std::string EvaluationToJson(const TOrmetaCalc& calc)
{
    OrderedJson document;
    document["format"] = JsonFormatName;
    document["version"] = JsonFormatVersion;
    document["evaluation"] = EvaluationJson(calc);
    // dump raises type_error for a string that is not valid UTF-8, so the whole layout runs inside
    // the try.
    try {
        std::string text;
        Print(document, "", text);
        // The text ends with a newline after the closing brace.
        return text + "\n";
    }
    catch (const nlohmann::json::type_error&) {
        // Texts come from the window or a file as UTF-8; one that is not would be a fault upstream.
        throw EFileWrite(Msg("текст оцінювання не є правильним UTF-8", "текст оценивания не является правильным UTF-8",
                             "a text of the evaluation is not valid UTF-8"));
    }
}
