// Blocks pasted with Ctrl+V into the grids of the inputs tab become inputs: the counts they grow are
// the counts the apply command reads.
#include "inputs_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
void PasteInto(QTableWidget* grid, const QString& clipboard)
{
    QGuiApplication::clipboard()->setText(clipboard);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
}

// While a grid window is shown: the cursor to the cell, then Ctrl+V.
std::function<void(QDialog&)> PasteIntoWindow(int row, int column, const QString& clipboard)
{
    // The lambda runs later, once the grid window is shown, so the row, column and clipboard text
    // are captured by value and outlive this call.
    return [=](QDialog& window) {
        auto* grid = window.findChild<QTableWidget*>(u"SG1"_s);
        grid->setCurrentCell(row, column);
        PasteInto(grid, clipboard);
    };
}
} // namespace

// Five lines are pasted under the header line "V", from row 0 of column 1, and the typed count of
// 2 grows to 5. The stored observations hold exactly those five numbers, so the header line is not
// taken as an observation.
TEST_F(InputsTest, PastedObservationsGrowTheCountAndBecomeTheTypeAInput)
{
    Add(u"V"_s);
    ChooseKind(TKindItem::TypeA);
    Editor().LabeledEdit3->setText(u"2"_s);
    WhileShown = PasteIntoWindow(0, 1, u"V\n5.007\n4.994\n5.005\n4.990\n4.999\n"_s);
    Click(Editor().EnterVal);
    EXPECT_EQ(Editor().LabeledEdit3->text(), u"5"_s);
    Apply();
    ASSERT_EQ(Shown().TypeA.size(), 1u);
    EXPECT_EQ(Shown().TypeA[0]->Observations, (TArrDouble{5.007, 4.994, 5.005, 4.990, 4.999}));
}

// The three pasted rows of two tab-separated numbers grow the count in LE2 from 1 to 3 while LE1
// stays 1. The stored matrix holds the first pasted column {1, 2, 3} as its first row. Two pasted
// lines grow the sample count in LE16 from 1 to 2.
TEST_F(InputsTest, PastedCalibrationDataAndSamplesBecomeTheCalibrationInput)
{
    Add(u"g"_s);
    ChooseKind(TKindItem::Calibration);
    Editor().LE1->setText(u"1"_s);
    Editor().LE2->setText(u"1"_s);
    WhileShown = PasteIntoWindow(0, 0, u"1\t1.1\n2\t2.1\n3\t2.9\n"_s);
    Click(Editor().BMatrix);
    EXPECT_EQ(Editor().LE1->text(), u"1"_s);
    EXPECT_EQ(Editor().LE2->text(), u"3"_s);
    Editor().LE16->setText(u"1"_s);
    Editor().SG4->setCurrentCell(0, 0);
    PasteInto(Editor().SG4, u"1.5\n1.7\n"_s);
    EXPECT_EQ(Editor().LE16->text(), u"2"_s);
    Apply();
    ASSERT_EQ(Shown().TypeG.size(), 1u) << Messages.join(u'\n').toStdString();
    const TOrmetaTypeG& input = *Shown().TypeG[0];
    EXPECT_EQ(input.Standards, 3);
    EXPECT_EQ(input.CalibrationData, (TMatDouble{{1, 2, 3}, {1.1, 2.1, 2.9}}));
    EXPECT_EQ(input.Measurements, (TArrDouble{1.5, 1.7}));
}
