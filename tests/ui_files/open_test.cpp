// Open: the evaluation list of an opened tree, and files that cannot be read changing nothing.
#include "file_fixture.h"

#include "ui/main/model_tab.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <optional>

using namespace Qt::StringLiterals;

namespace {
// main with nested P (itself with nested Q and R) and nested S.
std::unique_ptr<TOrmetaCalc> FourLevelTree(const std::string& mainName)
{
    // The main evaluation's formula names P and S, and P's names Q and R; the shape is enough for
    // list-order checks.
    auto main = CreateCalc("Головна модель", mainName, "В");
    main->ModelFormula = "P+S";
    auto p = CreateCalc("", "P", "В");
    p->ModelFormula = "Q*R";
    AddNested(*p, *CreateCalc("", "Q", "В"));
    AddNested(*p, *CreateCalc("", "R", "В"));
    AddNested(*main, *p);
    AddNested(*main, *CreateCalc("", "S", "В"));
    return main;
}
} // namespace

class OpenTest : public FileFixture {
  protected:
    // A tree opened from a.orm, the state a failed Open must leave alone.
    void OpenPrevious()
    {
        // Written straight through the core and then opened through the menu, so the window's
        // state comes from a real Open.
        SaveEvaluationToFile(*FourLevelTree("Y"), QFile::encodeName(PathOf(u"a.orm"_s)).toStdString());
        OpenThroughMenu(PathOf(u"a.orm"_s));
        ASSERT_TRUE(Messages.isEmpty());
        // An unsaved change made after opening; a failed Open that reloaded or reset the window
        // would lose it.
        Form->TabSheet1->Memo1->setPlainText(u"опис, ще не збережений"_s);
    }
};

TEST_F(OpenTest, ListsNestedEvaluationsChildrenBeforeTheirParent)
{
    struct Case {
        std::string MainName;
        QString MainEntry;
    };
    // A main evaluation with an empty name is listed under the placeholder "<головна>".
    const Case cases[] = {{"Y", u"Y"_s}, {"", u"<головна>"_s}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.MainName);
        const QString path = PathOf(u"tree.orm"_s);
        SaveEvaluationToFile(*FourLevelTree(c.MainName), QFile::encodeName(path).toStdString());
        // Set beforehand so the check below shows that Open resets it.
        Form->SetResultsReady(true);
        // Cleared so that only the dialog raised by this Open is counted.
        DialogCalls.clear();

        OpenThroughMenu(path);

        EXPECT_TRUE(Messages.isEmpty());
        // Main first, then nested ones children before parent: P's Q and R, then P, then S.
        EXPECT_EQ(ListEntries(), (QStringList{c.MainEntry, u"Q"_s, u"R"_s, u"P"_s, u"S"_s}));
        EXPECT_EQ(Form->CurrentFileName, path);
        EXPECT_EQ(Form->Evaluations.size(), 5u);
        // The main evaluation, index 0, is the one shown after opening.
        EXPECT_EQ(Form->CurrentEvaluation, 0);
        EXPECT_EQ(Form->TabSheet1->Memo3->toPlainText(), u"Головна модель"_s);
        EXPECT_EQ(Form->TabSheet1->Edit4->text(), u"P+S"_s);
        EXPECT_FALSE(Form->ResultsReady);
        EXPECT_FALSE(Form->Modified);
        ASSERT_EQ(DialogCalls.size(), 1u);
        EXPECT_EQ(DialogCalls[0].Kind, FileDialogKind::Open);
        EXPECT_EQ(DialogCalls[0].Title, u"Відкрити файл невизначеності"_s);
        EXPECT_EQ(DialogCalls[0].Filter, u"Файли невизначеності (*.ormj *.orm);;Будь-які файли (*)"_s);
    }
}

TEST_F(OpenTest, AFileThatCannotBeReadLeavesThePreviousEvaluationAndFileName)
{
    OpenPrevious();
    const TOrmetaCalc* previousMain = Form->Evaluations[0];
    const QStringList previousEntries = ListEntries();
    // A complete serialisation of another tree, cut or extended below to make unreadable files.
    const std::string complete = Serialised(*FourLevelTree("Z"));
    // A folder under a file's name, for the "a folder" case.
    QDir(Folder.path()).mkdir(u"folder.orm"_s);

    struct Case {
        const char* What;
        QString Name;
        std::optional<std::string> Bytes; // none: nothing is written there
        QString Reason;                   // what the message says is wrong, where the case decides it
    };
    // An empty Reason checks nothing, since every string contains the empty string.
    const Case cases[] = {
        {"truncated", u"cut.orm"_s, complete.substr(0, complete.size() - 3), QString()},
        {"empty", u"empty.orm"_s, "", QString()},
        {"trailing bytes", u"long.orm"_s, complete + "x", QString()},
        {"absent", u"absent.orm"_s, std::nullopt, u"такого файлу немає"_s},
        {"a folder", u"folder.orm"_s, std::nullopt, u"за цим шляхом знаходиться папка"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Absent and folder cases write nothing; the folder already exists.
        if (c.Bytes)
            WriteFile(PathOf(c.Name), *c.Bytes);
        // Cleared per case so each case must give exactly one message.
        Messages.clear();
        Statuses.clear();

        OpenThroughMenu(PathOf(c.Name));

        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages[0].startsWith(u"Не вдалося "_s)) << Messages[0].toStdString();
        EXPECT_TRUE(Messages[0].contains(u"«"_s + PathOf(c.Name) + u"»"_s)) << Messages[0].toStdString();
        EXPECT_TRUE(Messages[0].contains(c.Reason)) << Messages[0].toStdString();
        // Compared by pointer: the same object must remain, not just an equal one.
        EXPECT_EQ(Form->Evaluations[0], previousMain);
        EXPECT_EQ(ListEntries(), previousEntries);
        EXPECT_EQ(Form->TabSheet1->Memo1->toPlainText(), u"опис, ще не збережений"_s);
        // "Y" is the main output name from OpenPrevious's tree, not "Z" from the broken files.
        EXPECT_EQ(Form->TabSheet1->Edit3->text(), u"Y"_s);
        EXPECT_EQ(Form->CurrentFileName, PathOf(u"a.orm"_s));
    }
}

TEST_F(OpenTest, TheFailureMessageIsInTheLanguageOfTheMoment)
{
    // Switched after the form was built, so the message must use the language at the time of the
    // failure.
    SetCurrentLanguage(TLanguage::Russian);
    OpenThroughMenu(PathOf(u"absent.orm"_s));
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(Messages[0], u"Не удалось открыть файл «"_s + PathOf(u"absent.orm"_s) + u"»: такого файла нет"_s);
}

TEST_F(OpenTest, CancelledDialogOpensNothing)
{
    OpenPrevious();
    const TOrmetaCalc* previousMain = Form->Evaluations[0];
    // DialogNames is empty here, so the handler returns an empty name, which counts as a cancel.
    Press(QKeySequence(Qt::CTRL | Qt::Key_O)); // the dialog answers with no name
    EXPECT_EQ(Form->Evaluations[0], previousMain);
    EXPECT_EQ(Form->CurrentFileName, PathOf(u"a.orm"_s));
    EXPECT_TRUE(Messages.isEmpty());
}
