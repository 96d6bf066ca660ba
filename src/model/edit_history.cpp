/*
 * Keeps a bounded list of snapshot steps with a cursor on the current one. Record cuts the redo
 * tail, then appends a step or replaces the current one, and trims the oldest step. Undo and Redo
 * move the cursor and return fresh deep copies. Each step keeps its evaluations' correlation
 * matrices outside the tree and shares any matrix that is bit-identical to the current step's. The
 * saved index moves with the steps as they shift.
 */
#include "model/edit_history.h"

#include "model/constructors.h"
#include "model/list_operations.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace {
std::vector<TOrmetaCalc*> EvaluationsOf(TOrmetaCalc& tree)
{
    std::vector<TOrmetaCalc*> list;
    CollectEvaluations(&tree, list);
    return list;
}

// Equal to the bit: a coefficient of -0 is shown as typed, apart from 0.
bool SameMatrix(const TMatDouble& a, const TMatDouble& b)
{
    const auto sameValue = [](double x, double y) {
        return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
    };
    const auto sameRow = [&sameValue](const TArrDouble& x, const TArrDouble& y) {
        return std::equal(x.begin(), x.end(), y.begin(), y.end(), sameValue);
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameRow);
}
} // namespace

TEditHistory::TEditHistory(std::size_t steps) : Steps(steps)
{
    // One empty state from the start means Current = 0 always indexes a step and CanUndo is false.
    States.emplace_back();
}

TEditHistory::TStep TEditHistory::Stored(TEvaluationSnapshot state) const
{
    TStep step;
    if (!state.Tree) {
        step.State = std::move(state);
        return step;
    }
    const std::vector<TOrmetaCalc*> evaluations = EvaluationsOf(*state.Tree);
    // Record cuts the tail before calling this, so each matrix is compared with the state it
    // follows. Reset clears States first, so there is nothing to compare with.
    const std::vector<std::shared_ptr<const TMatDouble>>* previous =
        States.empty() ? nullptr : &States[Current].Matrices;
    for (size_t k = 0; k < evaluations.size(); ++k) {
        TMatDouble& matrix = evaluations[k]->Correlation;
        if (previous && k < previous->size() && SameMatrix(*(*previous)[k], matrix))
            step.Matrices.push_back((*previous)[k]);
        else
            step.Matrices.push_back(std::make_shared<const TMatDouble>(std::move(matrix)));
        // Only the step's shared pointer holds the matrix now; Restored copies it back into a
        // clone.
        matrix = TMatDouble();
    }
    step.State = std::move(state);
    return step;
}

TEvaluationSnapshot TEditHistory::Restored(const TStep& step)
{
    // Each restore clones, so the stored tree and its shared matrices are never handed out.
    TEvaluationSnapshot state{step.State.Tree ? CloneCalc(*step.State.Tree) : nullptr, step.State.ShownEvaluation,
                              step.State.LevelText, step.State.CoverageChoice};
    if (state.Tree) {
        const std::vector<TOrmetaCalc*> evaluations = EvaluationsOf(*state.Tree);
        for (size_t k = 0; k < evaluations.size(); ++k)
            evaluations[k]->Correlation = *step.Matrices[k];
    }
    return state;
}

void TEditHistory::Reset(TEvaluationSnapshot current)
{
    States.clear();
    States.push_back(Stored(std::move(current)));
    Current = 0;
    HasSaved = true;
    Saved = 0;
    TypingKey = nullptr;
}

void TEditHistory::Record(TEvaluationSnapshot after, const void* typingKey)
{
    States.erase(States.begin() + static_cast<std::ptrdiff_t>(Current) + 1, States.end());
    // A saved state inside the cut redo tail can no longer be reached.
    if (HasSaved && Saved > Current)
        HasSaved = false;
    // With Current > 0, typing never overwrites the first state, which keeps an undo back to it.
    const bool sameTyping = typingKey && typingKey == TypingKey && Current > 0;
    TypingKey = typingKey;
    TStep step = Stored(std::move(after));
    if (sameTyping) {
        States[Current] = std::move(step);
        return;
    }
    States.push_back(std::move(step));
    ++Current;
    // With Steps = 100, at most 101 states are kept. The 102nd push drops the oldest state and
    // shifts Current and Saved down by one. If the saved state itself is dropped, no state counts
    // as saved.
    if (States.size() <= Steps + 1)
        return;
    States.erase(States.begin());
    --Current;
    if (HasSaved && Saved == 0)
        HasSaved = false;
    else if (HasSaved)
        --Saved;
}

TEvaluationSnapshot TEditHistory::Undo()
{
    if (!CanUndo())
        throw std::logic_error("TEditHistory::Undo: nothing to undo");
    TypingKey = nullptr;
    return Restored(States[--Current]);
}

TEvaluationSnapshot TEditHistory::Redo()
{
    if (!CanRedo())
        throw std::logic_error("TEditHistory::Redo: nothing to redo");
    TypingKey = nullptr;
    return Restored(States[++Current]);
}

void TEditHistory::MarkSaved()
{
    HasSaved = true;
    Saved = Current;
    // The next key typed after a save is a step of its own.
    TypingKey = nullptr;
}
