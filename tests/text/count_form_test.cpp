// The form of a noun after a count, by the rules of each language.
#include "text/language.h"

#include <gtest/gtest.h>

namespace {

// The three forms the language rule chooses between. Going by the expected columns below, each
// TMessage holds the Ukrainian, Russian and English word in that order.
const TMessage kOne{"рядок", "строка", "row"};
const TMessage kFew{"рядки", "строки", "rows"};
const TMessage kMany{"рядків", "строк", "rows"};

TEST(CountForm, FollowsTheCountInEachLanguage)
{
    // The Slavic forms follow the last digits: 21, 101 and 1004 take the "one" or "few" form,
    // while 11 to 14, 111 and 112 take "many". English gives "row" for exactly 1 only, so 21 gives
    // "rows".
    const struct {
        long long Count;
        const char* Ukrainian;
        const char* Russian;
        const char* English;
    } cases[] = {
        {0, "рядків", "строк", "rows"},     {1, "рядок", "строка", "row"},     {2, "рядки", "строки", "rows"},
        {4, "рядки", "строки", "rows"},     {5, "рядків", "строк", "rows"},    {11, "рядків", "строк", "rows"},
        {12, "рядків", "строк", "rows"},    {14, "рядків", "строк", "rows"},   {21, "рядок", "строка", "rows"},
        {22, "рядки", "строки", "rows"},    {25, "рядків", "строк", "rows"},   {101, "рядок", "строка", "rows"},
        {111, "рядків", "строк", "rows"},   {112, "рядків", "строк", "rows"},  {1004, "рядки", "строки", "rows"},
    };
    // The current language is global state shared with the other tests, so it is saved before the
    // loop and set back after it.
    const TLanguage saved = CurrentLanguage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Count);
        SetCurrentLanguage(TLanguage::Ukrainian);
        EXPECT_EQ(CountForm(c.Count, kOne, kFew, kMany), c.Ukrainian);
        SetCurrentLanguage(TLanguage::Russian);
        EXPECT_EQ(CountForm(c.Count, kOne, kFew, kMany), c.Russian);
        SetCurrentLanguage(TLanguage::English);
        EXPECT_EQ(CountForm(c.Count, kOne, kFew, kMany), c.English);
    }
    SetCurrentLanguage(saved);
}

} // namespace
