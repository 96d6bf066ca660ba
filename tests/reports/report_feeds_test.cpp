// The texts the report's data sets write: cards, parameter rows, observation and budget rows.
#include "reports/feeds/report_feeds.h"
#include "text/column_number.h"
#include "reports/feeds/report_texts.h"
#include "text/language.h"
#include "text/number_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace {

// Turns the field list into a map so that a test can look a field up by name; at() throws for a
// missing field, and gtest reports that as a failure.
std::map<std::string, std::string> AsMap(const TFieldTexts& fields)
{
    return {fields.begin(), fields.end()};
}

// Each distribution and form reads the same three parameters A = 20.5, B = 0.25 and P = 0.95. The
// distinct values show which parameter lands in which row of the card.
TOrmetaTypeB TypeB(uint8_t distribution, bool halfWidth)
{
    TOrmetaTypeB input;
    input.Name = "t";
    input.Unit = "°C";
    input.Distribution = distribution;
    input.HalfWidthForm = halfWidth;
    input.ParamA = 20.5;
    input.ParamB = 0.25;
    input.ParamP = 0.95;
    return input;
}

class ReportFeeds : public ::testing::Test {
protected:
    // The expected numbers below use a '.' decimal point, so the separators are fixed here instead
    // of taken from the machine.
    void SetUp() override
    {
        SetCurrentLanguage(TLanguage::Ukrainian);
        SetRegionalSeparators({".", ","});
    }
    // The current language is global state, and several tests switch it to Russian or English, so
    // each test starts from Ukrainian again.
    void TearDown() override { SetCurrentLanguage(TLanguage::Ukrainian); }
};

TEST_F(ReportFeeds, PercentagesHaveOneDecimalAndSurviveAZeroTotal)
{
    struct Case {
        double Sensitivity, Uncertainty, Total;
        std::string Percent;
    };
    // Each case checks |Sensitivity·Uncertainty| / Total as a percent with one decimal. For
    // example, |−2·1| / 6 = 33.3 and 0.0625 / 0.5 = 12.5; a zero sensitivity gives "0.0", and a
    // zero total gives "-" instead of dividing.
    for (const Case& c : {Case{1, 0.0625, 0.5, "12.5"}, Case{-2, 1, 6, "33.3"}, Case{1, 2, 3, "66.7"},
                          Case{1, 0.07, 1, "7.0"}, Case{0, 5, 3, "0.0"}, Case{1, 1, 1, "100.0"}, Case{1, 1, 0, "-"}}) {
        TOrmetaTypeA input;
        input.Sensitivity = c.Sensitivity;
        input.StdUncertainty = c.Uncertainty;
        const InputView view{InputKind::TypeA, 0, &input};
        EXPECT_EQ(PercentText(view, {"mg", c.Total}), c.Percent) << c.Sensitivity << " " << c.Total;
    }
}

TEST_F(ReportFeeds, TypeBParameterRowsByDistributionAndForm)
{
    struct Case {
        uint8_t Distribution;
        bool HalfWidth;
        std::string Card;
        std::array<std::string, 6> Rows; // Memo34 … Memo39
    };
    // Normal shows P as a probability, with A and B as the bounds or as the centre and half-width.
    // Triangular and uniform show no probability and leave the last two rows empty. U-shaped shows
    // P as the amplitude, and trapezoidal shows P, A and B as the centre, a1 and a2.
    const std::vector<Case> cases = {
        {DistNormal, false, "Нормальний",
         {"Ймовірність:", "0.95", "Верхня межа:", "20.5 °C", "Нижня межа:", "0.25 °C"}},
        {DistNormal, true, "Нормальний",
         {"Ймовірність:", "0.95", "Центр інтервалу:", "20.5 °C", "Півширина інтервалу:", "0.25 °C"}},
        {DistTriangular, false, "Трикутний",
         {"Верхня межа інтервалу:", "20.5 °C", "Нижня межа інтервалу:", "0.25 °C", "", ""}},
        {DistUniform, true, "Рівномірний",
         {"Центр інтервалу:", "20.5 °C", "Півширина інтервалу:", "0.25 °C", "", ""}},
        {DistUShaped, false, "U-розподіл", {"Півширина (амплітуда) a:", "0.95 °C", "", "", "", ""}},
        {DistTrapezoidal, false, "Трапецієподібний",
         {"Центр інтервалу:", "0.95 °C", "a1:", "20.5 °C", "a2:", "0.25 °C"}},
        {DistNone, false, "", {"", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Distribution));
        const auto fields = AsMap(TypeBCardFields(TypeB(c.Distribution, c.HalfWidth), {"K", 1}));
        // With DistNone no distribution name may be written at all, so the field is read through
        // count() rather than at().
        EXPECT_EQ(fields.count("Memo21") ? fields.at("Memo21") : "", c.Card);
        const char* names[] = {"Memo34", "Memo35", "Memo36", "Memo37", "Memo38", "Memo39"};
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(fields.at(names[i]), c.Rows[i]) << names[i]; // present even when empty: a previous card is cleared
        // The kind is written even when the distribution is DistNone.
        EXPECT_EQ(fields.at("Memo17"), "Тип B");
    }
}

TEST_F(ReportFeeds, CardsWriteUnitsKindsAndTheObservationHeading)
{
    TOrmetaTypeA a;
    a.Description = "Маса\nдругий рядок";
    a.Name = "m";
    a.Unit = "";
    a.Sensitivity = 2;
    a.StdUncertainty = 0.5;
    const auto typeA = AsMap(TypeACardFields(a, {"г", 4}));
    EXPECT_EQ(typeA.at("Memo72"), "Маса\nдругий рядок");
    EXPECT_EQ(typeA.at("Memo76"), "Тип A");
    // No unit, no space after the number; the value has the digits of u = 0.50, the contribution two.
    EXPECT_EQ(typeA.at("Memo78"), "0.00");
    // The contribution is 2 · 0.5 = 1.0 in the output unit passed with the total, and 1.0 / 4
    // gives the 25.0 % below.
    EXPECT_EQ(typeA.at("Memo86"), "1.0 г");
    EXPECT_EQ(typeA.at("Memo88"), "25.0 %");
    EXPECT_EQ(typeA.at("Memo31"), "  Значення");

    TOrmetaCalc nested;
    nested.OutputName = "V";
    nested.OutputUnit = "мл";
    nested.CoverageMethod = MethodStudent;
    nested.Sensitivity = -1;
    nested.CombinedUncertainty = 2;
    // The nested card is built in Russian; TearDown restores Ukrainian afterwards.
    SetCurrentLanguage(TLanguage::Russian);
    const auto card = AsMap(NestedCardFields(nested, {"г", 4}));
    EXPECT_EQ(card.at("Memo108"), "Вычисляется");
    EXPECT_EQ(card.at("Memo112"), "Распределение Стьюдента"); // as the budget names it
    EXPECT_EQ(card.at("Memo114"), "2.0 мл");
    // |−1 · 2| / 4 = 50.0 %, with the sign of the sensitivity dropped as in PercentText.
    EXPECT_EQ(card.at("Memo120"), "50.0 %");

    TOrmetaTypeG g;
    g.Unit = "мг/л";
    const auto calibration = AsMap(CalibrationCardFields(g, {"г", 4}));
    EXPECT_EQ(calibration.at("Memo137"), "Калибровочная");
    EXPECT_EQ(calibration.at("Memo151"), "Отклик прибора, [y]"); // the sample's readings, in the response's unit
}

// The calibration card states the fitted curve and what the input is read off it with.
TEST_F(ReportFeeds, CalibrationCardStatesTheCurve)
{
    TOrmetaTypeG g;
    g.Name = "c";
    g.Unit = "мг/л";
    g.CalibrationData = {{1, 2, 3}, {2.1, 3.9, 6.1}}; // reference values, one series of readings
    g.Intercept = 0;
    g.Slope = 2;
    g.Count = 3;
    g.SampleMean = 4.5;
    // The set Value agrees with the curve: (ȳ0 − a) / b = (4.5 − 0) / 2 = 2.25.
    g.Value = 2.25;
    g.StdUncertainty = 0.0123;
    g.Dof = 1;
    // Residuals 0.1, -0.1, 0.1 over 3 − 2 degrees of freedom: s = √0.03.
    std::string curve = AsMap(CalibrationCardFields(g, {"г", 1})).at("MemoCurve");
    // a, s and ȳ0 in the response's unit [y], which the record lacks; b and c in it per the input's unit.
    EXPECT_EQ(curve, "Калібрувальна крива: y = a + b·x (пряма); x у мг/л; [y] — одиниця відгуку приладу\n"
                     "a = 0 [y]; b = 2 [y]/(мг/л)\nЗалишкове СКВ s = 0.1732 [y]\n"
                     "ȳ0 = 4.5 [y]; n = 3\nx0 = 2.250 мг/л; u(x0) = 0.0123 мг/л\nЧисло ступенів вільності: 1");
    // The same record becomes a parabola, so only the form line and the added c coefficient change
    // in the expected text.
    g.IsQuadratic = true;
    g.Curvature = 0.01;
    curve = AsMap(CalibrationCardFields(g, {"г", 1})).at("MemoCurve");
    EXPECT_NE(curve.find("y = a + b·x + c·x² (парабола); x у мг/л; [y] — одиниця відгуку приладу\n"
                         "a = 0 [y]; b = 2 [y]/(мг/л); c = 0.01 [y]/(мг/л)²\n"),
              std::string::npos)
        << curve;
    EXPECT_EQ(curve.find("s = "), std::string::npos) << curve; // 3 points leave no degree of freedom for s
}

TEST_F(ReportFeeds, WarningsUnderTheBudget)
{
    // An empty list yields no heading at all, not an empty section.
    EXPECT_EQ(WarningLines({}), "");
    // Each warning carries an id, a subject and one text per language. The id is not printed, a
    // non-empty subject is prefixed as "P: ", and the lines are joined with no trailing newline.
    const TWarnings warnings = {{"units", "P", "Одиниці не узгоджені", "Единицы не согласованы", "Units disagree"},
                                {"mc-trials", "", "Мало випробувань", "Мало испытаний", "Few trials"}};
    EXPECT_EQ(WarningLines(warnings), "Зауваження:\n• P: Одиниці не узгоджені\n• Мало випробувань");
}

TEST_F(ReportFeeds, ObservationAndBudgetRows)
{
    TOrmetaCalc calc;
    // emplace_back returns a reference to the new unique_ptr, so the input can be filled in place
    // after it joins the calculation.
    auto& a = *calc.TypeA.emplace_back(std::make_unique<TOrmetaTypeA>());
    a.Name = "x1";
    a.Count = 5;
    a.Observations = {1.5, 2, 0.001, 4, 5};
    auto& b = *calc.TypeB.emplace_back(std::make_unique<TOrmetaTypeB>());
    b.Name = "x2";
    b.Distribution = DistUShaped;
    auto& n = *calc.Nested.emplace_back(std::make_unique<TOrmetaCalc>());
    n.OutputName = "x3";
    n.CoverageMethod = MethodStudent;
    n.EffectiveDof = 12;

    struct Case {
        int RecNo;
        std::string Number, Value;
    };
    // The readings of a card read alike: as many decimals as the one that has most.
    for (const Case& c : {Case{0, "1", "1.500"}, Case{2, "3", "0.001"}, Case{5, "", ""}}) {
        // The most decimals among the readings are three (0.001), so 1.5 prints as "1.500". Row
        // numbers are RecNo + 1, and RecNo 5 equals Count, which gives a row without fields.
        const auto row = AsMap(ObservationRowFields(a, c.RecNo, ColumnDecimals(a.Observations)));
        EXPECT_EQ(row.count("Memo32") ? row.at("Memo32") : "", c.Number);
        EXPECT_EQ(row.count("Memo33") ? row.at("Memo33") : "", c.Value);
    }
    EXPECT_TRUE(ObservationRowFields(TOrmetaTypeA{}, 0, 0).empty()); // Count 0: a card without rows

    struct BudgetCase {
        int RecNo;
        std::string Name, Distribution, Dof;
    };
    // Budget rows run through the type A inputs, then type B, then the nested ones. Type A degrees
    // of freedom are Count − 1 = 5 − 1 = 4, the U-shaped input has infinite degrees, and the
    // nested one reports its EffectiveDof.
    for (const BudgetCase& c : {BudgetCase{0, "x1", "Нормальний", "4"}, BudgetCase{1, "x2", "U-розподіл", "Безмежність"},
                                BudgetCase{2, "x3", "Розподіл Ст'юдента", "12"}}) {
        const auto row = AsMap(BudgetRowFields(calc, c.RecNo, {"", 0}));
        EXPECT_EQ(row.at("Memo60"), c.Name);
        EXPECT_EQ(row.at("Memo63"), c.Distribution);
        EXPECT_EQ(row.at("Memo96"), c.Dof);
        // With the zero total passed here, every row shows "-" in this field.
        EXPECT_EQ(row.at("Memo66"), "-");
    }
    // RecNo 3 is past the three inputs, so no fields are returned.
    EXPECT_TRUE(BudgetRowFields(calc, 3, {"", 1}).empty());
}

TEST_F(ReportFeeds, PrintedSourceIsAPlainSubstringTest)
{
    struct Case {
        const char* Name;
        bool NoNestedDetail;
        const char* Formula;
        bool Printed;
    };
    // "x1" is found inside "x10", since no name boundaries are checked, and "X2" is not found
    // because case matters. With NoNestedDetail false, the source is printed whatever the formula
    // holds.
    for (const Case& c : {Case{"x1", true, "x10+x2", true}, Case{"X2", true, "x10+x2", false},
                          Case{"y", true, "x10+x2", false}, Case{"y", false, "x10+x2", true}})
        EXPECT_EQ(IsPrintedSource(c.Name, c.NoNestedDetail, c.Formula), c.Printed) << c.Name;
}

TEST_F(ReportFeeds, VariablesInBothLanguagesAndNothingForOtherNames)
{
    struct Case {
        const char* Name;
        std::optional<std::string> Ukrainian, Russian, English;
    };
    // Names match exactly, so "title" yields nothing. Names the function does not serve, such as
    // "Date", also yield nullopt in every language.
    const std::vector<Case> cases = {
        {"Title", "Звіт з оцінки невизначеності вимірювання", "Отчет по оценке неопределенности измерения",
         "Measurement uncertainty evaluation report"},
        {"Sign", "Підпис виконавця:", "Подпись исполнителя:", "Signature of the evaluator:"},
        {"Page_R", "Сторінка", "Страница", "Page"},
        {"Page_F", "із", "из", "of"},
        {"title", std::nullopt, std::nullopt, std::nullopt},
        {"Date", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SetCurrentLanguage(TLanguage::Ukrainian);
        EXPECT_EQ(ReportVariableValue(c.Name), c.Ukrainian) << c.Name;
        SetCurrentLanguage(TLanguage::Russian);
        EXPECT_EQ(ReportVariableValue(c.Name), c.Russian) << c.Name;
        SetCurrentLanguage(TLanguage::English);
        EXPECT_EQ(ReportVariableValue(c.Name), c.English) << c.Name;
    }
    // Only that some value exists is checked here, not its text.
    EXPECT_TRUE(ReportVariableValue("Aut").has_value());
}

TEST_F(ReportFeeds, TranslatedTextsNameEachFieldOnce)
{
    // Taking the addresses requires both functions to return references to tables that outlive the
    // loop.
    for (const auto* texts : {&RussianReportTexts(), &EnglishReportTexts()}) {
        std::set<std::string> fields;
        for (const auto& [field, text] : *texts) {
            // A repeated field name would make insert report false.
            EXPECT_TRUE(fields.insert(field).second) << field;
            EXPECT_FALSE(text.empty()) << field;
        }
    }
    // begin() and end() come from separate calls, which works only because each call returns the
    // same table.
    const auto memo12 = std::find_if(RussianReportTexts().begin(), RussianReportTexts().end(),
                                     [](const auto& entry) { return entry.first == "Memo12"; });
    ASSERT_NE(memo12, RussianReportTexts().end());
    // The signature line is the label followed by thirty underscores.
    EXPECT_EQ(memo12->second, "Отчет составил" + std::string(30, '_'));
}

} // namespace

// The laboratory's details: a name replaces the placeholder, and details not set leave no label.
TEST_F(ReportFeeds, LaboratoryDetailsPrintOnlyWhatIsSet)
{
    TLaboratoryDetails lab;
    // With nothing set, the placeholder is kept as it is and no detail lines are produced.
    EXPECT_EQ(PlaceLineText(lab, "Вимірювальна лабораторія"), "Вимірювальна лабораторія");
    EXPECT_EQ(LaboratoryDetailLines(lab), "");
    lab.Address = "Київ";
    // An address is appended after ", ", and a name then replaces the placeholder.
    EXPECT_EQ(PlaceLineText(lab, "Вимірювальна лабораторія"), "Вимірювальна лабораторія, Київ");
    lab.Name = "Лабораторія №3";
    EXPECT_EQ(PlaceLineText(lab, "Вимірювальна лабораторія"), "Лабораторія №3, Київ");
    lab.Customer = "ТОВ «Світло»";
    lab.Approver = "О. Петренко";
    // The approver line ends with a blank for the signature after four spaces.
    EXPECT_EQ(LaboratoryDetailLines(lab), "Лабораторія: Лабораторія №3, Київ\nЗамовник: ТОВ «Світло»\n"
                                          "Затвердив: О. Петренко    ____________________ (підпис)");
    lab.Name.clear(); // an address alone names no laboratory in the title block
    // In Russian the labels change, while the customer and approver values are printed as they
    // were set.
    SetCurrentLanguage(TLanguage::Russian);
    EXPECT_EQ(LaboratoryDetailLines(lab), "Заказчик: ТОВ «Світло»\nУтвердил: О. Петренко    ____________________ (подпись)");
}
