#include "model/constructors.h"
#include "model/edit_history.h"

#include <gtest/gtest.h>

namespace {
// A state told apart by its output name.
TEvaluationSnapshot State(const std::string& name)
{
    return {CreateCalc("", name, ""), 0, "0.95", 0};
}

std::string Name(const TEvaluationSnapshot& state)
{
    return state.Tree->OutputName;
}

class EditHistoryTest : public ::testing::Test {
  protected:
    void SetUp() override { History.Reset(State("opened")); }
    TEditHistory History;
    const int Key1 = 0;
    const int Key2 = 0;
};
} // namespace

TEST_F(EditHistoryTest, UndoAndRedoWalkTheStepsAndTheModifiedMarkFollows)
{
    EXPECT_FALSE(History.CanUndo());
    EXPECT_FALSE(History.IsModified());
    History.Record(State("a"));
    History.Record(State("b"));
    EXPECT_TRUE(History.IsModified());
    EXPECT_EQ(Name(History.Undo()), "a");
    EXPECT_EQ(Name(History.Undo()), "opened");
    EXPECT_FALSE(History.IsModified()) << "back at the opened state";
    EXPECT_FALSE(History.CanUndo());
    EXPECT_EQ(Name(History.Redo()), "a");
    EXPECT_EQ(Name(History.Redo()), "b");
    EXPECT_FALSE(History.CanRedo());
    EXPECT_THROW(History.Redo(), std::logic_error);
}

TEST_F(EditHistoryTest, AChangeAfterAnUndoDropsWhatCouldBeRedone)
{
    History.Record(State("a"));
    History.Record(State("b"));
    History.Undo();
    History.Record(State("c"));
    EXPECT_FALSE(History.CanRedo());
    EXPECT_EQ(Name(History.Undo()), "a");
    EXPECT_EQ(Name(History.Redo()), "c");
}

TEST_F(EditHistoryTest, TheSavedStateIsUnmodifiedFromEitherSide)
{
    History.Record(State("a"));
    History.MarkSaved();
    EXPECT_FALSE(History.IsModified());
    History.Record(State("b"));
    EXPECT_TRUE(History.IsModified());
    History.Undo();
    EXPECT_FALSE(History.IsModified());
    History.Undo();
    EXPECT_TRUE(History.IsModified()) << "before the save";
}

TEST_F(EditHistoryTest, ASavedStateThatCanNoLongerBeReachedLeavesEveryStateModified)
{
    History.Record(State("a"));
    History.MarkSaved();
    History.Undo();
    History.Record(State("b")); // drops the saved "a"
    EXPECT_TRUE(History.IsModified());
    History.Undo();
    EXPECT_TRUE(History.IsModified()) << "the file holds \"a\", not the opened state";
}

TEST_F(EditHistoryTest, KeysTypedIntoOneFieldAreOneStepUntilAnotherFieldOrASave)
{
    History.Record(State("t"), &Key1);
    History.Record(State("ty"), &Key1);
    History.Record(State("typ"), &Key1);
    History.Record(State("typ2"), &Key2);
    EXPECT_EQ(Name(History.Undo()), "typ");
    EXPECT_EQ(Name(History.Undo()), "opened");

    History.Record(State("x"), &Key1);
    History.MarkSaved();
    History.Record(State("xy"), &Key1);
    EXPECT_TRUE(History.IsModified()) << "a key typed after the save is a step of its own";
    EXPECT_EQ(Name(History.Undo()), "x");
    EXPECT_FALSE(History.IsModified());
}

TEST_F(EditHistoryTest, KeepsAHundredStepsAndForgetsTheOldest)
{
    for (int k = 1; k <= 120; ++k)
        History.Record(State(std::to_string(k)));
    int undone = 0;
    std::string last;
    while (History.CanUndo()) {
        last = Name(History.Undo());
        ++undone;
    }
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(last, "20");
    EXPECT_TRUE(History.IsModified()) << "the opened state has gone";
}
