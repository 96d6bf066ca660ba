// The correlation tab's controls: setting one coefficient, its checks, and computing it from observations.
#include "inputs_fixture.h"

#include "ui/main/budget_tab.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

// Fixture for the correlation page: after the base setup it creates three Type A inputs and one
// Type B input, then shows the page. Since Type A inputs come before Type B in the grid, the
// indices are x 0, y 1, w 2 and b 3.
class CorrelationTest : public InputsTest {
  protected:
    // Type A x (1, 2, 3) and y (2, 4, 6), Type A z (5, 5, 5), Type A w of two observations, Type B b.
    void SetUp() override
    {
        // The base setup runs before anything here, because every later step goes through Form.
        InputsTest::SetUp();
        CreateObserved(u"x"_s, {u"1"_s, u"2"_s, u"3"_s});
        CreateObserved(u"y"_s, {u"2"_s, u"4"_s, u"6"_s});
        // w has two observations against three for x and y, so x and w differ in count and
        // Calculate must stay disabled for that pair.
        CreateObserved(u"w"_s, {u"1"_s, u"3"_s});
        CreateUniform(u"b"_s);
        // The page is shown only after the inputs exist, because showing it is what fills both
        // name boxes.
        Form->PageControl1->setCurrentWidget(Form->TabSheet4);
    }

  public:
    TCorrelationTab& Tab() { return *Form->CorrelationControls; }
    // Typing into the edit line of each box, rather than setting the text, is what makes the page
    // look the pair up and load its coefficient into Edit5.
    void Pick(const QString& first, const QString& second)
    {
        TypeInto(Tab().ComboBox5->lineEdit(), first);
        TypeInto(Tab().ComboBox6->lineEdit(), second);
    }
};

TEST_F(CorrelationTest, BoxesListTheInputsWhenTheTabIsShown)
{
    // Four entries, one for each of x, y, w and b.
    EXPECT_EQ(Tab().ComboBox5->count(), 4);
    // Index 3 holds b because the only Type B input is listed after the three Type A ones.
    EXPECT_EQ(Tab().ComboBox6->itemText(3), u"b"_s);
}

TEST_F(CorrelationTest, ChangeWritesBothCellsAndEitherOrderShowsIt)
{
    Pick(u"x"_s, u"b"_s);
    // The comma decimal separator is accepted, and the cells below keep the text exactly as typed.
    TypeInto(Tab().Edit5, u"0,5"_s);
    Click(Tab().Button4);
    EXPECT_TRUE(Messages.isEmpty());
    // Row 0 is x and column 3 is b, so the change fills both symmetric cells of the pair.
    EXPECT_EQ(Cell(0, 3), u"0,5"_s);
    EXPECT_EQ(Cell(3, 0), u"0,5"_s);
    // Clearing first proves that the reverse pick reloads the field from the grid instead of
    // leaving the old text in place.
    Tab().Edit5->clear();
    Pick(u"b"_s, u"x"_s);
    EXPECT_EQ(Tab().Edit5->text(), u"0,5"_s);
    // Read back as a number when the evaluation takes the grid.
    Form->StoreCorrelation(Shown());
    // StoreCorrelation parses the comma text "0,5" as 0.5 at the x, b position of the stored
    // matrix.
    EXPECT_DOUBLE_EQ(Shown().Correlation[0][3], 0.5);
}

TEST_F(CorrelationTest, ChangeRefusals)
{
    struct Case {
        QString First;
        QString Second;
        QString Coefficient;
        QString Message;
    };
    // Cases cover an empty coefficient, an empty first name, an unknown name, a coefficient of
    // spaces only (refused like an empty one), a value just above 1, and text that is not a
    // number.
    const Case cases[] = {
        {u"x"_s, u"y"_s, u""_s, u"Коефіцієнт не задано."_s},
        {u""_s, u"y"_s, u"0.1"_s, u"Змінну не задано."_s},
        {u"x"_s, u"q"_s, u"0.1"_s, u"Такої змінної немає."_s},
        {u"x"_s, u"y"_s, u"  "_s, u"Коефіцієнт не задано."_s},
        {u"x"_s, u"y"_s, u"1.0001"_s,
         u"Поле \"Коефіцієнт кореляції\": Значення коефіцієнта кореляції має бути від -1 до 1!"_s},
        {u"x"_s, u"y"_s, u"a"_s, u"Поле \"Коефіцієнт кореляції\": a - не число! Помилка."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message.toStdString());
        Messages.clear();
        Statuses.clear();
        // setEditText and setText set the fields directly, so each case starts from exactly the
        // stated texts.
        Tab().ComboBox5->setEditText(c.First);
        Tab().ComboBox6->setEditText(c.Second);
        Tab().Edit5->setText(c.Coefficient);
        Click(Tab().Button4);
        // Each refusal shows exactly one message.
        EXPECT_EQ(Messages, QStringList{c.Message});
        // Cell 0, 1 is the x, y pair; it must still hold its initial "0" after every refusal.
        EXPECT_EQ(Cell(0, 1), u"0"_s);
    }
}

// The coefficient field driven with the mouse and the keyboard: an empty field is no entry and never
// holds the user; a refused entry is said once (the click that left the field does not act), the focus
// comes back with the text selected, and F5 works at once.
class CoefficientFocusTest : public CorrelationTest {
  protected:
    void SetUp() override
    {
        CorrelationTest::SetUp();
        // The formula x+y+b gives F5 a model to evaluate, so a working shortcut shows up as one
        // calculation with results ready.
        Form->TabSheet1->Edit4->setText(u"x+y+b"_s);
        Form->show();
        Form->activateWindow();
        // The focus checks in these tests mean nothing unless the window is really active, so the
        // fixture stops here if activation never arrives.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        // Each trigger of the Calculate action is counted, whether it came from F5 or elsewhere.
        QObject::connect(Form->Calculate, &QAction::triggered, [this] { ++Calculations; });
    }

  public:
    // Enters the field with a real mouse click, then empties it with select-all and Delete before
    // typing. An empty text therefore leaves the field empty and focused.
    void Type(const QString& text)
    {
        QTest::mouseClick(Tab().Edit5, Qt::LeftButton);
        Tab().Edit5->selectAll();
        QTest::keyClick(Tab().Edit5, Qt::Key_Delete);
        QTest::keyClicks(Tab().Edit5, text);
    }
    // Clicks the centre of the page's tab on the tab bar, so the page changes through the same
    // mouse path a user takes.
    void ClickTab(QWidget* page)
    {
        QTabBar* bar = Form->PageControl1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(Form->PageControl1->indexOf(page)).center());
    }
    // Runs the event loop five times, because handling one round of events can post more work,
    // such as a message or focus being given back, that a single round would leave pending.
    static void Settle()
    {
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
    }
    int Calculations = 0;
};

TEST_F(CoefficientFocusTest, LeavingChecksTheRange)
{
    // Both bounds, 1 and -1, are accepted, as is a comma decimal. An empty or blank field is no
    // entry. Out-of-range values and non-numbers are refused with the field label as a prefix.
    const std::pair<QString, QString> cases[] = {
        {u"1"_s, {}},
        {u"-1"_s, {}},
        {u"0,3"_s, {}},
        {u""_s, {}},
        {u" "_s, {}},
        {u"1.0001"_s, u"Значення коефіцієнта кореляції має бути від -1 до 1!"_s},
        {u"-1.5"_s, u"Значення коефіцієнта кореляції має бути від -1 до 1!"_s},
        {u"abc"_s, u"abc - не число! Помилка."_s}};
    for (const auto& [text, refusal] : cases) {
        SCOPED_TRACE(text.toStdString());
        Messages.clear();
        Statuses.clear();
        Type(text);
        // Tab moves the focus out of the field, which is what triggers the check.
        QTest::keyClick(Tab().Edit5, Qt::Key_Tab);
        Settle();
        const bool refused = !refusal.isEmpty();
        EXPECT_EQ(Messages, refused ? QStringList{u"Поле \"Коефіцієнт кореляції\": "_s + refusal} : QStringList{});
        // Focus stays in the field only when the entry was refused.
        EXPECT_EQ(QApplication::focusWidget() == Tab().Edit5, refused);
        // A refused entry comes back selected in full, ready to be overwritten; an accepted one
        // leaves nothing selected.
        EXPECT_EQ(Tab().Edit5->selectedText(), refused ? text : QString());
    }
}

// The field shows "0" for a pair without a coefficient; a click at its end and "0.3" typed must give
// 0.3, not "00.3". Once in the field, a click places the caret as usual.
TEST_F(CoefficientFocusTest, TypingAfterAClickReplacesTheShownCoefficient)
{
    TypeInto(Tab().ComboBox5->lineEdit(), u"x"_s);
    TypeInto(Tab().ComboBox6->lineEdit(), u"b"_s);
    // Neither x nor b has a set coefficient, so the field shows "0".
    ASSERT_EQ(Tab().Edit5->text(), u"0"_s);
    // Putting the focus elsewhere first makes the next click the one that enters the coefficient
    // field.
    QTest::mouseClick(Tab().ComboBox5->lineEdit(), Qt::LeftButton);
    // The point sits 4 pixels inside the right edge at mid-height, where a plain click would put
    // the caret after the "0".
    const QPoint end(Tab().Edit5->width() - 4, Tab().Edit5->height() / 2);
    QTest::mouseClick(Tab().Edit5, Qt::LeftButton, {}, end);
    ASSERT_TRUE(Tab().Edit5->hasFocus());
    QTest::keyClicks(Tab().Edit5, u"0.3"_s);
    // Entering the field selected the shown "0", so the typed text replaced it instead of giving
    // "00.3".
    EXPECT_EQ(Tab().Edit5->text(), u"0.3"_s);
    QTest::mouseClick(Tab().Edit5, Qt::LeftButton, {}, end);
    QTest::keyClicks(Tab().Edit5, u"5"_s);
    // The second click lands while the field already has focus, so it only moves the caret to the
    // end, and "5" is appended.
    EXPECT_EQ(Tab().Edit5->text(), u"0.35"_s);
}

TEST_F(CoefficientFocusTest, AnEmptyFieldNeverHoldsTheUser)
{
    Type(QString());
    // Even with the field empty and focused, a click on another tab must switch pages.
    ClickTab(Form->TabSheet3);
    Settle();
    EXPECT_EQ(Form->PageControl1->currentWidget(), Form->TabSheet3);
    ClickTab(Form->TabSheet4);
    Type(QString());
    QTest::mouseClick(Tab().ComboBox5->lineEdit(), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(Tab().ComboBox5->hasFocus());
    Type(QString());
    // F5 pressed while the field is empty and focused must still run the calculation exactly once,
    // with no message.
    QTest::keyClick(Tab().Edit5, Qt::Key_F5);
    Settle();
    EXPECT_EQ(Calculations, 1);
    EXPECT_TRUE(Form->ResultsReady);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
}

TEST_F(CoefficientFocusTest, ARefusedEntryIsSaidOnceAndTheShortcutsWorkAfter)
{
    const QString message = u"Поле \"Коефіцієнт кореляції\": abc - не число! Помилка."_s;
    // Four ways of leaving the field: the change button, a name box, a cell of the grid at
    // viewport point 5, 5, and the Tab key.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Змінити", [this] { QTest::mouseClick(Tab().Button4, Qt::LeftButton); }},
        {"input box", [this] { QTest::mouseClick(Tab().ComboBox5->lineEdit(), Qt::LeftButton); }},
        {"grid", [this] { QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, QPoint(5, 5)); }},
        {"Tab key", [this] { QTest::keyClick(Tab().Edit5, Qt::Key_Tab); }},
    };
    // The x, y pair makes cell 0, 1 the one that must stay unchanged.
    Pick(u"x"_s, u"y"_s);
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        Messages.clear();
        Statuses.clear();
        Type(u"abc"_s);
        leave();
        Settle();
        // Exactly one message, even when the button click itself would also have tried to apply
        // the change.
        EXPECT_EQ(Messages, QStringList{message});
        EXPECT_EQ(QApplication::focusWidget(), Tab().Edit5);
        EXPECT_EQ(Tab().Edit5->selectedText(), u"abc"_s);
        // The button must not be left pressed by a click whose release never reached it.
        EXPECT_FALSE(Tab().Button4->isDown());
        EXPECT_EQ(Cell(0, 1), u"0"_s);
    }
    Messages.clear();
    Statuses.clear();
    // After the last refusal the field still holds "abc" with focus, and F5 must still run one
    // calculation and produce results.
    QTest::keyClick(Tab().Edit5, Qt::Key_F5);
    Settle();
    EXPECT_EQ(Calculations, 1);
    EXPECT_TRUE(Form->ResultsReady);
}

// Another tab takes the field off the screen: the message once, and the user stays where he went.
TEST_F(CoefficientFocusTest, ARefusedEntryDoesNotHoldTheTabs)
{
    // "2" is out of range, so leaving the field refuses it.
    Type(u"2"_s);
    ClickTab(Form->TabSheet3);
    Settle();
    EXPECT_EQ(Messages,
              QStringList{u"Поле \"Коефіцієнт кореляції\": Значення коефіцієнта кореляції має бути від -1 до 1!"_s});
    // Unlike the other ways of leaving, a tab switch is not undone: the refusal is shown, but the
    // new page stays current.
    EXPECT_EQ(Form->PageControl1->currentWidget(), Form->TabSheet3);
    // F5 is sent to the main window, since the field is no longer on screen.
    QTest::keyClick(Form.get(), Qt::Key_F5);
    Settle();
    EXPECT_EQ(Calculations, 1);
}

TEST_F(CorrelationTest, CalculateOnlyForTwoTypeAInputsOfTheSameCount)
{
    // x with y compares two Type A inputs of three observations each. x with itself also
    // qualifies. x with w compares three observations against two, and b is Type B, so those two
    // pairs stay disabled.
    const std::tuple<QString, QString, bool> cases[] = {
        {u"x"_s, u"y"_s, true}, {u"x"_s, u"x"_s, true}, {u"x"_s, u"w"_s, false}, {u"x"_s, u"b"_s, false}};
    for (const auto& [first, second, enabled] : cases) {
        Pick(first, second);
        EXPECT_EQ(Tab().CalcBtn->isEnabled(), enabled) << first.toStdString() << second.toStdString();
    }
    // A name of no input leaves the coefficient as it was.
    Tab().Edit5->setText(u"0.2"_s);
    // The first box still holds x from the last pick.
    TypeInto(Tab().ComboBox6->lineEdit(), u"nobody"_s); // beside x, picked last
    EXPECT_EQ(Tab().Edit5->text(), u"0.2"_s);
    EXPECT_FALSE(Tab().CalcBtn->isEnabled());
}

TEST_F(CorrelationTest, CalculateGivesTheSampleCoefficient)
{
    Pick(u"x"_s, u"y"_s);
    Click(Tab().CalcBtn);
    // x and y are exactly proportional (y is 2x), so the sample coefficient is 1 and is shown as
    // "1".
    EXPECT_EQ(Tab().Edit5->text(), u"1"_s);
    // The grid waits for "Змінити".
    EXPECT_EQ(Cell(0, 1), u"0"_s);
}

TEST_F(CorrelationTest, CalculateRefusesObservationsWithoutSpread)
{
    // z is created on the inputs page. The correlation page is then shown again so that its boxes
    // are refilled and list z.
    Form->PageControl1->setCurrentWidget(Form->TabSheet2);
    CreateObserved(u"z"_s, {u"5"_s, u"5"_s, u"5"_s});
    Form->PageControl1->setCurrentWidget(Form->TabSheet4);
    Pick(u"x"_s, u"z"_s);
    TypeInto(Tab().Edit5, u"0.2"_s);
    // All three observations of z are 5, so the spread is zero and the coefficient's denominator
    // would be zero; the calculation is refused with a message.
    Click(Tab().CalcBtn);
    EXPECT_EQ(Messages, QStringList{u"Коефіцієнт кореляції неможливо визначити: спостереження однієї з величин не мають "
                                    "розкиду."_s});
    // A refused calculation leaves the typed 0.2 untouched.
    EXPECT_EQ(Tab().Edit5->text(), u"0.2"_s);
}
