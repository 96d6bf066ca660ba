// Changing inputs (F3 with an input shown) and deleting them (F4).
#include "inputs_fixture.h"

using namespace Qt::StringLiterals;

namespace {
// The leading space lets it follow the reason in each refusal message.
const QString NotDone = u" Зміни не зроблені."_s;
} // namespace

class ChangeTest : public InputsTest {
  protected:
    // Type A a; Type B b1, b2, b3; coefficients a-b1 0.3, b1-b2 0.5, b1-b3 0.7, b1's diagonal 1.
    void SetUp() override
    {
        // Grid positions are 0 for a, 1 for b1, 2 for b2 and 3 for b3, so SetCoefficient(1, 3)
        // sets b1 against b3.
        InputsTest::SetUp();
        CreateObserved(u"a"_s, {u"1"_s, u"2"_s, u"4"_s});
        for (const QString& name : {u"b1"_s, u"b2"_s, u"b3"_s})
            CreateUniform(name);
        SetCoefficient(0, 1, u"0.3"_s);
        SetCoefficient(1, 2, u"0.5"_s);
        SetCoefficient(1, 3, u"0.7"_s);
    }

  public:
    // Looks a coefficient up by name rather than position, so it still finds rows that a change
    // has moved.
    QString Coefficient(const QString& p, const QString& q)
    {
        const QStringList names = GridNames();
        return Cell(static_cast<int>(names.indexOf(p)), static_cast<int>(names.indexOf(q)));
    }
};

TEST_F(ChangeTest, ChangedInputMovesToTheEndOfItsKindKeepingItsCoefficients)
{
    Select(u"b1"_s);
    EXPECT_EQ(Editor().LabeledEdit6->text(), u"1"_s);
    // Changes b1's parameter to 4. After the move b1 is the third Type B input, which is why
    // TypeB[2] is checked below.
    Editor().LabeledEdit5->setText(u"4"_s);
    Apply();
    EXPECT_EQ(Statuses, QStringList{u"Зміни зроблені."_s});
    EXPECT_EQ(GridNames(), (QStringList{u"a"_s, u"b2"_s, u"b3"_s, u"b1"_s}));
    EXPECT_DOUBLE_EQ(Shown().TypeB[2]->ParamA, 4);
    EXPECT_EQ(Editor().Names(), (QStringList{u"a"_s, u"b2"_s, u"b3"_s, u"b1"_s}));
    EXPECT_EQ(Editor().NameBoxText(), u"b1"_s);
    const std::tuple<QString, QString, QString> pairs[] = {
        {u"b1"_s, u"a"_s, u"0.3"_s}, {u"b1"_s, u"b2"_s, u"0.5"_s}, {u"b1"_s, u"b3"_s, u"0.7"_s},
        {u"b1"_s, u"b1"_s, u"1"_s},  {u"b2"_s, u"b3"_s, u"0"_s},   {u"a"_s, u"b2"_s, u"0"_s},
    };
    // Each pair is read both ways, because the grid must stay symmetric after the row and column
    // move. Pairs never set stay at "0".
    for (const auto& [p, q, text] : pairs) {
        EXPECT_EQ(Coefficient(p, q), text) << p.toStdString() << "," << q.toStdString();
        EXPECT_EQ(Coefficient(q, p), text) << q.toStdString() << "," << p.toStdString();
    }
}

TEST_F(ChangeTest, KindChangeAndRenameKeepTheCoefficients)
{
    Select(u"b1"_s);
    // The kind changes to Type A, and the name to c, with three observations. c is placed after a
    // among the Type A inputs, ahead of every Type B input.
    ChooseKind(TKindItem::TypeA);
    Editor().LabeledEdit1->setText(u"c"_s);
    ChooseItem(Editor().ComboBox4, 0);
    Editor().LabeledEdit3->setText(u"3"_s);
    Editor().ValuesF->SetObservationTexts({u"5"_s, u"6"_s, u"8"_s});
    Apply();
    EXPECT_EQ(Statuses, QStringList{u"Зміни зроблені."_s});
    EXPECT_EQ(GridNames(), (QStringList{u"a"_s, u"c"_s, u"b2"_s, u"b3"_s}));
    // Only b2 and b3 remain of Type B.
    EXPECT_EQ(Shown().TypeB.size(), 2u);
    EXPECT_EQ(Coefficient(u"c"_s, u"a"_s), u"0.3"_s);
    EXPECT_EQ(Coefficient(u"b2"_s, u"c"_s), u"0.5"_s);
    EXPECT_EQ(Coefficient(u"c"_s, u"b3"_s), u"0.7"_s);
    EXPECT_EQ(Coefficient(u"c"_s, u"c"_s), u"1"_s);
}

TEST_F(ChangeTest, RefusalsLeaveInputsNamesAndGridAsTheyWere)
{
    struct Case {
        const char* Title;
        std::function<void(ChangeTest&)> Fill;
        QString Message;
    };
    // Each case is refused with its own reason plus NotDone. The first case names an input that
    // does not exist, and the second renames onto b2. A source cannot become a calculated input,
    // and a half-width of 0 is refused. The last two cases give Type A data with zero degrees of
    // freedom and with a negative count.
    const Case cases[] = {
        {"no such input", [](ChangeTest& t) { t.Editor().SetNameBoxText(u"zz"_s); },
         u"Такої змінної немає."_s},
        {"rename onto another input", [](ChangeTest& t) { t.Editor().LabeledEdit1->setText(u"b2"_s); },
         u"Така змінна вже є."_s},
        {"to the calculated kind", [](ChangeTest& t) { t.ChooseKind(TKindItem::Calculated); },
         u"Джерело не можна перетворити на таке, що обчислюється: видаліть його та додайте нове."_s},
        {"bad half-width",
         [](ChangeTest& t) { t.Editor().LabeledEdit6->setText(u"0"_s); },
         u"Півширина інтервалу має бути більшою за нуль!"_s},
        {"Type A degrees of freedom 0",
         [](ChangeTest& t) {
             t.ChooseKind(TKindItem::TypeA);
             t.ChooseItem(t.Editor().ComboBox4, 1);
             t.Editor().LabeledEdit3->setText(u"1"_s);
             t.Editor().ValuesF->SetObservationTexts({u"1"_s});
             t.Editor().LabeledEdit2->setText(u"0.1"_s);
             t.Editor().LabeledEdit4->setText(u"0"_s);
         },
         u"Число ступенів вільності має бути більшим за нуль!"_s},
        {"Type A count", [](ChangeTest& t) {
             t.ChooseKind(TKindItem::TypeA);
             t.Editor().LabeledEdit3->setText(u"-1"_s);
         },
         u"Кількість спостережень вказано неправильно."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        // Away and back: the refused edits of the case before are dropped (the question answered No).
        Select(u"a"_s);
        Select(u"b1"_s);
        c.Fill(*this);
        Apply();
        // Exactly one message per refusal, and nothing about the inputs, names, grid or
        // coefficients changes.
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_EQ(Messages[0], c.Message + NotDone);
        EXPECT_EQ(GridNames(), (QStringList{u"a"_s, u"b1"_s, u"b2"_s, u"b3"_s}));
        EXPECT_EQ(Editor().Names(), GridNames());
        EXPECT_EQ(Shown().TypeB.size(), 3u);
        // b1 is still first among the Type B inputs, so a refused change does not move it.
        EXPECT_EQ(Shown().TypeB[0]->Name, "b1");
        EXPECT_EQ(Coefficient(u"b1"_s, u"b3"_s), u"0.7"_s);
        Messages.clear();
        Statuses.clear();
    }
}

TEST_F(ChangeTest, RussianChangeTexts)
{
    SetCurrentLanguage(TLanguage::Russian);
    Select(u"a"_s);
    // A count of 0 observations is refused. The "x" typed for b2 is instead accepted, with a
    // notice that the degrees of freedom are taken as infinite.
    Editor().LabeledEdit3->setText(u"0"_s);
    Apply();
    Select(u"b2"_s);
    Editor().LabeledEdit14->setText(u"x"_s);
    Apply();
    EXPECT_EQ(Messages, (QStringList{u"Количество наблюдений указано неправильно. Изменения не сделаны."_s,
                                     u"Число степеней свободы считается равным бесконечности."_s}));
    EXPECT_EQ(Statuses, QStringList{u"Изменения сделаны."_s});
}

TEST_F(ChangeTest, ApplyOnAShownCalculatedInputDoesNothing)
{
    CreateCalculated(u"P"_s);
    Select(u"P"_s);
    // A calculated input cannot be changed from here. Its apply button is disabled, and Apply does
    // nothing and reports nothing.
    EXPECT_FALSE(Editor().Button6->isEnabled());
    Apply();
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(Shown().Nested.size(), 1u);
}

TEST_F(ChangeTest, DeleteRemovesTheInputItsNameAndItsRowAndColumn)
{
    Select(u"b2"_s);
    Delete();
    EXPECT_EQ(Statuses, QStringList{u"Змінну видалено."_s});
    EXPECT_EQ(GridNames(), (QStringList{u"a"_s, u"b1"_s, u"b3"_s}));
    EXPECT_EQ(Editor().Names(), GridNames());
    EXPECT_EQ(Coefficient(u"b1"_s, u"b3"_s), u"0.7"_s);
    EXPECT_EQ(Coefficient(u"a"_s, u"b1"_s), u"0.3"_s);
    // After a deletion the name box and the name field are emptied. The three inputs a, b1 and b3
    // remain.
    EXPECT_EQ(Editor().NameBoxText(), QString());
    EXPECT_EQ(Editor().LabeledEdit1->text(), QString());
    EXPECT_EQ(CountInputs(Shown()), 3);
}

TEST_F(ChangeTest, DeleteRefusals)
{
    // P with a calculated input Q of its own, made in P's own evaluation.
    CreateCalculated(u"P"_s);
    // Row 1 is P's own evaluation, where Q is added. The inputs page is made current again after
    // each switch, before inputs are created or checked.
    Form->ListBox1->setCurrentRow(1);
    Form->PageControl1->setCurrentWidget(Form->TabSheet2);
    CreateCalculated(u"Q"_s);
    Form->ListBox1->setCurrentRow(0);
    Form->PageControl1->setCurrentWidget(Form->TabSheet2);
    Messages.clear();
    Statuses.clear();
    struct Case {
        QString NameBox;
        QString Name;
        QString Message;
    };
    // Delete is refused when the name box is empty, even with a name typed, and when the named
    // input does not exist. It is also refused for P while P still holds its own calculated input
    // Q. Each refusal keeps all five inputs and the five grid columns.
    const Case cases[] = {
        {u""_s, u"b1"_s, u"Не вказано змінну. Нічого не видалено."_s},
        {u"b1"_s, u"zz"_s, u"Такої змінної немає. Нічого не видалено."_s},
        {u"P"_s, u"P"_s,
         u"Ця змінна містить змінні, що обчислюються (вкладені оцінювання). Щоб її видалити, спочатку видаліть ці "
         "змінні. Нічого не видалено."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message.toStdString());
        Editor().SetNameBoxText(c.NameBox);
        Editor().LabeledEdit1->setText(c.Name);
        Delete();
        EXPECT_EQ(Messages, QStringList{c.Message});
        EXPECT_EQ(CountInputs(Shown()), 5);
        EXPECT_EQ(Grid().columnCount(), 5);
        Messages.clear();
        Statuses.clear();
    }
}

// Deleting, inside a nested evaluation, a calculated input listed before it keeps the editor on it.
TEST_F(InputsTest, DeletingAnEarlierListedNestedEvaluationKeepsTheCurrentOne)
{
    // main: nested P (inputs: nested R) and nested S; listed as <головна>, R, P, S.
    auto main = CreateCalc("", "Y", "");
    // R is nested in P, and P and S in the main evaluation. The list puts R before P.
    auto p = CreateCalc("", "P", "");
    AddNested(*p, *CreateCalc("", "R", ""));
    AddNested(*main, *p);
    AddNested(*main, *CreateCalc("", "S", ""));
    Form->LoadEvaluationTree(std::move(main));
    ASSERT_EQ(ListEntries(), (QStringList{u"Y"_s, u"R"_s, u"P"_s, u"S"_s}));
    Form->ListBox1->setCurrentRow(2);
    ASSERT_EQ(Form->CurrentEvaluation, 2);
    // Keeps the object shown in row 2 so that its identity can be checked after the rows shift.
    TOrmetaCalc* edited = Form->Evaluations[2];
    Form->PageControl1->setCurrentWidget(Form->TabSheet2);
    Select(u"R"_s);
    Messages.clear();
    Statuses.clear();
    // Deleting R removes its row, which lay before P. P's index falls from 2 to 1, and the editor
    // stays on P.
    Delete();
    EXPECT_EQ(Statuses, QStringList{u"Змінну видалено."_s});
    EXPECT_EQ(ListEntries(), (QStringList{u"Y"_s, u"P"_s, u"S"_s}));
    EXPECT_EQ(Form->CurrentEvaluation, 1);
    EXPECT_EQ(Form->Evaluations[1], edited);
    EXPECT_EQ(&Shown(), edited);
    EXPECT_EQ(Form->ListBox1->currentRow(), 1);
    // P has no nested evaluation left once R is gone.
    EXPECT_EQ(Shown().Nested.size(), 0u);
}
