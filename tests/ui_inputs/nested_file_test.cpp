// A calculated input whose nested evaluation is taken from another evaluation file.
#include "inputs_fixture.h"

#include "files/evaluation_file.h"
#include "qt/text_convert.h"

#include <QFile>

using namespace Qt::StringLiterals;

// Saves a standard evaluation file for each test and answers every file dialog with Chosen, so F2,
// the kind box, the nested-file button and F3 build a calculated input from whatever file a test
// names.
class NestedFileTest : public InputsTest {
  protected:
    void SetUp() override
    {
        InputsTest::SetUp();
        // The standard evaluation "Std" (input a, nested K with nested L) saved in its own file.
        auto standard = CreateCalc("standard model", "Std", "kg");
        // Std gets the formula a*K, one uniform input a, and a nested K that has a nested L, so
        // the copied tree is two levels deep.
        standard->ModelFormula = "a*K";
        AddTypeB(*standard, *UniformInput("a", 1, 0.1));
        auto k = CreateCalc("", "K", "");
        AddNested(*k, *CreateCalc("", "L", ""));
        AddNested(*standard, *k);
        StandardFile = Folder.filePath(u"standard.orm"_s);
        SaveEvaluationToFile(*standard, ToStd(StandardFile));
        // The handler ignores the dialog's kind and arguments; the cancel case below uses an empty
        // Chosen.
        SetFileDialogHandler([this](FileDialogKind, QWidget*, const QString&, const QString&) { return Chosen; });
    }

    void CreateFromFile(const QString& file)
    {
        Add(u"m"_s);
        ChooseKind(TKindItem::Calculated);
        // Chosen must be set before the button is clicked, because the handler reads it at that
        // moment.
        Chosen = file;
        Click(Editor().AddStBut);
        Apply();
    }

    QString StandardFile;
    QString Chosen;
};

TEST_F(NestedFileTest, AttachesTheFilesTreeUnderTheInputsName)
{
    CreateUniform(u"b"_s);
    CreateFromFile(StandardFile);
    EXPECT_EQ(Statuses, QStringList{u"Зміни зроблені."_s});
    EXPECT_FALSE(Editor().Memo5->isHidden());
    EXPECT_TRUE(Editor().Memo5->toPlainText().endsWith(u"\nstandard.orm"_s));
    ASSERT_EQ(Shown().Nested.size(), 1u);
    const TOrmetaCalc& nested = *Shown().Nested[0];
    // The nested evaluation takes the new input's name m in place of the file's own output name,
    // Std, while the formula and unit come from the file.
    EXPECT_EQ(nested.OutputName, "m");
    EXPECT_EQ(nested.ModelFormula, "a*K");
    EXPECT_EQ(nested.TypeB.size(), 1u);
    EXPECT_EQ(Editor().LabeledEdit12->text(), u"kg"_s);
    // Children before their parent, as the tree is listed when the file is opened again.
    EXPECT_EQ(ListEntries(), (QStringList{u"<головна>"_s, u"L"_s, u"K"_s, u"m"_s}));
    // The list holds the main evaluation, L, K and m, and these entries are the same objects as
    // the tree's nodes, not copies.
    ASSERT_EQ(Form->Evaluations.size(), 4u);
    EXPECT_EQ(Form->Evaluations[3], &nested);
    EXPECT_EQ(Form->Evaluations[2], nested.Nested[0].get());
    // The calculated input joins the correlation grid beside b.
    EXPECT_EQ(GridNames(), (QStringList{u"b"_s, u"m"_s}));

    // The copy lives in the tree: editing it through the list edits what is saved.
    Form->ListBox1->setCurrentRow(3);
    EXPECT_EQ(&Shown(), &nested);
}

TEST_F(NestedFileTest, OpenFileOrCancelGivesAnEmptyNestedEvaluation)
{
    // Naming the open file itself is refused with a message, but the input is still created with
    // an empty nested evaluation.
    Form->CurrentFileName = StandardFile;
    const std::pair<QString, QStringList> cases[] = {
        {StandardFile, {u"Вибраний Вами файл є поточним. Його не можна використовувати."_s}},
        {QString(), {}},
    };
    for (const auto& [file, messages] : cases) {
        SCOPED_TRACE(file.toStdString());
        // Each case starts from a new evaluation; the current file name and the inputs tab are set
        // again after the reset, so both cases start alike.
        Form->ResetToNewEvaluation();
        Form->CurrentFileName = StandardFile;
        Form->PageControl1->setCurrentWidget(Form->TabSheet2);
        CreateFromFile(file);
        EXPECT_EQ(Messages, messages);
        EXPECT_EQ(Statuses, QStringList{u"Зміни зроблені."_s});
        EXPECT_TRUE(Editor().Memo5->isHidden());
        ASSERT_EQ(Shown().Nested.size(), 1u);
        EXPECT_TRUE(Shown().Nested[0]->ModelFormula.empty());
        EXPECT_EQ(ListEntries(), (QStringList{u"<головна>"_s, u"m"_s}));
    }
}

TEST_F(NestedFileTest, UnreadableFileAddsNothing)
{
    // A file whose content is not an evaluation, used to make reading fail.
    const QString broken = Folder.filePath(u"broken.orm"_s);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an evaluation");
    file.close();
    CreateFromFile(broken);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].endsWith(u" Зміни не зроблені."_s));
    // The file is named, not only the byte where it went wrong.
    EXPECT_TRUE(Messages[0].startsWith(u"Не вдалося прочитати файл «"_s + broken + u"»: "_s))
        << Messages[0].toStdString();
    // A failed read adds no input, no list entry, no evaluation, no grid column and no name.
    EXPECT_EQ(CountInputs(Shown()), 0);
    EXPECT_EQ(ListEntries(), QStringList{u"<головна>"_s});
    EXPECT_EQ(Form->Evaluations.size(), 1u);
    EXPECT_EQ(Grid().columnCount(), 0);
    EXPECT_TRUE(Editor().Names().isEmpty());
}
