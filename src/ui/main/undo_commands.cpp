/*
 * Connects the window's Undo and Redo actions to a TEditHistory of snapshots obtained through
 * TUndoTarget. Restart and Record take a snapshot with Target.Take and reset or extend the
 * history. Step asks Target.MayLeave, then gives the undone or redone snapshot to Target.Show.
 * After each of these, UpdateActions brings the actions' enabled state into line with the history.
 * An application-wide event filter leaves the shortcuts to a focused editable text field while it
 * has its own step, and claims them for the actions otherwise.
 */
#include "ui/main/undo_commands.h"

#include "qt/text_convert.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace {
// What the focused text field can undo (forward false) or redo of its own typing; nothing outside a text field.
bool FieldHasOwnStep(bool forward)
{
    QWidget* focus = QApplication::focusWidget();
    // A read-only field has no typing of its own, so the window's history gets the keys.
    if (const auto* line = qobject_cast<QLineEdit*>(focus))
        return !line->isReadOnly() && (forward ? line->isRedoAvailable() : line->isUndoAvailable());
    if (const auto* text = qobject_cast<QPlainTextEdit*>(focus))
        return !text->isReadOnly() &&
               (forward ? text->document()->isRedoAvailable() : text->document()->isUndoAvailable());
    return false;
}
} // namespace

TUndoCommands::TUndoCommands(QMainWindow& window, TUndoTarget target)
    : QObject(&window), Window(window), Target(std::move(target))
{
    // Both actions are children of this object, so they live exactly as long as it does.
    Undo = new QAction(Tr3("Скасувати", "Отменить", "Undo"), this);
    Undo->setObjectName(u"Undo"_s);
    Undo->setShortcut(QKeySequence::Undo);
    Redo = new QAction(Tr3("Повторити", "Повторить", "Redo"), this);
    Redo->setObjectName(u"Redo"_s);
    // Redo has two shortcuts; eventFilter checks the pressed keys against the whole list.
    Redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Window-wide, like the other commands, also while no menu holds them.
    Window.addActions({Undo, Redo});
    connect(Undo, &QAction::triggered, this, &TUndoCommands::UndoClick);
    connect(Redo, &QAction::triggered, this, &TUndoCommands::RedoClick);
    // Filtering the whole application lets ShortcutOverride be seen before the focused widget
    // claims the key as typing.
    qApp->installEventFilter(this);
    // Sets the actions' enabled state from the history as it was constructed.
    UpdateActions();
}

QMenu* TUndoCommands::AddEditMenu(QAction* before)
{
    auto* menu = new QMenu(Tr3("Редагування", "Правка", "Edit"), Window.menuBar());
    menu->setObjectName(u"EditMenu"_s);
    menu->addActions({Undo, Redo});
    Window.menuBar()->insertMenu(before, menu);
    return menu;
}

void TUndoCommands::Restart()
{
    // The current work becomes the history's only state.
    History.Reset(Target.Take());
    UpdateActions();
}

void TUndoCommands::Record(const void* typingKey)
{
    // The typing key is passed on, so that keys typed into one field in a row form one step.
    History.Record(Target.Take(), typingKey);
    UpdateActions();
}

void TUndoCommands::MarkSaved()
{
    History.MarkSaved();
}

void TUndoCommands::UndoClick()
{
    Step(false);
}

void TUndoCommands::RedoClick()
{
    Step(true);
}

void TUndoCommands::Step(bool forward)
{
    // MayLeave is asked only when a step exists, so an unapplied edit is not questioned for
    // nothing.
    if (!(forward ? History.CanRedo() : History.CanUndo()) || !Target.MayLeave())
        return;
    Target.Show(forward ? History.Redo() : History.Undo());
    UpdateActions();
    // The status bar confirms the step, since the change may not be visible where the user is
    // looking.
    Window.statusBar()->showMessage(forward ? Tr3("Зміну повторено", "Изменение повторено", "Change redone")
                                            : Tr3("Зміну скасовано", "Изменение отменено", "Change undone"));
}

void TUndoCommands::UpdateActions()
{
    Undo->setEnabled(History.CanUndo());
    Redo->setEnabled(History.CanRedo());
}

bool TUndoCommands::eventFilter(QObject* watched, QEvent* event)
{
    // Only ShortcutOverride is handled; every other event passes on unchanged.
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    const bool undo = Undo->shortcuts().contains(pressed);
    const bool redo = Redo->shortcuts().contains(pressed);
    // Keys are left alone when they are not Undo or Redo keys, when another window is active, or
    // when the field can undo or redo itself (redo keys check redo, others undo).
    if ((!undo && !redo) || !Window.isActiveWindow() || FieldHasOwnStep(redo))
        return QObject::eventFilter(watched, event);
    // Not accepted: the keys are a shortcut, not typing for the field.
    event->ignore();
    // Returning true stops the override reaching the field, so the action's shortcut fires.
    return true;
}
