/*
 * Gives the main form's file and calculation actions their icons and puts them on a fixed toolbar.
 * ThemeIcon prefers the desktop theme's icon and falls back to the program's compiled resources,
 * which it registers on its first call.
 */
#include "ui/main/main_toolbar.h"

#include "ui/main/TMainForm.h"

#include <QAction>
#include <QIcon>
#include <QToolBar>

using namespace Qt::StringLiterals;

// The icons are compiled into this static library, whose resources the linker keeps only when asked for.
static void LoadOwnIcons()
{
    Q_INIT_RESOURCE(icons);
}

QIcon ThemeIcon(const QString& themeName, const QString& fallback)
{
    // The static is initialised only once, so the resource registration runs on the first call and
    // never again.
    static const bool loaded = (LoadOwnIcons(), true);
    Q_UNUSED(loaded);
    const QIcon own(u":/icons/"_s + fallback);
    // An empty theme name skips the theme lookup and returns the program's own icon directly.
    return themeName.isEmpty() ? own : QIcon::fromTheme(themeName, own);
}

QToolBar* AddMainToolBar(TMainForm& form)
{
    form.New->setIcon(ThemeIcon(u"document-new"_s, u"document-new.svg"_s));
    form.Open->setIcon(ThemeIcon(u"document-open"_s, u"document-open.svg"_s));
    form.Save->setIcon(ThemeIcon(u"document-save"_s, u"document-save.svg"_s));
    // Save As has a theme name of its own but falls back to the same picture as Save.
    form.SaveAs->setIcon(ThemeIcon(u"document-save-as"_s, u"document-save.svg"_s));
    // No theme names these commands: the program's own pictures.
    form.Calculate->setIcon(ThemeIcon(QString(), u"calculate.svg"_s));
    form.Pareto->setIcon(ThemeIcon(QString(), u"pareto-chart.svg"_s));
    form.ShowReport->setIcon(ThemeIcon(QString(), u"report.svg"_s));
    form.MonteCarlo->setIcon(ThemeIcon(QString(), u"monte-carlo.svg"_s));

    QToolBar* bar = form.addToolBar(QObject::tr("Панель інструментів"));
    bar->setObjectName(u"ToolBar1"_s);
    bar->setMovable(false);
    bar->addActions({form.New, form.Open, form.Save});
    bar->addSeparator();
    bar->addActions({form.Calculate, form.Pareto, form.MonteCarlo, form.ShowReport});
    return bar;
}
