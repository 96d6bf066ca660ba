/*
 * Tests the calibration matrix window TCalibM. Its grid "SG1" has one row per standard, the
 * standard values in column 0, and each reading series in a further column, so matrix row k
 * appears as grid column k. SetDimensions, SetMatrix and ReadMatrix are checked against each
 * other, along with editing through the cell editor during a modal Edit and the refusal, by
 * EConvertError, of unreadable cells, reads outside the grid and oversized dimensions.
 */
#include "dialog_test_support.h"

#include "text/convert_error.h"
#include "ui/dialogs/TCalibM.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

class CalibrationDialog : public DialogTest {
  protected:
    // The grid is looked up by object name on each call; Child records a failure if it is missing.
    QTableWidget* Grid() { return Child<QTableWidget>(Dialog, "SG1"); }
    QStringList Header()
    {
        QStringList texts;
        for (int column = 0; column < Grid()->columnCount(); ++column)
            texts << Grid()->horizontalHeaderItem(column)->text();
        return texts;
    }

    TCalibM Dialog;
};

TEST_F(CalibrationDialog, HeaderNamesTheStandardsAndNumbersTheSeries)
{
    // Two readings and three standards give 1 + 2 = 3 columns and 3 rows.
    Dialog.SetDimensions(2, 3);
    EXPECT_EQ(Grid()->columnCount(), 3);
    EXPECT_EQ(Grid()->rowCount(), 3);
    EXPECT_EQ(Header(), (QStringList{QStringLiteral("Ст. зразки"), QStringLiteral("1"), QStringLiteral("2")}));
    SetCurrentLanguage(TLanguage::Russian);
    Dialog.SetDimensions(1, 1);
    // The Russian header is checked after a fresh SetDimensions call made under the new language.
    EXPECT_EQ(Header(), (QStringList{QStringLiteral("Ст.образцы"), QStringLiteral("1")}));
}

TEST_F(CalibrationDialog, MatrixRoundTrip)
{
    const TMatDouble data{{1, 2, 3}, {1.1, 1.9, 3.05}, {0.95, 2.1, -2.95e-7}};
    Dialog.SetDimensions(2, 3);
    Dialog.SetMatrix(data);
    // Cell (2, 1) is the third standard's row in series 1, so it shows matrix element [1][2] =
    // 3.05.
    EXPECT_EQ(Grid()->item(2, 1)->text(), QStringLiteral("3.05"));
    // Exact equality, including -2.95e-7, requires the texts written into the cells to read back
    // as the same doubles.
    EXPECT_EQ(Dialog.ReadMatrix(2, 3), data);

    // Growing keeps what was typed; a matrix larger than the grid grows it.
    Dialog.SetDimensions(3, 4);
    EXPECT_EQ(Grid()->item(2, 1)->text(), QStringLiteral("3.05"));
    // The row added by growing has no item at all in column 1, not an empty one.
    EXPECT_EQ(Grid()->item(3, 1), nullptr);
    Dialog.Clear();
    Dialog.SetMatrix(data);
    EXPECT_EQ(Grid()->columnCount(), 3);
    EXPECT_EQ(Dialog.ReadMatrix(2, 3), data);
}

TEST_F(CalibrationDialog, EnterInACellKeepsWhatWasTyped)
{
    Dialog.SetDimensions(1, 2);
    Dialog.SetMatrix({{1, 2}, {1, 2}});
    bool typed = false;
    // The action is queued before Edit opens its modal loop. It types "2,5" into cell (1, 1) and
    // presses Return, then accepts the window if it is still open so that Edit returns.
    WhenModal([this, &typed] {
        Grid()->setCurrentCell(1, 1);
        Grid()->editItem(Grid()->item(1, 1));
        if (auto* editor = Grid()->findChild<QLineEdit*>()) {
            editor->setText(QStringLiteral("2,5"));
            QTest::keyClick(editor, Qt::Key_Return);
            typed = true;
        }
        if (Dialog.isVisible())
            Dialog.accept();
    });
    Dialog.Edit();
    ASSERT_TRUE(typed);
    // The decimal comma typed in the editor is read as 2.5.
    EXPECT_EQ(Dialog.ReadMatrix(1, 2), (TMatDouble{{1, 2}, {1, 2.5}}));
}

struct BadCellCase {
    const char* Text;
};

class CalibrationBadCell : public CalibrationDialog, public ::testing::WithParamInterface<BadCellCase> {};

TEST_P(CalibrationBadCell, IsRefusedWithItsText)
{
    Dialog.SetDimensions(1, 2);
    Dialog.SetMatrix({{1, 2}, {1, 2}});
    const QString text = QString::fromUtf8(GetParam().Text);
    // Setting the item's text directly bypasses the cell editor.
    Grid()->item(1, 1)->setText(text);
    try {
        Dialog.ReadMatrix(1, 2);
        ADD_FAILURE() << "read " << GetParam().Text;
    }
    catch (const EConvertError& error) {
        // The message must contain the refused text. For the empty case, find("") returns 0, so
        // any message passes.
        EXPECT_NE(std::string(error.what()).find(GetParam().Text), std::string::npos) << error.what();
    }
}

// Letters, a trailing space, a space used as a thousands separator and an empty cell are all
// refused.
INSTANTIATE_TEST_SUITE_P(Texts, CalibrationBadCell,
                         ::testing::Values(BadCellCase{"abc"}, BadCellCase{"1.5 "}, BadCellCase{"1 000"},
                                           BadCellCase{""}));

TEST_F(CalibrationDialog, CellsOutsideTheGridAreRefused)
{
    Dialog.SetDimensions(1, 2);
    Dialog.SetMatrix({{1, 2}, {1, 2}});
    // Three standards exceed the two rows, and two series exceed the one reading column; the huge
    // pair must also throw and not overflow.
    EXPECT_THROW(Dialog.ReadMatrix(1, 3), EConvertError);
    EXPECT_THROW(Dialog.ReadMatrix(2, 2), EConvertError);
    EXPECT_THROW(Dialog.ReadMatrix(2000000000, 2000000000), EConvertError);
}

TEST_F(CalibrationDialog, ASlipOfTheKeyboardDoesNotBuildAHugeGrid)
{
    Dialog.SetDimensions(2, 3);
    // Both 1000 × 100 and 2e9 × 2e9 throw, and the grid keeps its earlier 3 × 3 size.
    for (const auto& [readings, standards] : {std::pair{1000, 100}, std::pair{2000000000, 2000000000}})
        EXPECT_THROW(Dialog.SetDimensions(readings, standards), EConvertError) << readings;
    EXPECT_EQ(Grid()->columnCount(), 3);
    EXPECT_EQ(Grid()->rowCount(), 3);
}

} // namespace
