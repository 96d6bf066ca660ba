/*
 * Converts a TConformitySetup to and from the "conformity" object. The writer leaves out a limit
 * or process that is absent. The reader sets only the members present, keeps the setup's defaults
 * for the rest, and then checks the assembled setup once. A refusal from that check is reported at
 * the object's path.
 */
#include "files/conformity_json.h"

#include "conformity/conformity.h"
#include "conformity/conformity_texts.h"

nlohmann::ordered_json ConformityToJson(const TConformitySetup& setup)
{
    // ordered_json keeps insertion order, so the file lists lower, upper, rule, guard_factor and
    // process in that order.
    nlohmann::ordered_json object;
    if (setup.Limits.Lower)
        object["lower"] = *setup.Limits.Lower;
    if (setup.Limits.Upper)
        object["upper"] = *setup.Limits.Upper;
    object["rule"] = RuleCode(setup.Rule);
    object["guard_factor"] = setup.GuardFactor;
    if (setup.Process)
        object["process"] = {{"mean", setup.Process->Mean}, {"sd", setup.Process->StdDeviation}};
    return object;
}

TConformitySetup ConformityFromJson(const TJsonField& object, std::vector<std::string>& unknownKeys)
{
    // Unknown members are recorded for the caller's warning, not refused.
    object.CollectUnknownKeys({"lower", "upper", "rule", "guard_factor", "process"}, unknownKeys);
    TConformitySetup setup;
    if (auto lower = object.Find("lower"))
        setup.Limits.Lower = lower->Number();
    if (auto upper = object.Find("upper"))
        setup.Limits.Upper = upper->Number();
    if (auto rule = object.Find("rule")) {
        const std::optional<TDecisionRule> code = RuleFromCode(rule->Text());
        if (!code)
            rule->Fail("очікується simple, guarded, guarded-rejection або non-binary",
                       "ожидается simple, guarded, guarded-rejection или non-binary",
                       "expected simple, guarded, guarded-rejection or non-binary");
        setup.Rule = *code;
    }
    if (auto factor = object.Find("guard_factor"))
        setup.GuardFactor = factor->Number();
    if (auto process = object.Find("process")) {
        process->CollectUnknownKeys({"mean", "sd"}, unknownKeys);
        // Inside "process", both mean and sd are required: At fails when either is missing.
        setup.Process = TProcessDistribution{process->At("mean").Number(), process->At("sd").Number()};
    }
    // The check runs on the whole setup after every member is read. The EConformity message is
    // passed unchanged as all three texts, prefixed by the field path.
    try {
        CheckConformitySetup(setup);
    }
    catch (const EConformity& failure) {
        object.Fail(failure.what(), failure.what(), failure.what());
    }
    return setup;
}
