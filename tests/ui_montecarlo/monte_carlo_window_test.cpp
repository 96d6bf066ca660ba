// The Monte Carlo window driven as a user drives it: F7 after a calculation, the trial count typed,
// Start and Cancel clicked; the result shown, a new run clearing the result of the settings before.
#include "ui_main/window_fixture.h"

#include "ui/common/decimal_separator.h"
#include "ui/main/TMainForm.h"
#include "ui/montecarlo/TMonteCarloForm.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class MonteCarloWindowTest : public UiFixture {
protected:
    // Shows the main window on model, calculates it and opens the Monte Carlo window with F7.
    TMonteCarloForm& OpenOn(std::unique_ptr<TOrmetaCalc> model)
    {
        Form.LoadEvaluationTree(std::move(model));
        Form.show();
        Form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
        EXPECT_FALSE(Form.MonteCarlo->isEnabled());
        QTest::keyClick(&Form, Qt::Key_F5);
        EXPECT_TRUE(Form.MonteCarlo->isEnabled());
        QTest::keyClick(&Form, Qt::Key_F7);
        TMonteCarloForm& window = Form.MonteCarloWindow();
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }

    void TypeTrials(TMonteCarloForm& window, const QString& trials)
    {
        QTest::mouseClick(window.RadioFixed, Qt::LeftButton, {}, QPoint(5, window.RadioFixed->height() / 2));
        QTest::mouseClick(window.EditTrials, Qt::LeftButton);
        window.EditTrials->selectAll();
        QTest::keyClicks(window.EditTrials, trials);
    }

    static bool WaitForEnd(TMonteCarloForm& window)
    {
        return QTest::qWaitFor([&] { return !window.Running(); }, 20000);
    }

    TMainForm Form;
};

TEST_F(MonteCarloWindowTest, FixedRunShowsTheComparisonAndTheValidation)
{
    TMonteCarloForm& window = OpenOn(SmallModel());
    TypeTrials(window, u"20000"_s);
    QTest::mouseClick(window.ButtonStart, Qt::LeftButton);
    ASSERT_TRUE(WaitForEnd(window));
    ASSERT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    ASSERT_TRUE(window.Result());
    EXPECT_EQ(window.Result()->Trials, 20000);
    EXPECT_FALSE(window.Result()->Adaptive);
    // Y = a + b, u = sqrt(0.1^2 + 0.2^2) = 0.2236 V; the GUM column from the calculation.
    EXPECT_NEAR(window.Result()->Sample.StdUncertainty, 0.2236, 0.005);
    EXPECT_EQ(window.TableCompare->item(1, 0)->text(), QString::fromStdString(FormatNumber(0.2236068)) + u" V"_s);
    EXPECT_TRUE(window.TableCompare->item(3, 1)->text().startsWith(u"["_s));
    EXPECT_TRUE(window.LabelValidation->text().startsWith(u"Результат GUM "_s)) << window.LabelValidation->text().toStdString();
    EXPECT_TRUE(window.LabelTrials->text().contains(u"20000"_s));
    // The chart the report draws: the histogram, the GUM density and the three intervals.
    ASSERT_TRUE(window.Chart());
    EXPECT_FALSE(window.Chart()->Densities.empty());
    EXPECT_FALSE(window.Chart()->GumDensity.empty());
    EXPECT_EQ(window.Chart()->Intervals.size(), 3u);
}

// The run reads the model's numbers with the separator the GUM calculation read them with, whatever
// separator the numbers are shown with.
TEST_F(MonteCarloWindowTest, ModelNumbersReadAsTheGumCalculationReadThem)
{
    const char separator = FormulaDecimalSeparator();
    SetRegionalSeparators({separator == ',' ? "." : ",", " "});
    TMonteCarloForm& window = OpenOn(SmallModel(std::string("a*1") + separator + "5+b"));
    TypeTrials(window, u"2000"_s);
    QTest::mouseClick(window.ButtonStart, Qt::LeftButton);
    ASSERT_TRUE(WaitForEnd(window));
    ASSERT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    ASSERT_TRUE(window.Result());
    EXPECT_NEAR(window.Result()->Sample.Mean, 20, 0.05); // 1.5 * 10 + 5
}

TEST_F(MonteCarloWindowTest, BadTrialCountIsRefused)
{
    TMonteCarloForm& window = OpenOn(SmallModel());
    TypeTrials(window, u"1e6"_s);
    QTest::mouseClick(window.ButtonStart, Qt::LeftButton);
    EXPECT_FALSE(window.Running());
    EXPECT_EQ(Messages, QStringList{u"Кількість випробувань: ціле число від 1 до 100000000."_s});
}

// y = a from three observations: t with two degrees of freedom has no variance, so the adaptive
// procedure would run on to its cap. The result of the fixed run goes as the adaptive one starts, so
// after Cancel nothing is shown beside settings it was not run with.
TEST_F(MonteCarloWindowTest, CancelLeavesNoResultOfOtherSettings)
{
    auto model = CreateCalc("", "Y", "");
    model->ModelFormula = "a";
    AddTypeA(*model, *CreateTypeA("", "", "a", 3, {1, 2, 4}, 0, 0));
    TMonteCarloForm& window = OpenOn(std::move(model));
    TypeTrials(window, u"10000"_s);
    QTest::mouseClick(window.ButtonStart, Qt::LeftButton);
    ASSERT_TRUE(WaitForEnd(window));
    ASSERT_TRUE(window.Result());
    ASSERT_TRUE(window.TableCompare->item(0, 1));

    QTest::mouseClick(window.RadioAdaptive, Qt::LeftButton, {}, QPoint(5, window.RadioAdaptive->height() / 2));
    QTest::mouseClick(window.ButtonStart, Qt::LeftButton);
    EXPECT_TRUE(window.Running());
    EXPECT_FALSE(window.ButtonStart->isEnabled());
    EXPECT_FALSE(window.Result());
    EXPECT_FALSE(window.Chart());
    EXPECT_FALSE(window.TableCompare->item(0, 1));
    QTest::mouseClick(window.ButtonCancel, Qt::LeftButton);
    ASSERT_TRUE(WaitForEnd(window));
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    EXPECT_EQ(window.LabelProgress->text(), u"Скасовано"_s);
    EXPECT_FALSE(window.Result());
    EXPECT_FALSE(window.TableCompare->item(0, 1));
    EXPECT_TRUE(window.LabelValidation->text().isEmpty());
    EXPECT_TRUE(window.ButtonStart->isEnabled());
}

// Twelve triangular inputs correlated pairwise: the copula's 66 coefficients are solved before the first
// trial, and the window says so instead of "Trials: 0".
TEST_F(MonteCarloWindowTest, ProgressSaysWhatTheRunIsDoing)
{
    auto model = CreateCalc("", "Y", "");
    std::string formula;
    const int inputs = 12;
    for (int i = 0; i < inputs; ++i) {
        const std::string name = "x" + std::to_string(i);
        formula += (i > 0 ? "+" : "") + name;
        AddTypeB(*model, *CreateTypeB("", "", name, DistTriangular, {1, 0.1, 0}, true, 0));
    }
    model->ModelFormula = formula;
    model->Correlation.assign(inputs, TArrDouble(inputs, 0.3));
    for (int i = 0; i < inputs; ++i)
        model->Correlation[i][i] = 1;
    TMonteCarloForm& window = OpenOn(std::move(model));
    QTest::mouseClick(window.ButtonStart, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.LabelProgress->text().startsWith(u"Підготовка"_s); }, 5000))
        << window.LabelProgress->text().toStdString();
    ASSERT_TRUE(WaitForEnd(window));
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    EXPECT_TRUE(window.Result());
}

// Twenty trials at 0.9545: the interval is made of the sample's extremes, and the window says so.
TEST_F(MonteCarloWindowTest, TooFewTrialsAreWarnedOf)
{
    TMonteCarloForm& window = OpenOn(SmallModel());
    TypeTrials(window, u"20"_s);
    QTest::mouseClick(window.ButtonStart, Qt::LeftButton);
    ASSERT_TRUE(WaitForEnd(window));
    ASSERT_TRUE(window.Result());
    EXPECT_TRUE(window.LabelValidation->text().contains(u"попередження: інтервал охоплення"_s))
        << window.LabelValidation->text().toStdString();
}

} // namespace
