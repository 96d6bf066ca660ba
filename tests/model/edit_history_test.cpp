/*
 * Tests an undo history of evaluation snapshots. Each test starts from a history reset to an
 * "opened" state, records snapshots, and walks back and forth with Undo and Redo, which return the
 * snapshot now shown. It checks which snapshot comes back and whether IsModified reports a
 * difference from the last saved state. Snapshots differ only in the tree's output name, so Name
 * is how each result is identified. The cases cover dropping redo steps after a new record, a
 * saved state that can no longer be reached, merging of keystrokes recorded with the same key, a
 * cap on the number of steps, and correlation matrices coming back bit for bit.
 */
#include "model/constructors.h"
#include "model/edit_history.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
// A state told apart by its output name.
TEvaluationSnapshot State(const std::string& name)
{
    // Every other field is the same for each state, so only the output name tells two snapshots
    // apart.
    return {CreateCalc("", name, ""), 0, "0.95", 0};
}

std::string Name(const TEvaluationSnapshot& state)
{
    return state.Tree->OutputName;
}

class EditHistoryTest : public ::testing::Test {
  protected:
    // The opened state counts as saved, so a fresh history reads as unmodified.
    void SetUp() override { History.Reset(State("opened")); }
    TEditHistory History;
    // Key1 and Key2 hold the same value but are separate members with different addresses. Record
    // receives their addresses, and the keystroke test shows that Key1 and Key2 form separate
    // steps.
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
    // With "b" shown, the first Undo shows "a" and the second shows "opened".
    EXPECT_EQ(Name(History.Undo()), "a");
    EXPECT_EQ(Name(History.Undo()), "opened");
    EXPECT_FALSE(History.IsModified()) << "back at the opened state";
    EXPECT_FALSE(History.CanUndo());
    EXPECT_EQ(Name(History.Redo()), "a");
    EXPECT_EQ(Name(History.Redo()), "b");
    EXPECT_FALSE(History.CanRedo());
    // Redo with nothing left to redo throws rather than returning a snapshot.
    EXPECT_THROW(History.Redo(), std::logic_error);
}

TEST_F(EditHistoryTest, AChangeAfterAnUndoDropsWhatCouldBeRedone)
{
    History.Record(State("a"));
    History.Record(State("b"));
    History.Undo();
    // Recording "c" while "a" is shown discards "b": Undo then lands on "a" and Redo on "c".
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
    // Undoing from "b" lands on the saved "a"; a second Undo reaches "opened", which comes before
    // the save and so reads as modified.
    EXPECT_FALSE(History.IsModified());
    History.Undo();
    EXPECT_TRUE(History.IsModified()) << "before the save";
}

TEST_F(EditHistoryTest, ASavedStateThatCanNoLongerBeReachedLeavesEveryStateModified)
{
    History.Record(State("a"));
    History.MarkSaved();
    History.Undo();
    // The saved "a" was a redo step, so this record discards it, and no state left in the history
    // matches the file.
    History.Record(State("b")); // drops the saved "a"
    EXPECT_TRUE(History.IsModified());
    History.Undo();
    EXPECT_TRUE(History.IsModified()) << "the file holds \"a\", not the opened state";
}

TEST_F(EditHistoryTest, KeysTypedIntoOneFieldAreOneStepUntilAnotherFieldOrASave)
{
    // "t", "ty" and "typ" share Key1 and merge into one step that holds the latest content, "typ".
    // The Key2 record starts a new step, so two Undos reach "opened".
    History.Record(State("t"), &Key1);
    History.Record(State("ty"), &Key1);
    History.Record(State("typ"), &Key1);
    History.Record(State("typ2"), &Key2);
    EXPECT_EQ(Name(History.Undo()), "typ");
    EXPECT_EQ(Name(History.Undo()), "opened");

    History.Record(State("x"), &Key1);
    // Saving ends the merge: "xy" becomes its own step even with the same key, so Undo returns the
    // saved "x".
    History.MarkSaved();
    History.Record(State("xy"), &Key1);
    EXPECT_TRUE(History.IsModified()) << "a key typed after the save is a step of its own";
    EXPECT_EQ(Name(History.Undo()), "x");
    EXPECT_FALSE(History.IsModified());
}

TEST_F(EditHistoryTest, KeepsAHundredStepsAndForgetsTheOldest)
{
    // After 120 records, 100 Undos lead from "120" back to "20". The states "1" to "19" and
    // "opened" have been dropped.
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
    // The saved mark sat on the dropped "opened" state, so even "20" reads as modified.
    EXPECT_TRUE(History.IsModified()) << "the opened state has gone";
}

// The matrices are kept apart from the tree and shared between steps that do not change them: each
// step still gives back its own, a -0 set apart from 0, the nested evaluations' too.
TEST_F(EditHistoryTest, EachStepGivesBackItsOwnCorrelationMatrices)
{
    // Builds a snapshot whose tree carries the main matrix and one nested calculation "inner"
    // carrying the nested matrix.
    const auto withMatrices = [](const std::string& name, const TMatDouble& main, const TMatDouble& nested) {
        TEvaluationSnapshot state = State(name);
        state.Tree->Correlation = main;
        auto inner = CreateCalc("", "inner", "");
        inner->Correlation = nested;
        state.Tree->Nested.push_back(std::move(inner));
        return state;
    };
    const TMatDouble set{{1, 0.5}, {0.5, 1}};
    const TMatDouble zero{{1, 0.0}, {0.0, 1}};
    const TMatDouble negativeZero{{1, -0.0}, {-0.0, 1}};
    const TMatDouble other{{1, 0.25}, {0.25, 1}};
    struct Step {
        std::string Name;
        TMatDouble Main;
        TMatDouble Nested;
    };
    // "unchanged" repeats the matrix of "set". "signed" differs from "zero" only in the sign of
    // its zeros, and "cleared" empties the main matrix while keeping the nested one.
    const std::vector<Step> steps{{"set", set, {}},
                                  {"unchanged", set, {}},
                                  {"zero", zero, {}},
                                  {"signed", negativeZero, {}},
                                  {"nested set", negativeZero, other},
                                  {"cleared", {}, other}};
    for (const Step& step : steps)
        History.Record(withMatrices(step.Name, step.Main, step.Nested));
    // Compares row counts, then each element's sign bit and value, so -0.0 and 0.0 count as
    // different even though == calls them equal.
    const auto sameBits = [](const TMatDouble& a, const TMatDouble& b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            for (size_t j = 0; j < a[i].size(); ++j)
                if (a[i].size() != b[i].size() || std::signbit(a[i][j]) != std::signbit(b[i][j]) || a[i][j] != b[i][j])
                    return false;
        return true;
    };
    // "cleared" (index 5) is shown, so k runs 4 down to 0 and each Undo must show steps[k]. The
    // opened state stays undoable but is not reached.
    for (size_t k = steps.size() - 1; k-- > 0;) {
        const TEvaluationSnapshot shown = History.Undo();
        const Step& step = steps[k];
        ASSERT_EQ(Name(shown), step.Name);
        EXPECT_TRUE(sameBits(shown.Tree->Correlation, step.Main)) << step.Name;
        ASSERT_EQ(shown.Tree->Nested.size(), 1U);
        EXPECT_TRUE(sameBits(shown.Tree->Nested[0]->Correlation, step.Nested)) << step.Name;
    }
    // Redoes to the end, then undoes and redoes once, so "cleared" is checked as Redo returns it
    // rather than as Record stored it.
    const TEvaluationSnapshot last = [this] {
        while (History.CanRedo())
            History.Redo();
        History.Undo();
        return History.Redo();
    }();
    EXPECT_EQ(Name(last), "cleared");
    EXPECT_TRUE(last.Tree->Correlation.empty());
    EXPECT_TRUE(sameBits(last.Tree->Nested[0]->Correlation, other));
}
