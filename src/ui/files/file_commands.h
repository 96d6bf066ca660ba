#pragma once
// The "Файл" menu: New, Open, Save, Save As and the save question asked before work could be lost.
// Files are only ever written through the core's atomic save, so a failed or interrupted save leaves
// the previous file as it was.
#include <QObject>
#include <QString>

#include <optional>

class QAction;
class QWidget;
class TConfirmDlg;
class TOpenWork;
struct TOrmetaCalc;

// The window's actions the commands take over.
struct TFileActions {
    QAction* New;
    QAction* Open;
    QAction* Save;
    QAction* SaveAs;
};

class TFileCommands : public QObject {
    Q_OBJECT
  public:
    // Takes over the actions; the messages and dialogs belong to the window.
    TFileCommands(TOpenWork& work, const TFileActions& actions, QWidget* window);

    // New: after the save question when there are unsaved changes.
    void N7Click();
    // Open: after the save question when there are unsaved changes; a file that cannot be read
    // changes nothing.
    void N10Click();
    // Save and Save As; true when the file was written.
    bool N8Click();
    bool N9Click();
    // Whether the main window may close: the save question when there are unsaved changes.
    bool FormCloseQuery();

    // Open without the file dialog (the file named on the command line, a recent file, a dropped file):
    // the save question first when there are unsaved changes, then the checks and messages of Open.
    bool OpenEvaluationFile(const QString& name);

    // Reads the whole file first; only a complete tree replaces the open one. True when it did.
    bool LoadEvaluationFile(const QString& name);
    // Brings the shown evaluation's record up to date from the window and writes the tree. The name
    // written becomes the work's file name with nameTheWork (Save As), or when it is not the name given
    // (the user chose .ormj to keep what .orm cannot).
    bool SaveEvaluationFile(const QString& name, bool nameTheWork = false);

  private:
    // The name to write: name itself, or, for a .orm file of a tree holding what that format cannot keep,
    // the same name as .ormj when the user would rather; nullopt when the user goes back.
    std::optional<QString> TargetKeepingExtras(const QString& name, const TOrmetaCalc& tree);
    // True when the command may go on: "Ні", or "Так" and the save succeeded. No command: closing.
    bool MayLeaveWork(const QAction* command);

    TOpenWork& Work;
    TFileActions Actions;
    QWidget* Window;
    TConfirmDlg* ConfirmDlg = nullptr;
};
