#pragma once
// The interface language and the program's messages in it.
#include <string>
#include <string_view>

enum class TLanguage { Ukrainian, Russian, English };

// The language of this run: Ukrainian until start-up reads the settings file or a --lang option.
TLanguage CurrentLanguage();
void SetCurrentLanguage(TLanguage language);

// "Language"/"Lang" of the settings file: exactly "Russian" or "English" select those; anything else,
// and no setting at all, means Ukrainian.
TLanguage LanguageFromSetting(const std::string& value);
const char* LanguageSettingValue(TLanguage language);
// Reads the setting from the settings file and makes it the current language.
void ReadLanguageSetting();

// Picks the text of the current language at this moment. There is no form with fewer texts, so a
// message without its English text does not compile.
std::string Msg(std::string_view ukrainian, std::string_view russian, std::string_view english);

// A message kept in a table until it is shown; the constructor needs all three texts.
struct TMessage {
    constexpr TMessage(const char* ukrainian, const char* russian, const char* english)
        : Ukrainian(ukrainian), Russian(russian), English(english)
    {
    }
    std::string Text() const { return Msg(Ukrainian, Russian, English); }

    const char* Ukrainian;
    const char* Russian;
    const char* English;
};

// The form of a noun phrase for the count n in the language of the moment: Ukrainian and Russian take
// `one` after 1, 21, 31 …, `few` after 2–4, 22–24 …, `many` after 0, 5–20, 25–30 …; English takes `one`
// after 1 and `many` after any other count. «3 рядки», «5 рядків», «21 рядок», «2 rows».
std::string CountForm(long long n, const TMessage& one, const TMessage& few, const TMessage& many);
