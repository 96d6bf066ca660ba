/*
 * Copies the budget of the shown evaluation to the clipboard or writes it to a CSV file. Both
 * paths go through BudgetText, which turns the evaluation's budget into CSV text in a chosen
 * style. Both commands first require ResultsReady and otherwise show a message asking for a
 * calculation.
 */
#include "ui/main/budget_export.h"

#include "files/budget_json.h"
#include "files/file_replace.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "text/number_format.h"
#include "ui/common/file_dialog.h"
#include "ui/main/TMainForm.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// The budget needs a calculation of the work as it stands; says so when there is none.
bool HasResults(TMainForm& form)
{
    if (form.ResultsReady)
        return true;
    ShowMessage(&form, Tr3("Бюджет ще не обчислено: спочатку виконайте «Обчислити».",
                           "Бюджет ещё не вычислен: сначала выполните «Вычислить».",
                           "The budget is not calculated yet: run «Calculate» first."));
    return false;
}

} // namespace

TCsvStyle ClipboardBudgetStyle()
{
    // The user's regional decimal separator is used only when it is a single character; otherwise
    // the clipboard text falls back to a point.
    const std::string& decimal = RegionalSeparators().Decimal;
    return {'\t', decimal.size() == 1 ? decimal[0] : '.'};
}

QString BudgetText(const TMainForm& form, const TCsvStyle& style)
{
    if (!form.ResultsReady)
        return {};
    // Reads the evaluation at CurrentEvaluation, the one shown in the tabs.
    return ToQt(BudgetCsv(BudgetJson(*form.Evaluations[form.CurrentEvaluation]), style));
}

void CopyBudget(TMainForm& form)
{
    if (HasResults(form))
        QGuiApplication::clipboard()->setText(BudgetText(form, ClipboardBudgetStyle()));
}

void ExportBudget(TMainForm& form)
{
    if (!HasResults(form))
        return;
    QString path = AskSaveFileName(&form, TMainForm::tr("Експорт бюджету"), TMainForm::tr("Таблиці CSV (*.csv)"));
    if (path.isEmpty())
        return;
    // An extension is added only when the chosen name has none: "budget" becomes "budget.csv",
    // while "budget.txt" stays as given.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    TCsvStyle style;
    // Commas and points, what most programs read, are the answer the box offers first.
    switch (AskYesNoCancel(&form, Tr3("Коми між стовпчиками і десяткова крапка?\n«Ні» — крапка з комою між "
                                      "стовпчиками і десяткова кома (для таблиць, що читають десяткову кому).",
                                      "Запятые между столбцами и десятичная точка?\n«Нет» — точка с запятой между "
                                      "столбцами и десятичная запятая (для таблиц, читающих десятичную запятую).",
                                      "Commas between the columns and decimal points?\n«No» writes semicolons and "
                                      "decimal commas (for spreadsheets that read decimal commas)."))) {
    // Yes keeps the default-constructed style, No switches to semicolons and decimal commas, and
    // Cancel returns before anything is written.
    case TChoice::Yes:
        break;
    case TChoice::No:
        style = {';', ','};
        break;
    case TChoice::Cancel:
        return;
    }
    try {
        // A write failure is reported with the absolute path and the failure's text, and the
        // command ends there.
        ReplaceFile(ToStd(path), ToStd(BudgetText(form, style)));
    }
    catch (const EFileReplace& failure) {
        ShowMessage(&form, Tr3("Не вдалося записати файл «%1»: %2", "Не удалось записать файл «%1»: %2",
                               "Cannot write the file «%1»: %2")
                               .arg(QFileInfo(path).absoluteFilePath(), ToQt(failure.what())));
    }
}
