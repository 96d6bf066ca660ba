// The results shown belong to the work as it stands: any change after a calculation, or a failed
// calculation, empties the budget tab and disables the Pareto chart and the report.
#include "window_fixture.h"
#include "window_input.h"

#include "ui/formula/TFormula.h"
#include "ui/main/budget_grid.h"
#include "ui/main/correlation_tab.h"
#include "ui/main/model_tab.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
// Loads SmallModel into a fresh main window and calculates with F5 through Calculate, which stops
// the test unless results are really there. Each case then makes one user change, or runs a
// calculation that fails. ExpectNoResults then checks every place results show: the budget fields,
// the first grid cell, ResultsReady, and the Pareto and report items. Those items are read only
// after their menu has been opened.
class StaleResultsTest : public UiFixture {
  protected:
    // This stops the test unless results are ready, LabeledEdit10 holds a value and the report is
    // enabled, so the checks after a change start from real results.
    void Calculate()
    {
        QTest::keyClick(Form.get(), Qt::Key_F5);
        ASSERT_TRUE(Form->ResultsReady) << Messages.join(u'\n').toStdString();
        ASSERT_FALSE(Form->TabSheet3->LabeledEdit10->text().isEmpty());
        ASSERT_TRUE(Form->ShowReport->isEnabled());
    }
    void ExpectNoResults()
    {
        const TBudgetTab& budget = *Form->TabSheet3;
        for (const TLabeledEdit* field : {budget.LabeledEdit9, budget.LabeledEdit10, budget.LabeledEdit11,
                                          budget.LabeledEdit17, budget.LabeledEdit18})
            EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
        EXPECT_TRUE(budget.StringGrid3->CellText(0, 1).isEmpty());
        EXPECT_FALSE(Form->ResultsReady);
        // The menu brings its items up to date when it is shown, so their enabled state is read
        // only after opening it.
        OpenAndCloseMenu(*Form, *Form->N2);
        EXPECT_FALSE(Form->Pareto->isEnabled());
        EXPECT_FALSE(Form->ShowReport->isEnabled());
    }
    std::unique_ptr<TMainForm> Form = std::make_unique<TMainForm>();
};
} // namespace

TEST_F(StaleResultsTest, AnyChangeAfterACalculationDiscardsTheResults)
{
    const struct {
        const char* Change;
        std::function<void(TMainForm&)> Make;
    } changes[] = {
        {"typing in the model description",
         [](TMainForm& f) {
             ClickTab(f, 0);
             QTest::mouseClick(f.TabSheet1->Memo3->viewport(), Qt::LeftButton);
             QTest::keyClicks(f.TabSheet1->Memo3, u"x"_s);
         }},
        {"typing another level of confidence", [](TMainForm& f) { TypeLevel(f, u"0.99"_s); }},
        {"a new formula from the editor",
         [](TMainForm& f) {
             // The editor runs through this function instead of as a dialog: it sets the formula
             // and accepts, so bChange applies a*b without waiting on a user. TearDown clears the
             // runner.
             SetFormulaRunner([](TFormula& editor) {
                 editor.EditFormula->setText(u"a*b"_s);
                 editor.accept();
                 return editor.result();
             });
             ClickTab(f, 0);
             QTest::mouseClick(f.TabSheet1->bChange, Qt::LeftButton);
         }},
        {"a correlation coefficient set",
         [](TMainForm& f) {
             ClickTab(f, 2);
             TCorrelationTab& tab = *f.CorrelationControls;
             QTest::keyClicks(tab.ComboBox5->lineEdit(), u"a"_s);
             QTest::keyClicks(tab.ComboBox6->lineEdit(), u"b"_s);
             // Clicking and selecting all makes 0.5 replace the field's current text before
             // Button4 sets the coefficient.
             QTest::mouseClick(tab.Edit5, Qt::LeftButton);
             tab.Edit5->selectAll();
             QTest::keyClicks(tab.Edit5, u"0.5"_s);
             QTest::mouseClick(tab.Button4, Qt::LeftButton);
         }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.Change);
        // A fresh window for each change, so no earlier change or result carries over.
        Form = std::make_unique<TMainForm>();
        Form->LoadEvaluationTree(SmallModel());
        ShowActive(*Form);
        Calculate();
        change.Make(*Form);
        // Modified shows the change took effect, so an empty budget means the results were
        // discarded.
        ASSERT_TRUE(Form->Modified);
        ExpectNoResults();
    }
}

TEST_F(StaleResultsTest, FailedCalculationDiscardsTheResults)
{
    Form->LoadEvaluationTree(SmallModel());
    ShowActive(*Form);
    Calculate();
    // b is 5: the model divides by zero.
    Form->TabSheet1->Edit4->setText(u"a/(b-5)"_s);
    QTest::keyClick(Form.get(), Qt::Key_F5);
    // The division by zero is reported exactly once.
    ASSERT_EQ(Messages.size(), 1);
    ExpectNoResults();
}
