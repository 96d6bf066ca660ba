/*
 * Holds this run's settings file behind one mutex: the path set at start-up, the file parsed at
 * first access and cached, and whether the warning was already taken. Every read goes through
 * LoadedFile with Guard held. Every write loads the file from disk again, sets its keys, saves it
 * and then caches what it saved. SetSettingsFilePath drops the cache and the warning flag, so the
 * next access reads the new path. Integers are parsed strictly, and any text that is not wholly a
 * number falls back to the caller's default.
 */
#include "text/settings.h"

#include <charconv>
#include <filesystem>
#include <mutex>
#include <optional>

#include "text/ini_file.h"
#include "text/language.h"
#include "text/number_format.h"

namespace {

// The Monte Carlo window formats numbers on its worker thread.
std::mutex Guard;
std::string SettingsPath;
std::optional<TIniFile> Loaded;
bool WarningGiven = false;

// The file as read once (Guard held).
const TIniFile& LoadedFile()
{
    // With an empty path, an empty TIniFile is cached, so every lookup misses and yields its
    // default without touching the disk.
    if (!Loaded)
        Loaded = SettingsPath.empty() ? TIniFile() : TIniFile::Load(SettingsPath);
    return *Loaded;
}

// An optional leading '+' is skipped, since std::from_chars rejects it. "+5" gives 5. The whole
// text must parse without error, so "5x", " 5", "" or a number beyond int's range give
// defaultValue.
int IntegerOr(const std::optional<std::string>& text, int defaultValue)
{
    if (!text || text->empty())
        return defaultValue;
    const char* first = text->data();
    const char* last = first + text->size();
    if (*first == '+')
        ++first;
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last ? value : defaultValue;
}

} // namespace

std::string SettingsPathForExecutable(const std::string& executablePath)
{
    return std::filesystem::path(executablePath).replace_extension(".INI").string();
}

std::string UserConfigHome(const char* xdgConfigHome, const char* home)
{
    // A relative XDG_CONFIG_HOME is passed over and HOME is tried instead. An empty HOME counts as
    // unset, so both missing gives "".
    if (xdgConfigHome && std::filesystem::path(xdgConfigHome).is_absolute())
        return xdgConfigHome;
    if (home && *home)
        return (std::filesystem::path(home) / ".config").string();
    return {};
}

std::string ChooseSettingsPath(const std::string& executablePath, bool besideExecutable, const std::string& configHome)
{
    if (besideExecutable)
        return SettingsPathForExecutable(executablePath);
    if (configHome.empty())
        return {};
    return (std::filesystem::path(configHome) / "ormeta" / "ormeta.INI").string();
}

void SetSettingsFilePath(const std::string& path)
{
    const std::lock_guard lock(Guard);
    SettingsPath = path;
    // Without this reset, reads would go on returning the old path's values.
    Loaded.reset();
    WarningGiven = false;
}

std::string SettingsFilePath()
{
    const std::lock_guard lock(Guard);
    return SettingsPath;
}

std::string TakeSettingsWarning()
{
    const std::lock_guard lock(Guard);
    // Loading first makes a refusal known even when no setting has been read yet in this run.
    const TIniFile& file = LoadedFile();
    if (WarningGiven)
        return {};
    // The flag is set before the checks, so each run gets at most one message, whether or not
    // anything was wrong.
    WarningGiven = true;
    if (SettingsPath.empty())
        return Msg("попередження: налаштування не зберігаються, бо немає папки для них (не задано ні HOME, ні "
                   "XDG_CONFIG_HOME); використано типові.",
                   "предупреждение: настройки не сохраняются, так как для них нет папки (не задан ни HOME, ни "
                   "XDG_CONFIG_HOME); использованы настройки по умолчанию.",
                   "warning: no settings are kept, as there is no folder for them (neither HOME nor "
                   "XDG_CONFIG_HOME is set); the defaults are used.");
    if (file.Refusal())
        return Msg("попередження: файл налаштувань «" + SettingsPath + "» не прочитано: " + file.Refusal()->Text() +
                       "; використано типові налаштування.",
                   "предупреждение: файл настроек «" + SettingsPath + "» не прочитан: " + file.Refusal()->Text() +
                       "; использованы настройки по умолчанию.",
                   "warning: the settings file «" + SettingsPath + "» was not read: " + file.Refusal()->Text() +
                       "; the defaults are used.");
    return {};
}

int ReadSettingInt(const std::string& section, const std::string& key, int defaultValue)
{
    const std::lock_guard lock(Guard);
    return IntegerOr(LoadedFile().Value(section, key), defaultValue);
}

std::string ReadSettingString(const std::string& section, const std::string& key, const std::string& defaultValue)
{
    const std::lock_guard lock(Guard);
    return LoadedFile().Value(section, key).value_or(defaultValue);
}

std::vector<std::string> ReadSettingStrings(const std::string& section, const std::vector<std::string>& keys)
{
    const std::lock_guard lock(Guard);
    const TIniFile& file = LoadedFile();
    std::vector<std::string> values;
    values.reserve(keys.size());
    for (const auto& key : keys)
        values.push_back(file.Value(section, key).value_or(""));
    return values;
}

bool WriteSettingInt(const std::string& section, const std::string& key, int value)
{
    return WriteSettingStrings(section, {{key, std::to_string(value)}});
}

bool WriteSettingString(const std::string& section, const std::string& key, const std::string& value)
{
    return WriteSettingStrings(section, {{key, value}});
}

bool WriteSettingStrings(const std::string& section, const std::vector<std::pair<std::string, std::string>>& pairs)
{
    const std::lock_guard lock(Guard);
    // No path means no settings are kept, so every write fails here before any folder is made.
    if (SettingsPath.empty())
        return false;
    // The configuration folder of a user who never changed a setting does not exist yet.
    std::error_code ignored; // a folder that cannot be made fails the save below, which reports it
    std::filesystem::create_directories(std::filesystem::path(SettingsPath).parent_path(), ignored);
    // Read afresh: another window of the program may have written since. A refused file is left alone,
    // lest a write put a few keys in place of whatever it holds.
    auto file = TIniFile::Load(SettingsPath);
    if (file.Refusal())
        return false;
    bool allSet = true;
    bool anySet = false;
    for (const auto& [key, value] : pairs) {
        const bool set = file.SetValue(section, key, value);
        allSet = allSet && set;
        anySet = anySet || set;
    }
    // A file none of whose keys could be set is left as it is, not even rewritten.
    if (!anySet)
        return allSet;
    if (!file.Save(SettingsPath))
        return false;
    // Caching the saved file lets later reads see these values, and whatever another window wrote,
    // without loading again.
    Loaded = std::move(file);
    return allSet;
}

TNumberFormat ReadNumberFormat()
{
    const std::lock_guard lock(Guard);
    const TIniFile& file = LoadedFile();
    // Each field falls back on its own, so a file holding only Format=1 still gets Precision 5 and
    // Digits 4.
    const TNumberFormat defaults;
    return {IntegerOr(file.Value("OutFormat", "Format"), defaults.Format),
            IntegerOr(file.Value("OutFormat", "Precision"), defaults.Precision),
            IntegerOr(file.Value("OutFormat", "Digits"), defaults.Digits)};
}
