#pragma once
// The budget leaves the window as the command line writes it, by the one CSV writer: on the clipboard
// as tab-separated text that a spreadsheet takes as columns of numbers, or in a CSV file.
#include "files/budget_csv.h"

#include <QString>

class TMainForm;

// Tabs between the cells and the user's decimal separator in the numbers.
TCsvStyle ClipboardBudgetStyle();
// The budget of the evaluation calculated last in that style; empty when there are no results.
QString BudgetText(const TMainForm& form, const TCsvStyle& style);

// Ctrl+C on the budget and "Копіювати бюджет": the budget onto the clipboard, or a message why not.
void CopyBudget(TMainForm& form);
// "Експорт бюджету...": a file name, then commas and decimal points (the answer offered first) or semicolons
// and decimal commas.
void ExportBudget(TMainForm& form);
