// Data in and out of the window: the budget copied and exported by the command line's CSV writer, and
// observations imported from a file as Type A inputs with their correlation coefficients.
#include "window_fixture.h"
#include "window_input.h"

#include "files/budget_json.h"
#include "ui/common/file_dialog.h"
#include "ui/dialogs/TImportObservations.h"
#include "ui/main/budget_grid.h"
#include "ui/main/correlation_grid.h"
#include "ui/main/input_editor.h"
#include "ui/main/input_position.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

// The file dialog answers with Chosen for every dialog kind, so a test sets Chosen before
// triggering a command that asks for a file.
class DataTransferTest : public UiFixture {
  protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        SetFileDialogHandler([this](FileDialogKind, QWidget*, const QString&, const QString&) { return Chosen; });
    }
    void TearDown() override
    {
        SetFileDialogHandler({});
        // Separators changed by a test are set back to "." and "," for the tests that follow.
        SetRegionalSeparators({".", ","});
        UiFixture::TearDown();
    }
    QAction* Command(TMainForm& form, const char* name)
    {
        // EXPECT is used rather than ASSERT, because gtest's ASSERT can only be used in a function
        // returning void.
        auto* action = form.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    QString Chosen;
};

// The lines of a text, each split at the separator.
QList<QStringList> Cells(const QString& text, QChar separator)
{
    QList<QStringList> rows;
    // Rows are split on CRLF and blank lines are skipped, so a trailing line break adds no row.
    for (const QString& line : text.split(u"\r\n"_s, Qt::SkipEmptyParts))
        rows << line.split(separator);
    return rows;
}

TEST_F(DataTransferTest, CtrlCOnTheBudgetCopiesEveryNumberInFullWithTheUsersDecimalMark)
{
    TMainForm form;
    form.LoadEvaluationTree(SmallModel("a*b/3"));
    ShowActive(form);
    ClickTab(form, 3);
    QTableView* budget = form.TabSheet3->StringGrid3;
    // Nothing calculated yet: the command says so and leaves the clipboard alone.
    QGuiApplication::clipboard()->setText(u"before"_s);
    Command(form, "CopyBudget")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
    ASSERT_EQ(Messages.size(), 1);
    // Cleared so that later checks see only new messages.
    Messages.clear();

    // The regional separators switch to "," first, so the copied numbers must carry a comma where
    // the budget JSON has a point.
    SetRegionalSeparators({",", " "});
    PressCalculate(form);
    ASSERT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    budget->setFocus();
    QTest::keyClick(budget, Qt::Key_C, Qt::ControlModifier);
    const QList<QStringList> rows = Cells(QGuiApplication::clipboard()->text(), u'\t');
    ASSERT_EQ(rows.size(), 4); // the header, two inputs, the result
    EXPECT_EQ(rows[0].mid(0, 4), (QStringList{u"name"_s, u"value"_s, u"unit"_s, u"standard_uncertainty"_s}));
    const nlohmann::json json = BudgetJson(*form.Evaluations[0]);
    // The cell is copied because replace works in place and cell is const. For example, "16,666"
    // becomes 16.666.
    const auto number = [](const QString& cell) { return QString(cell).replace(u',', u'.').toDouble(); };
    // Rows 1 and 2 follow the JSON's input order, and columns 3 and 8 hold the standard
    // uncertainty and the contribution. They are compared exactly, since the copy keeps every
    // digit.
    for (int k = 0; k < 2; ++k) {
        const nlohmann::json& input = json["inputs"][k];
        EXPECT_EQ(rows[k + 1][0].toStdString(), input["name"].get<std::string>());
        EXPECT_EQ(number(rows[k + 1][3]), input["standard_uncertainty"].get<double>());
        EXPECT_EQ(number(rows[k + 1][8]), input["contribution"].get<double>());
    }
    // The result row's value is 50/3 = 16.666…, which cannot be written without a decimal mark.
    EXPECT_TRUE(rows[3][1].contains(u',')) << "50/3 has decimals: " << rows[3][1].toStdString();
    EXPECT_EQ(number(rows[3][1]), json["output"]["value"].get<double>());
    // Column 11 of the result row holds the expanded uncertainty.
    EXPECT_EQ(number(rows[3][11]), json["output"]["expanded_uncertainty"].get<double>());

    // The menu command copies the same text.
    QGuiApplication::clipboard()->clear();
    Command(form, "CopyBudget")->trigger();
    EXPECT_EQ(Cells(QGuiApplication::clipboard()->text(), u'\t'), rows);
    EXPECT_TRUE(form.N2->actions().contains(Command(form, "CopyBudget")));
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
}

TEST_F(DataTransferTest, ExportBudgetWritesTheCsvInTheChosenStyle)
{
    TMainForm form;
    form.LoadEvaluationTree(SmallModel("a*b/3"));
    PressCalculate(form);
    ASSERT_TRUE(Messages.isEmpty());
    QAction* exportBudget = Command(form, "ExportBudget");
    EXPECT_TRUE(form.N1->actions().contains(exportBudget));
    struct Case {
        TChoice Choice;
        const char* File;
        QChar Separator;
        QChar Decimal;
    };
    // Yes gives comma-separated fields with a point as decimal mark; No gives semicolons with a
    // comma as decimal mark.
    for (const Case& c : {Case{TChoice::Yes, "plain", u',', u'.'}, Case{TChoice::No, "semicolons.csv", u';', u','}}) {
        Chosen = Folder.filePath(QString::fromLatin1(c.File));
        Choice = c.Choice;
        exportBudget->trigger();
        // A chosen name without .csv gets the extension added, so the plain name is opened as
        // "plain.csv".
        QFile file(Chosen.endsWith(u".csv"_s) ? Chosen : Chosen + u".csv"_s);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QList<QStringList> rows = Cells(QString::fromUtf8(file.readAll()), c.Separator);
        ASSERT_EQ(rows.size(), 4);
        EXPECT_EQ(rows[0].size(), 12); // the columns of the CSV budget
        // The output value 16.666… must start with the case's decimal mark between 16 and 666.
        EXPECT_TRUE(rows[3][1].startsWith(u"16"_s + c.Decimal + u"666"_s)) << rows[3][1].toStdString();
    }
    // Going back writes nothing.
    Chosen = Folder.filePath(u"cancelled.csv"_s);
    Choice = TChoice::Cancel;
    exportBudget->trigger();
    EXPECT_FALSE(QFile::exists(Chosen));
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
}

// GUM H.2: five simultaneous readings of the voltage, the current and the phase angle.
constexpr char kGumH2[] = "V;I;phi\n"
                          "5,007;19,663;1,0456\n"
                          "4,994;19,639;1,0438\n"
                          "5,005;19,640;1,0468\n"
                          "4,990;19,685;1,0428\n"
                          "4,999;19,678;1,0433\n";

// Each click writes the GUM H.2 readings to h2.csv and points Chosen at it, so the file dialog
// returns that path.
class ImportTest : public DataTransferTest {
  protected:
    // Clicks the toolbar's import button; while the import window is open, act runs on it.
    void ClickImport(TMainForm& form, std::function<void(TImportObservations&)> act)
    {
        Chosen = Folder.filePath(u"h2.csv"_s);
        QFile file(Chosen);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kGumH2);
        file.close();
        // The import window runs a modal loop, so the click below returns only once it closes. The
        // zero-delay timer queued before the click runs act inside that loop, and an ASSERT there
        // leaves only the lambda.
        QTimer::singleShot(0, qApp, [act] {
            auto* dialog = qobject_cast<TImportObservations*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
        auto* bar = form.findChild<QToolBar*>(u"ToolBar1"_s);
        QTest::mouseClick(bar->widgetForAction(Command(form, "ImportObservations")), Qt::LeftButton);
    }
    static void ClickButton(TImportObservations& dialog, QDialogButtonBox::StandardButton which)
    {
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }
};

TEST_F(ImportTest, GumH2ReadingsBecomeThreeCorrelatedTypeAInputs)
{
    // English is chosen so that the label text and the message text can be matched.
    SetCurrentLanguage(TLanguage::English);
    TMainForm form;
    form.LoadEvaluationTree(SmallModel());
    ShowActive(form);
    QString label;
    QString summary;
    ClickImport(form, [&](TImportObservations& dialog) {
        label = dialog.findChild<QLabel*>(u"Label1"_s)->text();
        summary = dialog.findChild<QPlainTextEdit*>(u"Summary"_s)->toPlainText();
        ClickButton(dialog, QDialogButtonBox::Ok);
    });
    // The label reports what was detected in the file: five rows, three columns, semicolons and a
    // comma as decimal mark.
    EXPECT_TRUE(label.contains(u"5 data rows, 3 columns; separator: semicolon, decimal mark: «,»"_s))
        << label.toStdString();
    EXPECT_TRUE(summary.contains(u"r(V, phi) = "_s)) << summary.toStdString();
    ASSERT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();

    const TOrmetaCalc& calc = form.ShownEvaluation();
    ASSERT_EQ(calc.TypeA.size(), 3u);
    struct Expected {
        const char* Name;
        double Mean;
        double Uncertainty;
        double Tolerance;
    };
    const Expected expected[] = {
        {"V", 4.9990, 0.0032, 0.00005}, {"I", 19.6610, 0.0095, 0.00005}, {"phi", 1.04446, 0.00075, 0.000005}};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(calc.TypeA[k]->Name, expected[k].Name);
        EXPECT_NEAR(calc.TypeA[k]->Value, expected[k].Mean, expected[k].Tolerance) << k;
        EXPECT_NEAR(calc.TypeA[k]->StdUncertainty, expected[k].Uncertainty, expected[k].Uncertainty * 0.02) << k;
    }
    // The coefficients stand in the correlation grid, both halves, beside the inputs that were there.
    TCorrelationGrid& grid = form.CorrelationGrid();
    // Five columns: the model's two inputs plus the three imported ones.
    ASSERT_EQ(grid.columnCount(), 5);
    // Both halves of each pair must hold the same text before the coefficient is read as a number.
    const auto coefficient = [&](const char* x, const char* y) {
        const int p = InputPosition(calc, x);
        const int q = InputPosition(calc, y);
        EXPECT_EQ(CorrelationCellText(grid, p, q), CorrelationCellText(grid, q, p));
        return CorrelationCellText(grid, p, q).toDouble();
    };
    EXPECT_NEAR(coefficient("V", "I"), -0.36, 0.005);
    EXPECT_NEAR(coefficient("V", "phi"), 0.86, 0.005);
    EXPECT_NEAR(coefficient("I", "phi"), -0.65, 0.005);
    // Pairs between an input that was already there and an imported one stay 0.
    EXPECT_EQ(coefficient("a", "V"), 0);
    EXPECT_TRUE(form.IsModified());
    EXPECT_GE(form.TabSheet2->ComboBox2->findText(u"phi"_s), 0);
}

TEST_F(ImportTest, OnlyTickedColumnsComeAndTakenNamesStopTheImport)
{
    SetCurrentLanguage(TLanguage::English);
    TMainForm form;
    form.LoadEvaluationTree(SmallModel());
    ShowActive(form);
    ClickImport(form, [](TImportObservations& dialog) {
        auto* columns = dialog.findChild<QListWidget*>(u"Columns"_s);
        columns->item(1)->setCheckState(Qt::Unchecked);
        ClickButton(dialog, QDialogButtonBox::Ok);
    });
    ASSERT_EQ(form.ShownEvaluation().TypeA.size(), 2u);
    EXPECT_EQ(form.ShownEvaluation().TypeA[1]->Name, "phi");

    // V is there now: a second import adds nothing and says why.
    ClickImport(form, [](TImportObservations& dialog) { ClickButton(dialog, QDialogButtonBox::Ok); });
    EXPECT_EQ(form.ShownEvaluation().TypeA.size(), 2u);
    EXPECT_EQ(Messages, QStringList{u"The evaluation already has an input «V». Nothing was added."_s});

    // No column ticked: nothing to confirm.
    bool okEnabled = true;
    ClickImport(form, [&okEnabled](TImportObservations& dialog) {
        auto* columns = dialog.findChild<QListWidget*>(u"Columns"_s);
        for (int k = 0; k < columns->count(); ++k)
            columns->item(k)->setCheckState(Qt::Unchecked);
        // The state of OK is read while the window is still open, before Cancel closes it.
        okEnabled = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
        ClickButton(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(okEnabled);
}

} // namespace
