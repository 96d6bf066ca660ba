#include "ui/main/window_program.h"

#include "app/command_options.h"
#include "ormeta_version.h"
#include "text/language.h"
#include "text/number_format.h"
#include "qt/program_folder.h"
#include "qt/text_convert.h"
#include "ui/main/TMainForm.h"
#include "ui/files/file_commands.h"
#include "ui/main/language_setting.h"
#include "ui/main/main_toolbar.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>

#include <iostream>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

int RunWindowProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Ormeta"_s);
    QApplication::setApplicationDisplayName(u"Ormeta"_s);
    QApplication::setApplicationVersion(QLatin1StringView(kOrmetaVersion));
    QApplication::setWindowIcon(ThemeIcon(u"ormeta"_s, u"ormeta.svg"_s));
    UseProgramSettings();
    const QLocale locale = QLocale::system();
    SetRegionalSeparators({ToStd(locale.decimalPoint()), ToStd(locale.groupSeparator())});

    ReadLanguageSetting();
    // Qt has taken its own options out of the arguments; what is left may name one evaluation file.
    // A wrong argument is reported in the language of the settings.
    std::string file;
    try {
        const QStringList arguments = QCoreApplication::arguments().mid(1);
        std::vector<std::string> args;
        for (const QString& argument : arguments)
            args.push_back(ToStd(argument));
        file = WindowFileArgument(args);
    }
    catch (const EUsage& usage) {
        std::cerr << usage.what() << "\n\n" << UsageText();
        return ExitUsage;
    }
    InstallTranslations(app, ProgramDataFolder());

    // The other windows are made on first use, so the main window is up at once.
    TMainForm mainForm;
    const QRect desktop = mainForm.screen()->availableGeometry();
    mainForm.resize(mainForm.size().boundedTo(desktop.size()));
    mainForm.move(desktop.center() - mainForm.rect().center());
    mainForm.show();
    mainForm.activateWindow();
    mainForm.FormActivate();
    // As Open opens it: a file that cannot be read shows its message and leaves the new evaluation.
    if (!file.empty())
        mainForm.FileCommands->OpenEvaluationFile(QFileInfo(ToQt(file)).absoluteFilePath());
    return QApplication::exec();
}
