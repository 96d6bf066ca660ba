#pragma once
// The undo history of the open work: whole copies of the evaluation tree, one a step. An evaluation
// tree is small beside the memory of a machine, and a copy can neither miss a field nor undo a change
// in the wrong order, as commands with inverses could.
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
    // The state to show; call only when CanUndo() or CanRedo() says so.
    const TEvaluationSnapshot& Undo();
    const TEvaluationSnapshot& Redo();
    // Save: the current state is what the file holds.
    void MarkSaved();
    // Whether the current state differs from the one last opened or saved: an undo back to it is no change.
    bool IsModified() const { return !HasSaved || Saved != Current; }

  private:
    std::size_t Steps;
    std::vector<TEvaluationSnapshot> States;
    std::size_t Current = 0;
    // The saved state may have been dropped off either end; then no state in the history is saved.
    bool HasSaved = true;
    std::size_t Saved = 0;
    const void* TypingKey = nullptr;
};
