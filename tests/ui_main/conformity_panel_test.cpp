// The budget tab's conformity panel: what is typed goes into the record and marks the work modified
// without discarding the result; the statement and the picture follow the calculation; bad input names
// its field and leaves the record as it was; .orm cannot keep the settings, so Save asks.
#include "window_fixture.h"
#include "window_input.h"

#include "files/evaluation_file.h"
#include "ui/conformity/conformity_panel.h"
#include "ui/conformity/conformity_picture_view.h"
#include "ui/common/file_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
// Each test opens its window through Open, which replaces any earlier one held in Form, so the
// case loops below start every case from a new window; Panel and Stored always read the current
// window's panel and the shown evaluation's record.
class ConformityPanelTest : public UiFixture {
  protected:
    // The handler is reset before the base teardown because a test may install one that captures
    // its own locals by reference, and that handler must not stay installed for the next test.
    void TearDown() override
    {
        SetFileDialogHandler({});
        UiFixture::TearDown();
    }
    // The new window is built before the assignment destroys the old one. The tree is loaded
    // before the window is shown and activated, so the key clicks that follow reach it.
    void Open(std::unique_ptr<TOrmetaCalc> calc)
    {
        Form = std::make_unique<TMainForm>();
        Form->LoadEvaluationTree(std::move(calc));
        ShowActive(*Form);
    }
    // F5 goes to the form itself, and ResultsReady tells whether a result came out; on failure the
    // collected Messages are printed. An ASSERT inside a helper returns only from the helper, so
    // the calling test carries on.
    void Calculate()
    {
        QTest::keyClick(Form.get(), Qt::Key_F5);
        ASSERT_TRUE(Form->ResultsReady) << Messages.join(u'\n').toStdString();
    }
    // The Tools menu's command: the panel takes room on the tab only when asked for or when settings exist.
    void RevealPanel()
    {
        Form->ConformityAction->trigger();
        ASSERT_TRUE(Panel().isVisible());
        // Revealing the panel puts the focus in the lower limit field, ready for typing.
        ASSERT_TRUE(Panel().LowerEdit->hasFocus());
    }
    TConformityPanel& Panel() { return *Form->ConformityPanel; }
    // Clicks into the field, types over it and leaves it with Enter.
    void Type(QLineEdit* field, const QString& text)
    {
        // Select-all followed by Delete empties the field first, so typing an empty text leaves it
        // blank. The tests below expect the record to change after this helper has run.
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Down moves from the current item, so steps counts from the rule already selected. On a fresh
    // panel, zero steps keeps the first rule and one step selects Guarded.
    void ChooseRule(int steps)
    {
        Panel().RuleBox->setFocus();
        for (int k = 0; k < steps; ++k)
            QTest::keyClick(Panel().RuleBox, Qt::Key_Down);
    }
    // An empty optional means the shown evaluation has no conformity settings at all.
    const std::optional<TConformitySetup>& Stored() { return Form->ShownEvaluation().Conformity; }
    std::unique_ptr<TMainForm> Form;
};
} // namespace

TEST_F(ConformityPanelTest, TypedSettingsGoIntoTheRecordAndTheStatementFollowsThem)
{
    Open(SmallModel());
    EXPECT_TRUE(Panel().isHidden());
    Calculate();
    RevealPanel();
    // A result exists, but with no limits typed there is nothing to judge yet.
    EXPECT_TRUE(Panel().StatementLabel->text().isEmpty());
    // Cleared here so that the Modified check below can only come from the typed limits.
    Form->ClearModified();
    Type(Panel().LowerEdit, u"14.5"_s);
    Type(Panel().UpperEdit, u"15,5"_s); // either decimal separator, as everywhere
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->Limits.Lower, 14.5);
    EXPECT_EQ(Stored()->Limits.Upper, 15.5);
    // Marked modified, but the result still stands and is judged at once.
    EXPECT_TRUE(Form->Modified);
    EXPECT_TRUE(Form->ResultsReady);
    EXPECT_TRUE(Panel().StatementLabel->text().startsWith(u"Відповідає (просте приймання): p_c = "_s))
        << Panel().StatementLabel->text().toStdString();
    EXPECT_TRUE(Panel().Picture->isVisible() && Panel().Picture->HasPicture());
    // The guard factor field stays disabled while the simple acceptance rule is chosen.
    EXPECT_FALSE(Panel().GuardEdit->isEnabled());

    // One step down selects guarded acceptance, which enables the guard factor field.
    ChooseRule(1);
    EXPECT_EQ(Stored()->Rule, TDecisionRule::Guarded);
    ASSERT_TRUE(Panel().GuardEdit->isEnabled());
    Type(Panel().GuardEdit, u"0.5"_s);
    EXPECT_EQ(Stored()->GuardFactor, 0.5);
    EXPECT_TRUE(Panel().StatementLabel->text().contains(u"(приймання із захисною смугою)"_s));

    Type(Panel().MeanEdit, u"15"_s);
    EXPECT_FALSE(Stored()->Process); // a mean alone is not yet a process
    // The message names the field that is still missing, the process standard deviation.
    EXPECT_TRUE(Panel().MessageLabel->text().startsWith(u"Стандартне відхилення процесу"_s));
    Type(Panel().DeviationEdit, u"0.4"_s);
    ASSERT_TRUE(Stored()->Process);
    EXPECT_EQ(Stored()->Process->StdDeviation, 0.4);
    EXPECT_TRUE(Panel().StatementLabel->text().contains(u"(PFA)"_s)) << Panel().StatementLabel->text().toStdString();
    // Once the mean and the deviation are both stored, the message is hidden and the statement
    // gains its PFA part.
    EXPECT_TRUE(Panel().MessageLabel->isHidden());

    // Emptying every field removes the settings.
    for (QLineEdit* field : {Panel().LowerEdit, Panel().UpperEdit, Panel().MeanEdit, Panel().DeviationEdit})
        Type(field, QString());
    // The guard field still holds 0.5, yet with no limits and no process left the whole record is
    // removed.
    EXPECT_FALSE(Stored());
    EXPECT_TRUE(Panel().StatementLabel->text().isEmpty());
    EXPECT_FALSE(Panel().Picture->isVisible());
}

TEST_F(ConformityPanelTest, ChangedWorkWithdrawsTheStatementUntilTheNextCalculation)
{
    auto calc = SmallModel();
    // Upper limit 16 with no lower limit, the simple rule, guard factor 1 and no process.
    calc->Conformity = TConformitySetup{{std::nullopt, 16}, TDecisionRule::Simple, 1, std::nullopt};
    Open(std::move(calc));
    EXPECT_EQ(Panel().UpperEdit->text(), u"16"_s);
    EXPECT_TRUE(Panel().LowerEdit->text().isEmpty());
    // Settings loaded with the work show a waiting statement until the first calculation.
    EXPECT_EQ(Panel().StatementLabel->text(), u"Висновок з'явиться після обчислення."_s);
    Calculate();
    EXPECT_TRUE(Panel().StatementLabel->text().startsWith(u"Відповідає"_s));
    // Changing the level through the window input helper invalidates the result, so the statement
    // goes back to waiting.
    TypeLevel(*Form, u"0.99"_s);
    EXPECT_FALSE(Form->ResultsReady);
    EXPECT_EQ(Panel().StatementLabel->text(), u"Висновок з'явиться після обчислення."_s);
    EXPECT_FALSE(Panel().Picture->isVisible());
}

TEST_F(ConformityPanelTest, BadInputNamesTheFieldAndLeavesTheRecordAsItWas)
{
    // Each case opens a fresh model with the given formula. Empty guard, mean and deviation
    // strings skip those fields, but the limits are typed even when empty, which clears them.
    // Message is matched as a prefix.
    const struct {
        const char* Formula;
        QString Lower;
        QString Upper;
        int RuleSteps;
        QString Guard;
        QString Mean;
        QString Deviation;
        QString Message;
    } cases[] = {
        {"a+b", u"16"_s, u"15"_s, 0, {}, {}, {}, u"Межі допуску: нижня межа повинна бути меншою за верхню"_s},
        {"a+b", u"1x"_s, u"15"_s, 0, {}, {}, {}, u"Нижня межа T_L: 1x - не число"_s},
        {"a+b", {}, {}, 0, {}, {}, u"0.5"_s, u"Середнє процесу: потрібне число"_s},
        {"a+b", u"14.5"_s, u"15.5"_s, 0, {}, u"15"_s, u"0"_s, u"Стандартне відхилення процесу: потрібне додатне число"_s},
        {"a+b", u"14.5"_s, u"15.5"_s, 1, u"-1"_s, {}, {}, u"Множник захисної смуги r: потрібне невід'ємне число"_s},
        // Stored, but judged against the result: the guard band leaves nothing; u_c = 0 leaves no probability.
        {"a+b", u"14.5"_s, u"15.5"_s, 1, u"5"_s, {}, {}, u"Захисна смуга w = "_s},
        {"0*a", u"-0.5"_s, u"0.5"_s, 0, {}, {}, {}, u"Сумарна стандартна невизначеність u_c дорівнює 0"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message.toStdString());
        Open(SmallModel(c.Formula));
        Calculate();
        RevealPanel();
        Type(Panel().LowerEdit, c.Lower);
        Type(Panel().UpperEdit, c.Upper);
        ChooseRule(c.RuleSteps);
        if (!c.Guard.isEmpty())
            Type(Panel().GuardEdit, c.Guard);
        if (!c.Mean.isEmpty())
            Type(Panel().MeanEdit, c.Mean);
        if (!c.Deviation.isEmpty())
            Type(Panel().DeviationEdit, c.Deviation);
        // In every case the message is shown, holds no NaN text, the statement is empty and the
        // picture is hidden.
        EXPECT_TRUE(Panel().MessageLabel->isVisible());
        EXPECT_TRUE(Panel().MessageLabel->text().startsWith(c.Message)) << Panel().MessageLabel->text().toStdString();
        EXPECT_FALSE(Panel().MessageLabel->text().contains(u"nan"_s, Qt::CaseInsensitive));
        EXPECT_TRUE(Panel().StatementLabel->text().isEmpty()) << Panel().StatementLabel->text().toStdString();
        EXPECT_FALSE(Panel().Picture->isVisible());
        // What the record holds could always be read back from a file.
        if (Stored()) {
            // Only cases where the panel kept a record are checked, since a refused input leaves
            // the earlier record in place.
            EXPECT_NO_THROW(CheckConformitySetup(*Stored()));
        }
    }
}

TEST_F(ConformityPanelTest, SavingToTheBinaryFormatAsksWhetherToKeepTheSettingsAsText)
{
    auto calc = SmallModel();
    // Limits 14.5 to 15.5, the simple rule, guard factor 1 and no process: settings the .orm
    // format cannot keep.
    calc->Conformity = TConformitySetup{{14.5, 15.5}, TDecisionRule::Simple, 1, std::nullopt};
    const QString binary = Folder.filePath(u"work.orm"_s);
    const QString text = Folder.filePath(u"work.ormj"_s);
    // Cancel writes nothing and leaves the work unnamed. No writes the binary file under that
    // name. Yes writes the .ormj text file instead and names the work after it.
    const struct {
        TChoice Answer;
        bool Saved;
        QString Written;
    } cases[] = {
        {TChoice::Cancel, false, QString()},
        {TChoice::No, true, binary},
        {TChoice::Yes, true, text},
    };
    // Save As (Ctrl+Shift+S), the file dialog answering the binary name.
    SetFileDialogHandler([&binary](FileDialogKind, QWidget*, const QString&, const QString&) { return binary; });
    const QKeySequence saveAs(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    for (const auto& c : cases) {
        // Both files are removed so that each case sees only what its own answer wrote.
        QFile::remove(binary);
        QFile::remove(text);
        // Open takes ownership, so each case gets its own clone of the prepared model.
        Open(CloneCalc(*calc));
        // Choice is the fixture's answer to the question, and Choices collects every question
        // asked.
        Choice = c.Answer;
        Choices.clear();
        PressKeys(saveAs, Form.get());
        ASSERT_EQ(Choices.size(), 1);
        EXPECT_EQ(Choices[0], u"Формат .orm не може зберегти: оцінювання відповідності. Зберегти натомість як .ormj?"_s);
        EXPECT_EQ(QFileInfo::exists(binary), c.Written == binary);
        EXPECT_EQ(QFileInfo::exists(text), c.Written == text);
        EXPECT_EQ(Form->WorkFileName(), c.Saved ? c.Written : QString());
        if (c.Written == text) {
            // Reading the text file back shows that the settings survived the save.
            EXPECT_TRUE(LoadEvaluationFromFile(text.toStdString())->Conformity);
        }
    }
    // Without settings there is nothing to ask.
    Open(SmallModel());
    Choices.clear();
    PressKeys(saveAs, Form.get());
    // The dialog handler still returns the binary name, and the work is saved there without a
    // question.
    EXPECT_EQ(Form->WorkFileName(), binary);
    EXPECT_TRUE(Choices.isEmpty());
}
