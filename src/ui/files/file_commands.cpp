/*
 * Wires New, Open, Save and Save As to the open work. A command that would leave modified work
 * first asks the save question through MayLeaveWork. One TConfirmDlg is created lazily and reused
 * for every question. Loading replaces the tree only once the whole file has been read. Saving
 * chooses a target name, which may move a .orm file to .ormj when the binary format cannot hold
 * the tree's extras. It then writes the file, clears the modified state, updates the work's file
 * name when needed and puts the file first in the recent list.
 */
#include "ui/files/file_commands.h"

#include "files/binary_format_extras.h"
#include "files/evaluation_file.h"
#include "files/file_format.h"
#include "text/recent_files.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "ui/files/TConfirmDlg.h"
#include "ui/files/evaluation_file_dialog.h"
#include "ui/files/open_work.h"
#include "ui/files/evaluation_file_name.h"
#include "ui/common/mnemonics.h"
#include "ui/common/status_message.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
std::string LocalPath(const QString& name)
{
    // The core takes std::string paths, so the name is converted to the local 8-bit file-name
    // encoding.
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
    // This is the action's text without its mnemonic and with "..." removed.
    return WithoutMnemonic(action.text()).remove(u"..."_s);
}
bool AskReplace(QWidget* window, const QString& name)
{
    return AskYesNo(window, Tr3("Файл «%1» вже існує. Замінити його?", "Файл «%1» уже существует. Заменить его?",
                                "The file «%1» already exists. Replace it?")
                                .arg(QDir::toNativeSeparators(name)));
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
    // Created once, parented to the window, and reused for every later question.
    if (!ConfirmDlg)
        ConfirmDlg = new TConfirmDlg(Window);
    ConfirmDlg->SetCommand(command ? CommandCaption(*command) : QString());
    const TSaveAnswer answer = RunConfirmDlg(*ConfirmDlg);
    // "Так" goes on only if Save really wrote the file. A cancelled or failed save stops the
    // command. "Повернутися" gives false.
    if (answer == TSaveAnswer::Yes)
        return N8Click();
    return answer == TSaveAnswer::No;
}

bool TFileCommands::FormCloseQuery()
{
    // Closing without changes skips the question entirely.
    return !Work.IsModified() || MayLeaveWork(nullptr);
}

void TFileCommands::N7Click()
{
    if (Work.IsModified() && !MayLeaveWork(Actions.New))
        return;
    // ClearModified comes last, so whatever the reset marks, New leaves the work unchanged.
    Work.SetWorkFileName(QString());
    Work.ResetToNewEvaluation();
    Work.ClearModified();
}

void TFileCommands::N10Click()
{
    if (Work.IsModified() && !MayLeaveWork(Actions.Open))
        return;
    // The question comes before the file dialog. Cancelling the file dialog then leaves the work
    // as it was.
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
    // The busy status is cleared again if reading fails.
    ShowBusyStatus(Window, Tr3("Відкриття «%1»...", "Открытие «%1»...", "Opening «%1»...").arg(QFileInfo(name).fileName()));
    try {
        main = LoadEvaluationFromFile(LocalPath(name));
    }
    catch (const std::exception& error) {
        ShowStatus(Window, QString());
        // The reason names the file and says what is wrong: missing, unreadable, or not an evaluation.
        ShowMessage(Window, ToQt(error.what()));
        return false;
    }
    // This is reached only when loading did not throw, so a partly read file never replaces the
    // open tree.
    Work.LoadEvaluationTree(std::move(main));
    Work.SetWorkFileName(name);
    Work.ClearModified();
    RememberFile(name);
    return true;
}

bool TFileCommands::N8Click()
{
    // Without a file name, as after New, Save becomes Save As.
    if (Work.WorkFileName().isEmpty())
        return N9Click();
    return SaveEvaluationFile(SaveTargetName(Work.WorkFileName()));
}

bool TFileCommands::N9Click()
{
    const QString chosen = AskSaveEvaluationFile(Window);
    // A name made only of spaces counts as a cancel.
    if (chosen.trimmed().isEmpty())
        return false;
    // For example, "data.txt" becomes "data.ormj" and "calc.ORM" becomes "calc.orm".
    const QString target = WithEvaluationExtension(chosen);
    // The file dialog asked about replacing the name it was given, not about this one.
    if (target != chosen && QFileInfo::exists(target) && !AskReplace(Window, target))
        return false;
    // nameTheWork is true, so Save keeps writing to the name chosen here.
    return SaveEvaluationFile(target, true);
}

std::optional<QString> TFileCommands::TargetKeepingExtras(const QString& name, const TOrmetaCalc& tree)
{
    // The check compares the format objects by address, so only the binary format leads on to the
    // extras check.
    if (&FileFormatOf(LocalPath(name)) != &BinaryFileFormat())
        return name;
    const std::vector<std::string> extras = BinaryFormatExtras(tree);
    if (extras.empty())
        return name;
    const QString text = ToQt(BinaryFormatExtrasText(extras)) +
                         Tr3(". Зберегти натомість як .ormj?", ". Сохранить вместо этого как .ormj?",
                             ". Save as .ormj instead?");
    // The extras text starts the sentence, so its first letter is raised to upper case.
    switch (AskYesNoCancel(Window, text.left(1).toUpper() + text.mid(1))) {
    case TChoice::Yes: {
        // The last four characters are replaced by ".ormj". For example, "calc.orm" becomes
        // "calc.ormj".
        const QString textName = name.left(name.size() - 4) + u".ormj"_s;
        // Refusing to replace the .ormj file saves nothing.
        if (QFileInfo::exists(textName) && !AskReplace(Window, textName))
            return std::nullopt;
        return textName;
    }
    case TChoice::No:
        return name;
    // Cancel falls through to the nullopt below.
    case TChoice::Cancel:
        break;
    }
    return std::nullopt;
}

bool TFileCommands::SaveEvaluationFile(const QString& chosen, bool nameTheWork)
{
    std::optional<QString> name;
    try {
        // StoredTree is called inside the try, so an exception from it is reported just like a
        // failed write.
        const TOrmetaCalc& tree = Work.StoredTree();
        name = TargetKeepingExtras(chosen, tree);
        if (!name)
            return false;
        ShowBusyStatus(Window, Tr3("Збереження «%1»...", "Сохранение «%1»...", "Saving «%1»...").arg(QFileInfo(*name).fileName()));
        SaveEvaluationToFile(tree, LocalPath(*name));
    }
    catch (const std::exception& error) {
        ShowStatus(Window, QString());
        ShowMessage(Window, ToQt(error.what()));
        return false;
    }
    // This is reached only when the write did not throw.
    Work.ClearModified();
    // The name written is the one Save goes on writing to.
    if (nameTheWork || *name != chosen)
        Work.SetWorkFileName(*name);
    RememberFile(*name);
    // This message replaces the busy status.
    ShowStatus(Window, Tr3("Успішно збережено!", "Успешно сохранено!", "Saved successfully!"));
    return true;
}
