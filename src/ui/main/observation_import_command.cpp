/*
 * Imports columns of observations as Type A inputs of the shown evaluation. ImportObservationsInto
 * asks for a file, reads it as UTF-8 and parses it into a number table. TImportObservations then
 * builds a TOrmetaCalc holding the chosen inputs and their correlations. CheckNamesFree runs over
 * every name before AddInputs changes anything. AddInputs adds each input to the evaluation, the
 * name list and the correlation grid, then copies the coefficients. Any EConvertError along the
 * way ends the command with a message.
 */
#include "ui/main/observation_import_command.h"

#include "model/input_order.h"
#include "model/list_operations.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "text/convert_error.h"
#include "text/editing_number.h"
#include "ui/common/file_dialog.h"
#include "ui/dialogs/TImportObservations.h"
#include "ui/main/TMainForm.h"
#include "ui/main/correlation_grid.h"
#include "ui/main/input_editor.h"
#include "ui/main/input_position.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The file's text; UTF-8 with or without its byte order mark.
QString FileText(const QString& path)
{
    // The message carries the absolute path and Qt's reason for the failure.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EConvertError(ToStd(Tr3("Не вдалося прочитати файл «%1»: %2", "Не удалось прочитать файл «%1»: %2",
                                      "Cannot read the file «%1»: %2")
                                      .arg(QFileInfo(path).absoluteFilePath(), file.errorString())));
    return QString::fromUtf8(file.readAll());
}

// Every imported name must be free in the evaluation, or none is added.
void CheckNamesFree(const TOrmetaCalc& calc, const TOrmetaCalc& imported)
{
    // All names are checked before any input is added, so a clash on the third name leaves the
    // first two out as well.
    for (const auto& input : imported.TypeA)
        if (IsNameUsed(calc, input->Name))
            throw EConvertError(ToStd(Tr3("Джерело «%1» вже є в оцінюванні. Нічого не додано.",
                                          "Источник «%1» уже есть в оценивании. Ничего не добавлено.",
                                          "The evaluation already has an input «%1». Nothing was added.")
                                          .arg(ToQt(input->Name))));
}

void AddInputs(TMainForm& form, const TOrmetaCalc& imported)
{
    TOrmetaCalc& calc = form.ShownEvaluation();
    TCorrelationGrid& grid = form.CorrelationGrid();
    // All inputs are added first, so that InputPosition finds every imported name when the
    // coefficients are written below.
    for (const auto& input : imported.TypeA) {
        AddTypeA(calc, *input);
        const QString name = ToQt(input->Name);
        form.TabSheet2->AppendName(name);
        // The new grid row and column go in at the input's position in the evaluation, not at the
        // grid's end.
        InsertCorrelationInput(grid, InputPosition(calc, input->Name), name);
    }
    // Coefficient [i][j] is the cell in row j, column i; the grid keeps both halves.
    for (size_t i = 0; i < imported.TypeA.size(); ++i)
        for (size_t j = i + 1; j < imported.TypeA.size(); ++j) {
            // Grid indices are evaluation positions, not import indices: imported inputs 0 and 1
            // at positions 3 and 5 fill cells (5,3) and (3,5).
            const int p = InputPosition(calc, imported.TypeA[i]->Name);
            const int q = InputPosition(calc, imported.TypeA[j]->Name);
            // Only the upper triangle (i < j) of the imported matrix is read; the diagonal is not
            // written.
            const QString text = ToQt(FormatForEditing(imported.Correlation[i][j]));
            grid.SetCellText(q, p, text);
            grid.SetCellText(p, q, text);
        }
    // Marked once, after every input and coefficient is in place.
    form.MarkModified();
}

} // namespace

void ImportObservationsInto(TMainForm& form)
{
    const QString path = AskOpenFileName(&form, TMainForm::tr("Імпорт спостережень"),
                                         TMainForm::tr("Дані CSV і текстові (*.csv *.txt *.tsv *.dat);;Усі файли (*)"));
    // An empty path means no file was chosen.
    if (path.isEmpty())
        return;
    try {
        const TNumberTable table = ParseNumberTable(ToStd(FileText(path)));
        // A table without rows is refused before the dialog opens.
        if (table.Rows.empty())
            throw EConvertError(ToStd(Tr3("У файлі немає жодного рядка чисел.", "В файле нет ни одной строки чисел.",
                                          "The file holds no row of numbers.")));
        TImportObservations dialog(&form);
        const std::unique_ptr<TOrmetaCalc> imported = dialog.Ask(table, path);
        // A null result means the dialog was not confirmed; nothing is added and no message is
        // shown.
        if (!imported)
            return;
        CheckNamesFree(form.ShownEvaluation(), *imported);
        AddInputs(form, *imported);
    }
    catch (const EConvertError& error) {
        ShowMessage(&form, ToQt(error.what()));
    }
}
