/*
 * Main window: a list of evaluations beside four tabs (model, inputs, correlation, budget), wired
 * to the file, undo, input and calculation commands. MainEvaluation owns the tree; Evaluations
 * holds raw pointers into it, root first and then each nested subtree in collection order, its
 * indices matching the list rows, with CurrentEvaluation naming the shown one. The controls hold
 * the shown evaluation's edits until StoreModel and StoreCorrelation copy them into its record,
 * which switching, calculating and StoredTree do first; Snapshot does the same on a copy.
 * EvaluationShown and EvaluationCalculated fan out to the panels that depend on the shown record,
 * and several dialogs are created only on first use.
 */
#include "ui/main/TMainForm.h"

#include "engine/budget_table.h"
#include "engine/calculation.h"
#include "engine/engine_messages.h"
#include "formula/model_formula.h"
#include "model/constructors.h"
#include "model/input_order.h"
#include "model/list_operations.h"
#include "reports/TPrintForm.h"
#include "reports/pareto/TParetoForm.h"
#include "ui/montecarlo/TMonteCarloForm.h"
#include "ui/main/print_report.h"
#include "text/language.h"
#include "ui/common/named_action.h"
#include "ui/common/decimal_separator.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "ui/dialogs/TAboutBox.h"
#include "ui/files/dropped_file.h"
#include "ui/files/file_commands.h"
#include "ui/files/model_edit_watch.h"
#include "ui/files/recent_files_menu.h"
#include "ui/formula/TFormula.h"
#include "ui/formula/formula_tree.h"
#include "ui/main/TfmOptions.h"
#include "ui/conformity/conformity_panel.h"
#include "ui/main/budget_tab.h"
#include "ui/main/correlation_grid.h"
#include "ui/main/correlation_tab.h"
#include "ui/main/input_commands.h"
#include "ui/main/input_editor.h"
#include "ui/main/keyboard_commands.h"
#include "ui/main/labeled_edit.h"
#include "ui/main/data_commands.h"
#include "ui/main/main_toolbar.h"
#include "ui/main/language_setting.h"
#include "ui/main/model_tab.h"
#include "ui/main/undo_commands.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
QString MainEntryName()
{
    return Tr3("<головна>", "<главная>", "<main>");
}

} // namespace

// Construction order matters: actions exist before the file commands and menus take them, the edit
// menu is placed after N2 exists, and ResetToNewEvaluation runs last because it emits
// EvaluationShown and restarts the undo history, both of which need the connections above.
TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(u"MainForm"_s);
    // CurrentFileName is still empty here, so the title starts as the untitled document.
    UpdateTitle();
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Tall enough for a budget of about twelve rows; the window program keeps it within the screen.
    resize(862, 700);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(u"ListBox1"_s);
    ListBox1->setToolTip(tr("Головне та вкладені оцінювання. Натисніть для переходу"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_s);
    TabSheet1 = new TModelTab(PageControl1);
    TabSheet1->setObjectName(u"TabSheet1"_s);
    TabSheet2 = new TInputEditor(*this, this, PageControl1);
    TabSheet2->setObjectName(u"TabSheet2"_s);
    // Built after TabSheet2 because the correlation controls take a reference to the input editor;
    // it is still added to the tabs before the budget.
    TabSheet4 = CreateCorrelationTab();
    TabSheet3 = new TBudgetTab(PageControl1);
    TabSheet3->setObjectName(u"TabSheet3"_s);
    ConformityPanel = new TConformityPanel(*this, TabSheet3);
    TabSheet3->AddPanelUnderTable(ConformityPanel);
    PageControl1->addTab(TabSheet1, tr("Модель оцінювання"));
    PageControl1->addTab(TabSheet2, tr("Джерела (складові) невизначеності"));
    PageControl1->addTab(TabSheet4, tr("Кореляція"));
    PageControl1->addTab(TabSheet3, tr("Бюджет невизначеності"));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(ListBox1);
    splitter->addWidget(PageControl1);
    // Only the tabs grow with the window; the list keeps its width.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({120, 740});
    splitter->setChildrenCollapsible(false);
    setCentralWidget(splitter);

    Label16 = new QLabel(this);
    Label16->setObjectName(u"Label16"_s);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->setMaximumWidth(200);
    statusBar()->addWidget(Label16);
    statusBar()->addWidget(ProgressBar1);
    // The status bar label and bar stay hidden except during an interactive calculation.
    ShowProgress(false);

    CreateActions();
    FileCommands = new TFileCommands(*this, {New, Open, Save, SaveAs}, this);
    CreateMenus();
    // The undo commands get three callbacks: take a snapshot of the tree and controls, show one
    // back, and the input editor's LeaveEditedInput, the same check that can refuse an evaluation
    // switch.
    UndoCommands = new TUndoCommands(*this, {[this] { return Snapshot(); },
                                             [this](TEvaluationSnapshot state) { ShowSnapshot(std::move(state)); },
                                             [this] { return TabSheet2->LeaveEditedInput(); }});
    // The edit menu is placed using N2's menu action, so CreateMenus must have run.
    QMenu* editMenu = UndoCommands->AddEditMenu(N2->menuAction());
    AddMainToolBar(*this);
    AddDataCommands(*this);
    new TDroppedFileOpener(*this, [this](const QString& file) { FileCommands->OpenEvaluationFile(file); });
    WatchModelEdits(*TabSheet1, *TabSheet3, *this);
    InputCommands = new TInputCommands(*this, *TabSheet2, this);
    ConnectInputCommands();
    // Each newly shown evaluation resets the input editor, the conformity settings and the
    // correlation controls.
    connect(this, &TMainForm::EvaluationShown, TabSheet2, &TInputEditor::Reset);
    connect(this, &TMainForm::EvaluationShown, ConformityPanel, &TConformityPanel::ShowSettings);
    connect(this, &TMainForm::EvaluationCalculated, ConformityPanel, &TConformityPanel::ShowAssessment);
    connect(this, &TMainForm::EvaluationShown, CorrelationControls, &TCorrelationTab::Reset);
    // The correlation controls refresh only when their tab becomes the current one.
    connect(PageControl1, &QTabWidget::currentChanged, CorrelationControls, [this] {
        if (PageControl1->currentWidget() == TabSheet4)
            CorrelationControls->TabSheet4Show();
    });
    PrintForm = new TPrintForm(this);
    // Refilled on every calculation with the shown record and its total contribution.
    connect(this, &TMainForm::EvaluationCalculated, this,
            [this] { ParetoChart().FillParetoChart(ShownEvaluation(), TotalContribution); });
    connect(Pareto, &QAction::triggered, this, &TMainForm::N14Click);
    connect(MonteCarlo, &QAction::triggered, this, &TMainForm::MonteCarloClick);
    connect(ConformityAction, &QAction::triggered, this, [this] {
        PageControl1->setCurrentWidget(TabSheet3);
        ConformityPanel->Reveal();
    });
    // An open Monte Carlo window follows each new calculation; none is created here.
    connect(this, &TMainForm::EvaluationCalculated, this, [this] {
        if (MonteCarloForm)
            MonteCarloForm->Recalculated(ShownEvaluation());
    });
    connect(ShowReport, &QAction::triggered, this, [this] { NM5Click(*this, *PrintForm); });

    connect(ListBox1, &QListWidget::currentRowChanged, this, &TMainForm::ListBox1Click);
    // Both filters stop mouse presses while the budget's level of confidence is not valid; see
    // eventFilter.
    PageControl1->tabBar()->installEventFilter(this);
    ListBox1->viewport()->installEventFilter(this);
    connect(TabSheet1, &TModelTab::EditRequested, this, &TMainForm::bChangeClick);
    AddKeyboardCommands(*this, *editMenu);

    ResetToNewEvaluation();
}

TMainForm::~TMainForm()
{
    // The tabs go while the evaluations they show still exist: a field losing the focus as it is
    // destroyed runs its handlers.
    delete centralWidget();
}

void TMainForm::CreateActions()
{
    New = MakeAction(this, u"New"_s, tr("Новий"), QKeySequence(Qt::CTRL | Qt::Key_N),
                     tr("Створити новий файл оцінювання"));
    Open = MakeAction(this, u"Open"_s, tr("Відкрити..."), QKeySequence(Qt::CTRL | Qt::Key_O),
                      tr("Відкрити файл оцінювання"));
    Save = MakeAction(this, u"Save"_s, tr("Зберегти"), QKeySequence(Qt::CTRL | Qt::Key_S),
                      tr("Зберегти дані у поточний файл"));
    SaveAs = MakeAction(this, u"SaveAs"_s, tr("Зберегти як..."), QKeySequence(), tr("Зберегти дані у новий файл"));
    Exit = MakeAction(this, u"Exit"_s, tr("Вийти"), QKeySequence());
    Calculate = MakeAction(this, u"Calculate"_s, tr("Обчислити"), QKeySequence(Qt::Key_F5));
    Pareto = MakeAction(this, u"Pareto"_s, tr("Діаграма Парето..."), QKeySequence(Qt::Key_F6));
    MonteCarlo = MakeAction(this, u"MonteCarlo"_s, tr("Метод Монте-Карло..."), QKeySequence(Qt::Key_F7));
    ConformityAction = MakeAction(this, u"Conformity"_s,
                                  Tr3("Відповідність межам допуску...", "Соответствие границам допуска...",
                                      "Conformity with tolerance limits..."),
                                  QKeySequence());
    ShowReport = MakeAction(this, u"ShowReport"_s, tr("Друк звіту..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    Options = MakeAction(this, u"Options"_s, tr("Опції..."), QKeySequence(Qt::CTRL | Qt::Key_T));
    N15 = MakeAction(this, u"N15"_s, u"Українська мова"_s, QKeySequence());
    N16 = MakeAction(this, u"N16"_s, u"Русский язык"_s, QKeySequence());
    N17 = MakeAction(this, u"N17"_s, u"English"_s, QKeySequence());
    About = MakeAction(this, u"About"_s, tr("Про програму"), QKeySequence());
    // The buttons of the inputs tab; the input editor enables them and handles them.
    AddNewUNC = MakeAction(this, u"AddNewUNC"_s, tr("Додати нову..."), QKeySequence(Qt::Key_F2));
    MakeChanges = MakeAction(this, u"MakeChanges"_s, tr("Підтвердити зміни"), QKeySequence(Qt::Key_F3));
    DeleteUnc = MakeAction(this, u"DeleteUnc"_s, tr("Видалити"), QKeySequence(Qt::Key_F4));
    // Disabled until ConnectInputCommands wires them; adding them to the window makes their F2 to
    // F4 shortcuts work though no menu holds them.
    for (QAction* action : {AddNewUNC, MakeChanges, DeleteUnc}) {
        action->setEnabled(false);
        addAction(action);
    }
    for (QAction* language : {N15, N16, N17})
        language->setCheckable(true);
    ShowLanguageChecks();

    connect(Exit, &QAction::triggered, this, &QWidget::close);
    connect(Calculate, &QAction::triggered, this, [this] { N12Click(TCalcMode::Interactive); });
    connect(Options, &QAction::triggered, this, &TMainForm::OptionsClick);
    connect(N15, &QAction::triggered, this, &TMainForm::N15Click);
    connect(N16, &QAction::triggered, this, &TMainForm::N16Click);
    connect(N17, &QAction::triggered, this, &TMainForm::N17Click);
    // The About box is created once; closing it runs FormActivate, which selects the main
    // evaluation again.
    connect(About, &QAction::triggered, this, [this] {
        if (!AboutBox) {
            AboutBox = new TAboutBox(this);
            connect(AboutBox, &QDialog::finished, this, &TMainForm::FormActivate);
        }
        AboutBox->ShowOverParent();
    });
}

void TMainForm::ConnectInputCommands()
{
    connect(AddNewUNC, &QAction::triggered, InputCommands, &TInputCommands::Button1Click);
    connect(MakeChanges, &QAction::triggered, InputCommands, &TInputCommands::Button6Click);
    connect(DeleteUnc, &QAction::triggered, InputCommands, &TInputCommands::Button3Click);
    // Each tab button triggers its action, so button and shortcut take one path into the input
    // commands.
    const std::pair<QPushButton*, QAction*> buttons[] = {
        {TabSheet2->Button1, AddNewUNC}, {TabSheet2->Button6, MakeChanges}, {TabSheet2->Button3, DeleteUnc}};
    for (const auto& [button, action] : buttons) {
        action->setEnabled(true);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
    }
}

void TMainForm::CreateMenus()
{
    N1 = menuBar()->addMenu(tr("Файл"));
    N1->setObjectName(u"N1"_s);
    N1->addActions({New, Open, Save, SaveAs});
    N1->addSeparator();
    // Recent files open through the same file commands as Open.
    RecentFiles = new TRecentFilesMenu([this](const QString& path) { FileCommands->OpenEvaluationFile(path); }, N1);
    N1->addMenu(RecentFiles);
    N1->addSeparator();
    N1->addAction(Exit);

    N2 = menuBar()->addMenu(tr("Робота"));
    N2->setObjectName(u"N2"_s);
    N2->addActions({Calculate, Pareto, MonteCarlo, ConformityAction, ShowReport, Options});
    N2->addSeparator();
    QMenu* language = N2->addMenu(tr("Мова"));
    language->setObjectName(u"N13"_s);
    language->addActions({N15, N16, N17});
    // Enabled states are applied again each time the menu opens.
    connect(N2, &QMenu::aboutToShow, this, &TMainForm::N2Click);

    menuBar()->addAction(About);
    N1->setToolTipsVisible(true);
}

QWidget* TMainForm::CreateCorrelationTab()
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(u"TabSheet4"_s);
    auto* group = new QGroupBox(tr("Матриця кореляції"), tab);
    StringGrid2 = CreateCorrelationGrid(group);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(StringGrid2);
    CorrelationControls = new TCorrelationTab(*this, *TabSheet2, tab);
    auto* layout = new QVBoxLayout(tab);
    // The matrix group takes the spare height; the controls keep their own.
    layout->addWidget(group, 1);
    layout->addWidget(CorrelationControls);
    return tab;
}

TFormula& TMainForm::FormulaEditor()
{
    // Created on first use and kept, parented to the window.
    if (!Formula)
        Formula = new TFormula(this);
    return *Formula;
}

TParetoForm& TMainForm::ParetoChart()
{
    // The chart library takes a noticeable moment to set up; the first calculation pays it, not start-up.
    if (!ParetoForm)
        ParetoForm = new TParetoForm(this);
    return *ParetoForm;
}

void TMainForm::SetResultsReady(bool ready)
{
    // The flag gates Pareto, Monte Carlo and the report actions; the Pareto and Monte Carlo
    // handlers check it again.
    ResultsReady = ready;
    Pareto->setEnabled(ready);
    MonteCarlo->setEnabled(ready);
    ShowReport->setEnabled(ready);
}

void TMainForm::MarkModified()
{
    // Records an undo step first, then drops results that no longer match the data.
    MarkSettingsModified();
    DiscardResults();
}

void TMainForm::MarkSettingsModified()
{
    // Typing into a description or the level of confidence is one step until the focus moves on.
    QWidget* focus = focusWidget();
    const bool typing = focus == TabSheet1->Memo1 || focus == TabSheet1->Memo3 || focus == TabSheet3->LabeledEdit8;
    UndoCommands->Record(typing ? focus : nullptr);
    // Modified is read back from the undo commands rather than simply set.
    Modified = UndoCommands->IsModified();
    UpdateTitle();
}

void TMainForm::DiscardResults()
{
    TabSheet3->ClearResults();
    ConformityPanel->ClearAssessment();
    SetResultsReady(false);
}

void TMainForm::SetWorkFileName(const QString& name)
{
    CurrentFileName = name;
    UpdateTitle();
}

void TMainForm::ClearModified()
{
    UndoCommands->MarkSaved();
    Modified = false;
    UpdateTitle();
}

void TMainForm::UpdateTitle()
{
    const QString document =
        CurrentFileName.isEmpty() ? Tr3("Без назви", "Без названия", "Untitled") : QFileInfo(CurrentFileName).fileName();
    // "[*]" is where the modified mark goes; the program's name ends the title on every platform.
    setWindowTitle(document + u"[*] — Ormeta"_s);
    // Qt shows "[*]" as an asterisk while the window is modified and hides it otherwise:
    // "data.orm*" versus "data.orm".
    setWindowModified(Modified);
}

bool TMainForm::IsTabShown(const QWidget& tab) const
{
    return PageControl1->currentWidget() == &tab;
}

void TMainForm::AddNestedEntries(TOrmetaCalc& nested)
{
    // New entries go to the end of both Evaluations and the list, so row k keeps naming
    // Evaluations[k].
    const size_t first = Evaluations.size();
    CollectEvaluations(&nested, Evaluations);
    for (size_t k = first; k < Evaluations.size(); ++k)
        ListBox1->addItem(ToQt(Evaluations[k]->OutputName));
}

void TMainForm::RemoveNestedEntry(const TOrmetaCalc& nested)
{
    // Found by the record itself: nested evaluations elsewhere in the tree may bear the same name.
    const auto entry = std::find(Evaluations.begin(), Evaluations.end(), &nested);
    if (entry == Evaluations.end())
        return;
    const int index = static_cast<int>(entry - Evaluations.begin());
    // Without the blocker, removing a row could change the current row and run ListBox1Click.
    const QSignalBlocker quiet(ListBox1);
    delete ListBox1->takeItem(index);
    Evaluations.erase(entry);
    // CurrentEvaluation keeps pointing at the same record: showing index 3 and removing index 1
    // makes it 2.
    if (index < CurrentEvaluation)
        --CurrentEvaluation;
}

const TOrmetaCalc& TMainForm::StoredTree()
{
    // The shown evaluation's edits are copied into its record first; an exception from reading the
    // correlation grid passes on to the caller.
    TOrmetaCalc& shown = ShownEvaluation();
    StoreModel(shown);
    StoreCorrelation(shown);
    return *Evaluations[0];
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse presses matter, and only while the level field holds an invalid value; everything
    // else goes on as usual.
    if (event->type() != QEvent::MouseButtonPress || TabSheet3->LevelValid())
        return QMainWindow::eventFilter(watched, event);
    if (watched == PageControl1->tabBar()) {
        // The tab bar takes no focus, so the field's own exit check does not run: it runs here.
        const auto* press = static_cast<QMouseEvent*>(event);
        const int tab = PageControl1->tabBar()->tabAt(press->position().toPoint());
        // A press on the budget tab itself or on no tab passes through.
        if (tab < 0 || PageControl1->widget(tab) == TabSheet3)
            return false;
        // Show the budget tab and run the check there; returning true eats the press so the other
        // tab is not opened.
        PageControl1->setCurrentWidget(TabSheet3);
        TabSheet3->LabeledEdit8Exit();
        return true;
    }
    // The click has moved the focus already, and the field's exit check has told why.
    return watched == ListBox1->viewport();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // The file commands decide whether the window may close.
    if (FileCommands->FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void TMainForm::N2Click()
{
    // The menu reads its enabled states from ResultsReady again just before it opens.
    SetResultsReady(ResultsReady);
}

void TMainForm::SetListEntries(const QStringList& entries)
{
    // The blocker keeps the rebuild and the selection of row 0 from running ListBox1Click.
    const QSignalBlocker quiet(ListBox1);
    ListBox1->clear();
    ListBox1->addItems(entries);
    ListBox1->setCurrentRow(0);
}

void TMainForm::ResetTabs()
{
    // Forgetting the announced records lets a reloaded tree show its grouping warning again.
    GroupingAnnounced.clear();
    statusBar()->clearMessage();
    SetResultsReady(false);
    TabSheet1->Clear();
    TabSheet3->ResetForNew();
    ClearCorrelationGrid(*StringGrid2);
}

void TMainForm::ShowModel(const TOrmetaCalc& calc)
{
    TabSheet1->Memo3->setPlainText(ToQt(calc.ModelDescription));
    TabSheet1->LabeledEdit13->setText(ToQt(calc.OutputUnit));
    TabSheet1->Memo1->setPlainText(ToQt(calc.Description));
    TabSheet1->Edit4->setText(ToQt(calc.ModelFormula));
    TabSheet1->Edit3->setText(ToQt(calc.OutputName));
    FillCorrelationGrid(*StringGrid2, calc);
    // Called whenever an evaluation is shown, so the warning can come up on a switch as well as on
    // a load.
    AnnounceGrouping(calc);
}

void TMainForm::AnnounceGrouping(const TOrmetaCalc& calc)
{
    // Keyed by the record's address, so each record's message shows once per loaded tree; a later
    // warning replaces an earlier one in the status bar.
    for (const TWarning& warning : calc.Warnings)
        if (warning.Code == "grouping" && GroupingAnnounced.insert(&calc).second)
            statusBar()->showMessage(ToQt(warning.Text()));
}

void TMainForm::ResetToNewEvaluation()
{
    ResetTabs();
    // One empty evaluation is both the owned tree and the only list entry.
    MainEvaluation = CreateCalc("", "", "");
    Evaluations = {MainEvaluation.get()};
    CurrentEvaluation = 0;
    SetListEntries({MainEntryName()});
    // The output field gets the main entry's label, so it is not empty for a later calculation.
    TabSheet1->Edit3->setText(MainEntryName());
    PageControl1->setCurrentWidget(TabSheet1);
    DrawFormula();
    emit EvaluationShown();
    // Restarted last, so the fresh state becomes the first undo state.
    UndoCommands->Restart();
}

void TMainForm::LoadEvaluationTree(std::unique_ptr<TOrmetaCalc> main)
{
    ShowTree(std::move(main), 0);
    PageControl1->setCurrentWidget(TabSheet1);
    UndoCommands->Restart();
}

void TMainForm::ShowTree(std::unique_ptr<TOrmetaCalc> main, int shown)
{
    ResetTabs();
    MainEvaluation = std::move(main);
    Evaluations = {MainEvaluation.get()};
    // Same collection order as Snapshot, so a snapshot's shown index points at the same record
    // after it is shown again.
    for (int i = 0; i < CountNested(*MainEvaluation); ++i)
        CollectEvaluations(NestedAt(*MainEvaluation, i), Evaluations);
    // Keeps the index in range: 5 with three evaluations becomes 2; the list always holds at least
    // the root.
    CurrentEvaluation = std::clamp(shown, 0, static_cast<int>(Evaluations.size()) - 1);
    ShowModel(ShownEvaluation());
    // Only the root entry gets a label when its name is empty.
    QStringList entries{MainEvaluation->OutputName.empty() ? MainEntryName() : ToQt(MainEvaluation->OutputName)};
    for (size_t k = 1; k < Evaluations.size(); ++k)
        entries << ToQt(Evaluations[k]->OutputName);
    SetListEntries(entries);
    {
        // SetListEntries selected row 0; the shown row is selected quietly so no switch runs.
        const QSignalBlocker quiet(ListBox1);
        ListBox1->setCurrentRow(CurrentEvaluation);
    }
    DrawFormula();
    emit EvaluationShown();
}

TEvaluationSnapshot TMainForm::Snapshot()
{
    TEvaluationSnapshot state;
    state.Tree = CloneCalc(*Evaluations[0]);
    // Built in the same order as Evaluations, so copies[CurrentEvaluation] is the clone of the
    // shown record; the live tree is left as it is.
    std::vector<TOrmetaCalc*> copies{state.Tree.get()};
    for (int i = 0; i < CountNested(*state.Tree); ++i)
        CollectEvaluations(NestedAt(*state.Tree, i), copies);
    // The shown evaluation's texts and coefficients are in the controls, not yet in its record.
    StoreModel(*copies[CurrentEvaluation]);
    try {
        StoreCorrelation(*copies[CurrentEvaluation]);
    }
    catch (const std::exception&) {
        // A coefficient that is no number is refused with its message by Save, Calculate and the
        // evaluation switch; the step keeps the coefficients the record last took.
    }
    state.ShownEvaluation = CurrentEvaluation;
    // The budget's level text and coverage choice are kept as typed, since StoreModel does not put
    // them into the record.
    state.LevelText = ToStd(TabSheet3->LabeledEdit8->text());
    state.CoverageChoice = TabSheet3->ComboBox7->currentIndex();
    return state;
}

void TMainForm::ShowSnapshot(TEvaluationSnapshot state)
{
    // The tab the user is on is restored after ShowTree.
    QWidget* tab = PageControl1->currentWidget();
    ShowTree(std::move(state.Tree), state.ShownEvaluation);
    // Set after ShowTree, whose ResetTabs has reset the budget tab.
    TabSheet3->LabeledEdit8->setText(ToQt(state.LevelText));
    TabSheet3->ComboBox7->setCurrentIndex(state.CoverageChoice);
    PageControl1->setCurrentWidget(tab);
    Modified = UndoCommands->IsModified();
    UpdateTitle();
}

void TMainForm::StoreModel(TOrmetaCalc& calc) const
{
    calc.ModelDescription = ToStd(TabSheet1->Memo3->toPlainText());
    calc.OutputName = ToStd(TabSheet1->Edit3->text());
    calc.OutputUnit = ToStd(TabSheet1->LabeledEdit13->text());
    calc.Description = ToStd(TabSheet1->Memo1->toPlainText());
    // A formula the user confirmed is read as typed; one shown as it was read keeps the grammar it was read in.
    const std::string shown = ToStd(TabSheet1->Edit4->text());
    if (shown != calc.ModelFormula || calc.FormulaGrammar == TFormulaGrammar::Conventional) {
        SetTypedFormula(calc, shown);
        // SetTypedFormula may store a different text; the field is updated so the next comparison
        // with the record sees no change.
        if (calc.ModelFormula != shown)
            TabSheet1->Edit4->setText(ToQt(calc.ModelFormula));
    }
}

void TMainForm::StoreCorrelation(TOrmetaCalc& calc) const
{
    // The grid is read for as many inputs as the record has; an unreadable coefficient throws from
    // here, which the catches in Snapshot and ListBox1Click handle.
    calc.Correlation = ReadCorrelationGrid(*StringGrid2, CountInputs(calc));
}

void TMainForm::FormActivate()
{
    TabSheet1->Memo1->moveCursor(QTextCursor::End);
    TabSheet1->Memo3->moveCursor(QTextCursor::End);
    {
        // Row 0 is selected quietly and ListBox1Click is then called directly, so the switch runs
        // with its checks even when row 0 was already current.
        const QSignalBlocker quiet(ListBox1);
        ListBox1->setCurrentRow(0);
    }
    ListBox1Click();
}

void TMainForm::ListBox1Click()
{
    const int selected = ListBox1->currentRow();
    if (selected < 0)
        return;
    // Staying on the same row needs no check; leaving needs the input editor's consent, and a
    // refusal puts the selection back quietly.
    if (selected != CurrentEvaluation && !TabSheet2->LeaveEditedInput()) {
        const QSignalBlocker quiet(ListBox1);
        ListBox1->setCurrentRow(CurrentEvaluation);
        return;
    }
    TabSheet3->ClearResults();
    TOrmetaCalc& leaving = ShownEvaluation();
    StoreModel(leaving);
    // Each of these three reads can throw; CurrentEvaluation changes only after all succeed, so
    // list and index keep agreeing.
    try {
        leaving.ConfidenceLevel = TabSheet3->ConfidenceLevel();
        leaving.CoverageMethod = TabSheet3->CoverageMethod();
        StoreCorrelation(leaving);
    }
    catch (const std::exception& error) {
        // The evaluation being left stays shown, and highlighted; its texts are saved already.
        {
            const QSignalBlocker quiet(ListBox1);
            ListBox1->setCurrentRow(CurrentEvaluation);
        }
        ShowMessage(this, ToQt(error.what()));
        return;
    }
    TabSheet3->ResetEntries();
    CurrentEvaluation = selected;
    ShowModel(ShownEvaluation());
    PageControl1->setCurrentWidget(TabSheet1);
    DrawFormula();
    // The newly shown evaluation starts without results, even if it was calculated before.
    SetResultsReady(false);
    emit EvaluationShown();
}

void TMainForm::DrawFormula()
{
    TabSheet1->DrawFormula();
}

void TMainForm::bChangeClick()
{
    // Opens the editor with the caret at the end of the formula and nothing selected.
    const int end = static_cast<int>(TabSheet1->Edit4->text().size());
    EditModel(end, 0);
}

void TMainForm::EditModel(int selectionStart, int selectionLength)
{
    // Edit3Exit renames list entries that still carry this old name.
    PreviousOutputName = TabSheet1->Edit3->text();
    TFormula& editor = FormulaEditor();
    QStringList inputNames;
    // The editor gets the shown evaluation's input names in input order.
    for (const InputView& input : InputsInOrder(ShownEvaluation()))
        inputNames << ToQt(input.Name());
    editor.SetModel(TabSheet1->Edit3->text(), TabSheet1->Edit4->text(), TabSheet1->LabeledEdit13->text(), inputNames);
    editor.EditFormula->setSelection(selectionStart, selectionLength);
    const int result = RunFormulaEditor(editor);
    // Back to the main window, so that its shortcuts (F5) work at once even without a window manager.
    activateWindow();
    if (result != QDialog::Accepted)
        return;
    TabSheet1->Edit3->setText(editor.OutputName());
    // The field shows the text that will be kept and saved: brackets added where the old grouping rules
    // would read the typed formula otherwise.
    TabSheet1->Edit4->setText(ToQt(TypedFormulaToKeep(ToStd(editor.Formula()), ModelSymbols(ShownEvaluation()))));
    TabSheet1->LabeledEdit13->setText(editor.Unit());
    DrawFormula();
    // Every list entry equal to the old name is renamed, entries of other evaluations with that
    // name included.
    Edit3Exit();
    // Counts as an edit: an undo step is recorded and results are discarded.
    MarkModified();
}

void TMainForm::Edit3Exit()
{
    // An empty name is replaced by a placeholder before the list entries are renamed.
    if (TabSheet1->Edit3->text().isEmpty())
        TabSheet1->Edit3->setText(Tr3("<без назви>", "<без названия>", "<unnamed>"));
    for (int row = 0; row < ListBox1->count(); ++row) {
        QListWidgetItem* entry = ListBox1->item(row);
        if (entry->text() == PreviousOutputName)
            entry->setText(TabSheet1->Edit3->text());
    }
}

void TMainForm::ShowProgress(bool visible)
{
    Label16->setVisible(visible);
    ProgressBar1->setVisible(visible);
}

// The window does not answer the user while the engine works: only pending layout and painting run.
void TMainForm::ShowNow()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TMainForm::N12Click(TCalcMode mode)
{
    const bool interactive = mode == TCalcMode::Interactive;
    // Only interactive mode shows the bar; it moves in fixed steps, 50 before the work and 75
    // after, not by measured progress.
    if (interactive) {
        Label16->setText(Tr3("Обчислення...", "Вычисления...", "Calculating..."));
        ProgressBar1->setRange(0, 100);
        ProgressBar1->setValue(50);
        ShowProgress(true);
        // Lets the label and bar paint before the calculation blocks the loop.
        ShowNow();
    }
    bool calculated = false;
    try {
        CalculateShown();
        calculated = true;
    }
    catch (const EFormula& error) {
        DiscardResults();
        // The engine's position is 1-based and the selection 0-based: an error at 5 in "a + bb*2"
        // opens the editor selecting "bb", from index 4 for 2 characters.
        ShowMessage(this, ToQt(error.Text));
        // The characters at fault are selected: an unknown name whole.
        EditModel(error.Position - 1, FormulaFaultLength(TabSheet1->Edit4->text(), error.Position));
        // Reached after the modal editor closes, so the model tab stays shown with the formula
        // just edited.
        PageControl1->setCurrentWidget(TabSheet1);
    }
    catch (const std::exception& error) {
        DiscardResults();
        ShowMessage(this, ToQt(error.what()));
    }
    if (interactive) {
        if (calculated) {
            ProgressBar1->setValue(ProgressBar1->value() + 25);
            ShowNow();
        }
        ShowProgress(false);
    }
}

void TMainForm::CalculateShown()
{
    // A missing output name is refused before anything is stored or computed.
    if (TabSheet1->Edit3->text().isEmpty())
        throw std::runtime_error(MissingOutputNameText());
    TOrmetaCalc& calc = ShownEvaluation();
    // The budget table gets its frame for this many inputs before the record is filled and
    // computed.
    TabSheet3->ShowTableFrame(CountInputs(calc));
    // A throw from storing, reading settings or computing skips the results and ready flag below;
    // N12Click then discards results.
    StoreModel(calc);
    calc.ConfidenceLevel = TabSheet3->ConfidenceLevel();
    StoreCorrelation(calc);
    calc.CoverageMethod = TabSheet3->CoverageMethod();
    CalcEvaluation(calc, FormulaDecimalSeparator());
    // The leading "::" calls the free function, not this member of the same name.
    TotalContribution = ::TotalContribution(calc);
    TabSheet3->ShowResults(calc);
    PageControl1->setCurrentWidget(TabSheet3);
    SetResultsReady(true);
    // Emitted after the ready flag is set, so the Pareto chart, conformity panel and Monte Carlo
    // window see the new results.
    emit EvaluationCalculated();
    TabSheet1->Label13->clear();
}

void TMainForm::N14Click()
{
    if (ResultsReady)
        ParetoChart().ShowModal();
}

const TMonteCarloResult* TMainForm::MonteCarloResultOfShown() const
{
    // No Monte Carlo window yet means no result.
    return MonteCarloForm ? MonteCarloForm->ResultFor(*Evaluations[CurrentEvaluation]) : nullptr;
}

TMonteCarloForm& TMainForm::MonteCarloWindow()
{
    if (!MonteCarloForm)
        MonteCarloForm = new TMonteCarloForm(this);
    return *MonteCarloForm;
}

void TMainForm::MonteCarloClick()
{
    if (ResultsReady)
        MonteCarloWindow().ShowEvaluation(ShownEvaluation());
}

void TMainForm::N15Click()
{
    ChooseLanguage(TLanguage::Ukrainian);
}

void TMainForm::N16Click()
{
    ChooseLanguage(TLanguage::Russian);
}

void TMainForm::N17Click()
{
    ChooseLanguage(TLanguage::English);
}

// The choice applies from the next start: the check marks keep showing the language in use.
void TMainForm::ChooseLanguage(TLanguage language)
{
    // The click has toggled the action's check already; reading the language in use puts all three
    // marks back before SetLanguage runs.
    ShowLanguageChecks();
    SetLanguage(this, language);
}

void TMainForm::ShowLanguageChecks()
{
    N15->setChecked(CurrentLanguage() == TLanguage::Ukrainian);
    N16->setChecked(CurrentLanguage() == TLanguage::Russian);
    N17->setChecked(CurrentLanguage() == TLanguage::English);
}

void TMainForm::OptionsClick()
{
    // Created once and shown modally each time.
    if (!OptionsWindow)
        OptionsWindow = new TfmOptions(this);
    OptionsWindow->exec();
}
