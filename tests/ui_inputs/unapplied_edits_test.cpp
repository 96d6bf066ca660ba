// Edits of an input not yet applied with F3 are never dropped without a question: leaving the input
// for another one, another evaluation or a new one asks; cancelling "Додати нову..." changes nothing;
// F3 takes the cell still being typed in; lowering the number of observations asks first.
#include "inputs_fixture.h"
#include "ui/dialogs/TNewDialog.h"
#include "ui_main/window_input.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// The status text the tests look for once an apply has gone through.
const QString Changed = u"Зміни зроблені."_s;
} // namespace

// Each case builds its own window with b1, b2 and P, edits b1 without applying, and then reads the
// result from the stored inputs rather than from the fields.
class UnappliedEditsTest : public InputsTest {
  protected:
    // A new window with inputs b1 and b2 (uniform around 0) and a nested evaluation P; b1 shown, the
    // text typed over one of its fields (its centre unless told), not applied.
    void PrepareEditedInput(const QString& text, TLabeledEdit* TInputEditor::*field = &TInputEditor::LabeledEdit5)
    {
        // Each call starts from a new window and an empty Choices list, so the cases of the answer
        // loop don't carry state into one another.
        Form = std::make_unique<TMainForm>();
        Form->PageControl1->setCurrentWidget(Form->TabSheet2);
        Choices.clear();
        CreateUniform(u"b1"_s);
        CreateUniform(u"b2"_s);
        CreateCalculated(u"P"_s);
        ShowActive(*Form);
        Select(u"b1"_s);
        Editor().ComboBox2->setCurrentIndex(0);
        TLabeledEdit* typed = Editor().*field;
        // The field is clicked, selected and typed over, as a user would, so that the editor
        // counts the text as an unapplied edit; the ASSERT below checks that this precondition
        // holds.
        QTest::mouseClick(typed, Qt::LeftButton);
        typed->selectAll();
        QTest::keyClicks(typed, text);
        ASSERT_TRUE(Editor().HasUnappliedEdits());
        // Earlier output is cleared, so the checks see only what leaving the input produces.
        Messages.clear();
        Statuses.clear();
    }
    // Reads ParamA of the named type B input in evaluation 0, so the value shows what was applied,
    // not what is typed. When no input has that name, the test is failed and NAN is returned; NAN
    // equals no expected centre, so the caller's check fails too.
    double CentreOf(const QString& name)
    {
        for (const auto& input : Form->Evaluations[0]->TypeB) {
            if (input->Name == name.toStdString())
                return input->ParamA;
        }
        ADD_FAILURE() << "no input " << name.toStdString();
        return NAN;
    }
};

// Three ways of leaving times four answers gives twelve cases, each run on a freshly prepared
// window.
TEST_F(UnappliedEditsTest, LeavingAnEditedInputAsks)
{
    struct Way {
        const char* What;
        std::function<void(UnappliedEditsTest&)> Leave;
        std::function<bool(UnappliedEditsTest&)> HasLeft;
    };
    const Way ways[] = {
        {"another variable in the name box",
         [](UnappliedEditsTest& t) {
             t.Editor().ComboBox2->setFocus();
             QTest::keyClick(t.Editor().ComboBox2, Qt::Key_Down);
         },
         [](UnappliedEditsTest& t) { return t.Editor().NameBoxText() == u"b2"_s; }},
        {"another evaluation", [](UnappliedEditsTest& t) { ClickEvaluation(*t.Form, 1); },
         [](UnappliedEditsTest& t) { return t.Form->CurrentEvaluation == 1; }},
        {"Додати нову (F2)",
         [](UnappliedEditsTest& t) {
             // The name the new input is to get once F2 goes through; HasLeft looks for it in
             // LabeledEdit1.
             t.NextSymbol = u"c"_s;
             QTest::keyClick(t.Form.get(), Qt::Key_F2);
         },
         [](UnappliedEditsTest& t) { return t.Editor().LabeledEdit1->text() == u"c"_s; }},
    };
    struct Answer {
        TChoice Choice;
        TLabeledEdit* TInputEditor::*Field;
        QString Typed;
        bool Leaves;
        double Centre;
    };
    // Cancel stays on b1 with its centre at 0. No leaves and drops the 4. Yes applies the 4 and
    // leaves. Yes with the name b2 typed is refused by the checks, so the window stays and the
    // centre stays 0.
    const Answer answers[] = {
        {TChoice::Cancel, &TInputEditor::LabeledEdit5, u"4"_s, false, 0},
        {TChoice::No, &TInputEditor::LabeledEdit5, u"4"_s, true, 0},
        {TChoice::Yes, &TInputEditor::LabeledEdit5, u"4"_s, true, 4},
        // The checks of F3 refuse a name in use: the input stays shown.
        {TChoice::Yes, &TInputEditor::LabeledEdit1, u"b2"_s, false, 0},
    };
    for (const Way& way : ways) {
        for (const Answer& answer : answers) {
            // The three traces name the way, the answer and the typed text of a failing case.
            SCOPED_TRACE(way.What);
            SCOPED_TRACE(static_cast<int>(answer.Choice));
            SCOPED_TRACE(answer.Typed.toStdString());
            PrepareEditedInput(answer.Typed, answer.Field);
            Choice = answer.Choice;

            way.Leave(*this);

            // Every case asks exactly one question, naming the edited input b1.
            EXPECT_EQ(Choices, QStringList{u"Застосувати зміни до «b1»?"_s});
            EXPECT_EQ(way.HasLeft(*this), answer.Leaves);
            // When the window stays, nothing is lost: b1 is still shown with the typed text, in
            // evaluation 0.
            if (!answer.Leaves) {
                EXPECT_EQ(Editor().NameBoxText(), u"b1"_s);
                EXPECT_EQ((Editor().*answer.Field)->text(), answer.Typed);
                EXPECT_EQ(Form->CurrentEvaluation, 0);
            }
            EXPECT_EQ(CentreOf(u"b1"_s), answer.Centre);
            // The "changed" status appears only when the answer is Yes and the apply succeeds,
            // which the fourth answer does not.
            EXPECT_EQ(Statuses.contains(Changed), answer.Choice == TChoice::Yes && answer.Leaves);
        }
    }
}

TEST_F(UnappliedEditsTest, NoQuestionWithoutEditsOrAfterF3)
{
    // F3 applies the edit first, so moving in the name box and to evaluation 1 afterwards must ask
    // nothing.
    PrepareEditedInput(u"4"_s);
    QTest::keyClick(Editor().LabeledEdit5, Qt::Key_F3);
    EXPECT_EQ(Statuses, QStringList{Changed});
    Editor().ComboBox2->setFocus();
    QTest::keyClick(Editor().ComboBox2, Qt::Key_Down);
    ClickEvaluation(*Form, 1);
    EXPECT_TRUE(Choices.isEmpty());
}

TEST_F(UnappliedEditsTest, CancellingTheNewVariableWindowChangesNothing)
{
    // The edit is applied with F3 first, so any later change in the fields would come from the
    // cancelled window alone.
    PrepareEditedInput(u"4"_s);
    QTest::keyClick(Editor().LabeledEdit5, Qt::Key_F3);
    Messages.clear();
    Statuses.clear();
    SetInputDialogHooks({}); // the real window, answered by the keyboard
    bool asked = false;
    // F2 blocks inside the modal window's loop, so the keys are sent from a zero timer that fires
    // once that loop runs. An ASSERT inside the lambda only returns from the lambda; the "asked"
    // flag shows that the window was reached.
    QTimer::singleShot(0, Form.get(), [&asked] {
        auto* dialog = qobject_cast<TNewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        asked = true;
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), u"zz"_s);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(Form.get(), Qt::Key_F2);

    EXPECT_TRUE(asked);
    EXPECT_TRUE(Messages.isEmpty()) << "no hint to fill in a new input";
    EXPECT_EQ(Editor().NameBoxText(), u"b1"_s);
    EXPECT_EQ(Editor().LabeledEdit1->text(), u"b1"_s);
    EXPECT_EQ(Editor().LabeledEdit5->text(), u"4"_s);
    // The names after cancelling are the ones the apply left; no input "zz" is added.
    EXPECT_EQ(Editor().Names(), (QStringList{u"b2"_s, u"P"_s, u"b1"_s}));
    EXPECT_FALSE(Editor().HasUnappliedEdits());
}

// The sample value 1.5 is still in an open cell editor when F3 is pressed, not yet committed to
// the grid, and it must still become the single measurement.
TEST_F(InputsTest, F3TakesTheSampleCellStillBeingTyped)
{
    ShowActive(*Form);
    Add(u"g"_s);
    ChooseKind(TKindItem::Calibration);
    Editor().LE1->setText(u"1"_s);
    Editor().LE2->setText(u"3"_s);
    Click(Editor().BMatrix);
    Editor().CalibM->SetMatrix({{1, 2, 3}, {1.1, 2.1, 2.9}});
    Editor().LE16->setText(u"1"_s);
    // Focus leaves LE16 so that its exit handling runs before the sample grid is clicked.
    Leave(Editor().LE16);
    QTableWidget* sample = Editor().SG4;
    // The centre of cell (0, 0) in viewport coordinates, where the mouse events are sent.
    const QPoint cell = sample->visualRect(sample->model()->index(0, 0)).center();
    // A click selects the cell, and a double-click opens its editor.
    QTest::mouseClick(sample->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(sample->viewport(), Qt::LeftButton, {}, cell);
    QWidget* cellEditor = QApplication::focusWidget();
    // Focus must have moved off the grid to the cell editor; otherwise the typed text would go to
    // the grid itself.
    ASSERT_NE(cellEditor, sample);
    QTest::keyClicks(cellEditor, u"1.5"_s);

    QTest::keyClick(cellEditor, Qt::Key_F3);

    EXPECT_EQ(Statuses, QStringList{Changed});
    ASSERT_EQ(Shown().TypeG.size(), 1u);
    EXPECT_EQ(Shown().TypeG[0]->Measurements, TArrDouble{1.5});
}

// Lowering ten observations to five asks a question that names both counts; No keeps all ten, and
// Yes keeps five and reports the change.
TEST_F(InputsTest, LoweringTheNumberOfObservationsAsksNamingHowMany)
{
    QStringList ten;
    for (int k = 1; k <= 10; ++k)
        ten << QString::number(k);
    CreateObserved(u"a"_s, ten);
    ShowActive(*Form);
    // No comes first: refusing leaves ten observations, so the Yes pass also lowers from 10 to 5
    // and expects the same question text.
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        Select(u"a"_s);
        Questions.clear();
        Messages.clear();
        Statuses.clear();
        Answer = answer;
        QTest::mouseClick(Editor().LabeledEdit3, Qt::LeftButton);
        Editor().LabeledEdit3->selectAll();
        QTest::keyClicks(Editor().LabeledEdit3, u"5"_s);
        QTest::keyClick(Editor().LabeledEdit3, Qt::Key_F3);

        EXPECT_EQ(Questions, QStringList{u"Кількість спостережень зменшується з 10 до 5: останні 5 спостережень буде "
                                         u"відкинуто. Продовжити?"_s});
        ASSERT_EQ(Shown().TypeA.size(), 1u);
        EXPECT_EQ(Shown().TypeA[0]->Observations.size(), answer ? 5u : 10u);
        EXPECT_EQ(Statuses.contains(Changed), answer);
    }
}
