/*
 * Installs the interface translators at start-up and saves a newly chosen language for the next
 * start. InstallTranslations loads Qt's own qtbase file for Ukrainian or Russian, then the
 * program's window texts for Russian or English. Ukrainian has no window-text file. SetLanguage
 * writes the setting and tells the user in the chosen language.
 */
#include "ui/main/language_setting.h"

#include "text/settings.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {
bool Install(QCoreApplication& app, const QString& file)
{
    // The translator is parented to the application, and it is deleted at once if loading fails.
    // The result is whatever installTranslator reports.
    auto* translator = new QTranslator(&app);
    if (!translator->load(file)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

// Qt's own texts are its English source texts; Ukrainian and Russian come from Qt's translations.
QString QtTranslationFile(TLanguage language)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    switch (language) {
    case TLanguage::Ukrainian:
        return QDir(folder).filePath(u"qtbase_uk.qm"_s);
    case TLanguage::Russian:
        return QDir(folder).filePath(u"qtbase_ru.qm"_s);
    case TLanguage::English:
        break;
    }
    // English uses Qt's source texts, so the empty path means no Qt translator is installed.
    return {};
}
} // namespace

QString WindowTranslationFile(const QString& directory, TLanguage language)
{
    switch (language) {
    case TLanguage::Russian:
        return QDir(directory).filePath(u"ormeta_ru.qm"_s);
    case TLanguage::English:
        return QDir(directory).filePath(u"ormeta_en.qm"_s);
    case TLanguage::Ukrainian:
        break;
    }
    // Ukrainian returns empty, so nothing is loaded and no message is shown.
    return {};
}

void InstallTranslations(QCoreApplication& app, const QString& directory)
{
    const TLanguage language = CurrentLanguage();
    // Without Qt's own file the toolkit's few texts (standard buttons, file dialogs) stay English.
    if (const QString qt = QtTranslationFile(language); !qt.isEmpty())
        Install(app, qt);
    const QString own = WindowTranslationFile(directory, language);
    // Only a failure of the program's own file is reported; a missing Qt file goes unmentioned.
    if (!own.isEmpty() && !Install(app, own))
        ShowMessage(nullptr, Tr3("Не вдалося завантажити тексти вікон ", "Не удалось загрузить тексты окон ",
                                 "Cannot load the window texts ") +
                                 own);
}

void SetLanguage(QWidget* parent, TLanguage language)
{
    // If the write fails, the function returns early, so the user is never told of a change that
    // was not saved.
    if (!WriteSettingString("Language", "Lang", LanguageSettingValue(language))) {
        ShowMessage(parent, Tr3("Не вдалося записати файл налаштувань ", "Не удалось записать файл настроек ",
                                "Cannot write the settings file ") +
                                ToQt(SettingsFilePath()));
        return;
    }
    // In the language chosen, whatever the language in use.
    switch (language) {
    case TLanguage::Ukrainian:
        ShowNotice(parent, u"Мову буде змінено на українську після наступного запуску програми"_s);
        break;
    case TLanguage::Russian:
        ShowNotice(parent, u"Язык будет изменен на русский после следующего запуска программы"_s);
        break;
    case TLanguage::English:
        ShowNotice(parent, u"The language will change to English at the next start of the program"_s);
        break;
    }
}
