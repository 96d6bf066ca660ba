#pragma once
// The undo history of the open work: whole copies of the evaluation tree, one a step. A copy can
// neither miss a field nor undo a change in the wrong order, as commands with inverses could. The
// correlation matrices are the part that grows as the square of the inputs (800 MB for 10,000), and
// most steps leave them as they were: a step shares each matrix equal to the one of the step before.
#include "model/records.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// The open work at one moment: the tree with the shown evaluation's texts stored, which evaluation
// was shown, and the budget tab's settings, which live in the window and not in the records.
struct TEvaluationSnapshot {
    std::unique_ptr<TOrmetaCalc> Tree;
    int ShownEvaluation = 0;
    // The level of confidence as typed (not necessarily a number yet) and the coverage method's place in its list.
    std::string LevelText;
    int CoverageChoice = 0;
};

class TEditHistory {
  public:
    static constexpr std::size_t DefaultSteps = 100;
    explicit TEditHistory(std::size_t steps = DefaultSteps);

    // New and Open: the state given is the only one, and it is the saved one.
    void Reset(TEvaluationSnapshot current);
    // A change: the state after it. What could be redone is dropped. Changes in a row that share a
    // non-null typing key (the keys typed into one field) are one step; an undo, a redo or a save ends it.
    void Record(TEvaluationSnapshot after, const void* typingKey = nullptr);
    bool CanUndo() const { return Current > 0; }
    bool CanRedo() const { return Current + 1 < States.size(); }
    // A copy of the state to show; call only when CanUndo() or CanRedo() says so.
    TEvaluationSnapshot Undo();
    TEvaluationSnapshot Redo();
    // Save: the current state is what the file holds.
    void MarkSaved();
    // Whether the current state differs from the one last opened or saved: an undo back to it is no change.
    bool IsModified() const { return !HasSaved || Saved != Current; }

  private:
    // A state with the matrices of its evaluations taken out of the tree, in the order of
    // CollectEvaluations; steps with equal matrices hold the same one.
    struct TStep {
        TEvaluationSnapshot State;
        std::vector<std::shared_ptr<const TMatDouble>> Matrices;
    };
    // The matrices shared with the step at States[Current], where equal to its.
    TStep Stored(TEvaluationSnapshot state) const;
    static TEvaluationSnapshot Restored(const TStep& step);

    std::size_t Steps;
    std::vector<TStep> States;
    std::size_t Current = 0;
    // The saved state may have been dropped off either end; then no state in the history is saved.
    bool HasSaved = true;
    std::size_t Saved = 0;
    const void* TypingKey = nullptr;
};
