#include "text/settings.h"

#include <charconv>
#include <filesystem>

#include "text/ini_file.h"
#include "text/number_format.h"

namespace {

std::string SettingsPath;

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
    if (xdgConfigHome && std::filesystem::path(xdgConfigHome).is_absolute())
        return xdgConfigHome;
    if (home && *home)
        return (std::filesystem::path(home) / ".config").string();
    return {};
}

std::string ChooseSettingsPath(const std::string& executablePath, bool besideExecutable, const std::string& configHome)
{
    if (besideExecutable || configHome.empty())
        return SettingsPathForExecutable(executablePath);
    return (std::filesystem::path(configHome) / "ormeta" / "ormeta.INI").string();
}

void SetSettingsFilePath(const std::string& path)
{
    SettingsPath = path;
}

const std::string& SettingsFilePath()
{
    return SettingsPath;
}

int ReadSettingInt(const std::string& section, const std::string& key, int defaultValue)
{
    return IntegerOr(TIniFile::Load(SettingsPath).Value(section, key), defaultValue);
}

std::string ReadSettingString(const std::string& section, const std::string& key, const std::string& defaultValue)
{
    return TIniFile::Load(SettingsPath).Value(section, key).value_or(defaultValue);
}

std::vector<std::string> ReadSettingStrings(const std::string& section, const std::vector<std::string>& keys)
{
    const auto file = TIniFile::Load(SettingsPath);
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
    // The configuration folder of a user who never changed a setting does not exist yet.
    std::error_code ignored; // a folder that cannot be made fails the save below, which reports it
    std::filesystem::create_directories(std::filesystem::path(SettingsPath).parent_path(), ignored);
    auto file = TIniFile::Load(SettingsPath);
    bool allSet = true;
    bool anySet = false;
    for (const auto& [key, value] : pairs) {
        const bool set = file.SetValue(section, key, value);
        allSet = allSet && set;
        anySet = anySet || set;
    }
    // A file none of whose keys could be set is left as it is, not even rewritten.
    return anySet ? file.Save(SettingsPath) && allSet : allSet;
}

TNumberFormat ReadNumberFormat()
{
    // One opening of the file for the three keys.
    const auto file = TIniFile::Load(SettingsPath);
    const TNumberFormat defaults;
    return {IntegerOr(file.Value("OutFormat", "Format"), defaults.Format),
            IntegerOr(file.Value("OutFormat", "Precision"), defaults.Precision),
            IntegerOr(file.Value("OutFormat", "Digits"), defaults.Digits)};
}
