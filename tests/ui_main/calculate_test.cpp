// The Calculate command: the budget table, the result fields, the failures.
#include "window_fixture.h"

#include "text/number_format.h"
#include "ui/formula/TFormula.h"
#include "ui/main/TMainForm.h"
#include "ui/main/budget_grid.h"
#include "ui/main/budget_tab.h"
#include "ui/main/labeled_edit.h"
#include "ui/main/model_tab.h"

#include "ui/main/correlation_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
QString Cell(const TBudgetGrid& grid, int row, int column)
{
    return grid.CellText(row, column);
}

// Collects TitleText for every column from 0 to columnCount − 1, in order.
QStringList Titles(const TBudgetGrid& grid)
{
    QStringList titles;
    for (int column = 0; column < grid.columnCount(); ++column)
        titles << grid.TitleText(column);
    return titles;
}
} // namespace

// The texts one language is expected to show: the seven column titles, the uniform distribution's
// name, the infinity text for degrees of freedom, and the caption of the relative uncertainty
// field.
struct LanguageCase {
    TLanguage Language;
    QStringList Titles;
    QString Uniform;
    QString Infinity;
    QString RelativeCaption;
};

// Runs the budget test once per LanguageCase, with UiFixture's message capture.
class CalculateTest : public UiFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(CalculateTest, FillsTheBudgetAndTheResults)
{
    const LanguageCase& language = GetParam();
    // The language is set before the form is built, so the form's texts come out in that language.
    SetCurrentLanguage(language.Language);
    TMainForm form;
    form.LoadEvaluationTree(SmallModel());
    form.TabSheet3->ComboBox7->setCurrentIndex(0); // normal: k from the normal distribution
    form.N12Click(TMainForm::TCalcMode::Interactive);
    ASSERT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();

    const TBudgetTab& budget = *form.TabSheet3;
    const TBudgetGrid& grid = *budget.StringGrid3;
    EXPECT_TRUE(grid.isVisibleTo(&form));
    EXPECT_EQ(Titles(grid), language.Titles);
    ASSERT_EQ(grid.rowCount(), 3); // two inputs and the output
    // The value with the decimals of its u = 0.10; u and the contribution with two significant digits.
    const QStringList rowA{u"a"_s, u"10.00 V"_s, u"0.10 V"_s, language.Uniform, language.Infinity, u"1"_s, u"0.10 V"_s};
    // Row 0, input a, is compared cell by cell across all seven columns; the column index is
    // reported on a mismatch.
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(Cell(grid, 0, column), rowA[column]) << column;
    // Row 2 is the output Y: a value and a u, and empty distribution, degrees, coefficient and
    // contribution cells.
    EXPECT_EQ(Cell(grid, 2, 0), u"Y"_s);
    EXPECT_EQ(Cell(grid, 2, 1), u"15.00 V"_s);
    EXPECT_EQ(Cell(grid, 2, 2), u"0.2236 V"_s);
    for (int column = 3; column < 7; ++column)
        EXPECT_TRUE(Cell(grid, 2, column).isEmpty()) << column;

    const TOrmetaCalc& calc = *form.Evaluations[0];
    EXPECT_EQ(calc.CoverageMethod, MethodNormal);
    EXPECT_EQ(calc.ConfidenceLevel, 0.9545);
    // k and U = 2.0001 · 0.2236 V as the result statement gives them.
    EXPECT_EQ(budget.LabeledEdit9->text(), u"2.00"_s);
    EXPECT_EQ(budget.LabeledEdit10->text(), u"0.2236 V"_s);
    // U = 2.0001 · 0.2236 V = 0.4472 V, shown with two significant digits as 0.45 V. The relative
    // u is 0.2236 / 15.00 = 0.0149, shown as 1.49 %.
    EXPECT_EQ(budget.LabeledEdit11->text(), u"0.45 V"_s);
    EXPECT_EQ(budget.LabeledEdit17->text(), u"1.49 %"_s);
    EXPECT_EQ(budget.LabeledEdit17->EditLabel()->text(), language.RelativeCaption);
    EXPECT_FALSE(budget.Label12->text().isEmpty());
    EXPECT_NEAR(form.TotalContribution, 0.3, 1e-9);
    EXPECT_TRUE(form.ResultsReady);
    // After the calculation the budget tab is current, and the progress label and bar are hidden
    // again.
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet3);
    EXPECT_TRUE(form.Label16->isHidden());
    EXPECT_TRUE(form.ProgressBar1->isHidden());
}

// Ukrainian, Russian and English each run the same calculation and check their own titles and
// words.
INSTANTIATE_TEST_SUITE_P(
    Languages, CalculateTest,
    ::testing::Values(LanguageCase{TLanguage::Ukrainian,
                                   {u"Змінна"_s, u"Приписане значення"_s, u"Станд. невизначеність"_s,
                                    u"Розподіл імовір."_s, u"Ст. свободи"_s, u"Коеф. чутливості"_s,
                                    u"Внесок у невизначеність"_s},
                                   u"Рівномірний"_s,
                                   u"Безмежність"_s,
                                   u"Відносна стандартна невизначеність"_s},
                      LanguageCase{TLanguage::Russian,
                                   {u"Переменная"_s, u"Приписанное значение"_s, u"Станд. неопределенность"_s,
                                    u"Распределение вероятности."_s, u"Ст. свободы"_s, u"Коэфф. чувствительности"_s,
                                    u"Вклад в неопределенность"_s},
                                   u"Равномерное"_s,
                                   u"Бесконечность"_s,
                                   u"Относительная стандартная неопределенность"_s},
                      LanguageCase{TLanguage::English,
                                   {u"Quantity"_s, u"Estimate"_s, u"Std. uncertainty"_s, u"Distribution"_s,
                                    u"Degrees of freedom"_s, u"Sensitivity coeff."_s, u"Contribution"_s},
                                   u"Uniform"_s,
                                   u"Infinity"_s,
                                   u"Relative standard uncertainty"_s}));

class CalculateFailureTest : public UiFixture {};

// With a mean of 10 for a and 5 for b, "-a-b" gives Y = −15. The relative u is still 0.2236 / 15 =
// 1.49 %, with no minus sign. "a-a*1" gives Y = 0, so both relative fields show the text for a
// value that cannot be computed.
TEST_F(CalculateFailureTest, RelativeUncertaintiesAreMagnitudes)
{
    TMainForm form;
    form.LoadEvaluationTree(SmallModel("-a-b"));
    form.N12Click(TMainForm::TCalcMode::Silent);
    ASSERT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    EXPECT_EQ(form.TabSheet3->LabeledEdit17->text(), u"1.49 %"_s);
    EXPECT_FALSE(form.TabSheet3->LabeledEdit18->text().startsWith(u'-'));

    form.TabSheet1->Edit4->setText(u"a-a*1"_s);
    form.N12Click(TMainForm::TCalcMode::Silent);
    EXPECT_EQ(form.TabSheet3->LabeledEdit17->text(), u"Неможливо обчислити"_s);
    EXPECT_EQ(form.TabSheet3->LabeledEdit18->text(), u"Неможливо обчислити"_s);
}

// With no output name the calculation stops at one message; the result field stays empty and no
// results are marked ready.
TEST_F(CalculateFailureTest, EmptyOutputNameChangesNoResult)
{
    TMainForm form;
    form.LoadEvaluationTree(SmallModel());
    form.TabSheet1->Edit3->clear();
    form.N12Click(TMainForm::TCalcMode::Interactive);
    EXPECT_EQ(Messages, QStringList{u"Помилка. У вихідної змінної в формулі моделі повинна бути назва."_s});
    EXPECT_TRUE(form.TabSheet3->LabeledEdit10->text().isEmpty());
    EXPECT_FALSE(form.ResultsReady);
    EXPECT_TRUE(form.ProgressBar1->isHidden());
}

// In "a+2b" the fault lies at the fourth character, "b". The message counts from 1 (position 4),
// while the editor's selection starts at 0-based index 3. The runner answers Rejected, as if the
// formula window were closed unchanged.
TEST_F(CalculateFailureTest, FormulaErrorOpensTheEditorWithTheCharacterSelected)
{
    TMainForm form;
    form.LoadEvaluationTree(SmallModel("a+2b"));
    QString selected;
    int openings = 0;
    SetFormulaRunner([&](TFormula& editor) {
        ++openings;
        selected = editor.EditFormula->selectedText();
        EXPECT_EQ(editor.EditFormula->selectionStart(), 3);
        EXPECT_EQ(editor.VarEdit->text(), u"Y"_s);
        return int(QDialog::Rejected);
    });
    // The calculation starts from page 3, so the switch to the model page (TabSheet1) can be seen.
    form.PageControl1->setCurrentIndex(3);
    form.N12Click(TMainForm::TCalcMode::Interactive);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(u"позиції 4"_s)) << Messages[0].toStdString();
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(selected, u"b"_s);
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1);
    EXPECT_FALSE(form.ResultsReady);
}

// A level that is not a number and a correlation cell "q" each stop their calculation with one
// message, in the order the two runs were made.
TEST_F(CalculateFailureTest, BadLevelOrCorrelationIsReported)
{
    TMainForm form;
    form.LoadEvaluationTree(SmallModel());
    form.TabSheet3->LabeledEdit8->setText(u"x"_s);
    form.N12Click(TMainForm::TCalcMode::Silent);
    form.TabSheet3->LabeledEdit8->setText(u"0.95"_s);
    form.StringGrid2->SetCellText(0, 1, u"q"_s);
    form.N12Click(TMainForm::TCalcMode::Silent);
    EXPECT_EQ(Messages, (QStringList{u"x - не число! Помилка."_s, u"q - не число! Помилка."_s}));
    EXPECT_FALSE(form.ResultsReady);
}

TEST_F(CalculateFailureTest, StudentWithInfiniteDegreesShowsInfinity)
{
    TMainForm form;
    form.LoadEvaluationTree(SmallModel());
    // The pairs hold the ComboBox7 index and whether the degrees field is shown. Only Student
    // (index 2) shows it, and with these inputs it reads infinity.
    const std::pair<int, bool> cases[] = {{2, true}, {0, false}, {1, false}}; // Student, normal, uniform
    for (const auto& [item, shown] : cases) {
        form.TabSheet3->ComboBox7->setCurrentIndex(item);
        form.N12Click(TMainForm::TCalcMode::Silent);
        ASSERT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
        EXPECT_EQ(form.TabSheet3->LabeledEdit15->isVisibleTo(&form), shown) << item;
        if (shown) {
            EXPECT_EQ(form.TabSheet3->LabeledEdit15->text(), u"Безмежність"_s);
        }
    }
}

// The line under the budget shows the tree's warnings in the language of the moment and hides when a
// calculation has none: (a − 10)(b − 5) has means 0, so its first-order u_c is 0.
TEST_F(CalculateFailureTest, WarningsShowUnderTheBudget)
{
    // The form is shown and active so that the F5 key press reaches it as a user's would.
    SetCurrentLanguage(TLanguage::English);
    TMainForm form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.LoadEvaluationTree(SmallModel("(a-10)*(b-5)"));
    QTest::keyClick(&form, Qt::Key_F5);
    ASSERT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    const QLabel& line = *form.TabSheet3->WarningsLabel;
    EXPECT_TRUE(line.isVisibleTo(&form));
    EXPECT_TRUE(line.text().startsWith(u"Evaluation «Y»: the first-order law of propagation gives u = "_s))
        << line.text().toStdString();
    EXPECT_TRUE(line.text().contains(u"Monte Carlo"_s)) << line.text().toStdString();

    // "a+b" has a non-zero first-order u_c, so the second calculation has no warnings and the line
    // is hidden and emptied.
    form.TabSheet1->Edit4->setText(u"a+b"_s);
    QTest::keyClick(&form, Qt::Key_F5);
    EXPECT_FALSE(line.isVisibleTo(&form));
    EXPECT_TRUE(line.text().isEmpty());
    // Later tests expect Ukrainian messages, so the language is put back.
    SetCurrentLanguage(TLanguage::Ukrainian);
}

TEST_F(CalculateFailureTest, LevelFieldIsCheckedOnLeaving)
{
    TBudgetTab budget(nullptr);
    // Both 0 and 1 are refused, so the level must lie strictly between them. Text that is not a
    // number gets its own message. "0,9" is accepted with a comma as the decimal separator.
    const std::pair<QString, QString> cases[] = {
        {u"1"_s, u"Значення рівня довіри має бути від 0 до 1!"_s},
        {u"0"_s, u"Значення рівня довіри має бути від 0 до 1!"_s},
        {u"abc"_s, u"abc - не число! Помилка."_s},
        {u"0,9"_s, QString()},
    };
    for (const auto& [text, message] : cases) {
        Messages.clear();
        budget.LabeledEdit8->setText(text);
        budget.LabeledEdit8Exit();
        EXPECT_EQ(Messages, message.isEmpty() ? QStringList() : QStringList{message}) << text.toStdString();
    }
}

TEST(CoverageMethodText, BothLanguagesMapToTheCodes)
{
    // Several spellings, in Ukrainian and Russian, map to the same method code.
    const std::pair<QString, uint8_t> cases[] = {
        {u"Нормальний"_s, MethodNormal},
        {u"Нормальное"_s, MethodNormal},
        {u"Рівномірний"_s, MethodUniform},
        {u"Равномерное"_s, MethodUniform},
        {u"Розподіл Стюдента"_s, MethodStudent},
        {u"Розподіл Ст'юдента"_s, MethodStudent},
        {u"Распределение Стюдента"_s, MethodStudent},
        {u"Не заданий (автоматичний)"_s, MethodAutomatic},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(CoverageMethodFromText(text), code) << text.toStdString();
}

using BudgetLookTest = UiFixture;

// Results are not boxes to type in: read-only, on the window's colour rather than the white of an entry.
TEST_F(BudgetLookTest, ResultFieldsLookReadOnly)
{
    TMainForm form;
    // The base colour of the editable level field, the colour each read-only result field must
    // differ from.
    const QColor entry = form.TabSheet3->LabeledEdit8->palette().color(QPalette::Base);
    for (TLabeledEdit* field : {form.TabSheet3->LabeledEdit9, form.TabSheet3->LabeledEdit10, form.TabSheet3->LabeledEdit11,
                                form.TabSheet3->LabeledEdit15, form.TabSheet3->LabeledEdit17, form.TabSheet3->LabeledEdit18}) {
        EXPECT_TRUE(field->isReadOnly()) << field->objectName().toStdString();
        EXPECT_EQ(field->palette().color(QPalette::Base), field->palette().color(QPalette::Window))
            << field->objectName().toStdString();
        EXPECT_NE(field->palette().color(QPalette::Base), entry) << field->objectName().toStdString();
    }
}

// At the default window size the budget of eleven inputs and the result row (twelve rows) is in view,
// each row one line high: no unit is broken inside.
TEST_F(BudgetLookTest, TwelveRowsInViewAtTheDefaultSizeWithUnitsWhole)
{
    // Eleven uniform inputs x1 to x11 in мг/дм³, summed by the model, give eleven budget rows plus
    // the output row.
    auto calc = CreateCalc("", "Y", "мг/дм³");
    std::string formula;
    for (int i = 1; i <= 11; ++i) {
        const std::string name = "x" + std::to_string(i);
        AddTypeB(*calc, *UniformInput(name, 10.0 + i, 0.1, "мг/дм³"));
        // A "+" goes before every name but the first, giving "x1+x2+…+x11".
        formula += (i > 1 ? "+" : "") + name;
    }
    calc->ModelFormula = formula;
    TMainForm form;
    // The form is shown before calculating, and events are processed afterwards, so the grid has a
    // real layout and real row heights to measure.
    form.show();
    form.LoadEvaluationTree(std::move(calc));
    form.PageControl1->setCurrentWidget(form.TabSheet3);
    form.N12Click(TMainForm::TCalcMode::Silent);
    ASSERT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    QApplication::processEvents();

    const TBudgetGrid& grid = *form.TabSheet3->StringGrid3;
    ASSERT_EQ(grid.rowCount(), 12);
    // Row 0's height is the one-line height; a row whose unit wrapped would be taller.
    const int lineHeight = grid.rowHeight(0);
    for (int row = 0; row < grid.rowCount(); ++row)
        EXPECT_EQ(grid.rowHeight(row), lineHeight) << "row " << row << " wraps";
    // The bottom edge of the twelfth row, at index 11, must lie within the viewport's height.
    EXPECT_LE(grid.rowViewportPosition(11) + grid.rowHeight(11), grid.viewport()->height())
        << "the twelfth row is out of view";
}
