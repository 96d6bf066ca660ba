/*
 * Keeps the current language in one variable for the whole program and picks texts by it at each
 * call, so a text made before a switch stays in the old language.
 */
#include "text/language.h"

#include "text/settings.h"

namespace {
TLanguage Language = TLanguage::Ukrainian;
} // namespace

TLanguage CurrentLanguage()
{
    return Language;
}

void SetCurrentLanguage(TLanguage language)
{
    Language = language;
}

TLanguage LanguageFromSetting(const std::string& value)
{
    if (value == "Russian")
        return TLanguage::Russian;
    if (value == "English")
        return TLanguage::English;
    return TLanguage::Ukrainian;
}

const char* LanguageSettingValue(TLanguage language)
{
    switch (language) {
    case TLanguage::Russian:
        return "Russian";
    case TLanguage::English:
        return "English";
    case TLanguage::Ukrainian:
        break;
    }
    return "Ukrainian";
}

void ReadLanguageSetting()
{
    // A missing key reads as "Ukrainian".
    SetCurrentLanguage(LanguageFromSetting(ReadSettingString("Language", "Lang", "Ukrainian")));
}

std::string Msg(std::string_view ukrainian, std::string_view russian, std::string_view english)
{
    switch (Language) {
    case TLanguage::Russian:
        return std::string(russian);
    case TLanguage::English:
        return std::string(english);
    case TLanguage::Ukrainian:
        break;
    }
    return std::string(ukrainian);
}

std::string CountForm(long long n, const TMessage& one, const TMessage& few, const TMessage& many)
{
    // For n = 22, units 2 and tens 22 give few; for 12, tens 12 give many; for 111, tens 11 give
    // many. A negative n has negative remainders and takes many.
    const long long units = n % 10;
    const long long tens = n % 100;
    if (Language == TLanguage::English)
        return (n == 1 ? one : many).Text();
    if (units == 1 && tens != 11)
        return one.Text();
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        return few.Text();
    return many.Text();
}
