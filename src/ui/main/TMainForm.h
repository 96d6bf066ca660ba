#pragma once
// The main window: the evaluation list on the left, the model, inputs, correlation and budget tabs
// on the right, the menus. While an evaluation is shown, its texts, model, level of confidence,
// coverage method and correlation coefficients live in the controls; its record receives them at
// the evaluation switch, the Calculate command and Save.
#include "model/records.h"
#include "text/language.h"
#include "ui/files/open_work.h"
#include "ui/main/evaluation_host.h"

#include <QMainWindow>

#include <memory>
#include <set>
#include <vector>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class TRecentFilesMenu;
class QProgressBar;
class QTabWidget;
class QTableWidget;
class TAboutBox;
class TFileCommands;
class TBudgetTab;
class TCorrelationGrid;
class TConformityPanel;
class TCorrelationTab;
class TFormula;
class TInputCommands;
class TInputEditor;
class TModelTab;
class TMonteCarloForm;
struct TMonteCarloResult;
class TParetoForm;
class TPrintForm;
class TfmOptions;
class TUndoCommands;
struct TEvaluationSnapshot;

class TMainForm : public QMainWindow, public TEvaluationHost, public TOpenWork {
    Q_OBJECT
  public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The evaluation shown in the tabs.
    TOrmetaCalc& ShownEvaluation() override { return *Evaluations[CurrentEvaluation]; }
    TCorrelationGrid& CorrelationGrid() override { return *StringGrid2; }
    bool IsTabShown(const QWidget& tab) const override;
    QString WorkFileName() const override { return CurrentFileName; }
    // Both also set the title: the file's name, the modified mark, the program's name.
    void SetWorkFileName(const QString& name) override;
    void AddNestedEntries(TOrmetaCalc& nested) override;
    void RemoveNestedEntry(const TOrmetaCalc& nested) override;
    const TOrmetaCalc& StoredTree() override;
    bool IsModified() const override { return Modified; }
    void ClearModified() override;

    // Takes an evaluation tree as the open one (the file commands; tests): the main evaluation first,
    // then its nested ones depth first, children before their parent; the main evaluation shown on
    // the model tab, the budget tab at its defaults.
    void LoadEvaluationTree(std::unique_ptr<TOrmetaCalc> main) override;
    // The reset of the New command: one empty main evaluation named "<головна>", every tab emptied,
    // the model tab in front.
    void ResetToNewEvaluation() override;
    // Model texts and correlation grid into a record (the switch, Calculate, Save).
    void StoreModel(TOrmetaCalc& calc) const;
    void StoreCorrelation(TOrmetaCalc& calc) const;

    // Shows the main evaluation on the model tab (start-up, return from the about box).
    void FormActivate();
    // The evaluation switch: saves the shown evaluation, resets the budget entries, loads the selected one.
    void ListBox1Click();
    void DrawFormula();
    // Opens the formula editor on the shown model; after OK the list entries are relabelled.
    void bChangeClick();
    void Edit3Exit();
    // Opening the "Робота" menu: the chart and the report need a calculation.
    void N2Click();
    enum class TCalcMode { Interactive, Silent };
    // Calculate: the interactive call shows its progress; the report's calls run silently.
    void N12Click(TCalcMode mode);
    // The Pareto command: the chart of the last successful calculation, modally.
    void N14Click();
    // The Monte Carlo command: the window on the evaluation last calculated.
    void MonteCarloClick();
    void N15Click();
    void N16Click();
    void N17Click();
    void OptionsClick();
    void SetResultsReady(bool ready);
    // Every change of the open work since the last New, Open or Save calls this; New and Open ask
    // whether to save it first. The results shown no longer belong to the changed work: discarded.
    void MarkModified() override;
    // The modified mark alone: the results shown still belong to the work.
    void MarkSettingsModified() override;
    // The budget tab's results emptied, the Pareto chart and the report disabled until the next
    // successful calculation (a change, a failed calculation).
    void DiscardResults();

    // Evaluations[0] is the main evaluation, owned here; the others are nested records owned by their parents.
    std::vector<TOrmetaCalc*> Evaluations;
    int CurrentEvaluation = 0;
    QString PreviousOutputName;
    bool ResultsReady = false;
    // Sum of |c·u| over the inputs of the evaluation calculated last.
    double TotalContribution = 0;
    // The file Save writes to; empty after New.
    QString CurrentFileName;
    bool Modified = false;
    TFileCommands* FileCommands;
    TUndoCommands* UndoCommands;
    // One print options window for the whole run: it keeps its check marks from one report to the next.
    TPrintForm* PrintForm;

    QListWidget* ListBox1;
    QTabWidget* PageControl1;
    TModelTab* TabSheet1;
    TInputEditor* TabSheet2;
    QWidget* TabSheet4;
    TCorrelationTab* CorrelationControls;
    TInputCommands* InputCommands;
    TBudgetTab* TabSheet3;
    TConformityPanel* ConformityPanel; // on the budget tab, under the results
    TCorrelationGrid* StringGrid2;
    QLabel* Label16;
    QProgressBar* ProgressBar1;

    QMenu* N1;
    QMenu* N2;
    TRecentFilesMenu* RecentFiles;
    QAction* New;
    QAction* Open;
    QAction* Save;
    QAction* SaveAs;
    QAction* Exit;
    QAction* Calculate;
    QAction* Pareto;
    QAction* MonteCarlo;
    QAction* ConformityAction; // opens the conformity panel of the budget tab
    QAction* ShowReport;
    QAction* Options;
    QAction* N15;
    QAction* N16;
    QAction* N17;
    QAction* About;
    QAction* AddNewUNC;
    QAction* MakeChanges;
    QAction* DeleteUnc;

    // Created on first use, kept for the whole run.
    TFormula& FormulaEditor();
    // The chart of the last successful calculation, refilled by each one.
    TParetoForm& ParetoChart();
    // Created on first use, kept for the whole run.
    TMonteCarloForm& MonteCarloWindow();
    // The Monte Carlo window's result for the shown evaluation, if it has one (the report's page).
    const TMonteCarloResult* MonteCarloResultOfShown() const;

  signals:
    // Another evaluation is shown (switch, New, a loaded tree): the inputs and correlation tabs
    // reset their fields and rebuild their name lists from ShownEvaluation().
    void EvaluationShown();
    // A calculation of ShownEvaluation() succeeded and TotalContribution is set (the Pareto chart).
    void EvaluationCalculated();

  protected:
    // Closing asks whether to save first; "Повернутися" or a save that did not happen keeps the window open.
    void closeEvent(QCloseEvent* event) override;
    // A level of confidence that its field refuses keeps the budget tab in front and the evaluation shown.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void UpdateTitle();
    void CreateActions();
    void CreateMenus();
    // The inputs tab's F2, F3 and F4 and its buttons run the input commands.
    void ConnectInputCommands();
    QWidget* CreateCorrelationTab();
    void ShowModel(const TOrmetaCalc& calc);
    // The tree becomes the open work with evaluation `shown` on the model tab (a file read, an undo).
    void ShowTree(std::unique_ptr<TOrmetaCalc> main, int shown);
    // The open work as the undo history keeps it, and the return to such a state.
    TEvaluationSnapshot Snapshot();
    void ShowSnapshot(TEvaluationSnapshot state);
    // The first time an evaluation whose stored formula had to be shown with brackets is shown, the
    // status bar says so.
    void AnnounceGrouping(const TOrmetaCalc& calc);
    void ResetTabs();
    void SetListEntries(const QStringList& entries);
    void CalculateShown();
    void EditModel(int selectionStart, int selectionLength);
    void ShowProgress(bool visible);
    void ShowNow();
    void ChooseLanguage(TLanguage language);
    void ShowLanguageChecks();

    std::unique_ptr<TOrmetaCalc> MainEvaluation;
    std::set<const TOrmetaCalc*> GroupingAnnounced;
    TFormula* Formula = nullptr;
    TParetoForm* ParetoForm = nullptr;
    TMonteCarloForm* MonteCarloForm = nullptr;
    TfmOptions* OptionsWindow = nullptr;
    TAboutBox* AboutBox = nullptr;
};
