/*
 * Tests the new-variable dialog through its blocking Ask call, plus the about box. Each WhenModal
 * lambda scripts keys, clicks and checks while Ask is waiting, and the test then checks the
 * returned symbol, the focus and the collected Messages. The fixture keeps one TNewDialog for the
 * whole test, so a second Ask in the same test shows whether the field was cleared after the
 * first. The about-box test is a plain TEST with its own parent window and dialog.
 */
#include "dialog_test_support.h"

#include "ormeta_version.h"
#include "ui/dialogs/TAboutBox.h"
#include "ui/dialogs/TNewDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class NewVariableDialog : public DialogTest {
  protected:
    // Looked up by object name on each call rather than cached, so every use sees the dialog's
    // current child.
    QLineEdit* Edit1() { return Child<QLineEdit>(Dialog, "Edit1"); }

    // Reused across all Ask calls of a test; the empty-field checks after each Ask depend on this.
    TNewDialog Dialog;
};

TEST_F(NewVariableDialog, GivesTheSymbolAndStartsEmptyNextTime)
{
    bool focusedWhenShown = false;
    WhenModal([this, &focusedWhenShown] {
        // Taken before anything is typed, so it records where the focus was when the dialog
        // appeared.
        focusedWhenShown = Dialog.focusWidget() == Edit1();
        Edit1()->setText(QStringLiteral("Δm"));
        QTest::keyClick(Edit1(), Qt::Key_Return);
    });
    EXPECT_EQ(Dialog.Ask(), QStringLiteral("Δm"));
    EXPECT_TRUE(focusedWhenShown);
    // The field is read after Ask has returned, so this checks that it is cleared for the next
    // Ask.
    EXPECT_TRUE(Edit1()->text().isEmpty());

    // A blank symbol is refused by Enter and by the button alike: the window stays, the focus in the
    // field, until a symbol is typed.
    bool stayed = false;
    WhenModal([this, &stayed] {
        // First refusal: Enter on the empty field.
        QTest::keyClick(Edit1(), Qt::Key_Return);
        QTest::keyClicks(Edit1(), QStringLiteral("  "));
        // Second refusal: two spaces count as blank, so OK is refused as well.
        QTest::mouseClick(Child<QPushButton>(Dialog, "OKBtn"), Qt::LeftButton);
        stayed = Dialog.isVisible() && Edit1()->hasFocus();
        QTest::keyClicks(Edit1(), QStringLiteral("q"));
        QTest::keyClick(Edit1(), Qt::Key_Return);
    });
    // The accepted symbol is returned untrimmed: two spaces plus "q" gives "  q".
    EXPECT_EQ(Dialog.Ask(), QStringLiteral("  q"));
    EXPECT_TRUE(stayed);
    const QString refusal = QStringLiteral("Введіть позначення змінної.");
    // One message per refusal, two in all, each the same prompt for a symbol.
    EXPECT_EQ(Messages, QStringList({refusal, refusal}));
}

TEST_F(NewVariableDialog, CancelEscAndTheTitleBarButtonGiveNoSymbol)
{
    // The three ways are run in turn on the same dialog; the title-bar case calls close()
    // directly.
    const std::pair<const char*, std::function<void(TNewDialog&)>> ways[] = {
        {"Cancel", [this](TNewDialog&) { QTest::mouseClick(Child<QPushButton>(Dialog, "CancelBtn"), Qt::LeftButton); }},
        {"Esc", [this](TNewDialog&) { QTest::keyClick(Edit1(), Qt::Key_Escape); }},
        {"title-bar button", [](TNewDialog& d) { d.close(); }},
    };
    for (const auto& [what, cancel] : ways) {
        SCOPED_TRACE(what);
        WhenModal([this, &cancel] {
            // Text is typed first, so a null result comes from the cancel and not from an empty
            // field.
            QTest::keyClicks(Edit1(), QStringLiteral("zz"));
            cancel(Dialog);
        });
        EXPECT_EQ(Dialog.Ask(), QString());
        // The typed "zz" must not carry over to the next way in the loop.
        EXPECT_TRUE(Edit1()->text().isEmpty());
    }
}

TEST_F(NewVariableDialog, EmptyFieldKeepsTheFocus)
{
    // Shown without Ask, so no modal loop runs and the test sends its own events; the window must
    // be active before focus and key checks mean anything.
    Dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
    Edit1()->setFocus();
    QTest::keyClick(Edit1(), Qt::Key_Tab);
    // Lets the Tab key's focus change be processed before focus is checked.
    QTest::qWait(1);
    EXPECT_TRUE(Edit1()->hasFocus());

    // With a symbol typed the focus may move on to the button.
    QTest::keyClicks(Edit1(), QStringLiteral("x"));
    QTest::keyClick(Edit1(), Qt::Key_Tab);
    QTest::qWait(1);
    EXPECT_TRUE(Child<QPushButton>(Dialog, "OKBtn")->hasFocus());
    // Closes the dialog, which is still shown, before the test ends.
    Dialog.accept();
}

TEST(AboutBox, NamesTheProgramAndItsVersionAndIsNotModal)
{
    QWidget mainWindow;
    mainWindow.resize(600, 400);
    mainWindow.show();
    // Given mainWindow as parent, so ShowOverParent has a shown window to place it over.
    TAboutBox about(&mainWindow);
    about.ShowOverParent();
    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(about.isModal());
    const QString text = Child<QLabel>(about, "RichEdit1")->text();
    // The version text comes from kOrmetaVersion, so the label follows the build's version.
    EXPECT_TRUE(text.contains(QStringLiteral("Ormeta")) && text.contains(QLatin1StringView(kOrmetaVersion)))
        << text.toStdString();
    EXPECT_FALSE(Child<QLabel>(about, "Image1")->pixmap().isNull());
    Child<QPushButton>(about, "OKButton")->click();
    EXPECT_FALSE(about.isVisible());
}

} // namespace
