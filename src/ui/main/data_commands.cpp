/*
 * Builds the import, copy-budget and export-budget actions, hands each one's trigger to its own
 * command function, and places them in the file menu, the second menu, the toolbar and the budget
 * grid. The menus and the toolbar must already hold SaveAs, Options and Save, because those
 * actions are the anchors the new ones go next to. The lambdas capture the form by reference, and
 * their connections are tied to the form, so they live only as long as the form does.
 */
#include "ui/main/data_commands.h"

#include "ui/main/TMainForm.h"
#include "ui/common/named_action.h"
#include "ui/main/budget_export.h"
#include "ui/main/budget_grid.h"
#include "ui/main/budget_tab.h"
#include "ui/main/main_toolbar.h"
#include "ui/main/observation_import_command.h"

#include <QAction>
#include <QMenu>
#include <QTableWidget>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {
// The action that comes after `after` in the list, or null at its end.
QAction* Following(const QList<QAction*>& actions, const QAction* after)
{
    // For the list [New, Open, SaveAs, Exit] and SaveAs this gives Exit. When SaveAs is last or
    // absent, the result is null, and Qt's insertAction(s) with a null "before" appends at the
    // end.
    const qsizetype k = actions.indexOf(after);
    return k >= 0 && k + 1 < actions.size() ? actions[k + 1] : nullptr;
}
} // namespace

void AddDataCommands(TMainForm& form)
{
    QAction* import = MakeAction(&form, u"ImportObservations"_s, TMainForm::tr("Імпорт спостережень..."), QKeySequence(),
                                 TMainForm::tr("Спостереження з файлу CSV або текстового: нові джерела типу А"));
    import->setIcon(ThemeIcon(u"document-import"_s, u"import-observations.svg"_s));
    QAction* copy = MakeAction(&form, u"CopyBudget"_s, TMainForm::tr("Копіювати бюджет"), QKeySequence(),
                               TMainForm::tr("Бюджет у буфер обміну для електронної таблиці"));
    QAction* exportBudget =
        MakeAction(&form, u"ExportBudget"_s, TMainForm::tr("Експорт бюджету..."), QKeySequence(),
                   TMainForm::tr("Бюджет у файл CSV"));
    QObject::connect(import, &QAction::triggered, &form, [&form] { ImportObservationsInto(form); });
    QObject::connect(copy, &QAction::triggered, &form, [&form] { CopyBudget(form); });
    QObject::connect(exportBudget, &QAction::triggered, &form, [&form] { ExportBudget(form); });

    // Import and export go right after SaveAs in the file menu, in that order.
    form.N1->insertActions(Following(form.N1->actions(), form.SaveAs), {import, exportBudget});
    form.N2->insertAction(form.Options, copy);
    // The toolbar is looked up by object name; when no such toolbar exists, import appears only in
    // the menu.
    if (auto* bar = form.findChild<QToolBar*>(u"ToolBar1"_s))
        bar->insertAction(Following(bar->actions(), form.Save), import);

    // Ctrl+C copies the whole budget only where the budget table has the focus; elsewhere it stays the
    // copy of the field or cell in front.
    QWidget* budget = form.TabSheet3->StringGrid3;
    // Parented to the grid and added to it, so with Qt::WidgetShortcut the key fires only while
    // the grid itself has the focus.
    auto* gridCopy = new QAction(budget);
    gridCopy->setShortcut(QKeySequence::Copy);
    gridCopy->setShortcutContext(Qt::WidgetShortcut);
    budget->addAction(gridCopy);
    QObject::connect(gridCopy, &QAction::triggered, &form, [&form] { CopyBudget(form); });
    // The menu command shows Ctrl+C as its shortcut, but its widget-only context keeps it from
    // taking the key from other fields; on the budget table the key is handled by gridCopy.
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
}
