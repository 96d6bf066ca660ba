// The names Save and Save As write to, and the name Save goes on writing to afterwards.
#include "file_fixture.h"

#include "model/constructors.h"

using namespace Qt::StringLiterals;

namespace {
} // namespace

class SaveNamesTest : public FileFixture {};

// Only lower-case ".orm" and ".ormj" are kept; every other name gets ".ormj" appended, even one
// that already has another extension.
TEST_F(SaveNamesTest, SaveAppendsTheTextExtensionUnlessTheNameEndsInALowerCaseEvaluationExtension)
{
    struct Case {
        QString Current;
        QString Written;
    };
    const Case cases[] = {
        {u"b"_s, u"b.ormj"_s},
        {u"b.orm"_s, u"b.orm"_s},
        {u"b.ormj"_s, u"b.ormj"_s},
        {u"b.ORM"_s, u"b.ORM.ormj"_s},
        {u"b.txt"_s, u"b.txt.ormj"_s},
        {u"b.orm.bak"_s, u"b.orm.bak.ormj"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Current.toStdString());
        // The folder is emptied per case so FolderFiles shows only this case's file.
        QDir(Folder.path()).removeRecursively();
        QDir().mkpath(Folder.path());
        Messages.clear();
        Statuses.clear();
        Form->CurrentFileName = PathOf(c.Current);

        EXPECT_TRUE(PressSave());
        // Pressed twice: the second Save must write the same file again, since the stored name
        // keeps no appended extension.
        EXPECT_TRUE(PressSave());

        EXPECT_EQ(FolderFiles(), QStringList{c.Written});
        EXPECT_EQ(Form->CurrentFileName, PathOf(c.Current));
        EXPECT_EQ(Statuses, (QStringList{Saved, Saved}));
        // The name is set, so Save never opens a dialog.
        EXPECT_TRUE(DialogCalls.empty());
    }
}

TEST_F(SaveNamesTest, SaveAsReplacesTheExtensionAndSaveThenWritesTheSameFile)
{
    struct Case {
        QString Typed;
        QString Written;
    };
    // Save As replaces only the last extension; upper-case evaluation extensions become lower
    // case, a name that is only a leading dot gets ".ormj" added, and a dot in a folder name is
    // not taken as an extension.
    const Case cases[] = {
        {u"x.txt"_s, u"x.ormj"_s},         {u"x"_s, u"x.ormj"_s},
        {u"x.ORM"_s, u"x.orm"_s},          {u"x.orm"_s, u"x.orm"_s},
        {u"x.ORMJ"_s, u"x.ormj"_s},        {u"x.ormj"_s, u"x.ormj"_s},
        {u"x.tar.gz"_s, u"x.tar.ormj"_s},  {u"x."_s, u"x.ormj"_s},
        {u".hidden"_s, u".hidden.ormj"_s}, {u"d.v1/x"_s, u"d.v1/x.ormj"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        QDir(Folder.path()).removeRecursively();
        // Recreates the test folder along with the d.v1 folder used by the last case.
        QDir().mkpath(PathOf(u"d.v1"_s));
        Messages.clear();
        Statuses.clear();
        DialogNames = {PathOf(c.Typed)};

        EXPECT_TRUE(PressSaveAs());
        EXPECT_EQ(Form->CurrentFileName, PathOf(c.Written));
        EXPECT_TRUE(PressSave());

        const QFileInfo written(PathOf(c.Written));
        // Only one file in the target's folder shows that the later Save wrote the same name as
        // Save As.
        EXPECT_EQ(QDir(written.path()).entryList(QDir::Files | QDir::Hidden), QStringList{written.fileName()});
        EXPECT_EQ(Statuses, (QStringList{Saved, Saved}));
    }
}

TEST_F(SaveNamesTest, SaveWithoutAFileNameAsksForOneAndACancelledOrBlankNameSavesNothing)
{
    // Both a null name and a name of spaces count as no name.
    for (const QString& answer : {QString(), u"   "_s}) {
        SCOPED_TRACE(answer.toStdString());
        DialogCalls.clear();
        DialogNames = {answer};
        // Marked so the check below shows that a cancelled save keeps the work marked as modified.
        Form->MarkModified();

        EXPECT_FALSE(PressSave());

        ASSERT_EQ(DialogCalls.size(), 1u);
        EXPECT_EQ(DialogCalls[0].Kind, FileDialogKind::Save);
        EXPECT_EQ(DialogCalls[0].Title, u"Зберегти файл невизначеності"_s);
        EXPECT_EQ(DialogCalls[0].Filter, u"Текстові файли невизначеності (*.ormj);;"
                                         u"Двійкові файли невизначеності (для старих програм) (*.orm)"_s);
        EXPECT_TRUE(Form->CurrentFileName.isEmpty());
        EXPECT_TRUE(Form->Modified);
        EXPECT_TRUE(FolderFiles().isEmpty());
        // Cancelling is silent: no message.
        EXPECT_TRUE(Messages.isEmpty());
    }
}

TEST_F(SaveNamesTest, CancelledSaveAsKeepsTheCurrentFile)
{
    Form->CurrentFileName = PathOf(u"kept.orm"_s);
    // No name is queued, so the dialog answers with none.
    EXPECT_FALSE(PressSaveAs());
    EXPECT_EQ(Form->CurrentFileName, PathOf(u"kept.orm"_s));
    EXPECT_TRUE(FolderFiles().isEmpty());
}

// The file dialog asks before replacing the name it was given; the name with ".orm" made from it
// is asked about here, and "Ні" writes nothing.
TEST_F(SaveNamesTest, SaveAsAsksBeforeReplacingTheFileItsExtensionNames)
{
    const QString existing = PathOf(u"x.ormj"_s);
    WriteFile(existing, "old");
    struct Case {
        QString Typed;
        bool Answer;
        QStringList Questions;
        bool Replaced;
    };
    // The question shows the path with native separators.
    const QString question = u"Файл «%1» вже існує. Замінити його?"_s.arg(QDir::toNativeSeparators(existing));
    const Case cases[] = {
        {u"x"_s, false, {question}, false},
        {u"x.txt"_s, false, {question}, false},
        // The dialog's own question covered the name as given.
        {u"x.ormj"_s, false, {}, true},
        {u"x"_s, true, {question}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        WriteFile(existing, "old");
        Form->CurrentFileName.clear();
        Questions.clear();
        Answer = c.Answer;
        DialogNames = {PathOf(c.Typed)};
        PressSaveAs();
        EXPECT_EQ(Questions, c.Questions);
        // Replaced means the file no longer holds "old".
        EXPECT_EQ(FileContents(existing) != "old", c.Replaced);
        // The work takes the file's name only when it was written.
        EXPECT_EQ(Form->CurrentFileName, c.Replaced ? existing : QString());
    }
}

TEST_F(SaveNamesTest, NewWorkIsSavedAsTextAndOpensAgainAndAnOrmFileStaysBinary)
{
    Form->LoadEvaluationTree(CreateCalc("", "Y", "V"));
    DialogNames = {PathOf(u"work"_s)};
    ASSERT_TRUE(PressSaveAs());
    // A name without an extension is saved as ".ormj", which starts with a JSON object.
    EXPECT_TRUE(FileContents(PathOf(u"work.ormj"_s)).starts_with("{\n  \"format\": \"ormeta-evaluation\""));

    Form->CurrentFileName = PathOf(u"old.orm"_s);
    ASSERT_TRUE(PressSave());
    // A name set to ".orm" is kept, and that file is written in the binary format.
    EXPECT_FALSE(FileContents(PathOf(u"old.orm"_s)).starts_with("{"));

    // The text file written first opens again and becomes the current file.
    ASSERT_TRUE(OpenThroughMenu(PathOf(u"work.ormj"_s)));
    EXPECT_EQ(Form->CurrentFileName, PathOf(u"work.ormj"_s));
}
