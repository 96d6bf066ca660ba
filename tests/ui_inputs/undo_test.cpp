// Undo and Redo of the open work with the keys a user presses: Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y walk
// through inputs added, a coefficient, a description and the level of confidence; the modified mark
// follows the history; a text field undoes its own typing first; New starts a history of its own.
#include "inputs_fixture.h"

#include "ui/main/budget_tab.h"
#include "ui/main/undo_commands.h"
#include "ui_main/window_input.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

using namespace Qt::StringLiterals;

class UndoTest : public InputsTest {
  protected:
    void SetUp() override
    {
        InputsTest::SetUp();
        ShowActive(*Form);
    }

  public:
    // The keys go where the user's keys go: to the widget with the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : Form.get(), key, modifiers);
    }
    void UndoKeys() { Press(Qt::Key_Z, Qt::ControlModifier); }
    void RedoKeys() { Press(Qt::Key_Y, Qt::ControlModifier); }
    // Focus on the evaluation list, where no field has typing of its own to undo.
    void LeaveFields() { ClickEvaluation(*Form, 0); }

    void TypeDescription(const QString& text)
    {
        ClickTab(*Form, 0);
        QTest::mouseClick(Form->TabSheet1->Memo1->viewport(), Qt::LeftButton);
        QTest::keyClicks(Form->TabSheet1->Memo1, text);
    }
    void SetCoefficient(const QString& first, const QString& second, const QString& text)
    {
        ClickTab(*Form, 2);
        TCorrelationTab& tab = *Form->CorrelationControls;
        tab.ComboBox5->setEditText(first);
        tab.ComboBox6->setEditText(second);
        QTest::mouseClick(tab.Edit5, Qt::LeftButton);
        tab.Edit5->selectAll();
        QTest::keyClicks(tab.Edit5, text);
        QTest::mouseClick(tab.Button4, Qt::LeftButton);
    }

    // What the window shows of the work, in one line.
    QString Seen()
    {
        return u"%1 | %2 | %3 | %4"_s.arg(GridNames().join(u","_s), Form->TabSheet1->Memo1->toPlainText(),
                                           GridNames().size() == 2 ? Cell(0, 1) : QString(),
                                           Form->TabSheet3->LabeledEdit8->text());
    }
};

TEST_F(UndoTest, EachChangeIsOneStepBackAndForth)
{
    QStringList states{Seen()};
    CreateUniform(u"a"_s);
    states << Seen();
    CreateUniform(u"b"_s);
    states << Seen();
    SetCoefficient(u"a"_s, u"b"_s, u"0.5"_s);
    states << Seen();
    TypeDescription(u"gauge"_s);
    states << Seen();
    ClickTab(*Form, 3);
    TypeLevel(*Form, u"0.9"_s);
    states << Seen();
    ASSERT_EQ(states.last(), u"a,b | gauge | 0.5 | 0.9"_s);
    ASSERT_TRUE(Messages.isEmpty()) << Messages.join(u"\n"_s).toStdString();

    LeaveFields();
    for (int k = static_cast<int>(states.size()) - 2; k >= 0; --k) {
        UndoKeys();
        EXPECT_EQ(Seen(), states[k]) << "undo to step " << k;
    }
    EXPECT_FALSE(Form->UndoCommands->Undo->isEnabled());
    EXPECT_FALSE(Form->isWindowModified()) << "back at the state of the new work";
    for (int k = 1; k < states.size(); ++k) {
        if (k % 2)
            RedoKeys();
        else
            Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Seen(), states[k]) << "redo to step " << k;
    }
    EXPECT_TRUE(Form->isWindowModified());
    // The records follow what is shown: the restored inputs are the ones calculated and saved.
    EXPECT_EQ(CountInputs(Shown()), 2);
}

TEST_F(UndoTest, TheModifiedMarkFollowsTheHistory)
{
    CreateUniform(u"a"_s);
    // What Save does once the file is written (the file commands' own tests press Ctrl+S).
    Form->ClearModified();
    TypeDescription(u"x"_s);
    LeaveFields();
    EXPECT_TRUE(Form->isWindowModified());
    UndoKeys();
    EXPECT_FALSE(Form->isWindowModified()) << "back at the saved state";
    UndoKeys();
    EXPECT_TRUE(Form->isWindowModified()) << "before the save";
    EXPECT_TRUE(GridNames().isEmpty());
    RedoKeys();
    EXPECT_FALSE(Form->isWindowModified());
}

TEST_F(UndoTest, AFieldUndoesItsOwnTypingFirst)
{
    TypeDescription(u"abc"_s);
    UndoKeys();
    EXPECT_EQ(Form->TabSheet1->Memo1->toPlainText(), QString()) << "the field's own undo";
    EXPECT_EQ(QApplication::focusWidget(), Form->TabSheet1->Memo1);
    // Nothing of its own left to undo: the keys reach the window's Undo.
    CreateUniform(u"a"_s);
    ClickTab(*Form, 0);
    QTest::mouseClick(Form->TabSheet1->Memo1->viewport(), Qt::LeftButton);
    UndoKeys();
    EXPECT_TRUE(GridNames().isEmpty());
}

TEST_F(UndoTest, NewStartsAHistoryOfItsOwnAndTheEditMenuHoldsBoth)
{
    CreateUniform(u"a"_s);
    Form->ClearModified();
    LeaveFields();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(Form->UndoCommands->Undo->isEnabled());
    UndoKeys();
    EXPECT_TRUE(GridNames().isEmpty());

    const QList<QAction*> menus = Form->menuBar()->actions();
    const qsizetype edit = menus.indexOf(Form->findChild<QMenu*>(u"EditMenu"_s)->menuAction());
    ASSERT_GE(edit, 1);
    EXPECT_EQ(menus[edit - 1], Form->N1->menuAction()) << "after the file menu";
    EXPECT_EQ(Form->findChild<QMenu*>(u"EditMenu"_s)->actions().mid(0, 2),
              (QList<QAction*>{Form->UndoCommands->Undo, Form->UndoCommands->Redo}));
}
