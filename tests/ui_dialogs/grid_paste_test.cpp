#include "dialog_test_support.h"

#include "text/number_format.h"
#include "ui/dialogs/TCalibM.h"
#include "ui/dialogs/TValuesF.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

namespace {

using Texts = std::vector<const char*>;

QStringList AsList(const Texts& texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// Ctrl+V as the user presses it, with the text on the clipboard, on the grid with the focus.
void PasteInto(QTableWidget* grid, const QString& clipboard)
{
    QGuiApplication::clipboard()->setText(clipboard);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
}

class GridPaste : public DialogTest {
  protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // A user whose numbers are written with decimal commas, as the cells show them.
        Saved = RegionalSeparators();
        SetRegionalSeparators({",", " "});
        SetQuestionHandler([this](QWidget*, const QString& text) {
            Questions << text;
            return Answer;
        });
    }
    void TearDown() override
    {
        SetQuestionHandler({});
        SetRegionalSeparators(Saved);
        DialogTest::TearDown();
    }

    QStringList Questions;
    bool Answer = true;
    TRegionalSeparators Saved;
};

struct ListCase {
    const char* Name;
    Texts Before; // the observations the grid has
    int Current;  // the observation the cursor stands on
    const char* Clipboard;
    bool Answer; // to the question whether to replace values entered
    Texts After;
    int Questions;
    int GrownTo;         // the count the grid announces, 0 for none
    const char* Message; // what the refusal says, "" for none
};

TEST_F(GridPaste, BlocksIntoTheObservationList)
{
    // clang-format off
    const ListCase cases[] = {
        {"a column of a spreadsheet", {"", "", ""}, 0, "5,007\n4,994\n4,999\n", true,
         {"5,007", "4,994", "4,999"}, 0, 0, ""},
        {"a text editor's points, grows the count", {"", ""}, 0, "1.5\n2.5\n3.5\n4.5\n", true,
         {"1,5", "2,5", "3,5", "4,5"}, 0, 4, ""},
        {"from the current observation", {"1", "", ""}, 1, "7;8\n", true, {"1", "7", "8"}, 0, 0, ""},
        {"rows read left to right", {""}, 0, "1 2\n3 4\n", true, {"1", "2", "3", "4"}, 0, 4, ""},
        {"header and empty lines skipped", {""}, 0, "U\n\n10,5\n\n11\n", true, {"10,5", "11"}, 0, 2, ""},
        {"asks before replacing", {"1", "2", ""}, 1, "8\n9\n", true, {"1", "8", "9"}, 1, 0, ""},
        {"kept when the answer is no", {"1", "2", ""}, 1, "8\n9\n10\n", false, {"1", "2", ""}, 1, 0, ""},
        {"a bad cell refuses everything", {"1", ""}, 0, "2;3\n4;x5\n", true, {"1", ""}, 0, 0,
         "Nothing pasted. Row, column 2, 2: «x5» is not a number."},
        {"nothing but blanks", {"1"}, 0, "\n  \n", true, {"1"}, 0, 0, ""},
    };
    // clang-format on
    SetCurrentLanguage(TLanguage::English);
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Questions.clear();
        Messages.clear();
        Answer = c.Answer;
        TValuesF dialog;
        dialog.SetObservationTexts(AsList(c.Before));
        QSignalSpy grown(&dialog, &TValuesF::CountGrown);
        auto* grid = Child<QTableWidget>(dialog, "SG1");
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        grid->setCurrentCell(c.Current, 1);
        PasteInto(grid, QString::fromUtf8(c.Clipboard));
        EXPECT_EQ(dialog.ObservationTexts(static_cast<int>(c.After.size()) + 1), AsList(c.After) << QString());
        EXPECT_EQ(Questions.size(), c.Questions);
        ASSERT_EQ(grown.size(), c.GrownTo ? 1 : 0);
        if (c.GrownTo) {
            EXPECT_EQ(grown.first().first().toInt(), c.GrownTo);
        }
        EXPECT_EQ(Messages, *c.Message ? QStringList{QString::fromUtf8(c.Message)} : QStringList{});
    }
}

TEST_F(GridPaste, ABlockOfStandardsAndReadingsFillsTheCalibrationGrid)
{
    TCalibM dialog;
    dialog.SetDimensions(1, 2);
    QSignalSpy grown(&dialog, &TCalibM::DimensionsGrown);
    auto* grid = Child<QTableWidget>(dialog, "SG1");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    grid->setCurrentCell(0, 0);
    // Reference values and two readings each, as a spreadsheet with decimal commas copies them.
    PasteInto(grid, QStringLiteral("10\t10,02\t10,01\n20\t19,97\t20,03\n30\t30,05\t29,98\n"));
    ASSERT_EQ(grown.size(), 1);
    EXPECT_EQ(grown.first(), (QVariantList{2, 3}));
    EXPECT_EQ(dialog.ReadMatrix(2, 3), (TMatDouble{{10, 20, 30}, {10.02, 19.97, 30.05}, {10.01, 20.03, 29.98}}));
    EXPECT_TRUE(Questions.isEmpty());

    // A second block on top of the first asks, and the answer no keeps the grid.
    grid->setCurrentCell(1, 1);
    Answer = false;
    PasteInto(grid, QStringLiteral("1;2\n3;4\n"));
    EXPECT_EQ(Questions.size(), 1);
    EXPECT_EQ(dialog.ReadMatrix(2, 3)[1], (TArrDouble{10.02, 19.97, 30.05}));
    Answer = true;
    PasteInto(grid, QStringLiteral("1;2\n3;4\n"));
    EXPECT_EQ(dialog.ReadMatrix(2, 3), (TMatDouble{{10, 20, 30}, {10.02, 1, 3}, {10.01, 2, 4}}));
    EXPECT_EQ(grown.size(), 1);
    EXPECT_TRUE(Messages.isEmpty());
}

} // namespace
