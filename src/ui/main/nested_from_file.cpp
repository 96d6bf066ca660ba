/*
 * Lets the input editor take its nested evaluation from another evaluation file. ChooseNestedFile
 * stores the chosen path in the editor's NestedFileName and writes its file name into Memo5.
 * HasNestedFile then reads that state, and AttachNestedFile loads the file and stores its tree in
 * the shown evaluation. Memo5 being shown is part of the state: every refused or cancelled choice
 * leaves it hidden, so HasNestedFile reports a usable choice only after a successful
 * ChooseNestedFile.
 */
#include "ui/main/nested_from_file.h"

#include "files/evaluation_file.h"
#include "model/list_operations.h"
#include "text/language.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "ui/files/evaluation_file_dialog.h"
#include "ui/main/evaluation_host.h"
#include "ui/main/input_editor.h"
#include "ui/main/labeled_edit.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// Zero-based index of the Memo5 line that holds the chosen file's name, i.e. its third line.
constexpr int kFileNameLine = 2;

void ShowChosenFile(TInputEditor& editor, const QString& path)
{
    QStringList lines = editor.Memo5->toPlainText().split(u'\n');
    while (lines.size() <= kFileNameLine)
        lines << QString();
    lines[kFileNameLine] = QFileInfo(path).fileName();
    editor.Memo5->setPlainText(lines.join(u'\n'));
    editor.Memo5->show();
}
} // namespace

void ChooseNestedFile(TInputEditor& editor, const QString& currentFileName)
{
    editor.NestedFileName = AskOpenEvaluationFile(&editor);
    // Hidden before the checks, so a cancelled or refused choice leaves HasNestedFile false.
    editor.Memo5->hide();
    if (editor.NestedFileName.isEmpty())
        return;
    if (editor.NestedFileName != currentFileName) {
        ShowChosenFile(editor, editor.NestedFileName);
        return;
    }
    ShowMessage(&editor, Tr3("Вибраний Вами файл є поточним. Його не можна використовувати.",
                             "Выбранный Вами файл является поточным. Его нельзя использовать",
                             "The file you chose is the current one. It cannot be used."));
}

bool HasNestedFile(const TInputEditor& editor, const QString& currentFileName)
{
    return !editor.NestedFileName.isEmpty() && editor.NestedFileName != currentFileName && !editor.Memo5->isHidden();
}

TOrmetaCalc* AttachNestedFile(TEvaluationHost& host, TInputEditor& editor, const std::string& name)
{
    // These fields are disabled before the file is read, and they stay disabled even if reading
    // throws.
    for (QWidget* field : std::initializer_list<QWidget*>{editor.Memo2, editor.ComboBox1, editor.LabeledEdit1,
                                                          editor.LabeledEdit12, editor.Button6})
        field->setEnabled(false);
    // A file that cannot be read throws here, before anything is added to the shown evaluation.
    const std::unique_ptr<TOrmetaCalc> read = LoadEvaluationFromFile(ToStd(editor.NestedFileName));
    editor.LabeledEdit12->setText(ToQt(read->OutputUnit));
    editor.Memo2->appendPlainText(ToQt(read->ModelDescription));
    // Renamed before AddNested, so the duplicate check uses the input's name rather than the
    // file's own output name.
    read->OutputName = name;
    TOrmetaCalc* stored = AddNested(host.ShownEvaluation(), *read);
    // A null result means the name is already taken; by then the editor's unit and description
    // fields have already been filled from the file.
    if (!stored)
        throw EOrmetaCreate(Msg("Така змінна вже є.", "Такая переменная уже есть.", "This variable already exists."));
    host.AddNestedEntries(*stored);
    return stored;
}
