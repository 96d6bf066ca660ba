// The input editor: showing inputs, the selectors, the field checks and the hand-over to the dialogs.
#include "inputs_fixture.h"

#include "ui/common/mnemonics.h"
#include "ui/dialogs/TLSFF.h"

#include <QApplication>
#include <QChartView>
#include <QLabel>
#include <QTest>
#include <QXYSeries>

using namespace Qt::StringLiterals;

namespace {
// Looks up the values window's observation grid by its object name, so a test can read the layout
// that the EnterVal click built; it gives null if ValuesF has no child table named SG1.
QTableWidget* ValuesGrid(TInputEditor& editor)
{
    return editor.ValuesF->findChild<QTableWidget*>(u"SG1"_s);
}

// Puts the three parameter fields' names in a fixed order, with "-" for each hidden field, so
// every case lists three entries whatever number of parameters the distribution has.
QStringList ParamLabels(TInputEditor& editor)
{
    QStringList labels;
    for (TLabeledEdit* field : {editor.LabeledEdit5, editor.LabeledEdit6, editor.LabeledEdit7})
        labels << (field->isHidden() ? u"-"_s : field->FieldName());
    return labels;
}
} // namespace

// For each language, distribution and interval mode, checks the parameter fields' labels and
// whether the mode box and its label are shown.
TEST_F(InputsTest, ParameterFieldsFollowDistributionAndMode)
{
    // Centre picks item 1 of the mode box in ChooseDistribution, and false picks item 0;
    // ModeVisible holds for both ComboBox8 and Label15.
    struct Case {
        TLanguage Language;
        TDistributionItem Item;
        bool Centre;
        QStringList Labels;
        bool ModeVisible;
    };
    const Case cases[] = {
        {TLanguage::Ukrainian,
         TDistributionItem::Normal,
         false,
         {u"Імовірність"_s, u"Верхня межа"_s, u"Нижня межа"_s},
         true},
        {TLanguage::Ukrainian,
         TDistributionItem::Normal,
         true,
         {u"Імовірність"_s, u"Центр інтервалу"_s, u"Півширина інтервалу"_s},
         true},
        {TLanguage::Ukrainian,
         TDistributionItem::Uniform,
         false,
         {u"Верхня межа інтервалу"_s, u"Нижня межа інтервалу"_s, u"-"_s},
         true},
        {TLanguage::Ukrainian,
         TDistributionItem::Triangular,
         true,
         {u"Центр інтервалу"_s, u"Півширина інтервалу"_s, u"-"_s},
         true},
        {TLanguage::Ukrainian, TDistributionItem::Trapezoidal, false, {u"Центр інтервалу"_s, u"а1"_s, u"а2"_s}, false},
        {TLanguage::Ukrainian, TDistributionItem::UShaped, true, {u"А(підсилення)"_s, u"-"_s, u"-"_s}, false},
        // Set by the distribution box, two Russian labels read differently.
        {TLanguage::Russian,
         TDistributionItem::Normal,
         false,
         {u"Вероятность"_s, u"Верхняя граница"_s, u"Нижня граница"_s},
         true},
        {TLanguage::Russian, TDistributionItem::UShaped, false, {u"А(Усиление)"_s, u"-"_s, u"-"_s}, false},
        {TLanguage::Russian,
         TDistributionItem::Uniform,
         true,
         {u"Центр интервала"_s, u"Полуширина интервала"_s, u"-"_s},
         true},
        {TLanguage::English,
         TDistributionItem::Normal,
         false,
         {u"Probability"_s, u"Upper limit"_s, u"Lower limit"_s},
         true},
        {TLanguage::English, TDistributionItem::Trapezoidal, false, {u"Interval centre"_s, u"a1"_s, u"a2"_s}, false},
        {TLanguage::English, TDistributionItem::UShaped, false, {u"A (gain)"_s, u"-"_s, u"-"_s}, false},
    };
    for (const Case& c : cases) {
        // The trace is taken before this case's choices are made, so a failing case also reports
        // the labels that the previous case left.
        SCOPED_TRACE(ParamLabels(Editor()).join(u'|').toStdString());
        // The language is set before the distribution is chosen, because the labels are written
        // when the distribution box changes.
        SetCurrentLanguage(c.Language);
        ChooseDistribution(c.Item, c.Centre);
        EXPECT_EQ(ParamLabels(Editor()), c.Labels);
        // The mode box and its label are hidden together; in these cases only the trapezoidal and
        // U-shaped distributions hide them.
        EXPECT_EQ(!Editor().ComboBox8->isHidden(), c.ModeVisible);
        EXPECT_EQ(!Editor().Label15->isHidden(), c.ModeVisible);
    }
}

TEST_F(InputsTest, DistributionSwitchEmptiesTheParametersModeSwitchKeepsThem)
{
    ChooseDistribution(TDistributionItem::Normal, false);
    // Puts 0.9, 2 and 1 into the three parameter fields, in the order LabeledEdit5, LabeledEdit6,
    // LabeledEdit7.
    SetParams({u"0.9"_s, u"2"_s, u"1"_s});
    // Switching to the centre mode keeps the typed text and only renames the fields;
    // WithoutMnemonic strips the shortcut marker from the label before comparing it.
    ChooseItem(Editor().ComboBox8, 1);
    EXPECT_EQ(Editor().LabeledEdit6->text(), u"2"_s);
    EXPECT_EQ(WithoutMnemonic(Editor().LabeledEdit7->EditLabel()->text()), u"Півширина інтервалу"_s);
    // Changing the distribution, unlike changing the mode, empties the parameter fields.
    ChooseItem(Editor().ComboBox3, 1);
    EXPECT_EQ(Editor().LabeledEdit5->text(), QString());
    EXPECT_EQ(Editor().LabeledEdit6->text(), QString());
}

TEST_F(InputsTest, ShowingAnInputFillsTheFieldsOfItsKind)
{
    SetCurrentLanguage(TLanguage::Russian);
    CreateUniform(u"b"_s, u"3"_s);
    CreateObserved(u"a"_s, {u"1"_s, u"2"_s});
    CreateCalculated(u"P"_s);
    // These values are written straight into the shown evaluation without the editor, so Select
    // must read them back from the model.
    Shown().Nested[0]->ModelDescription = "model of P";
    Shown().TypeB[0]->Dof = 0;

    Select(u"b"_s);
    EXPECT_FALSE(Editor().GroupBox4->isHidden());
    EXPECT_EQ(Editor().ComboBox3->currentIndex(), 1);
    EXPECT_EQ(Editor().ComboBox8->currentIndex(), 1);
    EXPECT_EQ(Editor().LabeledEdit5->text(), u"3"_s);
    EXPECT_EQ(Editor().LabeledEdit6->text(), u"1"_s);
    // Zero degrees of freedom is shown as the word for infinity in the current language, which is
    // Russian here.
    EXPECT_EQ(Editor().LabeledEdit14->text(), u"Бесконечность"_s);

    Select(u"a"_s);
    EXPECT_FALSE(Editor().GroupBox3->isHidden());
    EXPECT_TRUE(Editor().GroupBox4->isHidden());
    EXPECT_EQ(Editor().LabeledEdit3->text(), u"2"_s);
    // CreateObserved picks item 0 of ComboBox4, and for that item the prior standard deviation
    // field stays hidden.
    EXPECT_TRUE(Editor().LabeledEdit2->isHidden());
    EXPECT_EQ(Editor().ValuesF->ObservationTexts(2), (QStringList{u"1"_s, u"2"_s}));

    Select(u"P"_s);
    EXPECT_FALSE(Editor().GroupBox13->isHidden());
    EXPECT_EQ(Editor().Memo2->toPlainText(), u"model of P"_s);
    // For a calculated input the name, unit, kind and the button that loads a nested file cannot
    // be edited; the object name tells which widget failed.
    for (QWidget* field : std::initializer_list<QWidget*>{Editor().Memo2, Editor().LabeledEdit1, Editor().LabeledEdit12,
                                                          Editor().Button6, Editor().ComboBox1, Editor().AddStBut})
        EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
}

TEST_F(InputsTest, NameBoxGivesWayToTheFirstNameOrEmpties)
{
    // With no inputs at all, an unknown name leaves the name box empty.
    Select(u"q"_s);
    EXPECT_EQ(Editor().NameBoxText(), QString());

    CreateUniform(u"b"_s);
    CreateUniform(u"c"_s);
    // Once inputs exist, an unknown name falls back to the first input, b, in both the name box
    // and the name field.
    Select(u"zz"_s);
    EXPECT_EQ(Editor().NameBoxText(), u"b"_s);
    EXPECT_EQ(Editor().LabeledEdit1->text(), u"b"_s);
}

// Leaving a checked field: its message and the focus back in it.
// Left with the mouse as a user leaves them: a refused entry names the field, and the focus comes back
// with the text selected; an empty field is no entry and lets the user go.
TEST_F(InputsTest, FieldChecksOnLeaving)
{
    // The distribution matters for LabeledEdit5: under Normal it holds a probability and refuses
    // "1", while under Uniform it holds an interval bound and takes it.
    struct Case {
        TLabeledEdit* Field;
        TDistributionItem Distribution;
        QString Text;
        QString Message; // empty: accepted
    };
    // "0,5" is accepted with a comma, and whitespace alone counts as an empty field, which is no
    // entry.
    const Case cases[] = {
        {Editor().LabeledEdit3, TDistributionItem::Normal, u"abc"_s,
         u"Поле \"Кількість спостережень\": Не число. Змініть значення."_s},
        {Editor().LabeledEdit3, TDistributionItem::Normal, u"0"_s,
         u"Поле \"Кількість спостережень\": Кількість спостережень задано некоректно. Змініть значення."_s},
        {Editor().LabeledEdit3, TDistributionItem::Normal, u"4"_s, {}},
        {Editor().LabeledEdit3, TDistributionItem::Normal, u""_s, {}},
        {Editor().LabeledEdit5, TDistributionItem::Normal, u"1"_s,
         u"Поле \"Імовірність\": Значення має бути від 0 до 1!"_s},
        {Editor().LabeledEdit5, TDistributionItem::Normal, u"0,5"_s, {}},
        {Editor().LabeledEdit5, TDistributionItem::Normal, u"  "_s, {}},
        {Editor().LabeledEdit5, TDistributionItem::Uniform, u"1"_s, {}},
        {Editor().LabeledEdit5, TDistributionItem::Uniform, u"y"_s,
         u"Поле \"Верхня межа інтервалу\": y - не число! Помилка."_s},
        {Editor().LE1, TDistributionItem::Normal, u"abc"_s,
         u"Поле \"кількість вимірювань для калібрування\": Занадто мало вимірів"_s},
        {Editor().LE1, TDistributionItem::Normal, u""_s, {}},
        {Editor().LE2, TDistributionItem::Normal, u"0"_s,
         u"Поле \"кількість стандартних зразків для калібрування\": Занадто мало стандартів"_s},
        {Editor().LE16, TDistributionItem::Normal, u"-2"_s, u"Поле \"кількість вимірювань\": Занадто мало вимірювань"_s},
        {Editor().LE16, TDistributionItem::Normal, u"3"_s, {}},
    };
    // The window must be shown and active, or the mouse clicks below would not move the real focus
    // and no leaving check would run.
    Form->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    // Clears the field with Delete, types the text, then clicks into Memo2's viewport to leave by
    // mouse; processEvents runs anything posted, such as the focus being put back.
    const auto leave = [this](TLabeledEdit* field, const QString& text) {
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        QTest::mouseClick(Editor().Memo2->viewport(), Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.Field->objectName() + u' ' + c.Text).toStdString());
        // The field decides the kind: LabeledEdit3 is Type A, LabeledEdit5 is Type B, and LE1, LE2
        // and LE16 are calibration fields.
        ChooseKind(c.Field == Editor().LabeledEdit3   ? TKindItem::TypeA
                   : c.Field == Editor().LabeledEdit5 ? TKindItem::TypeB
                                                      : TKindItem::Calibration);
        ChooseDistribution(c.Distribution, false);
        leave(c.Field, c.Text);
        EXPECT_EQ(Messages, c.Message.isEmpty() ? QStringList{} : QStringList{c.Message});
        const bool refused = !c.Message.isEmpty();
        // A refused entry keeps the focus in its field with the whole text selected; an accepted
        // one leaves no selection and the focus elsewhere.
        EXPECT_EQ(QApplication::focusWidget() == c.Field, refused);
        EXPECT_EQ(c.Field->selectedText(), refused ? c.Text : QString());
        // A valid entry lets the user go.
        leave(c.Field, c.Field == Editor().LabeledEdit5 ? u"0.5"_s : u"1"_s);
        EXPECT_EQ(QApplication::focusWidget(), Editor().Memo2);
        // Messages and Statuses pile up across cases, so they are cleared for the next case's
        // exact comparison.
        Messages.clear();
        Statuses.clear();
    }
}

// Putting the focus back into a refused field leaves another field: that is no leaving by the user, so
// two fields with refused entries do not hand the focus and their messages back and forth.
TEST_F(InputsTest, ARefusedFieldTakingTheFocusBackChecksNoOtherField)
{
    Form->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    ChooseKind(TKindItem::Calibration);
    // Set without the focus, so no check runs on "0" now, although LE2 would refuse it when left.
    Editor().LE2->setText(u"0"_s);
    QTest::mouseClick(Editor().LE1, Qt::LeftButton);
    QTest::keyClicks(Editor().LE1, u"x"_s);
    // LE1 is left holding "x" and is refused; the focus goes back to it, which leaves LE2 without
    // the user having left it.
    QTest::mouseClick(Editor().LE2, Qt::LeftButton);
    // Several rounds let any posted focus change or check finish, so a second message or a bounce
    // back to LE2 would show up.
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    EXPECT_EQ(Messages, QStringList{u"Поле \"кількість вимірювань для калібрування\": Занадто мало вимірів"_s});
    EXPECT_EQ(QApplication::focusWidget(), Editor().LE1);
}

TEST_F(InputsTest, SampleGridFollowsTheMeasurementCount)
{
    Editor().SetSampleRows(3);
    Editor().SG4->setItem(2, 0, new QTableWidgetItem(u"7"_s));
    Editor().LE16->setText(u"abc"_s);
    Leave(Editor().LE16);
    // A non-numeric count shrinks the sample grid to one row.
    EXPECT_EQ(Editor().SG4->rowCount(), 1);
    Editor().LE16->setText(u"3"_s);
    Leave(Editor().LE16);
    EXPECT_EQ(Editor().SG4->rowCount(), 3);
    // Growing back to three rows does not restore the cell that was dropped when the grid shrank.
    EXPECT_EQ(Editor().SG4->item(2, 0), nullptr);
}

TEST_F(InputsTest, ObservationGridLayoutForTheCount)
{
    struct Case {
        int N;
        int Columns;
        int Rows;
    };
    // Each case is {observations, columns, rows}, and the columns come in pairs.
    const Case cases[] = {{1, 2, 2}, {10, 2, 11}, {20, 4, 11}, {100, 10, 21}, {101, 10, 21}};
    ChooseKind(TKindItem::TypeA);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.N);
        Editor().LabeledEdit3->setText(QString::number(c.N));
        // The hook records the dialog's object name instead of showing the window, so the list is
        // cleared to check each click by itself.
        ShownWindows.clear();
        Click(Editor().EnterVal);
        EXPECT_EQ(ShownWindows, QStringList{u"TValuesF"_s});
        const QTableWidget* grid = ValuesGrid(Editor());
        EXPECT_EQ(grid->columnCount(), c.Columns);
        EXPECT_EQ(grid->rowCount(), c.Rows);
        // The last observation's number stands where the layout puts it.
        const int last = c.N - 1;
        // Observations run down each pair of columns, and the even column holds the number; for N
        // = 20, last = 19 gives row 19 % 11 = 8 and column 2 * (19 / 11) = 2, which holds "20".
        EXPECT_EQ(grid->item(last % c.Rows, 2 * (last / c.Rows))->text(), QString::number(c.N));
    }
}

TEST_F(InputsTest, EnterValueKeepsTypedTextsAndRefusesBadCounts)
{
    ChooseKind(TKindItem::TypeA);
    Editor().LabeledEdit3->setText(u"2"_s);
    Editor().ValuesF->SetObservationTexts({u"5"_s, u"6"_s});
    Editor().LabeledEdit3->setText(u"3"_s);
    Click(Editor().EnterVal);
    // Raising the count from 2 to 3 keeps the two typed texts and adds an empty third.
    EXPECT_EQ(Editor().ValuesF->ObservationTexts(3), (QStringList{u"5"_s, u"6"_s, u""_s}));

    // A non-numeric count and a too-large count both stop the values window before it opens, with
    // one message each.
    const QString counts[] = {u"x"_s, u"200000"_s};
    for (const QString& count : counts) {
        ShownWindows.clear();
        Messages.clear();
        Statuses.clear();
        Editor().LabeledEdit3->setText(count);
        Click(Editor().EnterVal);
        EXPECT_TRUE(ShownWindows.isEmpty());
        EXPECT_EQ(Messages.size(), 1);
    }
}

TEST_F(InputsTest, CalibrationDataWindowNeedsBothCounts)
{
    // The pairs are the measurement count and the standard count: a non-number, an empty count and
    // a zero are each refused.
    const std::pair<QString, QString> refused[] = {{u"x"_s, u"2"_s}, {u"2"_s, u""_s}, {u"0"_s, u"2"_s}};
    for (const auto& [m, k] : refused) {
        Editor().LE1->setText(m);
        Editor().LE2->setText(k);
        Click(Editor().BMatrix);
    }
    EXPECT_TRUE(ShownWindows.isEmpty());
    EXPECT_EQ(Messages, QStringList(3, u"Помилка. Невірно задана кількість вимірювань або стандартних зразків."_s));
}

// The chart draws the calibration as its fields hold it, before F3 and after; fields that give no
// curve are said, and no empty chart is shown.
TEST_F(InputsTest, CalibrationChartShowsTheDataAsEntered)
{
    Form->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Add(u"g"_s);
    ChooseKind(TKindItem::Calibration);
    Editor().LE1->setText(u"1"_s);
    Editor().LE2->setText(u"3"_s);
    // The matrix's first row holds the standards' values and its second the readings; the chart
    // pairs them by column, giving (1, 1.1), (2, 2) and (3, 2.9).
    Editor().CalibM->SetDimensions(1, 3);
    Editor().CalibM->SetMatrix({{1, 2, 3}, {1.1, 2, 2.9}});
    Editor().LE16->setText(u"1"_s);
    Editor().SG4->setItem(0, 0, new QTableWidgetItem(u"2"_s));
    QList<QPointF> readings;
    // Runs inside the dialog hook while the chart window would be shown, and copies the points of
    // Series1 in Chart1.
    WhileShown = [&readings](QDialog& window) {
        for (QAbstractSeries* series : window.findChild<QChartView*>(u"Chart1"_s)->chart()->series())
            if (series->objectName() == u"Series1"_s)
                readings = static_cast<QXYSeries*>(series)->points();
    };
    const QList<QPointF> entered{{1, 1.1}, {2, 2}, {3, 2.9}};
    // The same chart before F3 and after it; after F3, g is selected again so the editor shows the
    // applied input.
    for (const bool applied : {false, true}) {
        SCOPED_TRACE(applied ? "applied" : "not applied");
        if (applied) {
            Apply();
            Select(u"g"_s);
        }
        ShownWindows.clear();
        readings.clear();
        QTest::mouseClick(Editor().LSFBtn, Qt::LeftButton);
        EXPECT_EQ(ShownWindows, QStringList{u"TLSFF"_s});
        EXPECT_EQ(readings, entered);
        EXPECT_TRUE(Editor().LSFF->windowTitle().startsWith(u"Пряма"_s));
    }

    ShownWindows.clear();
    Messages.clear();
    // A standard count that is not a number gives one message, which quotes the text and opens no
    // chart.
    Editor().LE2->setText(u"два"_s);
    QTest::mouseClick(Editor().LSFBtn, Qt::LeftButton);
    EXPECT_TRUE(ShownWindows.isEmpty());
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].startsWith(u"Графік калібрування неможливо побудувати: "_s)) << Messages[0].toStdString();
    EXPECT_TRUE(Messages[0].contains(u"два"_s)) << Messages[0].toStdString();
}
