#pragma once
// Undo and Redo of the open work (the Edit menu, Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y): each change
// records the whole evaluation tree in a TEditHistory; a step back shows a copy of an earlier one. In
// a text field with typing of its own to undo, the keys undo that typing first, as in any text field.
#include "model/edit_history.h"

#include <QObject>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;

struct TUndoTarget {
    // The open work as it is now.
    std::function<TEvaluationSnapshot()> Take;
    // Shows a state of the history (a copy it may keep); the modified mark is the history's to set.
    std::function<void(TEvaluationSnapshot)> Show;
    // Whether the work may change under the user now (edits of an input not yet applied ask first).
    std::function<bool()> MayLeave;
};

class TUndoCommands : public QObject {
    Q_OBJECT
  public:
    TUndoCommands(QMainWindow& window, TUndoTarget target);

    // The Edit menu, placed before the given menu of the menu bar.
    QMenu* AddEditMenu(QAction* before);
    // New and Open: the open work starts a history of its own, unmodified.
    void Restart();
    // After a change: the work as it is now is one step. Keys typed into one field in a row are one step.
    void Record(const void* typingKey = nullptr);
    void MarkSaved();
    bool IsModified() const { return History.IsModified(); }

    void UndoClick();
    void RedoClick();

    QAction* Undo;
    QAction* Redo;

  protected:
    // Hands Ctrl+Z and the redo keys to the window's commands when the focused text field has nothing to undo or redo.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Step(bool forward);
    void UpdateActions();

    QMainWindow& Window;
    TUndoTarget Target;
    TEditHistory History;
};
