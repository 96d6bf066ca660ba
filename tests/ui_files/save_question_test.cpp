// The save question: the window itself, its three answers before closing, New and Open, and the
// tracking of changes that decides whether New and Open ask.
#include "file_fixture.h"
#include "ui_main/window_input.h"

#include "ui/formula/TFormula.h"
#include "ui/main/budget_tab.h"
#include "ui/main/labeled_edit.h"
#include "ui/main/model_tab.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The three commands that can bring up the save question; Run performs each one and SCOPED_TRACE
// names it through CommandName.
enum class TCommand { Close, New, Open };

// Gives each command a label for the failure traces. Any value other than Close or New prints as
// "Open".
const char* CommandName(TCommand command)
{
    return command == TCommand::Close ? "close" : command == TCommand::New ? "New" : "Open";
}
} // namespace

// Each test starts from unsaved work made by PrepareUnsavedWork. It then reads the effect of the
// question from what the fixture recorded: Messages, Statuses, QuestionCaptions and DialogCalls.
// It also reads a.orm back from disk.
class SaveQuestionTest : public FileFixture {
  protected:
    // The window holds a.orm (description "збережено") with the unsaved description "нова робота";
    // b.orm waits to be opened.
    void PrepareUnsavedWork()
    {
        // Clears the file names queued for file dialogs, so that a name left over from an earlier
        // case cannot answer a Save As here.
        DialogNames.clear();
        auto main = SmallModel();
        main->Description = "збережено";
        // a.orm is saved with the description "збережено". SavedDescription can then tell whether
        // a later save wrote "нова робота" over it.
        SaveEvaluationToFile(*main, QFile::encodeName(PathOf(u"a.orm"_s)).toStdString());
        // b.orm's main output is named "B". Run(Open) treats "B" in Edit3 as the sign that b.orm
        // was actually opened.
        SaveEvaluationToFile(*CreateCalc("", "B", ""), QFile::encodeName(PathOf(u"b.orm"_s)).toStdString());
        Form = std::make_unique<TMainForm>();
        // Opening through the menu sets CurrentFileName to a.orm. A Yes answer can then save
        // straight there instead of asking for a name.
        OpenThroughMenu(PathOf(u"a.orm"_s));
        Form->TabSheet1->Memo1->setPlainText(u"нова робота"_s);
        // MarkModified makes the new description count as unsaved work, whatever the setPlainText
        // call counts as on its own.
        Form->MarkModified();
        // The logs are cleared after the setup. The assertions then see only what the command
        // under test produced, not what opening a.orm reported.
        Messages.clear();
        Statuses.clear();
        QuestionCaptions.clear();
        DialogCalls.clear();
    }

    // Runs the command by its keys (Open chooses b.orm); true when it went on.
    bool Run(TCommand command)
    {
        // Each branch judges the command by what is visible afterwards. Close must hide the
        // window. New must show the main entry "<головна>" with no file name. Open must show
        // b.orm's output "B".
        switch (command) {
        case TCommand::Close:
            Press(QKeySequence(Qt::CTRL | Qt::Key_Q));
            return !Form->isVisible();
        case TCommand::New:
            PressNew();
            return Form->TabSheet1->Edit3->text() == u"<головна>"_s && Form->CurrentFileName.isEmpty();
        case TCommand::Open:
            OpenThroughMenu(PathOf(u"b.orm"_s));
            return Form->TabSheet1->Edit3->text() == u"B"_s;
        }
        // Reached only by a value outside the three enumerators; it gives the function a defined
        // result on every path.
        return false;
    }

    // Reads the file on disk rather than the window, so it changes only when a save really wrote
    // a.orm.
    std::string SavedDescription() { return ReadBack(PathOf(u"a.orm"_s))->Description; }
};

TEST_F(SaveQuestionTest, TheWindowAnswersByButtonKeyAndTitleBar)
{
    struct Case {
        const char* What;
        std::function<void(TConfirmDlg&)> Act;
        TSaveAnswer Expected;
    };
    // Enter answers with whichever button has the focus: the default Так from the dialog, Ні when
    // Ні itself gets the key. Esc and the title-bar close always give Return, even with Ні
    // focused.
    const Case cases[] = {
        {"Так clicked", [](TConfirmDlg& d) { QTest::mouseClick(d.YesBtn, Qt::LeftButton); }, TSaveAnswer::Yes},
        {"Повернутися clicked", [](TConfirmDlg& d) { QTest::mouseClick(d.ReturnBtn, Qt::LeftButton); },
         TSaveAnswer::Return},
        {"Ні clicked", [](TConfirmDlg& d) { QTest::mouseClick(d.NoBtn, Qt::LeftButton); }, TSaveAnswer::No},
        {"Enter", [](TConfirmDlg& d) { QTest::keyClick(&d, Qt::Key_Return); }, TSaveAnswer::Yes},
        {"Enter on Ні", [](TConfirmDlg& d) { QTest::keyClick(d.NoBtn, Qt::Key_Return); }, TSaveAnswer::No},
        // Dismissing the question goes back, as in every desktop program: it never throws work away.
        {"Esc", [](TConfirmDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, TSaveAnswer::Return},
        {"Esc on Ні", [](TConfirmDlg& d) { QTest::keyClick(d.NoBtn, Qt::Key_Escape); }, TSaveAnswer::Return},
        {"title-bar button", [](TConfirmDlg& d) { d.close(); }, TSaveAnswer::Return},
    };
    // A new dialog for each case, so neither the result nor the focus of one case carries into the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TConfirmDlg dialog(Form.get());
        dialog.show();
        c.Act(dialog);
        // Every way of answering, including Esc and the title-bar close, must also take the dialog
        // off the screen.
        EXPECT_TRUE(dialog.isHidden());
        // The dialog's int result is read as a TSaveAnswer, so the dialog must finish with the
        // enum's own values.
        EXPECT_EQ(static_cast<TSaveAnswer>(dialog.result()), c.Expected);
    }
}

TEST_F(SaveQuestionTest, TheWindowShowsTheQuestionAndButtonsInOrder)
{
    TConfirmDlg dialog(Form.get());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), u"Вихід"_s);
    EXPECT_EQ(dialog.Label1->text(), u"Зберегти поточну роботу?"_s);
    EXPECT_TRUE(dialog.Label1->font().bold());
    EXPECT_EQ(dialog.YesBtn->text(), u"Так"_s);
    EXPECT_EQ(dialog.ReturnBtn->text(), u"Повернутися"_s);
    EXPECT_EQ(dialog.NoBtn->text(), u"Ні"_s);
    EXPECT_TRUE(dialog.YesBtn->isDefault());
    // The buttons' x positions fix the left-to-right order Так, Повернутися, Ні.
    EXPECT_LT(dialog.YesBtn->x(), dialog.ReturnBtn->x());
    EXPECT_LT(dialog.ReturnBtn->x(), dialog.NoBtn->x());
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "a fixed dialog";
}

// Three commands times three answers gives nine cases, each on a freshly prepared window with the
// same unsaved description.
TEST_F(SaveQuestionTest, EachAnswerBeforeCloseNewAndOpen)
{
    struct Case {
        TSaveAnswer Answer;
        bool Saves;
        bool GoesOn;
    };
    // Yes saves and lets the command go on. No goes on without saving. Return neither saves nor
    // goes on.
    const Case answers[] = {
        {TSaveAnswer::Yes, true, true},
        {TSaveAnswer::No, false, true},
        {TSaveAnswer::Return, false, false},
    };
    // The caption of the question names the command that raised it. The expected list has one
    // element, so exactly one question is asked per case.
    const std::pair<TCommand, QString> commands[] = {
        {TCommand::Close, u"Вихід"_s}, {TCommand::New, u"Новий"_s}, {TCommand::Open, u"Відкрити"_s}};
    for (const auto& [command, caption] : commands) {
        for (const Case& c : answers) {
            SCOPED_TRACE(CommandName(command));
            SCOPED_TRACE(::testing::PrintToString(c.Answer));
            // Rebuilds the form and the files for every case. A window hidden by Close, or a file
            // overwritten by Yes, therefore does not affect the next case.
            PrepareUnsavedWork();
            // Exactly one answer is queued, matching the single question expected in
            // QuestionCaptions.
            Answers = {c.Answer};

            EXPECT_EQ(Run(command), c.GoesOn);

            EXPECT_EQ(QuestionCaptions, QStringList{caption});
            EXPECT_EQ(SavedDescription(), c.Saves ? "нова робота" : "збережено");
            // The Saved status appears only when the Yes answer actually wrote the file.
            EXPECT_EQ(Statuses, c.Saves ? QStringList{Saved} : QStringList{});
            // Return must leave the work untouched: the same text, file name and modified flag. It
            // must also open no file dialog, so Open never reaches its own chooser.
            if (!c.GoesOn) {
                EXPECT_EQ(Form->TabSheet1->Memo1->toPlainText(), u"нова робота"_s);
                EXPECT_EQ(Form->CurrentFileName, PathOf(u"a.orm"_s));
                EXPECT_TRUE(Form->Modified);
                EXPECT_TRUE(DialogCalls.empty());
            }
        }
    }
}

TEST_F(SaveQuestionTest, YesWithoutASaveKeepsTheWorkAndTheWindow)
{
    struct Case {
        const char* What;
        QString CurrentFileName;
    };
    // Two ways Yes can fail to save. With no file name, a Save As is asked for and then cancelled.
    // With a path into a folder that does not exist, the write itself fails.
    const Case cases[] = {
        {"Save As cancelled", QString()},
        {"save into a missing folder", PathOf(u"missing/a.orm"_s)},
    };
    for (const TCommand command : {TCommand::Close, TCommand::New, TCommand::Open}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(CommandName(command));
            SCOPED_TRACE(c.What);
            PrepareUnsavedWork();
            // Overrides the file name set by opening a.orm after the preparation, so each case
            // starts from its own file name.
            Form->CurrentFileName = c.CurrentFileName;
            DialogNames = {QString()}; // Save As, if asked, is cancelled
            Answers = {TSaveAnswer::Yes};

            // When the save does not happen, the command must stop, as if the answer had been
            // Return.
            EXPECT_FALSE(Run(command));

            EXPECT_EQ(Form->TabSheet1->Memo1->toPlainText(), u"нова робота"_s);
            EXPECT_EQ(Form->CurrentFileName, c.CurrentFileName);
            EXPECT_TRUE(Form->Modified);
            // a.orm still holds its first description, because neither case wrote it.
            EXPECT_EQ(SavedDescription(), "збережено");
            EXPECT_FALSE(Statuses.contains(Saved));
        }
    }
}

// A fresh window has nothing to save, and neither does the window right after a file has just been
// opened. None of the three commands should ask.
TEST_F(SaveQuestionTest, NewOpenAndClosingAskOnlyAfterChanges)
{
    // Run(Open) needs b.orm on disk. This test does not call PrepareUnsavedWork, which would
    // otherwise write it.
    SaveEvaluationToFile(*CreateCalc("", "B", ""), QFile::encodeName(PathOf(u"b.orm"_s)).toStdString());
    EXPECT_TRUE(Run(TCommand::New));
    EXPECT_TRUE(Run(TCommand::Open));
    EXPECT_TRUE(QuestionCaptions.isEmpty());
    EXPECT_TRUE(Run(TCommand::Close)) << "nothing to save right after Open";
    EXPECT_TRUE(QuestionCaptions.isEmpty());
}

TEST_F(SaveQuestionTest, EscapeOnTheRealQuestionKeepsTheWindowAndTheWork)
{
    PrepareUnsavedWork();
    // With an empty runner, the assertions expect the real TConfirmDlg to come up as the active
    // modal widget.
    SetConfirmRunner({});
    // The window has to be shown and active so that close() goes through the normal close handling
    // and raises the question.
    ShowActive(*Form);
    bool asked = false;
    // The zero-delay timer can fire only once the event loop runs, which is inside the modal
    // question opened by close(). The callback therefore presses Esc on the dialog that is
    // actually showing.
    QTimer::singleShot(0, Form.get(), [&asked] {
        auto* question = qobject_cast<TConfirmDlg*>(QApplication::activeModalWidget());
        // A failed ASSERT returns only from the lambda. asked then stays false, and
        // EXPECT_TRUE(asked) below reports it.
        ASSERT_NE(question, nullptr);
        asked = true;
        QTest::keyClick(question, Qt::Key_Escape);
    });
    Form->close(); // the title-bar button


    EXPECT_TRUE(asked);
    // Esc answers Return, so the close is refused and the window stays visible with the work
    // unsaved.
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Form->TabSheet1->Memo1->toPlainText(), u"нова робота"_s);
    EXPECT_TRUE(Form->Modified);
    EXPECT_EQ(SavedDescription(), "збережено");
}

TEST_F(SaveQuestionTest, ChangesAreTheUsersEditsNotTheWindowsOwnFilling)
{
    // The model has a nested evaluation P with one Type B input. ListBox1 therefore has a second
    // row for the switching cases.
    auto tree = SmallModel("a+b+P");
    auto nested = CreateCalc("", "P", "V");
    AddTypeB(*nested, *UniformInput("x", 1, 0.1));
    AddNested(*tree, *nested);
    SaveEvaluationToFile(*tree, QFile::encodeName(PathOf(u"t.orm"_s)).toStdString());
    OpenThroughMenu(PathOf(u"t.orm"_s));
    // Loading a file fills every field, but that must not count as a change.
    ASSERT_FALSE(Form->Modified);

    struct Case {
        const char* What;
        std::function<void(TMainForm&)> Act;
        bool Modifies;
    };
    // Typing in a field or choosing a coverage method marks the work changed. So does a confirmed
    // formula edit. A cancelled formula edit does not, nor does refilling the form on an
    // evaluation switch or New.
    const Case cases[] = {
        {"typing a description", [](TMainForm& f) { QTest::keyClicks(f.TabSheet1->Memo1, u"ab"_s); }, true},
        {"typing a model description", [](TMainForm& f) { QTest::keyClicks(f.TabSheet1->Memo3, u"c"_s); }, true},
        {"typing a level of confidence", [](TMainForm& f) { QTest::keyClicks(f.TabSheet3->LabeledEdit8, u"9"_s); },
         true},
        {"choosing a coverage method", [](TMainForm& f) { emit f.TabSheet3->ComboBox7->activated(1); }, true},
        {"the formula editor confirmed",
         [](TMainForm& f) {
             // The runner stands in for the formula editor's own exec. The dialog result alone
             // then decides whether the edit counts.
             SetFormulaRunner([](TFormula&) { return int(QDialog::Accepted); });
             f.bChangeClick();
         },
         true},
        {"the formula editor cancelled",
         [](TMainForm& f) {
             SetFormulaRunner([](TFormula&) { return int(QDialog::Rejected); });
             f.bChangeClick();
         },
         false},
        {"an evaluation switch", [](TMainForm& f) { f.ListBox1->setCurrentRow(1); }, false},
        {"a switch after typing and saving",
         [](TMainForm& f) {
             // Ctrl+S saves the typed "d" and clears the flag. Switching away and back must not
             // set the flag again from the refilled fields.
             QTest::keyClicks(f.TabSheet1->Memo1, u"d"_s);
             PressKeys(QKeySequence(Qt::CTRL | Qt::Key_S), &f);
             f.ListBox1->setCurrentRow(1);
             f.ListBox1->setCurrentRow(0);
         },
         false},
        {"New", [](TMainForm& f) { PressKeys(QKeySequence(Qt::CTRL | Qt::Key_N), &f); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The flag is reset before each case. Every case then shows only its own effect, although
        // all cases run on the same window one after another.
        Form->Modified = false;
        c.Act(*Form);
        EXPECT_EQ(Form->Modified, c.Modifies);
    }
}
