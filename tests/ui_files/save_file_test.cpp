// What Save writes: the tree as the core writes it, the shown evaluation brought up to date from the
// window, a new evaluation; and a save that cannot be done leaving the previous file as it was.
#include "file_fixture.h"
#include "ui_main/window_input.h"

#include "model/constructors.h"
#include "ui/main/model_tab.h"

#include "ui/main/correlation_grid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

// Multi-line Cyrillic texts, every kind of input, a nested evaluation and coefficients that must
// survive the trip through the correlation grid.
std::unique_ptr<TOrmetaCalc> RichTree()
{
    // The formula names P, which is added below as a nested evaluation.
    auto main = SmallModel("a*t+b+P");
    main->Description = "Перший рядок\nдругий — «ґ» ±";
    main->ModelDescription = "Модель\n\nпісля порожнього рядка";
    main->TypeA.push_back(CreateTypeA("В", "Спостереження", "t", 3, {1.01, 0.99, 1.0}, 0, 0));
    auto nested = CreateCalc("Вкладене", "P", "В");
    nested->ModelFormula = "x*2";
    AddTypeB(*nested, *UniformInput("x", 1, 0.1));
    AddNested(*main, *nested);
    // The matrix is sized from the tree's own input count, so it fits whatever CountInputs counts.
    const int n = CountInputs(*main);
    main->Correlation.assign(n, TArrDouble(n, 0.0));
    for (int i = 0; i < n; ++i)
        main->Correlation[i][i] = 1;
    main->Correlation[0][1] = main->Correlation[1][0] = 0.3;
    // Values with 15 significant digits check that the window's correlation grid keeps full
    // precision when saving.
    main->Correlation[1][2] = main->Correlation[2][1] = -0.333333333333333;
    main->Correlation[0][3] = main->Correlation[3][0] = 0.123456789012345;
    return main;
}
} // namespace

class SaveFileTest : public FileFixture {};

// The saved file is compared with a fresh serialisation of an identical tree, so any change made
// on the way through the window shows.
TEST_F(SaveFileTest, TheFileIsByteForByteWhatTheCoreWritesOfTheTree)
{
    Form->LoadEvaluationTree(RichTree());
    // With a name already set, Save writes without asking for one.
    Form->CurrentFileName = PathOf(u"rich.orm"_s);

    ASSERT_TRUE(PressSave());

    EXPECT_EQ(FileContents(PathOf(u"rich.orm"_s)), Serialised(*RichTree()));
    EXPECT_EQ(Statuses, QStringList{Saved});
}

TEST_F(SaveFileTest, TheShownEvaluationIsTakenFromTheWindow)
{
    Form->LoadEvaluationTree(RichTree());
    // Row 1 is the first nested evaluation, because the main evaluation is listed first.
    Form->ListBox1->setCurrentRow(1); // P
    Form->TabSheet1->Memo1->setPlainText(u"новий опис\nP"_s);
    Form->TabSheet1->Edit4->setText(u"x*3"_s);
    // P has a single input, so its only cell is the diagonal.
    Form->StringGrid2->SetCellText(0, 0, u"1"_s);
    Form->CurrentFileName = PathOf(u"p.orm"_s);

    ASSERT_TRUE(PressSave());

    const auto read = ReadBack(PathOf(u"p.orm"_s));
    // Nested index 0 is P, the only nested evaluation.
    const TOrmetaCalc& p = GetNested(*read, 0);
    EXPECT_EQ(p.Description, "новий опис\nP");
    EXPECT_EQ(p.ModelFormula, "x*3");
    EXPECT_EQ(p.Correlation, TMatDouble{}) << "a lone input's diagonal is no coefficient";
    // Only the shown evaluation is taken from the window; the main evaluation keeps its formula.
    EXPECT_EQ(read->ModelFormula, "a*t+b+P") << "the main evaluation as it was left";
}

TEST_F(SaveFileTest, WithoutCoefficientsNoMatrixIsWritten)
{
    auto tree = CreateCalc("", "Y", "V");
    tree->ModelFormula = "x0";
    // 300 uniform inputs with no coefficients set, so the grid shows only its defaults.
    for (int k = 0; k < 300; ++k)
        AddTypeB(*tree, *UniformInput("x" + std::to_string(k), k, 1));
    Form->LoadEvaluationTree(std::move(tree));
    // A diagonal cell reads 1 even though no matrix was given.
    ASSERT_EQ(Form->StringGrid2->CellText(7, 7), u"1"_s);
    Form->CurrentFileName = PathOf(u"wide.orm"_s);
    ShowActive(*Form);

    // Sent straight to the form, unlike Press, which first makes the form active if it is not.
    QTest::keyClick(Form.get(), Qt::Key_S, Qt::ControlModifier);

    ASSERT_EQ(Statuses, QStringList{Saved});
    const auto read = ReadBack(PathOf(u"wide.orm"_s));
    EXPECT_TRUE(read->Correlation.empty());
    // 300 × 300 doubles of 8 bytes would be 720000 bytes; the file must be smaller than that.
    EXPECT_LT(QFileInfo(PathOf(u"wide.orm"_s)).size(), 300 * 300 * 8) << "the 300 x 300 matrix is not in the file";
    // Opened again, the grid reads as it did.
    ASSERT_TRUE(OpenThroughMenu(PathOf(u"wide.orm"_s)));
    EXPECT_EQ(Form->StringGrid2->CellText(7, 7), u"1"_s);
    // After reopening, an off-diagonal cell reads 0 and the diagonal reads 1, as before saving.
    EXPECT_EQ(Form->StringGrid2->CellText(7, 8), u"0"_s);
}

TEST_F(SaveFileTest, NewThenSaveWritesAnEmptyMainEvaluationNamedInTheLanguage)
{
    for (const bool ukrainian : {true, false}) {
        SCOPED_TRACE(ukrainian ? "Ukrainian" : "Russian");
        SetCurrentLanguage(ukrainian ? TLanguage::Ukrainian : TLanguage::Russian);
        Form->LoadEvaluationTree(RichTree());
        Form->CurrentFileName = PathOf(u"old.orm"_s);
        // Set so the check after New shows that New resets it.
        Form->SetResultsReady(true);
        Messages.clear();
        Statuses.clear();

        PressNew();
        EXPECT_TRUE(Form->CurrentFileName.isEmpty());
        EXPECT_FALSE(Form->ResultsReady);
        // New cleared the file name, so Save asks for one and this name answers it.
        DialogNames = {PathOf(u"new.orm"_s)};
        ASSERT_TRUE(PressSave());

        const auto read = ReadBack(PathOf(u"new.orm"_s));
        // The empty main evaluation's name is the placeholder in the current language.
        EXPECT_EQ(read->OutputName, ukrainian ? "<головна>" : "<главная>");
        EXPECT_EQ(CountInputs(*read), 0);
        EXPECT_TRUE(read->Correlation.empty());
        EXPECT_EQ(read->ConfidenceLevel, 0.95);
        // The status confirmation follows the language too.
        EXPECT_EQ(Statuses, QStringList{ukrainian ? Saved : u"Успешно сохранено!"_s});
    }
}

TEST_F(SaveFileTest, AFailedSaveLeavesThePreviousFileAndSaysWhy)
{
    const QString existing = PathOf(u"a.orm"_s);
    // A known file whose bytes must survive every failed case unchanged.
    SaveEvaluationToFile(*SmallModel(), QFile::encodeName(existing).toStdString());
    const std::string previous = FileContents(existing);
    QDir(Folder.path()).mkdir(u"folder.orm"_s);

    struct Case {
        const char* What;
        QString Target;
        QString Description;
        QString Coefficient;
        QString Reason;
    };
    // The first two cases fail on the path and the last two on the content, which shows whether a
    // content failure leaves the existing file intact.
    const Case cases[] = {
        {"a folder that does not exist", PathOf(u"missing/b.orm"_s), QString(), u"0.5"_s, u"не знайдено"_s},
        {"a target that is a folder", PathOf(u"folder.orm"_s), QString(), u"0.5"_s, u"папка"_s},
        {"a text Windows-1251 cannot hold", existing, u"€ 漢字"_s, u"0.5"_s, u"1251"_s},
        {"a coefficient that is no number", existing, QString(), u"0,5x"_s, u"не число"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Form->LoadEvaluationTree(SmallModel());
        Form->TabSheet1->Memo1->setPlainText(c.Description);
        // Cell (0,1) is an off-diagonal coefficient, which is parsed when saving.
        Form->StringGrid2->SetCellText(0, 1, c.Coefficient);
        Form->CurrentFileName = c.Target;
        // Marked so the check below shows that a failed save keeps the work marked as modified.
        Form->MarkModified();
        Messages.clear();
        Statuses.clear();

        EXPECT_FALSE(PressSave());

        ASSERT_EQ(Messages.size(), 1);
        EXPECT_NE(Messages[0], Saved);
        EXPECT_TRUE(Messages[0].contains(c.Reason)) << Messages[0].toStdString();
        EXPECT_EQ(FileContents(existing), previous);
        EXPECT_TRUE(QFileInfo(PathOf(u"folder.orm"_s)).isDir());
        // Only files are listed, so folder.orm does not appear; any other entry would be a
        // leftover temporary file.
        EXPECT_EQ(FolderFiles(), QStringList{u"a.orm"_s}) << "no temporary file is left behind";
        EXPECT_TRUE(Form->Modified);
        EXPECT_EQ(Form->CurrentFileName, c.Target);
    }
}

TEST_F(SaveFileTest, AFailedSaveAsKeepsTheCurrentFile)
{
    Form->CurrentFileName = PathOf(u"a.orm"_s);
    DialogNames = {PathOf(u"missing/b.txt"_s)};
    // The folder in the typed name does not exist, so the save fails.
    EXPECT_FALSE(PressSaveAs());
    EXPECT_EQ(Form->CurrentFileName, PathOf(u"a.orm"_s));
    EXPECT_FALSE(Statuses.contains(Saved));
}
