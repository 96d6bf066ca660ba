// Formulas in the window: typed as arithmetic reads them, checked at OK, stored ones shown with the
// brackets that keep their meaning and a notice in the status bar.
#include "window_fixture.h"
#include "window_input.h"

#include "files/evaluation_file.h"
#include "ui/formula/TFormula.h"
#include "ui/main/TMainForm.h"
#include "ui/main/model_tab.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// P = U^2/R*(1+alpha*(t-20)) over U = 2 V, R = 4 Ohm, alpha = 0.004 1/K, t = 25 °C.
std::unique_ptr<TOrmetaCalc> PowerModel()
{
    auto calc = CreateCalc("", "P", "W");
    AddTypeB(*calc, *UniformInput("U", 2, 0.01));
    AddTypeB(*calc, *UniformInput("R", 4, 0.01));
    AddTypeB(*calc, *UniformInput("alpha", 0.004, 0.0001));
    AddTypeB(*calc, *UniformInput("t", 25, 0.5));
    return calc;
}

class FormulaGrammarWindowTest : public UiFixture {};

TEST_F(FormulaGrammarWindowTest, TypedFormulaIsCalculatedAsArithmeticReadsIt)
{
    TMainForm form;
    form.LoadEvaluationTree(PowerModel());
    SetFormulaRunner([](TFormula& editor) {
        editor.show();
        QTest::keyClicks(editor.EditFormula, u"U^2/R*(1+alpha*(t-20))"_s);
        QTest::mouseClick(editor.bOK, Qt::LeftButton);
        return editor.result();
    });
    form.bChangeClick();
    // Shown as it will be saved: the old grouping rules read these brackets the same way.
    EXPECT_EQ(form.TabSheet1->Edit4->text(), u"((U^2)/R)*(1+alpha*(t-20))"_s);
    ShowActive(form);
    QTest::keyClick(&form, Qt::Key_F5);
    ASSERT_TRUE(form.ResultsReady) << Messages.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(form.Evaluations[0]->Value, 1.02);
}

TEST_F(FormulaGrammarWindowTest, OkRefusesAFormulaItCannotReadAndSelectsTheFault)
{
    TMainForm form;
    form.LoadEvaluationTree(PowerModel());
    bool stayedOpen = false;
    QString selected;
    SetFormulaRunner([&](TFormula& editor) {
        editor.show();
        QTest::keyClicks(editor.EditFormula, u" U*(R+t"_s);
        QTest::mouseClick(editor.bOK, Qt::LeftButton);
        stayedOpen = editor.isVisible() && editor.result() != QDialog::Accepted;
        selected = editor.EditFormula->selectedText();
        editor.EditFormula->setText(u"U*(R+t)"_s);
        QTest::mouseClick(editor.bOK, Qt::LeftButton);
        return editor.result();
    });
    form.bChangeClick();
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(u"позиції 6"_s)) << Messages[0].toStdString();
    EXPECT_EQ(selected, u"t"_s);
    EXPECT_EQ(form.TabSheet1->Edit4->text(), u"U*(R+t)"_s);
    EXPECT_TRUE(Questions.isEmpty());
}

// A name that is no input: OK names it with the name selected, and the user goes back to mend it or
// keeps the formula to add the input later; F5 then names it and selects it whole, not the "+" after it.
TEST_F(FormulaGrammarWindowTest, AnUnknownNameIsNamedAndSelectedAtOkAndAtCalculation)
{
    TMainForm form;
    form.LoadEvaluationTree(PowerModel());
    struct Step {
        bool Keep;
        QString Selected;
        bool Accepted;
    };
    std::vector<Step> steps;
    SetFormulaRunner([&](TFormula& editor) {
        editor.show();
        QTest::keyClicks(editor.EditFormula, u"U*(later+R)"_s);
        for (const bool keep : {false, true}) {
            Answer = keep;
            QTest::mouseClick(editor.bOK, Qt::LeftButton);
            steps.push_back({keep, editor.EditFormula->selectedText(), editor.result() == QDialog::Accepted});
        }
        return editor.result();
    });
    form.bChangeClick();
    ASSERT_EQ(steps.size(), 2u);
    for (const Step& step : steps) {
        EXPECT_EQ(step.Selected, u"later"_s) << step.Keep;
        EXPECT_EQ(step.Accepted, step.Keep);
    }
    ASSERT_EQ(Questions.size(), 2);
    EXPECT_TRUE(Questions[0].contains(u"позиції 4"_s)) << Questions[0].toStdString();
    EXPECT_TRUE(Questions[0].contains(u"«later»"_s)) << Questions[0].toStdString();
    EXPECT_EQ(form.TabSheet1->Edit4->text(), u"U*(later+R)"_s);

    QString selectedAtCalculation;
    SetFormulaRunner([&](TFormula& editor) {
        selectedAtCalculation = editor.EditFormula->selectedText();
        return int{QDialog::Rejected};
    });
    ShowActive(form);
    QTest::keyClick(&form, Qt::Key_F5);
    EXPECT_FALSE(form.ResultsReady);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(u"«later»"_s)) << Messages[0].toStdString();
    EXPECT_EQ(selectedAtCalculation, u"later"_s);
}

TEST_F(FormulaGrammarWindowTest, StoredFormulaShownWithBracketsAndANoticeKeepsItsNumber)
{
    auto stored = PowerModel();
    stored->ModelFormula = "U^2/R*t";
    const std::string path = Folder.filePath(u"stored.orm"_s).toStdString();
    SaveEvaluationToFile(*stored, path);

    TMainForm form;
    form.LoadEvaluationTree(LoadEvaluationFromFile(path));
    EXPECT_EQ(form.TabSheet1->Edit4->text(), u"U^(2/(R*t))"_s);
    EXPECT_TRUE(form.statusBar()->currentMessage().contains(u"«U^(2/(R*t))»"_s))
        << form.statusBar()->currentMessage().toStdString();
    EXPECT_FALSE(form.IsModified());
    ShowActive(form);
    QTest::keyClick(&form, Qt::Key_F5);
    ASSERT_TRUE(form.ResultsReady) << Messages.join(u'\n').toStdString();
    EXPECT_EQ(form.Evaluations[0]->Value, std::pow(2.0, 2.0 / (4.0 * 25.0)));
    EXPECT_EQ(form.Evaluations[0]->FormulaGrammar, TFormulaGrammar::Splitting);
}

} // namespace
