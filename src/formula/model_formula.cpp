/*
 * Moves a calc's model formula between the splitting grammar of files and the conventional grammar
 * of typing. Each operation parses with both ParseFormula and ParseTypedFormula against the names
 * from ModelSymbols and compares the trees with SameMeaning; where they differ, PrintFormula
 * prints the tree that must win and BothRead checks the print. calc.FormulaGrammar records which
 * tree an evaluation follows.
 */
#include "formula/model_formula.h"

#include "formula/formula_meaning.h"
#include "formula/formula_printer.h"
#include "formula/typed_parser.h"
#include "model/input_order.h"

// The index of a name here is what a leaf's Symbol holds, so the list follows input order.
TSymbols ModelSymbols(const TOrmetaCalc& calc)
{
    TSymbols symbols;
    for (const InputView& input : InputsInOrder(calc))
        symbols.push_back(input.Name());
    return symbols;
}

namespace {

// Both grammars read text with the meaning of tree. Only a text nested deeper than the typed grammar
// allows (thousands of brackets) fails this; it is then kept as it was.
bool BothRead(const std::string& text, const TNode& tree, const TSymbols& symbols)
{
    const TParseResult splitting = ParseFormula(text, symbols);
    const TParseResult typed = ParseTypedFormula(text, symbols);
    // A failed parse by either grammar counts as not reading it, so callers keep the text they
    // had.
    return splitting.Root && typed.Root && SameMeaning(*splitting.Root, tree) && SameMeaning(*typed.Root, tree);
}

} // namespace

std::optional<std::string> RegroupedStoredFormula(const std::string& stored, const TSymbols& symbols)
{
    const TParseResult splitting = ParseFormula(stored, symbols);
    const TParseResult typed = ParseTypedFormula(stored, symbols);
    // Example: «a-b+c» splits at the first "-" into a-(b+c), while the typed grammar gives
    // (a-b)+c, so the splitting tree is printed.
    if (!splitting.Root || !typed.Root || SameMeaning(*splitting.Root, *typed.Root))
        return std::nullopt;
    std::string regrouped = PrintFormula(*splitting.Root, TFormulaGrammar::Splitting);
    if (!BothRead(regrouped, *splitting.Root, symbols))
        return std::nullopt;
    return regrouped;
}

std::string TypedFormulaToKeep(const std::string& typed, const TSymbols& symbols)
{
    const TParseResult conventional = ParseTypedFormula(typed, symbols);
    if (!conventional.Root)
        return typed;
    const TParseResult splitting = ParseFormula(typed, symbols);
    if (splitting.Root && SameMeaning(*splitting.Root, *conventional.Root))
        return typed;
    std::string printed = PrintFormula(*conventional.Root, TFormulaGrammar::Conventional);
    return BothRead(printed, *conventional.Root, symbols) ? printed : typed;
}

void AdoptStoredFormula(TOrmetaCalc& calc)
{
    calc.FormulaGrammar = TFormulaGrammar::Splitting;
    TWarnings grouping;
    if (std::optional<std::string> regrouped = RegroupedStoredFormula(calc.ModelFormula, ModelSymbols(calc))) {
        const std::string& stored = calc.ModelFormula;
        const std::string& shown = *regrouped;
        grouping.push_back(TWarning{"grouping", calc.OutputName,
                                    "Формулу «" + stored + "» за старим групуванням показано як «" + shown + "».",
                                    "Формула «" + stored + "» по старой группировке показана как «" + shown + "».",
                                    "The formula «" + stored + "», grouped by the old rules, is shown as «" + shown +
                                        "»."});
        // The move comes after the warning, whose texts read stored and shown by reference.
        calc.ModelFormula = std::move(*regrouped);
    }
    // Called with an empty list too, so a grouping warning left from an earlier formula goes away.
    ReplaceWarnings(calc.Warnings, "grouping", grouping);
}

void SetTypedFormula(TOrmetaCalc& calc, const std::string& typed)
{
    calc.ModelFormula = TypedFormulaToKeep(typed, ModelSymbols(calc));
    calc.FormulaGrammar = TFormulaGrammar::Conventional;
    ReplaceWarnings(calc.Warnings, "grouping", {});
}

std::string FormulaToSave(const TOrmetaCalc& calc)
{
    if (calc.FormulaGrammar == TFormulaGrammar::Conventional)
        return TypedFormulaToKeep(calc.ModelFormula, ModelSymbols(calc));
    return calc.ModelFormula;
}

std::string FormulaAsTyped(const TOrmetaCalc& calc)
{
    if (calc.FormulaGrammar == TFormulaGrammar::Conventional)
        return calc.ModelFormula;
    return RegroupedStoredFormula(calc.ModelFormula, ModelSymbols(calc)).value_or(calc.ModelFormula);
}

void SetFormulaFromText(TOrmetaCalc& calc, const std::string& typed)
{
    SetTypedFormula(calc, typed);
    // A text changed by regrouping, or one the typed grammar rejects, stays conventional; only an
    // unchanged text that both grammars read alike switches to the splitting tree.
    if (calc.ModelFormula != typed)
        return;
    const TSymbols symbols = ModelSymbols(calc);
    const TParseResult splitting = ParseFormula(typed, symbols);
    const TParseResult conventional = ParseTypedFormula(typed, symbols);
    if (splitting.Root && conventional.Root && SameMeaning(*splitting.Root, *conventional.Root))
        calc.FormulaGrammar = TFormulaGrammar::Splitting;
}
