/*
 * Connects an evaluation's results to a report template. Fixed fields, warnings, laboratory
 * details and pictures are written at once. Each repeating section gets a data set whose callbacks
 * write one record's texts into the template's text objects as the report engine walks it. Card
 * sections and their detail lists share a CardState, so a detail list reads the card printed last;
 * a before-print hook fills the correlation and calibration cross tables. SetReportPages chooses
 * the pages that print, and TranslateReportTexts replaces the fixed texts with those of the
 * current language.
 */
#include "reports/report_binding.h"

#include "model/list_operations.h"
#include "reports/feeds/report_texts.h"
#include "reports/template_object.h"
#include "qt/text_convert.h"
#include "text/column_number.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Writes each field's text into the template text object of the same name, looked up through
// TemplateObject.
void WriteFields(TReport& report, const TFieldTexts& fields)
{
    for (const auto& [name, text] : fields)
        TemplateObject(report, &TReport::FindText, ToQt(name)).SetText(ToQt(text));
}

void FillCrossTab(TReportCrossTab& table, const TTextGrid& grid)
{
    table.Clear();
    for (size_t row = 0; row < grid.size(); ++row)
        for (size_t column = 0; column < grid[row].size(); ++column)
            table.SetCell(static_cast<int>(row), static_cast<int>(column), grid[row][column]);
}

// The footer band is hidden when there is no note, so an empty note leaves no blank band.
void WriteCorrelationNote(TReport& report, const QString& note)
{
    if (TReportBand* band = report.FindBand(u"FooterCorrelation"_s))
        band->Visible = !note.isEmpty();
    if (TReportText* text = report.FindText(u"MemoCorrelation"_s))
        text->SetText(note);
}

// A data set over count records; fields(recNo) gives the texts of record recNo.
void BindRecords(TReport& report, const char* name, std::function<size_t()> count,
                 std::function<TFieldTexts(size_t)> fields)
{
    // The same function serves as the first two callbacks of the data set; it writes only records
    // below count, and the third callback reports the end once recNo reaches count. count is
    // called anew each time, so a detail list's length follows the card fed last. report is held
    // by reference and must outlive the data set.
    auto feed = [&report, count, fields](int recNo) {
        if (static_cast<size_t>(recNo) < count())
            WriteFields(report, fields(static_cast<size_t>(recNo)));
    };
    report.SetDataSet(QLatin1StringView(name),
                      {feed, feed, [count](int recNo) { return static_cast<size_t>(recNo) >= count(); }});
}

// Which inputs of a kind get a card, and the card printed last (its observations follow it).
struct CardState {
    // Indices into calc.TypeA and calc.TypeB of the inputs that pass IsPrintedSource.
    std::vector<size_t> TypeA;
    std::vector<size_t> TypeB;
    // Index into calc.TypeA of the card fed last; frUserDataset4 lists its observations.
    size_t DetailA = 0;
    size_t DetailG = 0;
    int DecimalsA = 0; // of the readings of the card being printed (ColumnDecimals)
    int DecimalsG = 0;
};

} // namespace

void BindEvaluationReport(TReport& report, const TReportSources& sources)
{
    const TOrmetaCalc& calc = *sources.Calc;
    const TFeedContext context{calc.OutputUnit, sources.TotalContribution};
    WriteFields(report, SummaryFields(sources.Summary));
    WriteFields(report, {{"MemoWarnings", WarningLines(sources.Warnings)}});
    BindPageHeaders(report, sources.Laboratory);
    const std::string lines = LaboratoryDetailLines(sources.Laboratory);
    if (TReportBand* block = report.FindBand(u"LabDetails"_s))
        block->Visible = !lines.empty();
    if (TReportText* details = report.FindText(u"MemoLab"_s))
        details->SetText(ToQt(lines));
    if (TReportText* preparedBy = report.FindText(u"Memo12"_s); preparedBy && !sources.Laboratory.Operator.empty())
        preparedBy->SetText(ToQt(PreparedByText(sources.Laboratory.Operator)));
    WriteCorrelationNote(report, sources.Correlation.Note);
    if (TReportPicture* formula = report.FindPicture(u"Formula"_s))
        formula->Drawing = sources.Formula;
    if (TReportPicture* pareto = report.FindPicture(u"Picture1"_s)) {
        pareto->Drawing = sources.Pareto;
        pareto->AutoSize = true;
    }

    // Shared by the data-set callbacks and the before-print hook, so it lives as long as any of
    // them.
    auto state = std::make_shared<CardState>();
    for (size_t i = 0; i < calc.TypeA.size(); ++i)
        if (IsPrintedSource(calc.TypeA[i]->Name, sources.NoNestedDetail, sources.FormulaText))
            state->TypeA.push_back(i);
    for (size_t i = 0; i < calc.TypeB.size(); ++i)
        if (IsPrintedSource(calc.TypeB[i]->Name, sources.NoNestedDetail, sources.FormulaText))
            state->TypeB.push_back(i);

    // The callbacks hold this pointer, so the calculation must outlive the report's printing.
    const TOrmetaCalc* c = &calc;
    // Feeding a Type A card records its input and the decimals of its observations, which the
    // observation rows read; each card's observations must therefore print after that card and
    // before the next.
    BindRecords(report, "frUserDataset3", [state] { return state->TypeA.size(); }, [c, state, context](size_t r) {
        state->DetailA = state->TypeA[r];
        state->DecimalsA = ColumnDecimals(c->TypeA[state->DetailA]->Observations);
        return TypeACardFields(*c->TypeA[state->DetailA], context);
    });
    BindRecords(
        report, "frUserDataset4",
        [c, state] { return c->TypeA.empty() ? 0 : static_cast<size_t>(std::max(0, c->TypeA[state->DetailA]->Count)); },
        [c, state](size_t r) {
            return ObservationRowFields(*c->TypeA[state->DetailA], static_cast<int>(r), state->DecimalsA);
        });
    // Every calibration input gets a card, unfiltered, so DetailG is the record number itself.
    BindRecords(report, "frUserDataset8", [c] { return c->TypeG.size(); }, [c, state, context](size_t r) {
        state->DetailG = r;
        state->DecimalsG = ColumnDecimals(c->TypeG[r]->Measurements);
        return CalibrationCardFields(*c->TypeG[r], context);
    });
    BindRecords(
        report, "frUserDataset9",
        [c, state] { return c->TypeG.empty() ? 0 : static_cast<size_t>(std::max(0, c->TypeG[state->DetailG]->Count)); },
        [c, state](size_t r) {
            return MeasurementRowFields(*c->TypeG[state->DetailG], static_cast<int>(r), state->DecimalsG);
        });
    // Type B cards use the filtered list, mapping record r to the input at TypeB[r].
    BindRecords(report, "frUserDataset1", [state] { return state->TypeB.size(); },
                [c, state, context](size_t r) { return TypeBCardFields(*c->TypeB[state->TypeB[r]], context); });
    BindRecords(report, "frUserDataset6", [c] { return c->Nested.size(); },
                [c, context](size_t r) { return NestedCardFields(*c->Nested[r], context); });
    BindRecords(report, "frUserDataset2", [c] { return static_cast<size_t>(CountInputs(*c)); },
                [c, context](size_t r) { return BudgetRowFields(*c, static_cast<int>(r), context); });

    // Runs before each object prints and touches only cross tables. MatrKor gets the correlation
    // grid; ColMatr gets the calibration grid of the card fed last, only when a calibration
    // function was given and Type G inputs exist.
    report.SetBeforePrint([c, state, correlation = sources.Correlation.Grid,
                           calibration = sources.CalibrationGrid](TReportObject& object) {
        if (object.Kind != TObjectKind::CrossTab)
            return;
        auto& table = static_cast<TReportCrossTab&>(object);
        if (object.Name == u"MatrKor"_s)
            FillCrossTab(table, correlation);
        else if (object.Name == u"ColMatr"_s && calibration && !c->TypeG.empty())
            FillCrossTab(table, calibration(*c->TypeG[state->DetailG]));
    });
}

void BindPageHeaders(TReport& report, const TLaboratoryDetails& laboratory)
{
    // Each place line is rebuilt from its own template text by PlaceLineText.
    for (const char* name : kPlaceLineFields)
        if (TReportText* place = report.FindText(QLatin1StringView(name)))
            place->SetText(ToQt(PlaceLineText(laboratory, ToStd(place->Text))));
    // The report's number goes in through a variable, so that it is printed as typed.
    if (!laboratory.ReportNumber.empty())
        for (const char* name : kPageLineFields)
            if (TReportText* line = report.FindText(QLatin1StringView(name)))
                line->SetTemplateText(u"[ReportNumber]"_s + line->Text);
    // An empty report number gives an empty variable; any other variable name falls through to
    // ReportVariableValue, and a name it does not know gives nullopt.
    const std::string number = laboratory.ReportNumber.empty() ? "" : ReportNumberText(laboratory.ReportNumber);
    report.SetVariableValue([number](const QString& name) -> std::optional<QString> {
        if (name == u"ReportNumber"_s)
            return ToQt(number);
        const auto value = ReportVariableValue(ToStd(name));
        return value ? std::optional<QString>(ToQt(*value)) : std::nullopt;
    });
}

void SetReportPages(TReport& report, const TOrmetaCalc& calc, bool printSources, bool printPareto)
{
    // A card page prints only when its kind has inputs and sources are to be printed; Page8
    // follows printPareto alone.
    const std::pair<const char*, bool> cards[] = {{"Page2", !calc.TypeA.empty()},
                                                  {"Page3", !calc.TypeG.empty()},
                                                  {"Page4", !calc.TypeB.empty()},
                                                  {"Page5", !calc.Nested.empty()}};
    for (const auto& [page, present] : cards)
        report.SetPageVisible(QLatin1StringView(page), present && printSources);
    report.SetPageVisible(u"Page8"_s, printPareto);
}

void TranslateReportTexts(TReport& report)
{
    // The English texts cover the fixed texts of both templates; each template holds only its own.
    for (const auto& [name, text] : ReportTextsOfLanguage())
        if (TReportText* field = report.FindText(ToQt(name)))
            field->SetTemplateText(ToQt(text));
}
