/*
 * A window that runs the Monte Carlo method in the background on a copy of one evaluation and
 * shows its chart, comparison table and summary. ShowEvaluation, and Recalculated for the same
 * source, copy the evaluation into Calc through TakeEvaluation, which first stops any run and
 * clears the result. StartClick checks the trial count and seed and starts a TBackgroundRun on a
 * further copy. A timer then drives Poll, which updates the progress and, once the run ends, moves
 * its result into Shown and lays out ShownChart. Source is compared only by address, so ResultFor
 * answers only for the evaluation last shown.
 */
#include "ui/montecarlo/TMonteCarloForm.h"

#include "model/constructors.h"
#include "montecarlo/background_run.h"
#include "montecarlo/monte_carlo_texts.h"
#include "text/number_format.h"
#include "text/whole_number.h"
#include "ui/common/decimal_separator.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "reports/montecarlo/monte_carlo_painter.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Progress is read about twenty times a second.
constexpr int PollMilliseconds = 50;
// Resolution of the progress bar: 250000 of 1000000 trials gives the value 250 of 1000.
constexpr int ProgressSteps = 1000;

// Returns the same pointer, so widgets can be created and named inside the constructor's
// initializer list.
template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A whole number in [low, high] typed in decimal digits, spaces around it allowed; nullopt otherwise.
std::optional<uint64_t> WholeNumber(const QString& text, uint64_t low, uint64_t high)
{
    // Surrounding spaces are trimmed here; the digit and range checks belong to WholeNumberIn.
    return WholeNumberIn(ToStd(text.trimmed()), low, high);
}

// What the run is doing: it may spend seconds preparing (the copula's coefficients) and summarising
// (a sample of 10^8 values sorted at its tails) with no trial counted.
QString ProgressText(TMonteCarloPhase phase, int64_t trials)
{
    // Drawing has no text of its own and falls through to the plain trial count below.
    switch (phase) {
    case TMonteCarloPhase::Preparing:
        return Tr3("Підготовка моделі та пам'яті для вибірки…", "Подготовка модели и памяти для выборки…",
                   "Preparing the model and the sample's memory…");
    case TMonteCarloPhase::Drawing:
        break;
    case TMonteCarloPhase::Summarising:
        return Tr3("Випробувань: ", "Испытаний: ", "Trials: ") + QString::number(trials) + QStringLiteral("; ") +
               Tr3("обчислення інтервалів охоплення…", "вычисление интервалов охвата…",
                   "calculating the coverage intervals…");
    }
    return Tr3("Випробувань: ", "Испытаний: ", "Trials: ") + QString::number(trials);
}

// The chart of the result shown, at whatever size the window gives it; white while there is none.
class MonteCarloView : public QWidget {
public:
    // Holds a reference to the form's ShownChart, so a repaint shows the chart as it is now; that
    // optional must outlive the view.
    MonteCarloView(const std::optional<TMonteCarloChart>& chart, QWidget* parent) : QWidget(parent), Chart(chart) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The chart is scaled to the widget's current size on each paint.
        if (Chart)
            PaintMonteCarloChart(painter, *Chart, QSizeF(size()));
        else
            painter.fillRect(rect(), Qt::white);
    }

private:
    const std::optional<TMonteCarloChart>& Chart;
};

} // namespace

// Every widget is parented to the dialog, which owns and deletes it; the chart view is given
// ShownChart before any result exists.
TMonteCarloForm::TMonteCarloForm(QWidget* parent)
    : QDialog(parent, Qt::Window), RadioAdaptive(Named(new QRadioButton(tr("Адаптивна процедура"), this), "RadioAdaptive")),
      RadioFixed(Named(new QRadioButton(tr("Кількість випробувань:"), this), "RadioFixed")),
      EditTrials(Named(new QLineEdit(QStringLiteral("1000000"), this), "EditTrials")),
      EditSeed(Named(new QLineEdit(QString::number(DefaultSeed), this), "EditSeed")),
      ComboDigits(Named(new QComboBox(this), "ComboDigits")),
      ButtonStart(Named(new QPushButton(tr("Обчислити"), this), "ButtonStart")),
      ButtonCancel(Named(new QPushButton(tr("Скасувати"), this), "ButtonCancel")),
      ButtonClose(Named(new QPushButton(tr("Закрити"), this), "ButtonClose")),
      ProgressRun(Named(new QProgressBar(this), "ProgressRun")), LabelProgress(Named(new QLabel(this), "LabelProgress")),
      ChartView(Named(new MonteCarloView(ShownChart, this), "ChartView")), TableCompare(Named(new QTableWidget(5, 2, this), "TableCompare")),
      LabelTrials(Named(new QLabel(this), "LabelTrials")), LabelValidation(Named(new QLabel(this), "LabelValidation")),
      PollTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("TMonteCarloForm"));
    setWindowTitle(tr("Метод Монте-Карло"));
    resize(900, 760);

    // Adaptive is the default, which is why EditTrials is disabled explicitly after the signals
    // are connected.
    RadioAdaptive->setChecked(true);
    EditTrials->setMinimumWidth(100);
    EditTrials->setToolTip(tr("Від 1 до 100000000"));
    EditSeed->setMinimumWidth(100);
    ComboDigits->addItems({QStringLiteral("1"), QStringLiteral("2")});
    // Index 1 is "2"; StartClick turns the index into digits by adding one.
    ComboDigits->setCurrentIndex(1);
    ButtonCancel->setEnabled(false);
    ButtonStart->setDefault(true);
    ChartView->setMinimumHeight(380);

    // The headings of the report's table, in the language of the moment.
    TableCompare->setHorizontalHeaderLabels({QStringLiteral("GUM"), tr("Монте-Карло")});
    QStringList labels;
    for (const std::string& label : ComparisonLabels())
        labels << ToQt(label);
    // One vertical heading per comparison label.
    TableCompare->setVerticalHeaderLabels(labels);
    TableCompare->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableCompare->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    TableCompare->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TableCompare->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The table keeps the height of its rows, while the chart takes the stretch the layout gives
    // it.
    TableCompare->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    TableCompare->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    LabelValidation->setWordWrap(true);
    LabelTrials->setWordWrap(true);

    auto* settings = new QHBoxLayout;
    settings->addWidget(RadioAdaptive);
    settings->addWidget(RadioFixed);
    settings->addWidget(EditTrials);
    settings->addSpacing(12);
    settings->addWidget(new QLabel(tr("Початкове число:"), this));
    settings->addWidget(EditSeed);
    settings->addSpacing(12);
    settings->addWidget(new QLabel(tr("Значущих цифр u:"), this));
    settings->addWidget(ComboDigits);
    settings->addStretch(1);
    settings->addWidget(ButtonStart);
    settings->addWidget(ButtonCancel);

    auto* progress = new QHBoxLayout;
    progress->addWidget(ProgressRun, 1);
    progress->addWidget(LabelProgress);

    auto* results = new QGridLayout;
    // The table spans both rows beside the two labels; the columns share the width 3 to 2.
    results->addWidget(TableCompare, 0, 0, 2, 1);
    results->addWidget(LabelTrials, 0, 1);
    results->addWidget(LabelValidation, 1, 1);
    results->setColumnStretch(0, 3);
    results->setColumnStretch(1, 2);

    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(ButtonClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(settings);
    layout->addLayout(progress);
    layout->addWidget(ChartView, 1);
    layout->addLayout(results);
    layout->addLayout(closing);

    connect(ButtonStart, &QPushButton::clicked, this, &TMonteCarloForm::StartClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TMonteCarloForm::CancelClick);
    // Close goes through reject, so the run is stopped there too.
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(PollTimer, &QTimer::timeout, this, &TMonteCarloForm::Poll);
    // Only while Fixed is checked can the trial count be typed.
    connect(RadioFixed, &QRadioButton::toggled, EditTrials, &QWidget::setEnabled);
    // The checks above do not toggle RadioFixed, so the initial disabled state must be set here.
    EditTrials->setEnabled(false);
    SetRunning(false);
}

TMonteCarloForm::~TMonteCarloForm() = default;

void TMonteCarloForm::ShowEvaluation(const TOrmetaCalc& calc)
{
    // Any run is stopped and the result cleared before Source names the new evaluation.
    TakeEvaluation(calc);
    Source = &calc;
    setWindowTitle(tr("Метод Монте-Карло") + QStringLiteral(": ") + ToQt(calc.OutputName));
    show();
    raise();
    activateWindow();
}

const TMonteCarloResult* TMonteCarloForm::ResultFor(const TOrmetaCalc& calc) const
{
    // Null when there is no result, or when calc is not the evaluation the window was last given.
    return Shown && Source == &calc ? &*Shown : nullptr;
}

void TMonteCarloForm::Recalculated(const TOrmetaCalc& calc)
{
    // A recalculation of any other evaluation leaves this window untouched.
    if (Source != &calc)
        return;
    TakeEvaluation(calc);
}

void TMonteCarloForm::TakeEvaluation(const TOrmetaCalc& calc)
{
    // The run is stopped first, so it cannot finish against a model that is being replaced.
    StopRun();
    // A copy is kept, so later edits to calc do not reach the window until Recalculated is called.
    Calc = CloneCalc(calc);
    ClearResult();
}

void TMonteCarloForm::StartClick()
{
    // Ignored while a run is under way or before any evaluation has been given.
    if (Run || !Calc)
        return;
    TMonteCarloOptions options;
    // In adaptive mode options.Trials keeps TMonteCarloOptions' default; RunTrials then decides
    // whether the bar counts.
    if (RadioFixed->isChecked()) {
        // MaxTrials is the upper bound; the message states that bound as 100000000.
        const auto trials = WholeNumber(EditTrials->text(), 1, MaxTrials);
        if (!trials) {
            ShowMessage(this, Tr3("Кількість випробувань: ціле число від 1 до 100000000.",
                                  "Количество испытаний: целое число от 1 до 100000000.",
                                  "Number of trials: a whole number from 1 to 100000000."));
            EditTrials->setFocus();
            return;
        }
        options.Trials = static_cast<int64_t>(*trials);
    }
    // Any value of the full 64-bit range is accepted as a seed.
    const auto seed = WholeNumber(EditSeed->text(), 0, UINT64_MAX);
    if (!seed) {
        ShowMessage(this, Tr3("Початкове число: ціле число від 0 до 18446744073709551615.",
                              "Начальное число: целое число от 0 до 18446744073709551615.",
                              "Seed: a whole number from 0 to 18446744073709551615."));
        EditSeed->setFocus();
        return;
    }
    options.Seed = *seed;
    // Index 0 gives 1 significant digit, index 1 gives 2.
    options.Digits = ComboDigits->currentIndex() + 1;
    // The numbers in the model are read as the GUM calculation compared with read them.
    options.DecimalSeparator = FormulaDecimalSeparator();
    // Set before SetRunning(true), which reads it to choose the bar's range.
    RunTrials = options.Trials;
    // The result shown belongs to the settings it was run with, which are about to change.
    ClearResult();
    // The run gets its own copy and the GUM result of Calc, so Calc stays with the form.
    Run = std::make_unique<TBackgroundRun>(CloneCalc(*Calc), GumResultOf(*Calc), options);
    SetRunning(true);
    PollTimer->start(PollMilliseconds);
}

void TMonteCarloForm::CancelClick()
{
    if (Run)
        Run->Cancel();
}

void TMonteCarloForm::Poll()
{
    if (!Run)
        return;
    const int64_t done = Run->TrialsDone();
    // The count is skipped when the total is unknown: 1234 of 10000 trials gives 123 of 1000.
    if (RunTrials > 0)
        ProgressRun->setValue(static_cast<int>(done * ProgressSteps / RunTrials));
    LabelProgress->setText(ProgressText(Run->Phase(), done));
    // Until the run has finished, only the progress is updated.
    if (!Run->Finished())
        return;
    PollTimer->stop();
    // Run is emptied first, so later polls return at once and a new start is allowed; the finished
    // run is destroyed when Poll returns.
    const std::unique_ptr<TBackgroundRun> finished = std::move(Run);
    SetRunning(false);
    try {
        // Shown is set only on success; on cancellation or error it stays empty, as StartClick
        // left it.
        Shown = finished->TakeResult();
        ShowResult();
    }
    catch (const EMonteCarloCancelled&) {
        LabelProgress->setText(Tr3("Скасовано", "Отменено", "Cancelled"));
    }
    catch (const EFormula& error) {
        ShowMessage(this, ToQt(error.Text));
    }
    catch (const std::exception& error) {
        ShowMessage(this, ToQt(error.what()));
    }
}

void TMonteCarloForm::SetRunning(bool running)
{
    ButtonStart->setEnabled(!running);
    ButtonCancel->setEnabled(running);
    // The settings are locked during a run, so what is shown still matches the run's options.
    for (QWidget* control : std::initializer_list<QWidget*>{RadioAdaptive, RadioFixed, EditSeed, ComboDigits})
        control->setEnabled(!running);
    // The trial count stays disabled after a run unless Fixed is chosen.
    EditTrials->setEnabled(!running && RadioFixed->isChecked());
    ProgressRun->setVisible(running);
    if (running) {
        // The adaptive procedure does not know its end: a busy bar.
        ProgressRun->setRange(0, RunTrials > 0 ? ProgressSteps : 0);
        ProgressRun->setValue(0);
        LabelProgress->clear();
    }
}

void TMonteCarloForm::StopRun()
{
    PollTimer->stop();
    Run.reset(); // cancels and waits
    SetRunning(false);
}

void TMonteCarloForm::ClearResult()
{
    // With the chart emptied, the update makes the view paint white.
    Shown.reset();
    ShownChart.reset();
    ChartView->update();
    // Cell contents are removed, but the headings remain.
    TableCompare->clearContents();
    LabelTrials->clear();
    LabelValidation->clear();
    LabelProgress->clear();
}

void TMonteCarloForm::ShowResult()
{
    const TMonteCarloResult& r = *Shown;
    // The chart is laid out once per result; the view scales it at each paint.
    ShownChart = LayOutMonteCarloChart(r, Calc->OutputName, Calc->OutputUnit);
    ChartView->update();
    const auto rows = ComparisonRows(r, Calc->OutputUnit);
    // Row 0 and column 0 of the comparison rows are skipped: rows[1][1] goes to cell (0,0),
    // rows[1][2] to (0,1).
    for (size_t row = 1; row < rows.size(); ++row)
        for (int column = 0; column < 2; ++column)
            TableCompare->setItem(static_cast<int>(row) - 1, column, new QTableWidgetItem(ToQt(rows[row][column + 1])));

    // The count, failed trials, coverage probability and seed of the result, one per line.
    LabelTrials->setText(Tr3("Випробувань: ", "Испытаний: ", "Trials: ") + ToQt(TrialsText(r)) + QStringLiteral("\n") +
                         Tr3("Невдалих випробувань: ", "Неудачных испытаний: ", "Failed trials: ") +
                         QString::number(r.FailedTrials) + QStringLiteral("\n") +
                         Tr3("Ймовірність охоплення: ", "Вероятность охвата: ", "Coverage probability: ") +
                         ToQt(FormatNumber(r.CoverageProbability)) + QStringLiteral("\n") +
                         Tr3("Початкове число: ", "Начальное число: ", "Seed: ") + QString::number(r.Seed));
    // The validation text and warnings sit in their own word-wrapped label.
    LabelValidation->setText(ToQt(ValidationAndWarnings(r)));
    LabelProgress->clear();
}

void TMonteCarloForm::closeEvent(QCloseEvent* event)
{
    // Closing the window stops the run, so no background work outlives what the window shows.
    StopRun();
    event->accept();
}

void TMonteCarloForm::reject()
{
    // Escape and the Close button also stop the run before the dialog hides.
    StopRun();
    QDialog::reject();
}
