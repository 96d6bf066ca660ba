// Opening a large evaluation in the window, y = x1 + x2 + … over n independent Type B inputs: the text
// file read and the tree shown (input list, model, correlation grid), laid out and painted. And the
// budget of n inputs shown in the budget grid, against the way it was shown before: a table item per
// cell and every row fitted to its wrapped texts.
//
// For the whole program, with its start and its memory: bench/make_large_evaluation.py N FILE.ormj,
// then /usr/bin/time -v ./ormeta FILE.ormj.
#include "engine/budget_table.h"
#include "files/evaluation_json.h"
#include "qt/text_convert.h"
#include "ui/main/TMainForm.h"
#include "ui/main/budget_grid.h"
#include "report_bench_support.h"

#include "ui/main/undo_commands.h"

#include <QHeaderView>
#include <QTableWidget>
#include <benchmark/benchmark.h>

#include <fstream>

namespace {

std::unique_ptr<TOrmetaCalc> SumTree(int n)
{
    auto calc = std::make_unique<TOrmetaCalc>();
    calc->OutputName = "y";
    calc->ConfidenceLevel = 0.95;
    for (int i = 1; i <= n; ++i) {
        auto b = std::make_unique<TOrmetaTypeB>();
        b->Name = "x" + std::to_string(i);
        b->Value = i;
        b->StdUncertainty = 0.01 * i;
        b->Distribution = DistUniform;
        calc->ModelFormula += (i == 1 ? "" : "+") + b->Name;
        calc->TypeB.push_back(std::move(b));
    }
    return calc;
}

std::string SumOfInputs(int n)
{
    return EvaluationToJson(*SumTree(n));
}

// The resident memory of this process, in MB (Linux).
double ResidentMB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

void OpenInWindow(benchmark::State& state)
{
    const std::string text = SumOfInputs(static_cast<int>(state.range(0)));
    TMainForm form;
    form.resize(1000, 700);
    form.show();
    for (auto _ : state) {
        form.LoadEvaluationTree(EvaluationFromJson(text));
        QApplication::processEvents();
    }
}

// Undo steps of a large evaluation with one correlation coefficient set, so that its matrix is n x n: the
// memory the history keeps for each step (a step is the window's record of a change).
void UndoStepsKept(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    constexpr int steps = 5;
    auto tree = SumTree(n);
    tree->Correlation.assign(static_cast<size_t>(n), TArrDouble(static_cast<size_t>(n), 0.0));
    for (int k = 0; k < n; ++k)
        tree->Correlation[static_cast<size_t>(k)][static_cast<size_t>(k)] = 1.0;
    tree->Correlation[0][1] = tree->Correlation[1][0] = 0.5;
    TMainForm form;
    form.LoadEvaluationTree(std::move(tree));
    double kept = 0;
    for (auto _ : state) {
        const double before = ResidentMB();
        for (int k = 0; k < steps; ++k)
            form.UndoCommands->Record();
        kept = (ResidentMB() - before) / steps;
    }
    state.counters["MB_per_step"] = kept;
}

TBudgetTable BudgetOf(int n)
{
    TBudgetTable table;
    table.Titles = {"Змінна", "Оцінка", "Стандартна невизначеність", "Розподіл", "Ступені свободи",
                    "Коефіцієнт чутливості", "Внесок"};
    for (int i = 1; i <= n; ++i)
        table.Rows.push_back({"x" + std::to_string(i), std::to_string(i) + " мг/дм3", "0.010 мг/дм3", "Рівномірний",
                              "Безмежність", "1", "0.010"});
    table.Rows.push_back({"y", "50005000 мг/дм3", "58 мг/дм3", "", "", "", ""});
    return table;
}

void BudgetBefore(benchmark::State& state)
{
    const TBudgetTable table = BudgetOf(static_cast<int>(state.range(0)));
    QTableWidget grid;
    grid.resize(900, 500);
    grid.setWordWrap(true);
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid.show();
    for (auto _ : state) {
        grid.setRowCount(static_cast<int>(table.Rows.size()));
        grid.setColumnCount(BudgetColumns);
        for (int row = 0; row < grid.rowCount(); ++row)
            for (int column = 0; column < BudgetColumns; ++column)
                grid.setItem(row, column, new QTableWidgetItem(ToQt(table.Rows[row][column])));
        grid.resizeRowsToContents();
        QApplication::processEvents();
    }
}

void BudgetNow(benchmark::State& state)
{
    const TBudgetTable table = BudgetOf(static_cast<int>(state.range(0)));
    TBudgetGrid grid(nullptr);
    grid.resize(900, 500);
    grid.show();
    for (auto _ : state) {
        grid.ShowTable(table);
        QApplication::processEvents();
    }
}

BENCHMARK(UndoStepsKept)->Arg(3000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenInWindow)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
// Each item set relays out the rows fitted to their contents: a thousand rows take minutes.
BENCHMARK(BudgetBefore)->Arg(100)->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BudgetNow)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

// The window needs an application object; a message box would wait for a click, so it ends the run.
int main(int argc, char** argv)
{
    return RunReportBenchmarks(argc, argv);
}
