#include "ui/main/window_program.h"

#include "app/command_options.h"
#include "app/window_start.h"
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

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Qt ends the process with abort() when its platform cannot start (a display that does not answer, a
// platform plugin that is missing); that is a failure of the command, said as such. Qt's own messages
// meanwhile are held, and passed on once the application stands.
class TPlatformStartGuard {
  public:
    TPlatformStartGuard() { Previous = qInstallMessageHandler(&Hold); }
    ~TPlatformStartGuard()
    {
        qInstallMessageHandler(Previous);
        for (const THeld& held : Held)
            Previous(held.Type, QMessageLogContext(nullptr, 0, nullptr, held.Category), held.Text);
        Held.clear();
    }
    TPlatformStartGuard(const TPlatformStartGuard&) = delete;
    TPlatformStartGuard& operator=(const TPlatformStartGuard&) = delete;

  private:
    struct THeld {
        QtMsgType Type;
        const char* Category; // Qt's categories are static names
        QString Text;
    };
    static inline QtMessageHandler Previous = nullptr;
    static inline std::vector<THeld> Held;

    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type != QtFatalMsg) {
            Held.push_back({type, context.category, text});
            return;
        }
        std::cerr << NoDisplayText(Msg("Qt не може запустити платформу вікон", "Qt не может запустить платформу окон",
                                       "Qt cannot start its window platform"))
                  << "\n(Qt: " << ToStd(text.section(u'\n', 0, 0)) << ")" << std::endl;
        std::_Exit(ExitNotCalculable);
    }
};
} // namespace

int RunWindowProgram(int argc, char** argv)
{
    std::optional<QApplication> app;
    {
        const TPlatformStartGuard guard;
        app.emplace(argc, argv);
    }
    QApplication::setApplicationName(u"Ormeta"_s);
    QApplication::setApplicationDisplayName(u"Ormeta"_s);
    QApplication::setApplicationVersion(QLatin1StringView(kOrmetaVersion));
    QApplication::setWindowIcon(ThemeIcon(u"ormeta"_s, u"ormeta.svg"_s));
    const QLocale locale = QLocale::system();
    SetRegionalSeparators({ToStd(locale.decimalPoint()), ToStd(locale.groupSeparator())});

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
    InstallTranslations(*app, ProgramDataFolder());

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
