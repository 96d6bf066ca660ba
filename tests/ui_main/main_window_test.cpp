// The main window: start-up state, the evaluation switch, the formula editor's hand-over and the
// relabelling of the evaluation list.
#include "window_fixture.h"
#include "window_input.h"

#include "ui/formula/TFormula.h"
#include "ui/main/TMainForm.h"
#include "ui/main/budget_grid.h"
#include "ui/main/budget_tab.h"
#include "ui/main/labeled_edit.h"
#include "ui/main/model_tab.h"

#include "ui/main/correlation_grid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Returns the text of each row of the evaluation list, top to bottom.
QStringList ListEntries(const TMainForm& form)
{
    QStringList entries;
    for (int row = 0; row < form.ListBox1->count(); ++row)
        entries << form.ListBox1->item(row)->text();
    return entries;
}

void SelectEvaluation(TMainForm& form, int row)
{
    // Changes the row the way code would, with no mouse click. The refusal tests further down use
    // ClickEvaluation instead.
    form.ListBox1->setCurrentRow(row);
}

// main (inputs a, b, nested P) with P (input x) nested.
std::unique_ptr<TOrmetaCalc> TreeWithNested()
{
    // The main model's formula refers to P, the nested evaluation whose own formula is x*2.
    // Loaded, this tree lists the main evaluation at row 0 and P at row 1.
    auto main = SmallModel("a+b+P");
    auto nested = CreateCalc("", "P", "V");
    nested->ModelFormula = "x*2";
    AddTypeB(*nested, *UniformInput("x", 1, 0.1));
    AddNested(*main, *nested);
    return main;
}

} // namespace

// The base fixture's setup is enough here. Each test builds its own form.
class MainWindowTest : public UiFixture {};

TEST_F(MainWindowTest, StartsWithOneEmptyMainEvaluationOnTheModelTab)
{
    TMainForm form;
    // The [*] in the title is Qt's placeholder for the window-modified marker.
    EXPECT_EQ(form.windowTitle(), u"Без назви[*] — Ormeta"_s);
    EXPECT_EQ(ListEntries(form), QStringList{u"<головна>"_s});
    EXPECT_EQ(form.TabSheet1->Edit3->text(), u"<головна>"_s);
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1);
    ASSERT_EQ(form.Evaluations.size(), 1u);
    // The main evaluation starts at 0.95, while the budget tab's level field shows 0.9545.
    EXPECT_EQ(form.Evaluations[0]->ConfidenceLevel, 0.95);
    EXPECT_FALSE(form.ResultsReady);
    EXPECT_FALSE(form.Pareto->isEnabled());
    EXPECT_FALSE(form.ShowReport->isEnabled());
    EXPECT_EQ(form.TabSheet3->LabeledEdit8->text(), u"0.9545"_s);
    EXPECT_EQ(form.TabSheet3->ComboBox7->currentIndex(), 3);
    EXPECT_TRUE(form.TabSheet3->StringGrid3->isHidden());

    const QStringList tabs{u"Модель оцінювання"_s, u"Джерела (складові) невизначеності"_s, u"Кореляція"_s,
                           u"Бюджет невизначеності"_s};
    for (int k = 0; k < tabs.size(); ++k)
        EXPECT_EQ(form.PageControl1->tabText(k), tabs[k]);

    const std::pair<QAction*, QKeySequence> shortcuts[] = {
        {form.Calculate, QKeySequence(Qt::Key_F5)},
        {form.Pareto, QKeySequence(Qt::Key_F6)},
        {form.ShowReport, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {form.Options, QKeySequence(Qt::CTRL | Qt::Key_T)},
        {form.New, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {form.Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {form.Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {form.AddNewUNC, QKeySequence(Qt::Key_F2)},
        {form.MakeChanges, QKeySequence(Qt::Key_F3)},
        {form.DeleteUnc, QKeySequence(Qt::Key_F4)},
    };
    // Only the primary shortcut of each action is compared here.
    for (const auto& [action, keys] : shortcuts)
        EXPECT_EQ(action->shortcut(), keys) << action->objectName().toStdString();
    EXPECT_TRUE(form.N15->isChecked());
    EXPECT_FALSE(form.N16->isChecked());
}

// The expected order puts the main evaluation first, then each nested evaluation after its own
// children. So P follows Q and R, and S comes last.
TEST_F(MainWindowTest, LoadedTreeListsNestedEvaluationsChildrenBeforeParents)
{
    // main -> P (with nested Q, R) -> S gives main, Q, R, P, S.
    auto main = CreateCalc("", "", "");
    auto p = CreateCalc("", "P", "");
    AddNested(*p, *CreateCalc("", "Q", ""));
    AddNested(*p, *CreateCalc("", "R", ""));
    AddNested(*main, *p);
    AddNested(*main, *CreateCalc("", "S", ""));
    TMainForm form;
    form.LoadEvaluationTree(std::move(main));
    EXPECT_EQ(ListEntries(form), (QStringList{u"<головна>"_s, u"Q"_s, u"R"_s, u"P"_s, u"S"_s}));
    ASSERT_EQ(form.Evaluations.size(), 5u);
    // Evaluations[3] is P, which must be the same object as the main evaluation's first nested
    // child.
    EXPECT_EQ(form.Evaluations[3], NestedAt(*form.Evaluations[0], 0));
    EXPECT_EQ(form.CurrentEvaluation, 0);
}

TEST_F(MainWindowTest, SwitchSavesTheModelAndResetsTheBudgetEntries)
{
    TMainForm form;
    form.LoadEvaluationTree(TreeWithNested());
    form.TabSheet1->Memo1->setPlainText(u"опис"_s);
    form.TabSheet1->Memo3->setPlainText(u"модель"_s);
    form.TabSheet1->Edit4->setText(u"a*b+P"_s);
    form.TabSheet1->LabeledEdit13->setText(u"мВ"_s);
    // The cell is typed with a decimal comma. It must be stored as 0.5 and come back as "0.5".
    form.StringGrid2->SetCellText(1, 0, u"0,5"_s);
    form.TabSheet3->LabeledEdit8->setText(u"0.99"_s);
    form.TabSheet3->ComboBox7->setCurrentIndex(0);

    SelectEvaluation(form, 1);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    EXPECT_EQ(form.CurrentEvaluation, 1);
    const TOrmetaCalc& main = *form.Evaluations[0];
    EXPECT_EQ(main.Description, "опис");
    EXPECT_EQ(main.ModelDescription, "модель");
    EXPECT_EQ(main.ModelFormula, "a*b+P");
    EXPECT_EQ(main.OutputUnit, "мВ");
    EXPECT_EQ(main.ConfidenceLevel, 0.99);
    EXPECT_EQ(main.CoverageMethod, MethodNormal);
    // Three inputs (a, b, P) give a 3×3 matrix. Only the written cell [0][1] is set, and [1][0]
    // stays 0.
    ASSERT_EQ(main.Correlation.size(), 3u);
    EXPECT_EQ(main.Correlation[0][1], 0.5);
    EXPECT_EQ(main.Correlation[1][0], 0.0);
    // The nested evaluation is shown; the budget entries are back at their defaults.
    EXPECT_EQ(form.TabSheet1->Edit3->text(), u"P"_s);
    EXPECT_EQ(form.TabSheet1->Edit4->text(), u"x*2"_s);
    EXPECT_EQ(form.StringGrid2->rowCount(), 1);
    // The level stored for the main evaluation is 0.99, but the field goes back to 0.9545 on
    // switching. The same holds on the way back, below.
    EXPECT_EQ(form.TabSheet3->LabeledEdit8->text(), u"0.9545"_s);
    EXPECT_EQ(form.TabSheet3->ComboBox7->currentText(), u"Не заданий (автоматичний)"_s);

    SelectEvaluation(form, 0);
    EXPECT_EQ(form.TabSheet1->Memo1->toPlainText(), u"опис"_s);
    EXPECT_EQ(form.TabSheet1->Edit4->text(), u"a*b+P"_s);
    EXPECT_EQ(form.TabSheet1->LabeledEdit13->text(), u"мВ"_s);
    EXPECT_EQ(form.StringGrid2->CellText(1, 0), u"0.5"_s);
    // An empty cell was stored as 0 and comes back as "0".
    EXPECT_EQ(form.StringGrid2->CellText(0, 1), u"0"_s);
    EXPECT_EQ(form.StringGrid2->HeaderName(2), u"P"_s);
    EXPECT_EQ(form.TabSheet3->LabeledEdit8->text(), u"0.9545"_s);
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1);
}

TEST_F(MainWindowTest, SwitchAfterCalculationEmptiesTheBudget)
{
    TMainForm form;
    form.LoadEvaluationTree(TreeWithNested());
    // With results present, switching away must clear every result field and leave the details
    // grid with one empty row.
    PressCalculate(form);
    ASSERT_TRUE(form.ResultsReady) << Messages.join(u'\n').toStdString();
    SelectEvaluation(form, 1);
    EXPECT_FALSE(form.ResultsReady);
    EXPECT_TRUE(form.TabSheet3->LabeledEdit10->text().isEmpty());
    EXPECT_TRUE(form.TabSheet3->LabeledEdit9->text().isEmpty());
    EXPECT_EQ(form.TabSheet3->StringGrid3->rowCount(), 1);
    EXPECT_TRUE(form.TabSheet3->StringGrid3->CellText(0, 0).isEmpty());
    // Nothing of the main evaluation's results stays beside the nested one.
    EXPECT_TRUE(form.TabSheet3->LabeledEdit17->text().isEmpty());
    EXPECT_TRUE(form.TabSheet3->LabeledEdit18->text().isEmpty());
    EXPECT_TRUE(form.TabSheet3->Label12->text().isEmpty());
}

TEST_F(MainWindowTest, SwitchWithABadLevelKeepsTheEvaluationShown)
{
    TMainForm form;
    form.LoadEvaluationTree(TreeWithNested());
    form.TabSheet1->Memo1->setPlainText(u"saved"_s);
    // "abc" cannot be read as a level, so the switch is refused with one message. The description
    // is still written into Evaluations[0], and the main evaluation stays shown.
    form.TabSheet3->LabeledEdit8->setText(u"abc"_s);
    SelectEvaluation(form, 1);
    EXPECT_EQ(Messages, QStringList{u"abc - не число! Помилка."_s});
    EXPECT_EQ(form.CurrentEvaluation, 0);
    EXPECT_EQ(form.Evaluations[0]->Description, "saved");
    EXPECT_EQ(form.TabSheet1->Edit3->text(), u"Y"_s);
}

TEST_F(MainWindowTest, ActivationShowsTheMainEvaluation)
{
    TMainForm form;
    form.LoadEvaluationTree(TreeWithNested());
    SelectEvaluation(form, 1);
    // FormActivate must bring back row 0 and the model tab, even from the budget tab of a nested
    // evaluation.
    form.PageControl1->setCurrentIndex(3);
    form.FormActivate();
    EXPECT_EQ(form.CurrentEvaluation, 0);
    EXPECT_EQ(form.ListBox1->currentRow(), 0);
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1);
}

TEST_F(MainWindowTest, EvaluationWithoutInputsHasAnEmptyGridAndMatrix)
{
    TMainForm form;
    form.LoadEvaluationTree(CreateCalc("", "Y", ""));
    // With no inputs the correlation grid has no rows or columns, and activation leaves the stored
    // matrix empty.
    EXPECT_EQ(form.StringGrid2->rowCount(), 0);
    EXPECT_EQ(form.StringGrid2->columnCount(), 0);
    form.FormActivate();
    EXPECT_TRUE(form.Evaluations[0]->Correlation.empty());
}

TEST_F(MainWindowTest, FormulaEditorOkWritesBackTrimmedAndRelabelsTheList)
{
    TMainForm form;
    form.LoadEvaluationTree(TreeWithNested());
    QStringList buttons;
    // The runner sees the editor before OK. The cursor must sit at the end of the formula, and the
    // variable buttons must list the inputs in order. The padded texts check that OK trims each
    // value before writing it back.
    SetFormulaRunner([&](TFormula& editor) {
        EXPECT_EQ(editor.EditFormula->cursorPosition(), editor.EditFormula->text().size());
        editor.show();
        for (const QToolButton* button : editor.VarButtons)
            buttons << button->text();
        editor.VarEdit->setText(u"  Z "_s);
        editor.EditFormula->setText(u" a*b "_s);
        editor.LabeledEdit13->setText(u" kV"_s);
        editor.bOK->click();
        return editor.result();
    });
    // bChangeClick runs the editor through the runner and uses the int it returns to decide
    // whether to write back.
    form.bChangeClick();
    EXPECT_EQ(buttons, (QStringList{u"a"_s, u"b"_s, u"P"_s}));
    EXPECT_EQ(form.TabSheet1->Edit3->text(), u"Z"_s);
    EXPECT_EQ(form.TabSheet1->Edit4->text(), u"a*b"_s);
    EXPECT_EQ(form.TabSheet1->LabeledEdit13->text(), u"kV"_s);
    EXPECT_EQ(ListEntries(form)[0], u"Z"_s);

    // An empty name becomes "<без назви>" in the field and in the list.
    SetFormulaRunner([](TFormula& editor) {
        editor.VarEdit->clear();
        editor.accept();
        return editor.result();
    });
    form.bChangeClick();
    EXPECT_EQ(form.TabSheet1->Edit3->text(), u"<без назви>"_s);
    EXPECT_EQ(ListEntries(form)[0], u"<без назви>"_s);
}

TEST_F(MainWindowTest, FormulaEditorCancelWritesNothing)
{
    TMainForm form;
    form.LoadEvaluationTree(SmallModel());
    // The editor is left both by Cancel and by the close box. Neither may write its edited name or
    // formula back.
    for (const bool closeBox : {false, true}) {
        SetFormulaRunner([closeBox](TFormula& editor) {
            editor.show();
            editor.VarEdit->setText(u"Z"_s);
            editor.EditFormula->setText(u"a"_s);
            if (closeBox)
                editor.close();
            else
                editor.bCancel->click();
            return editor.result();
        });
        form.bChangeClick();
        EXPECT_EQ(form.TabSheet1->Edit3->text(), u"Y"_s);
        EXPECT_EQ(form.TabSheet1->Edit4->text(), u"a+b"_s);
        EXPECT_EQ(ListEntries(form)[0], u"Y"_s);
    }
}

TEST_F(MainWindowTest, DrawFormulaShrinksToFit)
{
    TMainForm form;
    form.TabSheet1->Edit4->setText(u"a+b"_s);
    form.DrawFormula();
    // The short formula "a+b" fits at size 13. The nested fractions repeated three times force a
    // smaller size.
    EXPECT_EQ(form.TabSheet1->PictureSize, 13);
    form.TabSheet1->Edit4->setText(u"a/(b/(c/(d/(e/(f/(g/(h/(i/(j/k)))))))))+"_s.repeated(3) + u"x"_s);
    form.DrawFormula();
    EXPECT_LT(form.TabSheet1->PictureSize, 13);
    // Far too large for any size: size 2 stays.
    form.TabSheet1->Edit4->setText(u"abcdefghij+"_s.repeated(40) + u"x"_s);
    form.DrawFormula();
    // At 40 repeats nothing fits, so the size stops at 2 and the picture is left at least 753
    // pixels wide.
    EXPECT_EQ(form.TabSheet1->PictureSize, 2);
    EXPECT_GE(form.TabSheet1->Picture.width(), 753);
    // Ten thousand terms: typeset by their ends, at a size that can be read.
    QStringList terms;
    for (int k = 1; k <= 10000; ++k)
        terms << u"x"_s + QString::number(k);
    form.TabSheet1->Edit4->setText(terms.join(u'+'));
    // The field must keep all 10000 terms. Only the picture is shortened, and it must stay at size
    // 8 or more.
    EXPECT_TRUE(form.TabSheet1->Edit4->text().endsWith(u"+x10000"_s)) << "the model is kept whole";
    form.DrawFormula();
    EXPECT_FALSE(form.TabSheet1->Picture.isNull());
    EXPECT_GE(form.TabSheet1->PictureSize, 8);
}

TEST_F(MainWindowTest, WorkMenuEnablesChartAndReportAfterACalculation)
{
    TMainForm form;
    form.LoadEvaluationTree(SmallModel());
    // About what the menu's opening handler enables: called directly, as the second Alt+letter after a
    // closed menu does not reach the menu bar under the test platforms (it does in the program).
    form.N2Click();
    EXPECT_FALSE(form.Pareto->isEnabled());
    PressCalculate(form);
    // After PressCalculate, the handler must enable both the chart and the report.
    // ResetToNewEvaluation must disable the chart again.
    form.N2Click();
    EXPECT_TRUE(form.Pareto->isEnabled());
    EXPECT_TRUE(form.ShowReport->isEnabled());
    form.ResetToNewEvaluation();
    EXPECT_FALSE(form.Pareto->isEnabled());
}

// A click on another evaluation that the switch refuses leaves the highlight on the evaluation shown,
// so that a second click tries again and F5 calculates what the highlight says.
TEST_F(MainWindowTest, RefusedSwitchPutsTheHighlightBack)
{
    const struct {
        const char* Fault;
        std::function<void(TMainForm&)> Spoil;
        std::function<void(TMainForm&)> Mend;
    } cases[] = {
        {"a level that is not a number", [](TMainForm& f) { TypeLevel(f, u"abc"_s); },
         [](TMainForm& f) { TypeLevel(f, u"0.99"_s); }},
        {"a level out of range", [](TMainForm& f) { TypeLevel(f, u"1"_s); },
         [](TMainForm& f) { TypeLevel(f, u"0.99"_s); }},
        {"a correlation cell that is not a number",
         [](TMainForm& f) { f.StringGrid2->SetCellText(0, 1, u"x"_s); },
         [](TMainForm& f) { f.StringGrid2->SetCellText(0, 1, u"0.5"_s); }},
    };
    // Each fault gets a fresh form and a cleared message list. The level and the cell are spoiled
    // on the budget tab, and the list is then clicked with the mouse. The first level case cannot
    // be read as a number. The second is out of range: 1 fails, just as 0 does in the next test.
    // The correlation case writes "x" into cell (0, 1).
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.Fault);
        Messages.clear();
        TMainForm form;
        form.LoadEvaluationTree(TreeWithNested());
        ShowActive(form);
        ClickTab(form, 3);
        fault.Spoil(form);
        ClickEvaluation(form, 1);
        EXPECT_FALSE(Messages.isEmpty());
        EXPECT_EQ(form.CurrentEvaluation, 0);
        EXPECT_EQ(form.ListBox1->currentRow(), 0);
        EXPECT_EQ(form.TabSheet1->Edit3->text(), u"Y"_s);

        // Once the fault is mended, the same click must go through. Row, current evaluation and
        // shown name all move to P.
        fault.Mend(form);
        ClickEvaluation(form, 1);
        EXPECT_EQ(form.CurrentEvaluation, 1);
        EXPECT_EQ(form.ListBox1->currentRow(), 1);
        EXPECT_EQ(form.TabSheet1->Edit3->text(), u"P"_s);
    }
}

// A level of confidence the field's check refuses keeps the user on the budget tab, in the field.
TEST_F(MainWindowTest, BadLevelKeepsTheBudgetTabAndTheFocus)
{
    const QString levelMessage = u"Значення рівня довіри має бути від 0 до 1!"_s;
    const struct {
        QString Text;
        QString Message;
    } cases[] = {{u"1"_s, levelMessage}, {u"0"_s, levelMessage}, {u"abc"_s, u"abc - не число! Помилка."_s}};
    // Each bad level must give exactly one message. The tab must stay on the budget page with the
    // focus in LabeledEdit8.
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.Text.toStdString());
        Messages.clear();
        TMainForm form;
        form.LoadEvaluationTree(SmallModel());
        ShowActive(form);
        ClickTab(form, 3);
        TypeLevel(form, bad.Text);
        ClickTab(form, 0);
        EXPECT_EQ(Messages, QStringList{bad.Message});
        EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet3);
        EXPECT_EQ(QApplication::focusWidget(), form.TabSheet3->LabeledEdit8);
    }
    // A good level lets the tab switch.
    TMainForm form;
    ShowActive(form);
    ClickTab(form, 3);
    TypeLevel(form, u"0.99"_s);
    ClickTab(form, 0);
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1);
}

TEST_F(MainWindowTest, ToolbarCarriesTheCommandsWithIconsAndTheirEnabling)
{
    TMainForm form;
    const auto* bar = form.findChild<QToolBar*>(u"ToolBar1"_s);
    ASSERT_NE(bar, nullptr);
    QList<QAction*> commands;
    for (QAction* action : bar->actions())
        if (!action->isSeparator())
            commands << action;
    auto* import = form.findChild<QAction*>(u"ImportObservations"_s);
    // The toolbar's order is fixed, separators aside. ImportObservations is looked up by name
    // because the form exposes no member for it here.
    EXPECT_EQ(commands, (QList<QAction*>{form.New, form.Open, form.Save, import, form.Calculate, form.Pareto,
                                         form.MonteCarlo, form.ShowReport}));
    for (const QAction* action : commands) {
        EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
        // Every icon must also render at 24×24, not just be non-null.
        EXPECT_FALSE(action->icon().pixmap(24, 24).isNull()) << action->objectName().toStdString();
    }
    // The chart and the report wait for a calculation, on the toolbar as in the menu.
    const auto* pareto = qobject_cast<QToolButton*>(bar->widgetForAction(form.Pareto));
    ASSERT_NE(pareto, nullptr);
    EXPECT_FALSE(pareto->isEnabled());
    // SetResultsReady(true) must enable the toolbar buttons for the chart, the report and
    // MonteCarlo, as it does the menu items.
    form.SetResultsReady(true);
    EXPECT_TRUE(pareto->isEnabled());
    EXPECT_TRUE(bar->widgetForAction(form.ShowReport)->isEnabled());
    EXPECT_TRUE(bar->widgetForAction(form.MonteCarlo)->isEnabled());
}
