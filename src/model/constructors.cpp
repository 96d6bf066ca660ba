/*
 * Builds the inputs and the calculation of a model, and makes deep copies of them. Each Create
 * function fills the common head fields through FillHead and stores its own data. It then runs the
 * matching Compute function on the new input before returning it. CloneCalc copies a calculation
 * together with every input list and nested calculation, each element under a new unique_ptr.
 */
#include "model/constructors.h"

#include "model/input_uncertainty.h"

namespace {

// Takes description before name, while CreateTypeA and CreateTypeB take unit first. Each caller
// reorders its arguments to fit.
void FillHead(TOrmetaInput& input, const std::string& description, const std::string& name, const std::string& unit,
              int32_t dof)
{
    input.Description = description;
    input.Name = name;
    input.Unit = unit;
    input.Dof = dof;
}
} // namespace

std::unique_ptr<TOrmetaCalc> CreateCalc(const std::string& modelDescription, const std::string& outputName,
                                        const std::string& outputUnit)
{
    // Only the descriptive text and the output's name and unit are set. Inputs and results keep
    // their defaults.
    auto calc = std::make_unique<TOrmetaCalc>();
    calc->ModelDescription = modelDescription;
    calc->OutputName = outputName;
    calc->OutputUnit = outputUnit;
    return calc;
}

std::unique_ptr<TOrmetaTypeA> CreateTypeA(const std::string& unit, const std::string& description,
                                          const std::string& name, int32_t count, const TArrDouble& observations,
                                          double standardDeviation, int32_t dof)
{
    auto input = std::make_unique<TOrmetaTypeA>();
    FillHead(*input, description, name, unit, dof);
    input->Count = count;
    input->Observations = observations;
    // One argument covers three cases. A value above PriorSDThreshold is a prior standard
    // deviation. A value equal to NormalizeMarker sets Normalized. Any other value leaves both
    // flags at their defaults.
    if (standardDeviation > PriorSDThreshold) {
        input->HasPriorSD = true;
        input->PriorSD = standardDeviation;
    }
    else if (standardDeviation == NormalizeMarker) {
        input->Normalized = true;
    }
    // ComputeTypeA runs after every field is set, so it sees the observations and the flags chosen
    // above.
    ComputeTypeA(*input);
    return input;
}

std::unique_ptr<TOrmetaTypeB> CreateTypeB(const std::string& unit, const std::string& description,
                                          const std::string& name, uint8_t distribution,
                                          const std::array<double, 3>& params, bool halfWidthForm, int32_t dof)
{
    auto input = std::make_unique<TOrmetaTypeB>();
    FillHead(*input, description, name, unit, dof);
    input->Distribution = distribution;
    input->HalfWidthForm = halfWidthForm;
    // params is read by position. Normal and trapezoidal take all three as P, A, B. Triangular and
    // uniform take the first two as A, B. U-shaped takes only the first as P. Any other
    // distribution code stores no parameter.
    switch (distribution) {
    case DistNormal:
    case DistTrapezoidal:
        input->ParamP = params[0];
        input->ParamA = params[1];
        input->ParamB = params[2];
        break;
    case DistTriangular:
    case DistUniform:
        input->ParamA = params[0];
        input->ParamB = params[1];
        break;
    case DistUShaped:
        input->ParamP = params[0];
        break;
    default:
        break;
    }
    ComputeTypeB(*input);
    return input;
}

std::unique_ptr<TOrmetaTypeG> CreateTypeG(const std::string& description, const std::string& name,
                                          const std::string& unit, const TMatDouble& calibrationData,
                                          const TArrDouble& measurements, bool isQuadratic, int32_t dof)
{
    auto input = std::make_unique<TOrmetaTypeG>();
    FillHead(*input, description, name, unit, dof);
    // One row of calibrationData is not counted as a repeat, and the first row's width gives the
    // number of standards. An empty matrix yields Repeats = −1 and Standards = 0.
    input->Repeats = static_cast<int32_t>(calibrationData.size()) - 1;
    input->Standards = calibrationData.empty() ? 0 : static_cast<int32_t>(calibrationData[0].size());
    input->Count = static_cast<int32_t>(measurements.size());
    input->CalibrationData = calibrationData;
    input->Measurements = measurements;
    input->IsQuadratic = isQuadratic;
    ComputeTypeG(*input);
    return input;
}

std::unique_ptr<TOrmetaTypeA> CloneTypeA(const TOrmetaTypeA& source)
{
    // Each Clone function copies one input with its type's copy constructor into a new unique_ptr.
    return std::make_unique<TOrmetaTypeA>(source);
}

std::unique_ptr<TOrmetaTypeB> CloneTypeB(const TOrmetaTypeB& source)
{
    return std::make_unique<TOrmetaTypeB>(source);
}

std::unique_ptr<TOrmetaTypeG> CloneTypeG(const TOrmetaTypeG& source)
{
    return std::make_unique<TOrmetaTypeG>(source);
}

namespace {
template <typename T, typename CloneFn>
std::vector<std::unique_ptr<T>> CloneList(const std::vector<std::unique_ptr<T>>& list, CloneFn clone)
{
    // Keeps the order of the list. reserve avoids reallocation while the copies are appended.
    std::vector<std::unique_ptr<T>> copy;
    copy.reserve(list.size());
    for (const auto& item : list)
        copy.push_back(clone(*item));
    return copy;
}
} // namespace

std::unique_ptr<TOrmetaCalc> CloneCalc(const TOrmetaCalc& source)
{
    // Copied field by field, because lists of unique_ptr cannot be copied. A field of TOrmetaCalc
    // left out here keeps its default in the copy.
    auto copy = std::make_unique<TOrmetaCalc>();
    copy->TypeA = CloneList(source.TypeA, CloneTypeA);
    copy->TypeB = CloneList(source.TypeB, CloneTypeB);
    copy->TypeG = CloneList(source.TypeG, CloneTypeG);
    // Nested calculations are cloned through CloneCalc itself, so the recursion goes as deep as
    // the nesting.
    copy->Nested = CloneList(source.Nested, CloneCalc);
    copy->Description = source.Description;
    copy->CoverageMethod = source.CoverageMethod;
    copy->ModelFormula = source.ModelFormula;
    copy->FormulaGrammar = source.FormulaGrammar;
    copy->CoverageFactor = source.CoverageFactor;
    copy->ModelDescription = source.ModelDescription;
    copy->OutputName = source.OutputName;
    copy->OutputUnit = source.OutputUnit;
    copy->Value = source.Value;
    copy->CombinedUncertainty = source.CombinedUncertainty;
    copy->SecondOrderUncertainty = source.SecondOrderUncertainty;
    copy->Sensitivity = source.Sensitivity;
    copy->EffectiveDof = source.EffectiveDof;
    copy->ConfidenceLevel = source.ConfidenceLevel;
    copy->Correlation = source.Correlation;
    copy->Report = source.Report;
    copy->Conformity = source.Conformity;
    return copy;
}
