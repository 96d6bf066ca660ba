#include "ui/main/window_program.h"

#include "text/language.h"
#include "text/number_format.h"
#include "ui/common/program_folder.h"
#include "ui/common/text_convert.h"
#include "ui/main/TMainForm.h"
#include "ui/main/language_setting.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>

using namespace Qt::StringLiterals;

int RunWindowProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Ormeta"_s);
    QApplication::setApplicationDisplayName(u"Ormeta"_s);
    UseProgramSettings();
    const QLocale locale = QLocale::system();
    SetRegionalSeparators({ToStd(locale.decimalPoint()), ToStd(locale.groupSeparator())});

    ReadLanguageSetting();
    if (!IsUkrainian)
        InstallRussianTranslation(app, ProgramDataFolder());
    // Without Qt's translations installed its dialogs stay in English; the program still works.
    InstallQtTranslation(app, IsUkrainian, QLibraryInfo::path(QLibraryInfo::TranslationsPath));

    // The other windows are made on first use, so the main window is up at once.
    TMainForm mainForm;
    const QRect desktop = mainForm.screen()->availableGeometry();
    mainForm.move(desktop.center() - mainForm.rect().center());
    mainForm.show();
    mainForm.activateWindow();
    mainForm.FormActivate();
    return QApplication::exec();
}
