/*
 * Builds an evaluation tree from a JSON document. EvaluationFromJson bounds the bracket depth,
 * parses the text, checks the format name and version, and hands the "evaluation" object to
 * ReadEvaluationObject. That function reads the output, level and method, then the inputs,
 * dispatching on "kind" to the type A, type B and calibration readers or recursing for a nested
 * evaluation. After the inputs it reads the model, the correlations, the report and the conformity
 * setup. Every value is checked through TJsonField, whose Fail raises EFileFormat with the field's
 * path, and Construct rewraps constructor refusals the same way. A single TReading is passed
 * through every level to gather unknown keys, which become one warning on the top evaluation.
 */
#include "files/conformity_json.h"
#include "files/evaluation_file.h"
#include "files/evaluation_json.h"
#include "files/evaluation_json_keys.h"
#include "files/json_field.h"
#include "formula/float_errors.h"
#include "formula/model_formula.h"
#include "formula/typed_parser.h"
#include "model/constructors.h"
#include "model/input_checks.h"
#include "model/record_keys.h"
#include "text/convert_error.h"
#include "text/language.h"

#include <cmath>
#include <map>
#include <set>

namespace {

// The constructor's own refusals (a probability outside (0, 1), a curve that cannot be read off) are
// the file's faults: said with the input's path.
template <typename Build>
auto Construct(const TJsonField& where, Build build)
{
    // Only EConvertError and EMathError are translated to the input's path. Any other exception
    // from the constructor passes through unchanged.
    try {
        return build();
    }
    catch (const EConvertError& error) {
        where.Fail(error.what(), error.what(), error.what());
    }
    catch (const EMathError& error) {
        where.Fail(error.what(), error.what(), error.what());
    }
}

// A single instance is shared by nested evaluations, so unknown keys from any depth join one list.
struct TReading {
    std::vector<std::string> UnknownKeys;
};

struct THead {
    std::string Name;
    std::string Unit;
    std::string Description;
};

THead ReadHead(const TJsonField& input)
{
    THead head;
    head.Name = input.At("name").Text();
    // Only the name is required and must be non-empty. Unit and description default to empty text.
    if (head.Name.empty())
        input.At("name").Fail("ім'я не може бути порожнім", "имя не может быть пустым", "the name cannot be empty");
    if (auto unit = input.Find("unit"))
        head.Unit = unit->Text();
    if (auto description = input.Find("description"))
        head.Description = description->Text();
    return head;
}

// Degrees of freedom: absent or null for infinity, otherwise a whole number above 0.
int32_t ReadDof(const TJsonField& input)
{
    const auto field = input.Find("dof");
    // An absent field gives 0, which the constructors receive as infinite degrees of freedom. A
    // stated value must therefore be at least 1.
    if (!field)
        return 0;
    const int32_t dof = field->Whole();
    if (dof <= 0)
        field->Fail("число ступенів вільності має бути більшим за 0 (без поля — безмежність)",
                    "число степеней свободы должно быть больше 0 (без поля — бесконечность)",
                    "the degrees of freedom must be above 0 (leave the field out for infinity)");
    return dof;
}

std::vector<double> ReadObservations(const TJsonField& field)
{
    std::vector<double> values = field.Numbers();
    if (values.empty())
        field.Fail("потрібне хоча б одне спостереження", "нужно хотя бы одно наблюдение",
                   "at least one observation is needed");
    return values;
}

std::unique_ptr<TOrmetaTypeA> ReadTypeA(const TJsonField& input, const std::string& kind, TReading& reading)
{
    const THead head = ReadHead(input);
    // A colony count n becomes one observation n with standard deviation √n, and dof 0. A count of
    // 400 gives observation 400 and standard deviation 20.
    if (kind == KindColonyCount) {
        input.CollectUnknownKeys({"name", "kind", "unit", "description", "count"}, reading.UnknownKeys);
        const TJsonField count = input.At("count");
        const int32_t n = count.Whole();
        if (n <= 0)
            count.Fail("кількість має бути більшою за 0", "количество должно быть больше 0",
                       "the count must be above 0");
        return Construct(input, [&] {
            return CreateTypeA(head.Unit, head.Description, head.Name, 1, {double(n)}, std::sqrt(double(n)), 0);
        });
    }
    const bool prior = kind == KindPriorSd;
    input.CollectUnknownKeys({"name", "kind", "unit", "description", "observations", "sd", "normalized", "dof"},
                             reading.UnknownKeys);
    const std::vector<double> observations = ReadObservations(input.At("observations"));
    // Find is checked first, so an absent "normalized" means false without At failing.
    const bool normalized = input.Find("normalized") && input.At("normalized").Flag();
    double sd = 0;
    if (prior) {
        const TJsonField field = input.At("sd");
        sd = field.Number();
        // The standard deviation must exceed PriorSDThreshold; a value equal to it is refused as
        // well.
        if (!(sd > PriorSDThreshold))
            field.Fail("стандартне відхилення має бути більшим за 0", "стандартное отклонение должно быть больше 0",
                       "the standard deviation must be above 0");
        // Normalisation is refused for prior-sd inputs, since the sd slot already carries the
        // stated deviation.
        if (normalized)
            input.At("normalized").Fail("нормування можливе лише для спостережень",
                                        "нормирование возможно только для наблюдений",
                                        "only observations can be normalised");
    }
    const int32_t dof = ReadDof(input);
    return Construct(input, [&] {
        return CreateTypeA(head.Unit, head.Description, head.Name, static_cast<int32_t>(observations.size()),
                           observations, normalized ? NormalizeMarker : sd, dof);
    });
}

std::unique_ptr<TOrmetaTypeB> ReadTypeB(const TJsonField& input, TReading& reading)
{
    const THead head = ReadHead(input);
    input.CollectUnknownKeys({"name", "kind", "unit", "description", "distribution", "centre", "half_width", "upper",
                              "lower", "probability", "amplitude", "a1", "a2", "centre_form", "dof"},
                             reading.UnknownKeys);
    const TJsonField distributionField = input.At("distribution");
    const std::optional<uint8_t> code = DistributionFromKey(distributionField.Text());
    // DistNone has a key of its own but is not a distribution an input can have, so it is refused
    // with the unknown keys.
    if (!code || *code == DistNone)
        distributionField.Fail("очікується normal, triangular, u-shaped, trapezoidal або uniform",
                               "ожидается normal, triangular, u-shaped, trapezoidal или uniform",
                               "expected normal, triangular, u-shaped, trapezoidal or uniform");
    // The editor's fields in screen order, as the constructor takes them.
    std::array<double, 3> values{0, 0, 0};
    bool centreForm = false;
    switch (*code) {
    case DistNormal:
    case DistTriangular:
    case DistUniform: {
        // The presence of "centre" chooses the form: with it, centre and half_width are required;
        // without it, upper and lower are. Normal puts the probability first. A uniform input with
        // centre 10 and half_width 0.5 gives {10, 0.5, 0} and centreForm true.
        centreForm = input.Find("centre").has_value();
        const double first = input.At(centreForm ? "centre" : "upper").Number();
        const double second = input.At(centreForm ? "half_width" : "lower").Number();
        if (*code == DistNormal)
            values = {input.At("probability").Number(), first, second};
        else
            values = {first, second, 0};
        break;
    }
    case DistUShaped:
        values = {input.At("amplitude").Number(), 0, 0};
        // U-shaped and trapezoidal inputs carry the form as an explicit flag instead of inferring
        // it from which keys are present.
        centreForm = input.Find("centre_form") && input.At("centre_form").Flag();
        break;
    case DistTrapezoidal:
        values = {input.At("centre").Number(), input.At("a1").Number(), input.At("a2").Number()};
        centreForm = input.Find("centre_form") && input.At("centre_form").Flag();
        break;
    }
    try {
        // The values are checked before the degrees of freedom are read. A refusal is reported at
        // the input object, not at a single field.
        CheckTypeBValues(*code, values, centreForm);
    }
    catch (const EConvertError& error) {
        input.Fail(error.what(), error.what(), error.what());
    }
    const int32_t dof = ReadDof(input);
    return Construct(input, [&] {
        return CreateTypeB(head.Unit, head.Description, head.Name, *code, values, centreForm, dof);
    });
}

std::unique_ptr<TOrmetaTypeG> ReadTypeG(const TJsonField& input, TReading& reading)
{
    const THead head = ReadHead(input);
    input.CollectUnknownKeys({"name", "kind", "unit", "description", "curve", "reference_values", "readings", "sample"},
                             reading.UnknownKeys);
    bool quadratic = false;
    if (auto curve = input.Find("curve")) {
        const std::string text = curve->Text();
        if (text != CurveLine && text != CurveQuadratic)
            curve->Fail("очікується line або quadratic", "ожидается line или quadratic", "expected line or quadratic");
        quadratic = text == CurveQuadratic;
    }
    // Row 0 of the matrix holds the reference values, and each row of readings is appended below
    // it.
    TMatDouble data{input.At("reference_values").Numbers()};
    if (data[0].empty())
        input.At("reference_values").Fail("потрібен хоча б один еталон", "нужен хотя бы один эталон",
                                          "at least one standard is needed");
    const TJsonField readings = input.At("readings");
    for (const TJsonField& row : readings.Items()) {
        data.push_back(row.Numbers());
        // Every row must be as wide as the reference row. With 3 standards, a row of 2 values
        // fails at that row's path.
        if (data.back().size() != data[0].size())
            row.Fail("у рядку має бути по значенню для кожного з " + std::to_string(data[0].size()) + " еталонів",
                     "в строке должно быть по значению для каждого из " + std::to_string(data[0].size()) + " эталонов",
                     "the row must hold one value for each of the " + std::to_string(data[0].size()) + " standards");
    }
    // Fewer than two rows means only the reference row exists, with no readings.
    if (data.size() < 2)
        readings.Fail("потрібен хоча б один рядок показів", "нужна хотя бы одна строка показаний",
                      "at least one row of readings is needed");
    const std::vector<double> sample = ReadObservations(input.At("sample"));
    // CreateTypeG takes description, name and unit in that order, unlike CreateTypeA and
    // CreateTypeB.
    return Construct(input, [&] { return CreateTypeG(head.Description, head.Name, head.Unit, data, sample, quadratic, 0); });
}

std::unique_ptr<TOrmetaCalc> ReadEvaluationObject(const TJsonField& object, TReading& reading);

// The coefficients on an identity matrix of the inputs; no matrix at all when no pair has one, since
// n × n zeros would cost 800 MB for ten thousand inputs and say nothing.
TMatDouble ReadCorrelations(const TJsonField& list, const std::map<std::string, size_t>& index, size_t inputs)
{
    const std::vector<TJsonField> items = list.Items();
    if (items.empty())
        return {};
    // Pairs not listed keep a coefficient of 0, and the diagonal is 1.
    TMatDouble matrix(inputs, TArrDouble(inputs, 0.0));
    for (size_t i = 0; i < inputs; ++i)
        matrix[i][i] = 1;
    std::set<std::pair<size_t, size_t>> seen;
    for (const TJsonField& item : items) {
        size_t ends[2] = {0, 0};
        int k = 0;
        for (const char* key : {"a", "b"}) {
            const TJsonField name = item.At(key);
            // Both ends are looked up by name in the index built from the inputs. The index also
            // holds the output names of nested evaluations.
            const auto found = index.find(name.Text());
            if (found == index.end())
                name.Fail("немає вхідної величини «" + name.Text() + "»", "нет входной величины «" + name.Text() + "»",
                          "there is no input quantity «" + name.Text() + "»");
            ends[k++] = found->second;
        }
        if (ends[0] == ends[1])
            item.Fail("коефіцієнт кореляції величини з самою собою", "коэффициент корреляции величины с самой собой",
                      "a correlation coefficient of a quantity with itself");
        // The pair is stored as (smaller, larger), so a→b and b→a count as the same pair and the
        // second is refused.
        if (!seen.insert({std::min(ends[0], ends[1]), std::max(ends[0], ends[1])}).second)
            item.Fail("ця пара вже має коефіцієнт", "у этой пары уже есть коэффициент", "this pair already has a coefficient");
        const TJsonField rField = item.At("r");
        const double r = rField.Number();
        // The bounds are inclusive: −1 and 1 are accepted, 1.01 is not.
        if (r < -1 || r > 1)
            rField.Fail("коефіцієнт кореляції має лежати між −1 і 1", "коэффициент корреляции должен лежать между −1 и 1",
                        "a correlation coefficient must lie between −1 and 1");
        // Both triangles are written, which keeps the matrix symmetric.
        matrix[ends[0]][ends[1]] = matrix[ends[1]][ends[0]] = r;
    }
    return matrix;
}

void ReadInputs(const TJsonField& list, TOrmetaCalc& calc, TReading& reading)
{
    std::set<std::string> names;
    for (const TJsonField& input : list.Items()) {
        const TJsonField kindField = input.At("kind");
        const std::string kind = kindField.Text();
        const std::string name = input.At("name").Text();
        // Names must be unique across every kind, nested evaluations included. This is checked
        // before dispatching on the kind.
        if (!names.insert(name).second)
            input.At("name").Fail("ім'я «" + name + "» уже має інша вхідна величина",
                                  "имя «" + name + "» уже носит другая входная величина",
                                  "the name «" + name + "» is already used by another input quantity");
        if (kind == KindObservations || kind == KindPriorSd || kind == KindColonyCount)
            calc.TypeA.push_back(ReadTypeA(input, kind, reading));
        else if (kind == KindTypeB)
            calc.TypeB.push_back(ReadTypeB(input, reading));
        else if (kind == KindCalibration)
            calc.TypeG.push_back(ReadTypeG(input, reading));
        else if (kind == KindEvaluation) {
            input.CollectUnknownKeys({"name", "kind", "evaluation"}, reading.UnknownKeys);
            // The nested output must carry the input's name, because the correlation index and the
            // model's symbols refer to a nested evaluation by its OutputName.
            auto nested = ReadEvaluationObject(input.At("evaluation"), reading);
            if (nested->OutputName != name)
                input.At("evaluation").Fail("вихідна величина має зватися «" + name + "», як вхідна",
                                            "выходная величина должна называться «" + name + "», как входная",
                                            "its output must be named «" + name + "», as the input is");
            calc.Nested.push_back(std::move(nested));
        }
        else
            kindField.Fail("очікується observations, prior-sd, colony-count, type-b, calibration або evaluation",
                           "ожидается observations, prior-sd, colony-count, type-b, calibration или evaluation",
                           "expected observations, prior-sd, colony-count, type-b, calibration or evaluation");
    }
}

// The formula is typed, over the names of the inputs; one that does not parse is the file's fault, said
// with its position, as the window would say it. An empty formula is left for the user to write.
void ReadModel(const TJsonField& field, TOrmetaCalc& calc)
{
    const std::string text = field.Text();
    // Text of only whitespace is not parsed, but it is still stored as the formula below.
    if (text.find_first_not_of(" \t\r\n") != std::string::npos) {
        const TParseResult parsed = ParseTypedFormula(text, ModelSymbols(calc));
        if (parsed.Error) {
            const std::string position = std::to_string(parsed.Error->Pos);
            field.Fail("позиція " + position + ": " + parsed.Error->Text, "позиция " + position + ": " + parsed.Error->Text,
                       "position " + position + ": " + parsed.Error->Text);
        }
    }
    SetFormulaFromText(calc, text);
}

// The "report" object: every detail an optional text.
TReportDetails ReadReportDetails(const TJsonField& object, TReading& reading)
{
    TReportDetails details;
    std::vector<const char*> known;
    for (const auto& [key, member] : ReportDetailKeys) {
        known.push_back(key);
        if (auto value = object.Find(key))
            details.*member = value->Text();
    }
    object.CollectUnknownKeys(known, reading.UnknownKeys);
    return details;
}

std::unique_ptr<TOrmetaCalc> ReadEvaluationObject(const TJsonField& object, TReading& reading)
{
    // The unknown keys at this level are recorded before anything is read.
    object.CollectUnknownKeys({"description", "output", "model", "level", "method", "inputs", "correlations", "report",
                               "conformity"},
                              reading.UnknownKeys);
    const TJsonField output = object.At("output");
    output.CollectUnknownKeys({"name", "unit", "description"}, reading.UnknownKeys);
    // CreateCalc takes description, name and unit in that order. A missing description or unit
    // becomes empty text.
    auto calc = CreateCalc(output.Find("description") ? output.At("description").Text() : std::string(),
                           output.At("name").Text(), output.Find("unit") ? output.At("unit").Text() : std::string());
    if (auto description = object.Find("description"))
        calc->Description = description->Text();
    if (auto level = object.Find("level")) {
        calc->ConfidenceLevel = level->Number();
        // The interval is open: 0 and 1 are refused, 0.95 is accepted.
        if (!(calc->ConfidenceLevel > 0 && calc->ConfidenceLevel < 1))
            level->Fail("рівень довіри має бути більшим за 0 і меншим за 1",
                        "уровень доверия должен быть больше 0 и меньше 1",
                        "the level of confidence must be greater than 0 and less than 1");
    }
    if (auto method = object.Find("method")) {
        const std::optional<uint8_t> code = MethodFromKey(method->Text());
        if (!code)
            method->Fail("очікується auto, normal, uniform або student", "ожидается auto, normal, uniform или student",
                         "expected auto, normal, uniform or student");
        calc->CoverageMethod = *code;
    }
    if (auto inputs = object.Find("inputs"))
        ReadInputs(*inputs, *calc, reading);
    if (auto model = object.Find("model"))
        ReadModel(*model, *calc);
    // The matrix is indexed in input order, which groups the kinds; the file lists them in any order.
    std::map<std::string, size_t> index;
    // Indices follow the order TypeA, TypeB, Nested, TypeG, whatever the file's order. If a file
    // lists a calibration g and then an observations input a, a gets 0 and g gets 1.
    size_t k = 0;
    for (const auto& a : calc->TypeA)
        index[a->Name] = k++;
    for (const auto& b : calc->TypeB)
        index[b->Name] = k++;
    for (const auto& n : calc->Nested)
        index[n->OutputName] = k++;
    for (const auto& g : calc->TypeG)
        index[g->Name] = k++;
    // An absent "correlations" is read as an empty array under that name, so ReadCorrelations
    // returns no matrix.
    const nlohmann::json none = nlohmann::json::array();
    const auto correlations = object.Find("correlations");
    calc->Correlation = ReadCorrelations(correlations ? *correlations : TJsonField(none, "correlations"), index, k);
    if (auto report = object.Find("report"))
        calc->Report = ReadReportDetails(*report, reading);
    if (auto conformity = object.Find("conformity"))
        calc->Conformity = ConformityFromJson(*conformity, reading.UnknownKeys);
    return calc;
}

// nlohmann's parser keeps its own stack, but the tree built from it is read recursively: deeper
// brackets than any evaluation needs are refused before parsing.
void CheckDepth(const std::string& text)
{
    // This allows 4 × 256 + 16 = 1040 open brackets.
    constexpr int MaxDepth = 4 * MaxNestingDepth + 16;
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // A backslash skips the next character, so \" does not end the string. Brackets inside
            // strings are never counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        }
        else if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > MaxDepth)
                throw EFileFormat(Msg("вкладеність глибша за " + std::to_string(MaxDepth) + " рівнів",
                                      "вложенность глубже " + std::to_string(MaxDepth) + " уровней",
                                      "nesting deeper than " + std::to_string(MaxDepth) + " levels"),
                                  i);
        }
        else if (c == ']' || c == '}')
            --depth;
    }
}

// "line 3, column 14: " and what the parser expected there.
[[noreturn]] void FailSyntax(const std::string& text, const nlohmann::json::parse_error& error)
{
    // error.byte is taken as one past the failing byte, hence the minus 1, clamped to the text
    // size. Columns count UTF-8 characters by skipping continuation bytes (10xxxxxx), so "é", two
    // bytes, advances the column by one.
    const size_t at = std::min<size_t>(error.byte == 0 ? 0 : error.byte - 1, text.size());
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < at; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        }
        else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++column;
    }
    const std::string place = std::to_string(line) + ", " + std::to_string(column);
    throw EFileFormat(Msg("це не JSON (рядок, стовпчик " + place + ")", "это не JSON (строка, столбец " + place + ")",
                          "not valid JSON (line, column " + place + ")"),
                      at);
}

TWarning UnknownKeysWarning(const TOrmetaCalc& calc, const std::vector<std::string>& keys)
{
    std::string list;
    for (const std::string& key : keys)
        list += (list.empty() ? "" : ", ") + key;
    return {"format", calc.OutputName, "Поля, яких ця версія програми не знає, пропущено: " + list,
            "Поля, которых эта версия программы не знает, пропущены: " + list,
            "Fields this version of the program does not know were skipped: " + list};
}

} // namespace

std::unique_ptr<TOrmetaCalc> EvaluationFromJson(const std::string& text)
{
    CheckDepth(text);
    nlohmann::json document;
    try {
        // Parsing happens only after CheckDepth has bounded the nesting.
        document = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::parse_error& error) {
        FailSyntax(text, error);
    }
    catch (const nlohmann::json::out_of_range&) {
        throw EFileFormat(Msg("число поза межами чисел подвійної точності", "число вне пределов чисел двойной точности",
                              "a number beyond the range of double precision"),
                          0);
    }
    // The root has an empty path, so field paths start at the top-level key.
    const TJsonField root(document, "");
    const TJsonField format = root.At("format");
    if (format.Text() != JsonFormatName)
        format.Fail(std::string("очікується \"") + JsonFormatName + "\"", std::string("ожидается \"") + JsonFormatName + "\"",
                    std::string("expected \"") + JsonFormatName + "\"");
    const TJsonField version = root.At("version");
    // The version is read as a whole number, and any version but 1 is refused.
    if (version.Whole() != JsonFormatVersion)
        version.Fail("версію " + std::to_string(version.Whole()) + " ця програма не читає (вона читає версію 1)",
                     "версию " + std::to_string(version.Whole()) + " эта программа не читает (она читает версию 1)",
                     "this program cannot read version " + std::to_string(version.Whole()) + " (it reads version 1)");
    TReading reading;
    root.CollectUnknownKeys({"format", "version", "evaluation"}, reading.UnknownKeys);
    auto calc = ReadEvaluationObject(root.At("evaluation"), reading);
    // The warning goes only on the top evaluation, even for keys found in nested ones.
    if (!reading.UnknownKeys.empty())
        calc->Warnings.push_back(UnknownKeysWarning(*calc, reading.UnknownKeys));
    return calc;
}
