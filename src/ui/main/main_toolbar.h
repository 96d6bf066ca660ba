#pragma once
// The main window's toolbar: the file commands, Calculate, the Pareto chart, Monte Carlo and the report, with the
// icons of the desktop's theme or the program's own where the theme has none.
class QIcon;
class QString;
class QToolBar;
class TMainForm;

// Gives the actions their icons and puts them on a toolbar of the window; the toolbar shares the
// actions, so its buttons are enabled exactly as the menu items are.
QToolBar* AddMainToolBar(TMainForm& form);
// The theme's icon of that name, else the program's own from its resources (":/icons/<fallback>").
QIcon ThemeIcon(const QString& themeName, const QString& fallback);
