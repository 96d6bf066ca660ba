// Every command within reach of the keyboard: the shortcuts, F10 and Alt+letter to the menus, F1,
// Tab out of a description, and a Tab order that reads each tab as the user does.
#include "ui_main/window_fixture.h"
#include "ui_main/window_input.h"

#include "ui/common/file_dialog.h"
#include "ui/common/mnemonics.h"
#include "ui/main/help_window.h"
#include "ui/main/input_editor.h"
#include "ui/main/model_tab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using namespace Qt::StringLiterals;

// Fixture that builds and shows one TMainForm per test. Commands that would open a file dialog or
// run the formula editor get an empty path or a rejection, so no test blocks on a modal window.
class KeyboardTest : public UiFixture {
  protected:
    void SetUp() override
    {
        // The base setup runs first. The handlers are installed next, before the form exists, so
        // no command can reach a real dialog.
        UiFixture::SetUp();
        // Commands that would open a file dialog or the formula editor meet a user who cancels.
        SetFileDialogHandler([](FileDialogKind, QWidget*, const QString&, const QString&) { return QString(); });
        // The runner returns the dialog result as an int, the same type the editor's own result()
        // gives in the main window tests.
        SetFormulaRunner([](TFormula&) { return int(QDialog::Rejected); });
        // The form is shown by ShowActive before any test presses a key, so shortcuts and
        // mnemonics have a window to go to.
        Form = std::make_unique<TMainForm>();
        ShowActive(*Form);
    }
    void TearDown() override
    {
        // The form is destroyed first, while the file dialog handler and the base fixture still
        // stand, and only then is the handler cleared.
        Form.reset();
        SetFileDialogHandler({});
        UiFixture::TearDown();
    }

    // Every key press in these tests goes to the form through PressKeys, whatever widget holds the
    // focus.
    void Press(const QKeySequence& keys) { PressKeys(keys, Form.get()); }

    // The object names Tab reaches from the evaluation list until it comes round to it.
    QStringList TabWalk()
    {
        // A click on the first item gives ListBox1 the focus, so each walk starts from the same
        // widget whatever tab is shown.
        QTest::mouseClick(Form->ListBox1->viewport(), Qt::LeftButton, {},
                          Form->ListBox1->visualItemRect(Form->ListBox1->item(0)).center());
        QStringList names;
        // The walk records the focused widget's name before each Tab and stops when focus comes
        // back to ListBox1. The k == 0 test keeps the first step from ending the loop at once. The
        // cap of 60 ends a cycle that never returns. On tab 0 the walk is ListBox1, tab bar,
        // Memo1, Memo3, bChange, giving five names.
        for (int k = 0; k < 60 && (k == 0 || QApplication::focusWidget() != Form->ListBox1); ++k) {
            QWidget* focus = QApplication::focusWidget();
            names << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        return names;
    }

    // The captions of the page's shown buttons and fields each have a letter, none another's or the menu bar's.
    static void ExpectLettersOfTheirOwn(QWidget& page, QSet<QKeySequence> keys)
    {
        QStringList captions;
        // isVisibleTo is measured against the page, not the screen, so a page behind another tab
        // can still be checked. Buttons hidden inside the page are left out because they take no
        // keys.
        for (QAbstractButton* button : page.findChildren<QAbstractButton*>())
            if (button->isVisibleTo(&page))
                captions << button->text();
        // Only labels with a buddy count, since only those pass focus on. Labels whose buddy is an
        // item view are left out of the check.
        for (QLabel* label : page.findChildren<QLabel*>())
            if (label->isVisibleTo(&page) && label->buddy() && !label->buddy()->inherits("QAbstractItemView"))
                captions << label->text();
        // keys arrives by value, seeded with the menu bar's letters. Each caption's letter is
        // added as it is checked, so a clash with a menu title or with an earlier caption on the
        // page fails. Captions with no text are skipped.
        for (const QString& caption : captions) {
            if (caption.isEmpty())
                continue;
            const QKeySequence key = QKeySequence::mnemonic(caption);
            EXPECT_FALSE(key.isEmpty()) << caption.toStdString();
            EXPECT_FALSE(keys.contains(key)) << caption.toStdString();
            keys << key;
        }
    }
    // Collects the mnemonic of each top-level menu title. A title without a marker adds an empty
    // sequence.
    QSet<QKeySequence> MenuBarKeys() const
    {
        QSet<QKeySequence> keys;
        for (QAction* title : Form->menuBar()->actions())
            keys << QKeySequence::mnemonic(title->text());
        return keys;
    }

    std::unique_ptr<TMainForm> Form;
};

// Actions are found by object name. Redo appears twice so that both of its shortcuts are checked.
// contains() lets an action carry more keys than those listed.
TEST_F(KeyboardTest, EachCommandHasItsKeys)
{
    const struct {
        const char* Action;
        QKeySequence Keys;
    } cases[] = {
        {"New", QKeySequence(u"Ctrl+N"_s)},         {"Open", QKeySequence(u"Ctrl+O"_s)},
        {"Save", QKeySequence(u"Ctrl+S"_s)},        {"SaveAs", QKeySequence(u"Ctrl+Shift+S"_s)},
        {"Calculate", QKeySequence(u"F5"_s)},       {"Options", QKeySequence(u"Ctrl+T"_s)},
        {"EditModel", QKeySequence(u"Ctrl+E"_s)},   {"Undo", QKeySequence(u"Ctrl+Z"_s)},
        {"Redo", QKeySequence(u"Ctrl+Y"_s)},        {"Redo", QKeySequence(u"Ctrl+Shift+Z"_s)},
        {"Help", QKeySequence(u"F1"_s)},            {"Exit", QKeySequence(u"Ctrl+Q"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        auto* action = Form->findChild<QAction*>(QString::fromLatin1(c.Action));
        ASSERT_TRUE(action);
        EXPECT_TRUE(action->shortcuts().contains(c.Keys));
    }
    // A few pressed for real: the commands that show something of their own.
    QSignalSpy saveAs(Form->SaveAs, &QAction::triggered);
    Press(QKeySequence(u"Ctrl+Shift+S"_s));
    EXPECT_EQ(saveAs.count(), 1);

    // Replaces the fixture's runner with one that also counts how many times the formula editor
    // was started.
    int editorRuns = 0;
    SetFormulaRunner([&editorRuns](TFormula&) {
        ++editorRuns;
        return int(QDialog::Rejected);
    });
    // Ctrl+E is pressed from the budget tab (index 3). The editor must run once, and the model tab
    // must be brought to the front.
    ClickTab(*Form, 3);
    Press(QKeySequence(u"Ctrl+E"_s));
    EXPECT_EQ(editorRuns, 1);
    EXPECT_EQ(Form->PageControl1->currentWidget(), Form->TabSheet1) << "the model the editor edits is in front";
    // From a text field too, which would take Ctrl+E for the end of its line (End does that).
    ClickTab(*Form, 1);
    // The click puts the focus in a line edit, and Ctrl+E must still reach the command rather than
    // the field.
    QTest::mouseClick(Form->TabSheet2->LabeledEdit12, Qt::LeftButton);
    Press(QKeySequence(u"Ctrl+E"_s));
    EXPECT_EQ(editorRuns, 2);

    Press(QKeySequence(u"F1"_s));
    // The help window is looked up as a child of the form, so F1 must have created it with the
    // form as parent.
    auto* help = Form->findChild<THelpWindow*>();
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->Text->toPlainText().contains(u"Two commands"_s));
    EXPECT_FALSE(help->Text->toPlainText().contains(u"Contributing"_s)) << "the developers' part stays out";
    help->close();
    // After the help window closes, the form is made active again, so that Ctrl+Q reaches it.
    ShowActive(*Form);

    Form->ListBox1->setFocus();
    // No file is loaded and nothing has changed, so Exit has nothing to ask about and the form
    // must be hidden right after the key.
    Press(QKeySequence(u"Ctrl+Q"_s));
    EXPECT_FALSE(Form->isVisible()) << "nothing to save: Exit closes at once";
}

TEST_F(KeyboardTest, F10AndAltLettersOpenTheMenus)
{
    Form->ListBox1->setFocus();
    // With focus in the list, F10 must open N1, the first menu, as the active popup. Escape then
    // closes it.
    Press(QKeySequence(u"F10"_s));
    EXPECT_EQ(QApplication::activePopupWidget(), Form->N1);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);

    // For each menu title, the Alt+letter mnemonic must open that title's menu. Titles without a
    // menu are skipped. The focus is put back on the list each time, and any popup is closed so
    // the next press goes to the menu bar.
    for (QAction* title : Form->menuBar()->actions()) {
        if (!title->menu())
            continue;
        SCOPED_TRACE(title->text().toStdString());
        const QKeySequence mnemonic = QKeySequence::mnemonic(title->text());
        ASSERT_FALSE(mnemonic.isEmpty());
        Form->ListBox1->setFocus();
        Press(mnemonic);
        EXPECT_EQ(QApplication::activePopupWidget(), title->menu());
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
    }
}

// Titles must be unique across the menu bar. Items need only be unique within their own menu,
// because itemKeys starts empty for each menu. The collected barKeys then seed the caption checks
// on every page.
TEST_F(KeyboardTest, EveryMenuItemButtonAndCaptionHasALetterOfItsOwn)
{
    QSet<QKeySequence> barKeys;
    for (QAction* title : Form->menuBar()->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(title->text());
        EXPECT_FALSE(key.isEmpty()) << title->text().toStdString();
        EXPECT_FALSE(barKeys.contains(key)) << title->text().toStdString();
        barKeys << key;
        if (!title->menu())
            continue;
        QSet<QKeySequence> itemKeys;
        for (QAction* item : title->menu()->actions()) {
            if (item->isSeparator())
                continue;
            const QKeySequence itemKey = QKeySequence::mnemonic(item->text());
            EXPECT_FALSE(itemKey.isEmpty()) << item->text().toStdString();
            EXPECT_FALSE(itemKeys.contains(itemKey)) << item->text().toStdString();
            itemKeys << itemKey;
        }
    }
    // Captions on the page shown, with the group of each kind of input in turn: hidden ones take no keys.
    for (int tab = 0; tab < Form->PageControl1->count(); ++tab) {
        ClickTab(*Form, tab);
        // Tab 1 is checked once for each entry of ComboBox1, chosen with Home and then Down, so
        // the page rearranges as it would for a user. The other tabs are checked once. The trace
        // tab * 10 + kind gives 12 for tab 1, third entry.
        for (int kind = 0; kind < (tab == 1 ? Form->TabSheet2->ComboBox1->count() : 1); ++kind) {
            if (tab == 1) {
                Form->TabSheet2->ComboBox1->setFocus();
                QTest::keyClick(Form->TabSheet2->ComboBox1, Qt::Key_Home);
                for (int k = 0; k < kind; ++k)
                    QTest::keyClick(Form->TabSheet2->ComboBox1, Qt::Key_Down);
            }
            SCOPED_TRACE(tab * 10 + kind);
            ExpectLettersOfTheirOwn(*Form->PageControl1->widget(tab), barKeys);
        }
    }
    // A caption's letter takes the focus to its field.
    ClickTab(*Form, 1);
    TLabeledEdit* unit = Form->TabSheet2->LabeledEdit12;
    // Pressing the label's mnemonic must move focus to the field it labels. FieldName must give
    // the caption with its & marker removed.
    Press(QKeySequence::mnemonic(unit->EditLabel()->text()));
    EXPECT_EQ(QApplication::focusWidget(), unit);
    EXPECT_EQ(unit->FieldName(), u"Одиниця вимірювання"_s) << "messages quote the caption without its marker";
}

// Captions the window writes anew, the Type B parameters of each distribution and the relative
// uncertainties after a calculation, choose a letter again, and the letter reaches the field.
TEST_F(KeyboardTest, CaptionsWrittenAnewHaveALetterOfTheirOwn)
{
    ClickTab(*Form, 1);
    TInputEditor& inputs = *Form->TabSheet2;
    // Every pair of mode (ComboBox8) and distribution (ComboBox3) is set by keyboard and checked.
    // The trace is mode * 10 + item. The loop ends with the last mode and last item selected, and
    // LabeledEdit5 must be visible in that state.
    for (int mode = 0; mode < inputs.ComboBox8->count(); ++mode) {
        for (int item = 0; item < inputs.ComboBox3->count(); ++item) {
            SCOPED_TRACE(mode * 10 + item);
            for (auto [box, index] : {std::pair{inputs.ComboBox8, mode}, std::pair{inputs.ComboBox3, item}}) {
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Home);
                for (int k = 0; k < index; ++k)
                    QTest::keyClick(box, Qt::Key_Down);
            }
            ExpectLettersOfTheirOwn(inputs, MenuBarKeys());
        }
    }
    TLabeledEdit* parameter = inputs.LabeledEdit5;
    ASSERT_TRUE(parameter->isVisible());
    Press(QKeySequence::mnemonic(parameter->EditLabel()->text()));
    EXPECT_EQ(QApplication::focusWidget(), parameter);

    // A small model is loaded and calculated with F5. It must run without messages before the
    // results captions on the budget tab can be checked.
    Form->LoadEvaluationTree(SmallModel());
    QTest::keyClick(Form.get(), Qt::Key_F5);
    ASSERT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    ClickTab(*Form, Form->PageControl1->indexOf(Form->TabSheet3));
    ExpectLettersOfTheirOwn(*Form->TabSheet3, MenuBarKeys());
    TLabeledEdit* relative = Form->TabSheet3->LabeledEdit18;
    Press(QKeySequence::mnemonic(relative->EditLabel()->text()));
    EXPECT_EQ(QApplication::focusWidget(), relative);
}

TEST(Mnemonics, ChoosesFreeLettersAndKeepsThoseGiven)
{
    const struct {
        QStringList Texts;
        QStringList Marked;
    } cases[] = {
        {{u"Файл"_s, u"Правка"_s, u"Робота"_s}, {u"&Файл"_s, u"&Правка"_s, u"&Робота"_s}},
        {{u"Save"_s, u"Save As"_s}, {u"&Save"_s, u"Save &As"_s}},
        // The shortest first; a text with no free letter stays without.
        {{u"Options"_s, u"Open"_s, u"Op"_s, u"po"_s}, {u"Op&tions"_s, u"Op&en"_s, u"&Op"_s, u"&po"_s}},
        {{u"abba"_s, u"ab"_s, u"ba"_s}, {u"abba"_s, u"&ab"_s, u"&ba"_s}},
        // Where the letters run out, a digit.
        {{u"а1"_s, u"а2"_s, u"а22"_s}, {u"&а1"_s, u"а&2"_s, u"а22"_s}},
        {{u"New"_s, u"&Next"_s}, {u"N&ew"_s, u"&Next"_s}},
        {{u"Fish && chips"_s}, {u"&Fish && chips"_s}},
    };
    // taken starts empty for each case, so the cases do not share letters. In the third case "Op"
    // takes O and "po" takes p, so "Open" falls to e and "Options" to t. In the fourth case "abba"
    // finds a and b both taken and stays unmarked.
    for (const auto& c : cases) {
        QSet<QChar> taken;
        EXPECT_EQ(WithMnemonics(c.Texts, taken), c.Marked);
    }
    // A single & is dropped as a marker, and a doubled && becomes one literal ampersand.
    EXPECT_EQ(WithoutMnemonic(u"Fish && &chips"_s), u"Fish & chips"_s);
}

TEST_F(KeyboardTest, TabLeavesADescriptionAndFollowsThePanels)
{
    ClickTab(*Form, 0);
    QPlainTextEdit* description = Form->TabSheet1->Memo1;
    QTest::mouseClick(description->viewport(), Qt::LeftButton);
    QTest::keyClicks(description, u"gauge"_s);
    // Tab in the description must move the focus on instead of inserting a tab character. The text
    // must stay "gauge" and the focus must land on Memo3.
    QTest::keyClick(description, Qt::Key_Tab);
    EXPECT_EQ(description->toPlainText(), u"gauge"_s);
    EXPECT_EQ(QApplication::focusWidget(), Form->TabSheet1->Memo3);

    const QString list = u"ListBox1"_s;
    // qt_tabwidget_tabbar is the object name Qt gives the tab bar inside a QTabWidget.
    const QString tabs = u"qt_tabwidget_tabbar"_s;
    const struct {
        int Tab;
        QStringList Walk;
    } cases[] = {
        {0, {list, tabs, u"Memo1"_s, u"Memo3"_s, u"bChange"_s}},
        // The name column with its commands, then the Type B group beside it.
        {1,
         {list, tabs, u"ComboBox2"_s, u"LabeledEdit1"_s, u"LabeledEdit12"_s, u"Memo2"_s, u"ComboBox1"_s, u"Button1"_s,
          u"Button3"_s, u"Button6"_s, u"ComboBox3"_s, u"ComboBox8"_s, u"LabeledEdit5"_s, u"LabeledEdit6"_s,
          u"LabeledEdit7"_s, u"LabeledEdit14"_s}},
        {2, {list, tabs, u"StringGrid2"_s, u"ComboBox5"_s, u"ComboBox6"_s, u"Edit5"_s, u"Button4"_s}},
    };
    // Each walk starts again from ListBox1 after the tab is clicked. The expected lists name every
    // stop up to the last one before focus returns to the list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tab);
        ClickTab(*Form, c.Tab);
        EXPECT_EQ(TabWalk(), c.Walk);
    }
}
