#include "ui/files/file_commands.h"

#include "files/evaluation_file.h"
#include "text/recent_files.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "ui/files/TConfirmDlg.h"
#include "ui/files/evaluation_file_dialog.h"
#include "ui/files/open_work.h"
#include "ui/files/evaluation_file_name.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

using namespace Qt::StringLiterals;

namespace {
std::string LocalPath(const QString& name)
{
    return QFile::encodeName(name).toStdString();
}

// The file goes first in the recent files. An unwritable settings file is not reported here, at every
// Open and Save: the user meets it, with its message, on changing a setting.
void RememberFile(const QString& name)
{
    RememberRecentFile(ToStd(QFileInfo(name).absoluteFilePath()));
}

// The caption of the question asked before a command: the command's own caption.
QString CommandCaption(const QAction& action)
{
    QString caption = action.text();
    return caption.remove(u"..."_s);
}
} // namespace

TFileCommands::TFileCommands(TOpenWork& work, const TFileActions& actions, QWidget* window)
    : QObject(window), Work(work), Actions(actions), Window(window)
{
    connect(Actions.New, &QAction::triggered, this, &TFileCommands::N7Click);
    connect(Actions.Open, &QAction::triggered, this, &TFileCommands::N10Click);
    connect(Actions.Save, &QAction::triggered, this, &TFileCommands::N8Click);
    connect(Actions.SaveAs, &QAction::triggered, this, &TFileCommands::N9Click);
}

bool TFileCommands::MayLeaveWork(const QAction* command)
{
    if (!ConfirmDlg)
        ConfirmDlg = new TConfirmDlg(Window);
    ConfirmDlg->SetCommand(command ? CommandCaption(*command) : QString());
    const TSaveAnswer answer = RunConfirmDlg(*ConfirmDlg);
    if (answer == TSaveAnswer::Yes)
        return N8Click();
    return answer == TSaveAnswer::No;
}

bool TFileCommands::FormCloseQuery()
{
    return !Work.IsModified() || MayLeaveWork(nullptr);
}

void TFileCommands::N7Click()
{
    if (Work.IsModified() && !MayLeaveWork(Actions.New))
        return;
    Work.SetWorkFileName(QString());
    Work.ResetToNewEvaluation();
    Work.ClearModified();
}

void TFileCommands::N10Click()
{
    if (Work.IsModified() && !MayLeaveWork(Actions.Open))
        return;
    const QString name = AskOpenEvaluationFile(Window);
    if (!name.isEmpty())
        LoadEvaluationFile(name);
}

bool TFileCommands::OpenEvaluationFile(const QString& name)
{
    if (Work.IsModified() && !MayLeaveWork(Actions.Open))
        return false;
    return LoadEvaluationFile(name);
}

bool TFileCommands::LoadEvaluationFile(const QString& name)
{
    std::unique_ptr<TOrmetaCalc> main;
    try {
        main = LoadEvaluationFromFile(LocalPath(name));
    }
    catch (const std::exception& error) {
        // The reason names the file and says what is wrong: missing, unreadable, or not an evaluation.
        ShowMessage(Window, ToQt(error.what()));
        return false;
    }
    Work.LoadEvaluationTree(std::move(main));
    Work.SetWorkFileName(name);
    Work.ClearModified();
    RememberFile(name);
    return true;
}

bool TFileCommands::N8Click()
{
    if (Work.WorkFileName().isEmpty())
        return N9Click();
    return SaveEvaluationFile(SaveTargetName(Work.WorkFileName()));
}

bool TFileCommands::N9Click()
{
    const QString chosen = AskSaveEvaluationFile(Window);
    if (chosen.trimmed().isEmpty())
        return false;
    // The name written is the one Save goes on writing to.
    const QString target = WithEvaluationExtension(chosen);
    // The file dialog asked about replacing the name it was given, not about this one.
    if (target != chosen && QFileInfo::exists(target) &&
        !AskYesNo(Window, Tr3("Файл «%1» вже існує. Замінити його?", "Файл «%1» уже существует. Заменить его?",
                              "The file «%1» already exists. Replace it?")
                              .arg(QDir::toNativeSeparators(target))))
        return false;
    if (!SaveEvaluationFile(target))
        return false;
    Work.SetWorkFileName(target);
    return true;
}

bool TFileCommands::SaveEvaluationFile(const QString& name)
{
    try {
        SaveEvaluationToFile(Work.StoredTree(), LocalPath(name));
    }
    catch (const std::exception& error) {
        ShowMessage(Window, ToQt(error.what()));
        return false;
    }
    Work.ClearModified();
    RememberFile(name);
    ShowNotice(Window, Tr3("Успішно збережено!", "Успешно сохранено!", "Saved successfully!"));
    return true;
}
