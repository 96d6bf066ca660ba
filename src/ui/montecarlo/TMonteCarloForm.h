#pragma once
// The Monte Carlo window (JCGM 101): the evaluation last calculated, propagated on a worker thread
// while the window shows what it is doing and can cancel; then the histogram with the GUM density and
// the intervals, the table GUM against Monte Carlo, the trials, the validation of the GUM result and the
// run's warnings. Starting a run clears the result shown: it belongs to the settings before.
// One window for the whole run, not modal; it works on its own copy of the evaluation.
//
//   MonteCarloForm->ShowEvaluation(calc);   the Monte Carlo command, after a successful calculation
#include "montecarlo/monte_carlo.h"
#include "reports/montecarlo/monte_carlo_chart.h"

#include <QDialog>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;
class TBackgroundRun;

class TMonteCarloForm : public QDialog {
    Q_OBJECT
public:
    explicit TMonteCarloForm(QWidget* parent = nullptr);
    ~TMonteCarloForm() override;

    // Takes a copy of calc (calculated by the GUM engine) and shows the window with no result yet. A
    // run still going is cancelled first.
    void ShowEvaluation(const TOrmetaCalc& calc);
    // The result shown, if any.
    const std::optional<TMonteCarloResult>& Result() const { return Shown; }
    // The chart of the result shown, as the report draws it.
    const std::optional<TMonteCarloChart>& Chart() const { return ShownChart; }
    // The result when it is one of calc (the record given to ShowEvaluation), else null.
    const TMonteCarloResult* ResultFor(const TOrmetaCalc& calc) const;
    // calc was calculated again: a run or result of it is out of date and goes.
    void Recalculated(const TOrmetaCalc& calc);
    bool Running() const { return Run != nullptr; }

    QRadioButton* RadioAdaptive;
    QRadioButton* RadioFixed;
    QLineEdit* EditTrials;
    QLineEdit* EditSeed;
    QComboBox* ComboDigits;
    QPushButton* ButtonStart;
    QPushButton* ButtonCancel;
    QPushButton* ButtonClose;
    QProgressBar* ProgressRun;
    QLabel* LabelProgress;
    QWidget* ChartView; // paints Chart()
    QTableWidget* TableCompare;
    QLabel* LabelTrials;
    QLabel* LabelValidation;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // Stops a run, takes a copy of calc and clears the result shown.
    void TakeEvaluation(const TOrmetaCalc& calc);
    void StartClick();
    void CancelClick();
    void Poll();
    void ShowResult();
    void ClearResult();
    void SetRunning(bool running);
    void StopRun();

    std::unique_ptr<TOrmetaCalc> Calc;
    const TOrmetaCalc* Source = nullptr; // compared, never read through
    std::unique_ptr<TBackgroundRun> Run;
    int64_t RunTrials = 0; // 0 for the adaptive procedure
    std::optional<TMonteCarloResult> Shown;
    std::optional<TMonteCarloChart> ShownChart;
    QTimer* PollTimer;
};
