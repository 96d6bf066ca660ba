// The formula editor: keypad, input buttons, "back", the zoom rules and the texts it hands back.
#include "ui/common/decimal_separator.h"
#include "ui/formula/TFormula.h"
#include "ui/main/labeled_edit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}

namespace {
// Returns the first tool button whose caption matches exactly, or nullptr when there is none.
// DecimalKeyWritesTheSeparatorTheCalculationReads checks for nullptr before use.
QToolButton* Key(TFormula& editor, const QString& caption)
{
    for (QToolButton* button : editor.findChildren<QToolButton*>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

class EditorTest : public ::testing::Test {
  protected:
    // FormulaZoom is shared by every editor. It is reset to 13 so that zoom steps taken in one
    // test do not change another test's layout.
    void SetUp() override { FormulaZoom = 13; }
    // The default inputs include "Y", the output name, so that it can be left out of the buttons.
    // processEvents lets the shown window finish its layout before the checks.
    void Open(const QString& formula, const QStringList& inputs = {u"x1"_s, u"x2"_s, u"Y"_s})
    {
        Editor.SetModel(u"Y"_s, formula, u"V"_s, inputs);
        Editor.show();
        QApplication::processEvents();
    }
    TFormula Editor{nullptr};
};
} // namespace

TEST_F(EditorTest, InputButtonsSkipTheOutputName)
{
    Open(u"x1"_s);
    // Showing the window leaves the caret at the end of the formula, nothing selected.
    EXPECT_EQ(Editor.EditFormula->cursorPosition(), 2);
    EXPECT_FALSE(Editor.EditFormula->hasSelectedText());
    QStringList captions;
    for (const QToolButton* button : Editor.VarButtons)
        captions << button->text();
    EXPECT_EQ(captions, (QStringList{u"x1"_s, u"x2"_s}));
    EXPECT_TRUE(Editor.VarBox->isVisible());
    EXPECT_EQ(Editor.focusWidget(), Editor.EditFormula);
    // Rejecting clears the input buttons, so the next Open builds them anew.
    Editor.reject();
    EXPECT_TRUE(Editor.VarButtons.empty());

    // With no inputs, the box of input buttons is hidden.
    Open(u""_s, {});
    EXPECT_FALSE(Editor.VarBox->isVisible());
}

TEST_F(EditorTest, KeypadInsertsOnlyIntoTheFormula)
{
    Open(u"x1+"_s);
    Key(Editor, u"sin"_s)->click();
    Key(Editor, u"("_s)->click();
    // VarButtons[1] is x2, because the output name Y gets no button.
    Editor.VarButtons[1]->click();
    EXPECT_EQ(Editor.EditFormula->text(), u"x1+sin(x2"_s);
    // 9 is the length of "x1+sin(x2", so the caret sits after the last insert.
    EXPECT_EQ(Editor.EditFormula->cursorPosition(), 9);

    // The selection "x1" is replaced by the button's caption.
    Editor.EditFormula->setSelection(0, 2);
    // The button text replaces the selected "x1", and the caret ends after the inserted "x2", at
    // 2.
    Editor.VarButtons[1]->click();
    EXPECT_EQ(Editor.EditFormula->text(), u"x2+sin(x2"_s);
    EXPECT_EQ(Editor.EditFormula->cursorPosition(), 2);

    Editor.VarEdit->setFocus();
    // With the focus in VarEdit, the keypad still writes only into the formula and leaves the
    // output name "Y" as it was.
    Key(Editor, u"7"_s)->click();
    EXPECT_EQ(Editor.EditFormula->text(), u"x2+sin(x2"_s);
    EXPECT_EQ(Editor.VarEdit->text(), u"Y"_s);
    Editor.reject();
}

// A mouse click moves the focus as a user's click does: the name buttons' box must not take it from
// the formula field, or neither they nor the keypad insert anything afterwards.
TEST_F(EditorTest, ClickedNameButtonsAndKeypadInsertAtTheCaret)
{
    Open(u"x1+"_s);
    QTest::mouseClick(Editor.VarButtons[1], Qt::LeftButton);
    QTest::mouseClick(Key(Editor, u"*"_s), Qt::LeftButton);
    QTest::mouseClick(Editor.VarButtons[0], Qt::LeftButton);
    EXPECT_EQ(Editor.EditFormula->text(), u"x1+x2*x1"_s);
    EXPECT_EQ(Editor.focusWidget(), Editor.EditFormula);
    // A click on the box between the buttons leaves the focus in the formula field too.
    QTest::mouseClick(Editor.VarBox->viewport(), Qt::LeftButton, {}, Editor.VarBox->viewport()->rect().bottomRight());
    // The bottom-right corner of the viewport lies past the buttons. The "2" still lands at the
    // caret after "x1", giving "x12".
    QTest::mouseClick(Key(Editor, u"2"_s), Qt::LeftButton);
    EXPECT_EQ(Editor.EditFormula->text(), u"x1+x2*x12"_s);
}

TEST_F(EditorTest, DecimalKeyWritesTheSeparatorTheCalculationReads)
{
    Open(u"2"_s);
    // The key caption is built from the same separator the calculation reads. The key must be
    // found under that caption.
    const QString separator(QChar::fromLatin1(FormulaDecimalSeparator()));
    QToolButton* key = Key(Editor, separator);
    ASSERT_NE(key, nullptr) << "no key " << separator.toStdString();
    QTest::mouseClick(key, Qt::LeftButton);
    QTest::mouseClick(Key(Editor, u"5"_s), Qt::LeftButton);
    EXPECT_EQ(Editor.EditFormula->text(), u"2"_s + separator + u"5"_s);
    Editor.reject();
}

TEST_F(EditorTest, LongInputNamesAreShortenedInTheMiddleWithTheWholeNameAsHint)
{
    const QString longName = u"temperature_of_the_reference_bath"_s;
    Open(u""_s, {longName, u"x2"_s});
    const QToolButton* button = Editor.VarButtons[0];
    // The full name does not fit, so the caption keeps its first and last letters around a
    // horizontal ellipsis (U+2026). The whole name moves to the tooltip.
    EXPECT_NE(button->text(), longName);
    EXPECT_TRUE(button->text().startsWith(u"tem"_s)) << button->text().toStdString();
    EXPECT_TRUE(button->text().endsWith(u"ath"_s)) << button->text().toStdString();
    EXPECT_TRUE(button->text().contains(QChar(0x2026))) << button->text().toStdString();
    // The shortened caption must fit the button's width in the button's own font.
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width());
    EXPECT_EQ(button->toolTip(), longName);
    EXPECT_EQ(Editor.VarButtons[1]->text(), u"x2"_s);
    Editor.reject();
}

TEST_F(EditorTest, BackDeletesTheCharacterBeforeTheSelection)
{
    Open(u"a+x1"_s);
    // Selects "x1". "back" removes the '+' before the selection and leaves the selection itself:
    // "a+x1" becomes "ax1" with the caret at 1.
    Editor.EditFormula->setSelection(2, 2);
    Key(Editor, u"back"_s)->click();
    EXPECT_EQ(Editor.EditFormula->text(), u"ax1"_s);
    EXPECT_EQ(Editor.EditFormula->cursorPosition(), 1);
    Key(Editor, u"back"_s)->click();
    EXPECT_EQ(Editor.EditFormula->text(), u"x1"_s);
    // The caret is at 0 after the second "back", so there is nothing before it to delete.
    Key(Editor, u"back"_s)->click(); // at the start nothing changes
    EXPECT_EQ(Editor.EditFormula->text(), u"x1"_s);
    Editor.reject();
}

TEST_F(EditorTest, ZoomRunsInStepsOfThreeWithinTheRoom)
{
    Open(u"a+b"_s);
    // The room is the scroll box's height less 15. The picture must stay below it at every zoom.
    const int room = Editor.ScrollBox1->height() - 15;
    for (int k = 0; k < 10; ++k)
        QTest::mouseClick(Editor.ZoomMinus, Qt::LeftButton);
    EXPECT_EQ(FormulaZoom, 1);
    int previous = FormulaZoom;
    for (int k = 0; k < 30; ++k) {
        QTest::mouseClick(Editor.ZoomPlus, Qt::LeftButton);
        // The sizes run 1, 4, 7, ... up to at most 67. A step up stops when the next size would
        // not fit the room, so the zoom never falls.
        EXPECT_EQ((FormulaZoom - 1) % 3, 0);
        EXPECT_LE(FormulaZoom, 67);
        EXPECT_LT(Editor.Image->height(), room) << FormulaZoom;
        EXPECT_GE(FormulaZoom, previous);
        previous = FormulaZoom;
    }
    // The short formula "a+b" has room for sizes above the starting 13.
    EXPECT_GT(FormulaZoom, 13);
    Editor.reject();
}

TEST_F(EditorTest, TallFormulaShrinksTheSizeUntilItFits)
{
    FormulaZoom = 67;
    Open(u""_s);
    Editor.EditFormula->setText(u"a/(b/(c/(d/(e/f))))"_s);
    // Starting at 67, the nested fraction is too tall, so the size is lowered in steps of three
    // until the picture fits.
    EXPECT_LT(FormulaZoom, 67);
    EXPECT_EQ((FormulaZoom - 1) % 3, 0);
    EXPECT_LT(Editor.Image->height(), Editor.ScrollBox1->height() - 15);
    Editor.reject();
}

TEST_F(EditorTest, HandsBackTrimmedTexts)
{
    // SetModel alone, without showing the window, is enough for the getters. Each getter trims the
    // spaces around its text.
    Editor.SetModel(u" Y "_s, u"  a+b "_s, u" V  "_s, {});
    EXPECT_EQ(Editor.OutputName(), u"Y"_s);
    EXPECT_EQ(Editor.Formula(), u"a+b"_s);
    EXPECT_EQ(Editor.Unit(), u"V"_s);
}
