#pragma once
// The commands that take data in and out of the window: "Імпорт спостережень..." (menu and toolbar),
// "Копіювати бюджет" (also Ctrl+C on the budget table) and "Експорт бюджету...".
class TMainForm;

// Creates the commands and puts them into the menus, the toolbar and the budget table.
void AddDataCommands(TMainForm& form);
