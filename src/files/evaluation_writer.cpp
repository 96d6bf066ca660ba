/*
 * Writes an evaluation and all its inputs as a binary stream through a ByteSink. WriteCalc writes
 * the evaluation's texts, coverage settings, the counts of each input kind, the correlation
 * matrix, and then the inputs themselves in the same kind order as the counts, recursing into
 * nested evaluations. The public functions at the end wrap an output stream in a ByteSink and call
 * the matching internal writer. Each writer checks its own data before it writes any bytes of its
 * own, but bytes already written for enclosing evaluations stay in the stream when a nested check
 * throws.
 */
#include "files/byte_sink.h"
#include "files/evaluation_file.h"
#include "formula/model_formula.h"
#include "text/language.h"

namespace {

void WriteInputHead(ByteSink& sink, const TOrmetaInput& input)
{
    // Each text goes with its field's name in three languages and the quantity's name, so every
    // text write names both the field and its owner.
    sink.Text(input.Description, {"текстовий опис", "текстовое описание", "text description", input.Name});
    sink.Text(input.Unit, {"одиниця вимірювання", "единица измерения", "unit of measurement", input.Name});
    sink.Text(input.Name, {"змінна", "переменная", "variable", input.Name});
}

void WriteValues(ByteSink& sink, const TArrDouble& values)
{
    for (const double value : values)
        sink.Double(value);
}

// Rows of unequal length cannot be described by the file's dimensions; writing them would corrupt the file.
void RequireRowLength(const TMatDouble& matrix, std::size_t length, const std::string& owner)
{
    for (const auto& row : matrix)
        if (row.size() != length)
            throw EFileWrite(
                Msg("Рядки матриці величини «" + owner + "» мають різну довжину; файл не записано",
                    "Строки матрицы величины «" + owner + "» имеют разную длину; файл не записан",
                    "The rows of the matrix of quantity «" + owner + "» differ in length; the file was not written"));
}

void WriteTypeA(ByteSink& sink, const TOrmetaTypeA& input)
{
    WriteInputHead(sink, input);
    sink.Int32(4);
    sink.Count(input.Observations.size());
    WriteValues(sink, input.Observations);
    // A normalized input stores -1.0 where the prior standard deviation would go, so the two cases
    // share one field.
    sink.SizedDouble(input.Normalized ? -1.0 : input.PriorSD);
    sink.SizedInt32(input.Dof);
}

void WriteTypeB(ByteSink& sink, const TOrmetaTypeB& input)
{
    WriteInputHead(sink, input);
    sink.SizedByte(input.Distribution);
    sink.Double(input.ParamP);
    sink.Double(input.ParamA);
    sink.Double(input.ParamB);
    sink.SizedInt32(input.Dof);
    sink.SizedByte(input.HalfWidthForm ? 1 : 0);
}

void WriteTypeG(ByteSink& sink, const TOrmetaTypeG& input)
{
    const TMatDouble& data = input.CalibrationData;
    if (data.empty())
        throw EFileWrite(Msg("Калібрувальна величина «" + input.Name + "» не має даних; файл не записано",
                             "Калибровочная величина «" + input.Name + "» не имеет данных; файл не записан",
                             "Calibration quantity «" + input.Name + "» has no data; the file was not written"));
    // Only the first row's length is written as the column count, so every row must match it or
    // the reader would split the values wrongly.
    RequireRowLength(data, data[0].size(), input.Name);
    WriteInputHead(sink, input);
    sink.Int32(4);
    // One less than the stored row count is written: five stored rows are written as 4.
    sink.Count(data.size() - 1);
    sink.Int32(4);
    sink.Count(data[0].size());
    for (const auto& row : data)
        WriteValues(sink, row);
    sink.Int32(4);
    sink.Count(input.Measurements.size());
    WriteValues(sink, input.Measurements);
    sink.SizedByte(input.IsQuadratic ? 1 : 0);
    sink.SizedInt32(input.Dof);
}

void WriteCalc(ByteSink& sink, const TOrmetaCalc& calc, int depth)
{
    // WriteEvaluation starts at depth 0, so an evaluation at depth MaxNestingDepth is still
    // written and the first one deeper throws.
    if (depth > MaxNestingDepth)
        throw EFileWrite(Msg("Оцінювання вкладені глибше за " + std::to_string(MaxNestingDepth) +
                                 " рівнів; такий файл не можна буде відкрити",
                             "Оценивания вложены глубже " + std::to_string(MaxNestingDepth) +
                                 " уровней; такой файл нельзя будет открыть",
                             "Evaluations are nested deeper than " + std::to_string(MaxNestingDepth) +
                                 " levels; such a file could not be opened"));
    // The correlation matrix must be square: with 3 rows, every row must hold 3 values, because
    // only the row count is written.
    RequireRowLength(calc.Correlation, calc.Correlation.size(), calc.OutputName);
    sink.Text(calc.Description, {"опис оцінювання", "описание оценивания", "evaluation description", calc.OutputName});
    sink.Text(calc.ModelDescription, {"опис моделі", "описание модели", "model description", calc.OutputName});
    sink.Text(calc.OutputUnit, {"одиниця вимірювання результату", "единица измерения результата", "unit of the result",
                                calc.OutputName});
    sink.Text(calc.OutputName,
              {"позначення результату", "обозначение результата", "symbol of the result", calc.OutputName});
    sink.Text(FormulaToSave(calc), {"формула моделі", "формула модели", "model formula", calc.OutputName});
    sink.SizedByte(calc.CoverageMethod);
    sink.SizedDouble(calc.ConfidenceLevel);
    // All counts come before any input so a reader knows how many of each follow; the loops below
    // must keep the order A, B, nested, G.
    sink.Count(calc.TypeA.size());
    sink.Count(calc.TypeB.size());
    sink.Count(calc.Nested.size());
    sink.Count(calc.TypeG.size());
    sink.Count(calc.Correlation.size());
    for (const auto& row : calc.Correlation)
        WriteValues(sink, row);
    for (const auto& input : calc.TypeA)
        WriteTypeA(sink, *input);
    for (const auto& input : calc.TypeB)
        WriteTypeB(sink, *input);
    for (const auto& nested : calc.Nested)
        WriteCalc(sink, *nested, depth + 1);
    for (const auto& input : calc.TypeG)
        WriteTypeG(sink, *input);
}

} // namespace

// Entry point for a whole evaluation; nesting depth is counted from this top-level evaluation as
// 0.
void WriteEvaluation(const TOrmetaCalc& calc, std::ostream& out)
{
    ByteSink sink(out);
    WriteCalc(sink, calc, 0);
}

// Writes one input alone, with the same bytes it has inside an evaluation.
void WriteTypeA(const TOrmetaTypeA& input, std::ostream& out)
{
    ByteSink sink(out);
    WriteTypeA(sink, input);
}

void WriteTypeB(const TOrmetaTypeB& input, std::ostream& out)
{
    ByteSink sink(out);
    WriteTypeB(sink, input);
}

void WriteTypeG(const TOrmetaTypeG& input, std::ostream& out)
{
    ByteSink sink(out);
    WriteTypeG(sink, input);
}
