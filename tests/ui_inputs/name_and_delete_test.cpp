// Names are never blank, and F4 deletes only after the user confirms the name: driven with real
// clicks and keys on a shown window.
#include "inputs_fixture.h"
#include "ui_main/window_input.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
const QString Nameless = u"Змінна повинна мати назву. Зміни не зроблені."_s;

class NameAndDeleteTest : public InputsTest {
  protected:
    void SetUp() override
    {
        InputsTest::SetUp();
        ShowActive(*Form);
        ClickTab(*Form, 1);
    }
    void Press(Qt::Key key) { QTest::keyClick(Form.get(), key); }
    // Types text over the editor's name field.
    void TypeName(const QString& text)
    {
        TLabeledEdit* field = Editor().LabeledEdit1;
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
};
} // namespace

TEST_F(NameAndDeleteTest, BlankNameIsRefusedOnApply)
{
    CreateUniform(u"a"_s);
    for (const QString& blank : {u""_s, u"   "_s}) {
        SCOPED_TRACE(blank.size());
        // A new input whose name was emptied after F2.
        NextSymbol = u"b"_s;
        Press(Qt::Key_F2);
        Messages.clear();
        Statuses.clear();
        TypeName(blank);
        Press(Qt::Key_F3);
        EXPECT_EQ(Messages, QStringList{Nameless});
        // The shown input renamed to nothing.
        Messages.clear();
        Statuses.clear();
        Select(u"a"_s);
        TypeName(blank);
        Press(Qt::Key_F3);
        EXPECT_EQ(Messages, QStringList{Nameless});
        EXPECT_EQ(Editor().Names(), QStringList{u"a"_s});
        EXPECT_EQ(CountInputs(Shown()), 1);
        EXPECT_EQ(GridNames(), QStringList{u"a"_s});
        Messages.clear();
        Statuses.clear();
    }
}

// Deleting a calculated input leaves the kind box on "calculated"; F3 then must not make a nested
// evaluation without a name.
TEST_F(NameAndDeleteTest, ApplyAfterDeletingACalculatedInputMakesNothing)
{
    CreateCalculated(u"P"_s);
    Select(u"P"_s);
    Press(Qt::Key_F4);
    ASSERT_EQ(Questions, QStringList{u"Видалити змінну «P»?"_s});
    ASSERT_EQ(ListEntries(), QStringList{u"<головна>"_s});
    Messages.clear();
    Statuses.clear();
    Press(Qt::Key_F3);
    EXPECT_EQ(Messages, QStringList{Nameless});
    EXPECT_EQ(ListEntries(), QStringList{u"<головна>"_s});
    EXPECT_EQ(CountInputs(Shown()), 0);
}

TEST_F(NameAndDeleteTest, DeleteAsksForTheNameInTheFieldAndDeletesOnlyOnYes)
{
    CreateUniform(u"a"_s);
    CreateUniform(u"b"_s);
    // a is shown, but the name field names b.
    Select(u"a"_s);
    TypeName(u"b"_s);
    Answer = false;
    Press(Qt::Key_F4);
    EXPECT_EQ(Questions, QStringList{u"Видалити змінну «b»?"_s});
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(Editor().Names(), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(CountInputs(Shown()), 2);

    Answer = true;
    Press(Qt::Key_F4);
    EXPECT_EQ(Statuses, QStringList{u"Змінну видалено."_s});
    EXPECT_EQ(Editor().Names(), QStringList{u"a"_s});
    EXPECT_EQ(GridNames(), QStringList{u"a"_s});
}

// An input without a name from an older file: picking the blank item shows it, not the first input.
TEST_F(NameAndDeleteTest, BlankItemOfTheNameBoxShowsTheNamelessInput)
{
    auto calc = CreateCalc("", "Y", "V");
    AddTypeB(*calc, *UniformInput("a", 10, 1));
    AddTypeB(*calc, *UniformInput("", 7, 1));
    Form->LoadEvaluationTree(std::move(calc));
    ClickTab(*Form, 1);
    QComboBox* names = Editor().ComboBox2;
    QTest::mouseClick(names->lineEdit(), Qt::LeftButton);
    names->setCurrentIndex(0);
    QTest::keyClick(names, Qt::Key_Down);
    EXPECT_EQ(Editor().NameBoxText(), QString());
    EXPECT_EQ(Editor().LabeledEdit1->text(), QString());
    EXPECT_EQ(Editor().LabeledEdit5->text(), u"7"_s);
}

// Names typed into the name box letter by letter: the box keeps the letters, and shows the input
// the whole name names, also where one name begins another or a letter names none yet.
TEST_F(NameAndDeleteTest, ANameTypedIntoTheNameBoxShowsThatInput)
{
    for (const QString& name : {u"R"_s, u"t"_s, u"temp"_s, u"alpha"_s})
        CreateUniform(name, name == u"temp"_s ? u"20"_s : u"1"_s);
    const struct {
        QString Typed;
        QString Shown;
    } cases[] = {{u"temp"_s, u"temp"_s}, {u"t"_s, u"t"_s}, {u"alpha"_s, u"alpha"_s}, {u"R"_s, u"R"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        QComboBox* box = Editor().ComboBox2;
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(box->lineEdit(), c.Typed);
        EXPECT_EQ(Editor().NameBoxText(), c.Typed);
        EXPECT_EQ(Editor().LabeledEdit1->text(), c.Shown);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(Editor().NameBoxText(), c.Typed);
        EXPECT_EQ(Editor().LabeledEdit1->text(), c.Shown);
    }
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
}
