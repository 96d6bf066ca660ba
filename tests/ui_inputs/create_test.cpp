// Creating inputs with F2 and F3: each kind, the checks and their messages, the correlation grid.
#include "inputs_fixture.h"

#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace {
// Status bar text for a successful change; success is never shown in a message box.
const QString Done = u"Зміни зроблені."_s;
// Suffix, with its leading space, added to every refusal message, as in Messages[0] == c.Message +
// NotDone below.
const QString NotDone = u" Зміни не зроблені."_s;
} // namespace

TEST_F(InputsTest, CreatesTypeBOfEachDistributionWithItsParameters)
{
    // Centre selects the half-width form of the parameters. Params are the typed texts. Code, P, A
    // and B are the values expected in the stored input.
    struct Case {
        TDistributionItem Item;
        bool Centre;
        QStringList Params;
        uint8_t Code;
        double P, A, B;
    };
    // Parameters fill P, A and B in order, skipping P where the distribution has no probability.
    // For example, uniform "5", "0,25" gives P 0, A 5, B 0.25, and U-shaped "0.3" gives only P
    // 0.3.
    const Case cases[] = {
        {TDistributionItem::Normal, false, {u"0.95"_s, u"12"_s, u"10"_s}, DistNormal, 0.95, 12, 10},
        {TDistributionItem::Normal, true, {u"0.99"_s, u"11"_s, u"0.5"_s}, DistNormal, 0.99, 11, 0.5},
        {TDistributionItem::Uniform, true, {u"5"_s, u"0,25"_s}, DistUniform, 0, 5, 0.25},
        {TDistributionItem::Triangular, false, {u"3"_s, u"1"_s}, DistTriangular, 0, 3, 1},
        {TDistributionItem::Trapezoidal, false, {u"2"_s, u"1"_s, u"0.5"_s}, DistTrapezoidal, 2, 1, 0.5},
        {TDistributionItem::UShaped, false, {u"0.3"_s}, DistUShaped, 0.3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Item));
        // Each case starts from a fresh evaluation on the inputs page, so exactly one Type B input
        // exists when the checks run.
        Form->ResetToNewEvaluation();
        Form->PageControl1->setCurrentWidget(Form->TabSheet2);
        Add(u"x"_s);
        ChooseDistribution(c.Item, c.Centre);
        SetParams(c.Params);
        Editor().LabeledEdit12->setText(u"mm"_s);
        // Degrees of freedom entered as 8 must be stored as Dof 8.
        Editor().LabeledEdit14->setText(u"8"_s);
        Apply();
        EXPECT_EQ(Statuses, QStringList{Done});
        EXPECT_TRUE(Messages.isEmpty()) << "a confirmation needs no box";
        EXPECT_EQ(Form->statusBar()->currentMessage(), Done);
        ASSERT_EQ(Shown().TypeB.size(), 1u);
        const TOrmetaTypeB& input = *Shown().TypeB[0];
        EXPECT_EQ(input.Distribution, c.Code);
        EXPECT_EQ(input.HalfWidthForm, c.Centre);
        EXPECT_DOUBLE_EQ(input.ParamP, c.P);
        EXPECT_DOUBLE_EQ(input.ParamA, c.A);
        EXPECT_DOUBLE_EQ(input.ParamB, c.B);
        EXPECT_EQ(input.Dof, 8);
        EXPECT_EQ(input.Unit, "mm");
        // Only a Type A input stays in the name box.
        EXPECT_EQ(Editor().NameBoxText(), QString());
        EXPECT_EQ(Editor().Names(), QStringList{u"x"_s});
    }
}

TEST_F(InputsTest, CreatesTypeAFromObservationsOrAPreviousStandardDeviation)
{
    CreateObserved(u"t"_s, {u"10.1"_s, u"10,3"_s, u"10.2"_s});
    ASSERT_EQ(Shown().TypeA.size(), 1u);
    // Point and comma decimals may be mixed within one set of observations.
    EXPECT_EQ(Shown().TypeA[0]->Observations, (TArrDouble{10.1, 10.3, 10.2}));
    EXPECT_FALSE(Shown().TypeA[0]->HasPriorSD);
    // A Type A input stays selected in the name box after it is created.
    EXPECT_EQ(Editor().NameBoxText(), u"t"_s);

    Add(u"s"_s);
    EnterPriorSdObservations();
    Apply();
    EXPECT_EQ(Statuses, QStringList{Done});
    ASSERT_EQ(Shown().TypeA.size(), 2u);
    const TOrmetaTypeA& prior = *Shown().TypeA[1];
    EXPECT_TRUE(prior.HasPriorSD);
    // These values are the ones produced by the entry that EnterPriorSdObservations makes.
    EXPECT_DOUBLE_EQ(prior.PriorSD, 0.2);
    EXPECT_EQ(prior.Dof, 12);
    EXPECT_DOUBLE_EQ(prior.Value, 5);
}

TEST_F(InputsTest, NormaliseFlagDropsThePreviousStandardDeviation)
{
    Add(u"n"_s);
    EnterPriorSdObservations();
    // The checkbox is set after the previous standard deviation was entered. The stored input is
    // then normalised and keeps no previous standard deviation.
    Editor().CheckBox1->setChecked(true);
    Apply();
    ASSERT_EQ(Shown().TypeA.size(), 1u);
    EXPECT_TRUE(Shown().TypeA[0]->Normalized);
    EXPECT_FALSE(Shown().TypeA[0]->HasPriorSD);
}

TEST_F(InputsTest, CreatesACalibrationInputFromItsGrids)
{
    Add(u"g"_s);
    ChooseKind(TKindItem::Calibration);
    // The texts 1 and 3 come back below as Repeats 1 and Standards 3.
    Editor().LE1->setText(u"1"_s);
    Editor().LE2->setText(u"3"_s);
    Click(Editor().BMatrix);
    EXPECT_EQ(ShownWindows, QStringList{u"TCalibM"_s});
    // Two rows of three values, one column for each of the three standards.
    Editor().CalibM->SetMatrix({{1, 2, 3}, {1.1, 2.1, 2.9}});
    Editor().LE16->setText(u"2"_s);
    // Leaving the count field is what resizes the measurement grid to the two rows entered.
    Leave(Editor().LE16);
    EXPECT_EQ(Editor().SG4->rowCount(), 2);
    Editor().SG4->setItem(0, 0, new QTableWidgetItem(u"1.5"_s));
    Editor().SG4->setItem(1, 0, new QTableWidgetItem(u"1.7"_s));
    Apply();
    EXPECT_EQ(Statuses, QStringList{Done});
    ASSERT_EQ(Shown().TypeG.size(), 1u);
    const TOrmetaTypeG& input = *Shown().TypeG[0];
    EXPECT_EQ(input.Repeats, 1);
    EXPECT_EQ(input.Standards, 3);
    EXPECT_EQ(input.Measurements, (TArrDouble{1.5, 1.7}));
    EXPECT_EQ(input.Dof, 1) << "three points less the line's two parameters";
    // The mean of 1.5 and 1.7 is 1.6, which is mapped back through the fitted line.
    EXPECT_NEAR(input.Value, (1.6 - input.Intercept) / input.Slope, 1e-12) << "read off the line";
}

TEST_F(InputsTest, CreatesAnEmptyNestedEvaluationListedAfterTheOthers)
{
    CreateUniform(u"a"_s);
    Add(u"P"_s);
    ChooseKind(TKindItem::Calculated);
    // For this kind, LabeledEdit12 holds the output unit, stored as OutputUnit "V".
    Editor().LabeledEdit12->setText(u"V"_s);
    Apply();
    EXPECT_EQ(Statuses, QStringList{Done});
    ASSERT_EQ(Shown().Nested.size(), 1u);
    EXPECT_EQ(Shown().Nested[0]->OutputName, "P");
    EXPECT_EQ(Shown().Nested[0]->OutputUnit, "V");
    // The list names the main evaluation first, then the nested one by its output name.
    EXPECT_EQ(ListEntries(), (QStringList{u"<головна>"_s, u"P"_s}));
    ASSERT_EQ(Form->Evaluations.size(), 2u);
    // Form->Evaluations holds a pointer to the nested evaluation that the main one owns.
    EXPECT_EQ(Form->Evaluations[1], Shown().Nested[0].get());
    EXPECT_FALSE(Editor().ComboBox1->isEnabled());
    EXPECT_FALSE(Editor().Button6->isEnabled());
    // The nested evaluation's output joins the grid after the existing input a.
    EXPECT_EQ(GridNames(), (QStringList{u"a"_s, u"P"_s}));
}

TEST_F(InputsTest, FirstInputMakesAOneByOneGridAndTypeAComesBeforeTypeB)
{
    CreateUniform(u"b1"_s);
    EXPECT_EQ(GridNames(), QStringList{u"b1"_s});
    // The diagonal of the grid is always 1.
    EXPECT_EQ(Cell(0, 0), u"1"_s);

    CreateUniform(u"b2"_s);
    // Cell 0, 1 is the b1, b2 pair while only the two Type B inputs exist.
    SetCoefficient(0, 1, u"0.4"_s);
    // Adding a Type A input puts it first and shifts b1 and b2 to rows 1 and 2, so their
    // coefficient must move with them.
    CreateObserved(u"a"_s, {u"1"_s, u"2"_s, u"4"_s});
    EXPECT_EQ(GridNames(), (QStringList{u"a"_s, u"b1"_s, u"b2"_s}));
    EXPECT_EQ(Cell(0, 0), u"1"_s);
    EXPECT_EQ(Cell(0, 1), u"0"_s);
    EXPECT_EQ(Cell(2, 0), u"0"_s);
    // The pair b1, b2 keeps its coefficient.
    EXPECT_EQ(Cell(1, 2), u"0.4"_s);
    EXPECT_EQ(Cell(2, 1), u"0.4"_s);
    EXPECT_EQ(Cell(2, 2), u"1"_s);
}

TEST_F(InputsTest, UnusableDegreesOfFreedomMeanInfinity)
{
    // The infinity word itself, a negative count and an empty field are all stored as Dof 0,
    // meaning infinity. Each is reported once, and the field is rewritten with the infinity word.
    const QString texts[] = {u"Безмежність"_s, u"-3"_s, u""_s};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        Form->ResetToNewEvaluation();
        Form->PageControl1->setCurrentWidget(Form->TabSheet2);
        Add(u"b"_s);
        ChooseDistribution(TDistributionItem::Uniform, false);
        SetParams({u"1"_s, u"0"_s});
        Editor().LabeledEdit14->setText(text);
        Apply();
        EXPECT_EQ(Messages, QStringList{u"Число ступенів вільності вважається рівним безмежності."_s});
        EXPECT_EQ(Statuses, QStringList{Done});
        ASSERT_EQ(Shown().TypeB.size(), 1u);
        EXPECT_EQ(Shown().TypeB[0]->Dof, 0);
        EXPECT_EQ(Editor().LabeledEdit14->text(), u"Безмежність"_s);
    }
}

// Every refusal of the create command: its message with the suffix, and nothing stored, listed or gridded.
TEST_F(InputsTest, CreateRefusalsChangeNothing)
{
    struct Case {
        const char* Title;
        std::function<void(InputsTest&)> Fill;
        QString Message;
    };
    // Fills the Type A page: ComboBox4 index 1 selects entry by previous standard deviation, n is
    // the observation count, two observation texts are always given, and sd and dof fill the prior
    // fields.
    const auto typeA = [](InputsTest& t, const QString& n, bool prior, const QString& sd, const QString& dof) {
        t.ChooseKind(TKindItem::TypeA);
        t.ChooseItem(t.Editor().ComboBox4, prior ? 1 : 0);
        t.Editor().LabeledEdit3->setText(n);
        t.Editor().ValuesF->SetObservationTexts({u"1"_s, u"2"_s});
        t.Editor().LabeledEdit2->setText(sd);
        t.Editor().LabeledEdit4->setText(dof);
    };
    // Fills a calibration input with a 1 by 2 matrix of two calibration points and one measurement
    // row holding "1"; m, k and n are the counts under test.
    const auto calibration = [](InputsTest& t, const QString& m, const QString& k, const QString& n) {
        t.ChooseKind(TKindItem::Calibration);
        t.Editor().LE1->setText(m);
        t.Editor().LE2->setText(k);
        t.Editor().CalibM->SetDimensions(1, 2);
        t.Editor().CalibM->SetMatrix({{1, 2}, {1, 2}});
        t.Editor().LE16->setText(n);
        t.Editor().SetSampleRows(1);
        t.Editor().SG4->setItem(0, 0, new QTableWidgetItem(u"1"_s));
    };
    // With n 3 but two observation texts, the third observation is read as blank. A line through
    // two points leaves no degrees of freedom, so it is refused even though every field is valid.
    const Case cases[] = {
        {"name used", [](InputsTest& t) { t.Editor().LabeledEdit1->setText(u"b"_s); },
         u"Така змінна вже є."_s},
        {"no observations", [&](InputsTest& t) { typeA(t, u"0"_s, false, {}, {}); },
         u"Кількість спостережень вказано неправильно."_s},
        {"count not a number", [&](InputsTest& t) { typeA(t, u"два"_s, false, {}, {}); },
         u"Поле \"Кількість спостережень\": два - не ціле число! Помилка."_s},
        {"missing observation", [&](InputsTest& t) { typeA(t, u"3"_s, false, {}, {}); },
         u"Поле \"Спостереження 3\": \" \" - не число! Помилка."_s},
        {"standard deviation empty", [&](InputsTest& t) { typeA(t, u"2"_s, true, {}, u"5"_s); },
         u"Поле \"Стандартне відхилення\": \" \" - не число! Помилка."_s},
        {"standard deviation 0", [&](InputsTest& t) { typeA(t, u"2"_s, true, u"0"_s, u"5"_s); },
         u"Стандартне відхилення вказано неправильно."_s},
        {"degrees of freedom 0", [&](InputsTest& t) { typeA(t, u"2"_s, true, u"0.1"_s, u"0"_s); },
         u"Число ступенів вільності має бути більшим за нуль!"_s},
        {"calibration m", [&](InputsTest& t) { calibration(t, u"0"_s, u"2"_s, u"1"_s); },
         u"Кількість вимірювань для калібрування вказано неправильно."_s},
        {"calibration k", [&](InputsTest& t) { calibration(t, u"1"_s, u"-1"_s, u"1"_s); },
         u"Кількість калібрувальних зразків вказано неправильно."_s},
        {"calibration n", [&](InputsTest& t) { calibration(t, u"1"_s, u"2"_s, u"0"_s); },
         u"Кількість вимірювань вказано неправильно."_s},
        {"calibration line through two points", [&](InputsTest& t) { calibration(t, u"1"_s, u"2"_s, u"1"_s); },
         u"Калібрувальна величина «new»: точок калібрування (2) має бути більше, ніж параметрів кривої (2), щоб "
         u"оцінити їхній розкид."_s},
        {"calibration cell",
         [&](InputsTest& t) {
             calibration(t, u"1"_s, u"2"_s, u"1"_s);
             t.Editor().CalibM->findChild<QTableWidget*>(u"SG1"_s)->item(1, 1)->setText(u"1,2,3"_s);
         },
         u"Поле \"Результати калібрування: стовпець 1, рядок 2\": 1,2,3 - не число! Помилка."_s},
        {"calibration measurement missing", [&](InputsTest& t) { calibration(t, u"1"_s, u"2"_s, u"2"_s); },
         u"Поле \"Результати, рядок 2\": \" \" - не число! Помилка."_s},
        {"normal half-width 0",
         [](InputsTest& t) {
             t.ChooseDistribution(TDistributionItem::Normal, true);
             t.SetParams({u"0.95"_s, u"1"_s, u"0"_s});
         },
         u"Півширина інтервалу має бути більшою за нуль!"_s},
        {"triangular half-width negative",
         [](InputsTest& t) {
             t.ChooseDistribution(TDistributionItem::Triangular, true);
             t.SetParams({u"1"_s, u"-2"_s});
         },
         u"Півширина інтервалу має бути більшою за нуль!"_s},
        {"trapezoid half-width negative",
         [](InputsTest& t) {
             t.ChooseDistribution(TDistributionItem::Trapezoidal, false);
             t.SetParams({u"5"_s, u"0.3"_s, u"-0.1"_s});
         },
         u"Півширина інтервалу не може бути від'ємною!"_s},
        {"U-shaped amplitude negative",
         [](InputsTest& t) {
             t.ChooseDistribution(TDistributionItem::UShaped, false);
             t.SetParams({u"-0.3"_s});
         },
         u"Амплітуда не може бути від'ємною!"_s},
        {"parameter not a number",
         [](InputsTest& t) {
             t.ChooseDistribution(TDistributionItem::Uniform, false);
             t.SetParams({u"1"_s, u"x"_s});
         },
         u"Поле \"Нижня межа інтервалу\": x - не число! Помилка."_s},
    };
    // The existing input b makes the name-used case possible; every other case must leave it as
    // the only input.
    CreateUniform(u"b"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        // Each case starts from a new entry named "new", which the name-used case overwrites with
        // b.
        Add(u"new"_s);
        c.Fill(*this);
        Apply();
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_EQ(Messages[0], c.Message + NotDone);
        // Nothing was stored, listed or added to the grid by any refused create.
        EXPECT_EQ(CountInputs(Shown()), 1);
        EXPECT_EQ(Editor().Names(), QStringList{u"b"_s});
        EXPECT_EQ(GridNames(), QStringList{u"b"_s});
        Messages.clear();
        Statuses.clear();
    }
}

TEST_F(InputsTest, NormalBoundsAcceptALowerBoundOfZero)
{
    Add(u"b"_s);
    ChooseDistribution(TDistributionItem::Normal, false);
    // In the bounds form, a third parameter of 0 is a lower bound and is accepted, whereas in the
    // half-width form 0 was refused.
    SetParams({u"0.95"_s, u"1"_s, u"0"_s});
    Editor().LabeledEdit14->setText(u"3"_s);
    Apply();
    EXPECT_EQ(Statuses, QStringList{Done});
    EXPECT_EQ(Shown().TypeB.size(), 1u);
}

TEST_F(InputsTest, RussianCreateMessages)
{
    SetCurrentLanguage(TLanguage::Russian);
    CreateUniform(u"b"_s);
    Add(u"b"_s);
    Apply();
    // The language switch also translates the suffix appended to each refusal.
    EXPECT_EQ(Messages, QStringList{u"Такая переменная уже есть. Изменения не сделаны."_s});
    Messages.clear();
    Statuses.clear();
    Add(u"c"_s);
    ChooseDistribution(TDistributionItem::Uniform, false);
    SetParams({u"1"_s, u"x"_s});
    Apply();
    EXPECT_EQ(Messages,
              QStringList{u"Поле \"Нижняя граница интервала\": x - не число! Ошибка. Изменения не сделаны."_s});
}

TEST_F(InputsTest, ColonyCountFillsTheTypeAFieldsForApply)
{
    Add(u"c"_s);
    ChooseKind(TKindItem::TypeA);
    // The three texts answer the colony count entry; the infinity word sets the degrees of freedom
    // to infinity.
    ColonyEntry = TColonyCountEntry{u"100"_s, u"10"_s, u"Безмежність"_s};
    Click(Editor().CColon);
    // The count becomes one observation, the page switches to entry by previous standard
    // deviation, and its fields are shown.
    EXPECT_EQ(Editor().LabeledEdit3->text(), u"1"_s);
    EXPECT_EQ(Editor().ComboBox4->currentIndex(), 1);
    EXPECT_FALSE(Editor().LabeledEdit2->isHidden());
    EXPECT_FALSE(Editor().LabeledEdit4->isHidden());
    Apply();
    EXPECT_EQ(Messages, QStringList{u"Число ступенів вільності вважається рівним безмежності."_s});
    EXPECT_EQ(Statuses, QStringList{Done});
    ASSERT_EQ(Shown().TypeA.size(), 1u);
    const TOrmetaTypeA& input = *Shown().TypeA[0];
    // The single observation is 100 and the previous standard deviation is 10.
    EXPECT_EQ(input.Observations, TArrDouble{100});
    EXPECT_DOUBLE_EQ(input.PriorSD, 10);
    EXPECT_EQ(input.Dof, 0);

    // Going back writes nothing.
    ColonyEntry.reset();
    Editor().LabeledEdit3->setText(u"7"_s);
    Click(Editor().CColon);
    EXPECT_EQ(Editor().LabeledEdit3->text(), u"7"_s);
}

TEST_F(InputsTest, AddAsksForTheSymbolAndPreparesATypeBInput)
{
    CreateObserved(u"a"_s, {u"1"_s, u"2"_s});
    // NextSymbol answers the symbol prompt that F2 opens.
    NextSymbol = u"k"_s;
    Press(Qt::Key_F2);
    EXPECT_EQ(Statuses, QStringList{u"Введіть параметри джерела (складової) невизначеності. Для підтвердження - кнопка "
                                    "\"Підтвердити зміни\""_s});
    EXPECT_EQ(Editor().LabeledEdit1->text(), u"k"_s);
    EXPECT_EQ(Editor().NameBoxText(), QString());
    // The new entry starts as a Type B input, with the Type B group shown and the Type A group
    // hidden.
    EXPECT_EQ(Editor().ComboBox1->currentIndex(), 1);
    EXPECT_FALSE(Editor().GroupBox4->isHidden());
    EXPECT_TRUE(Editor().GroupBox3->isHidden());
    EXPECT_EQ(Editor().LabeledEdit3->text(), QString());

    // Only on the inputs tab.
    Messages.clear();
    Statuses.clear();
    // On the model page F2 and F3 do nothing and show no message.
    Form->PageControl1->setCurrentWidget(Form->TabSheet1);
    Press(Qt::Key_F2);
    Press(Qt::Key_F3);
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(InputsTest, InputsMadeHereAreCalculatedWithTheirCoefficient)
{
    // The second argument sets each uniform input so that the result of a+b is 15.
    CreateUniform(u"a"_s, u"10"_s);
    CreateUniform(u"b"_s, u"5"_s);
    SetCoefficient(0, 1, u"0.5"_s);
    Form->TabSheet1->Edit3->setText(u"Y"_s);
    Form->TabSheet1->Edit4->setText(u"a+b"_s);
    // F5 takes the output name from Edit3 and the formula from Edit4.
    Press(Qt::Key_F5);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(Shown().Value, 15);
    // u(a) = u(b) = 1/sqrt(3): u^2 = 1/3 + 1/3 + 2 * 0.5 / 3.
    EXPECT_NEAR(Shown().CombinedUncertainty, 1, 1e-12);
}
