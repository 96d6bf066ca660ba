/*
 * Reads typed values out of a parsed JSON document, carrying with each value the dotted and
 * indexed path that reached it. At, Find and Items step into members and array items and extend
 * the path; Number, Text, Flag and Whole check the type before converting. Every failed check goes
 * through Fail, which throws EFileFormat prefixed by the path, so messages name the place in the
 * file. The class keeps a reference to the JSON value, so the document must outlive every field
 * taken from it.
 */
#include "files/json_field.h"

#include "files/evaluation_file.h"
#include "text/language.h"

#include <algorithm>
#include <cmath>

namespace {
std::string Child(const std::string& path, const std::string& key)
{
    // At the top level the path is empty, so "inputs" stays "inputs" and its member becomes
    // "inputs.name".
    return path.empty() ? key : path + "." + key;
}
} // namespace

void TJsonField::Fail(const std::string& ukrainian, const std::string& russian, const std::string& english) const
{
    // The "path: " prefix is left out for the document root.
    const std::string where = Path.empty() ? std::string() : Path + ": ";
    throw EFileFormat(where + Msg(ukrainian, russian, english), 0);
}

void TJsonField::Expect(bool holds, const char* ukrainian, const char* russian, const char* english) const
{
    if (!holds)
        Fail(std::string("очікується ") + ukrainian, std::string("ожидается ") + russian,
             std::string("expected ") + english);
}

TJsonField TJsonField::At(const char* key) const
{
    if (auto found = Find(key))
        return *found;
    Expect(Value.is_object(), "об'єкт", "объект", "an object");
    // Reached both when the key is absent and when its value is null, so a null required field is
    // reported as missing.
    Fail(std::string("немає поля «") + key + "»", std::string("нет поля «") + key + "»",
         std::string("the field «") + key + "» is missing");
}

std::optional<TJsonField> TJsonField::Find(const char* key) const
{
    Expect(Value.is_object(), "об'єкт", "объект", "an object");
    const auto found = Value.find(key);
    // A null member is treated as absent, so optional fields may be written as null.
    if (found == Value.end() || found->is_null())
        return std::nullopt;
    return TJsonField(*found, Child(Path, key));
}

std::vector<TJsonField> TJsonField::Items() const
{
    Expect(Value.is_array(), "список", "список", "a list");
    std::vector<TJsonField> items;
    items.reserve(Value.size());
    for (size_t i = 0; i < Value.size(); ++i)
        items.emplace_back(Value[i], Path + "[" + std::to_string(i) + "]");
    return items;
}

void TJsonField::CollectUnknownKeys(std::initializer_list<const char*> known, std::vector<std::string>& into) const
{
    CollectUnknownKeys(std::vector<const char*>(known), into);
}

void TJsonField::CollectUnknownKeys(const std::vector<const char*>& known, std::vector<std::string>& into) const
{
    for (auto item = Value.begin(); item != Value.end(); ++item)
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return item.key() == k; }))
            into.push_back(Child(Path, item.key()));
}

double TJsonField::Number() const
{
    // NaN and infinities are refused even though they arrive as numbers.
    Expect(Value.is_number() && std::isfinite(Value.get<double>()), "скінченне число", "конечное число",
           "a finite number");
    return Value.get<double>();
}

std::vector<double> TJsonField::Numbers() const
{
    std::vector<double> numbers;
    for (const TJsonField& item : Items())
        numbers.push_back(item.Number());
    return numbers;
}

std::string TJsonField::Text() const
{
    Expect(Value.is_string(), "текст", "текст", "a text");
    return Value.get<std::string>();
}

bool TJsonField::Flag() const
{
    Expect(Value.is_boolean(), "true або false", "true или false", "true or false");
    return Value.get<bool>();
}

int32_t TJsonField::Whole() const
{
    // A float counts as whole when it has no fraction: 3.0 is accepted, 3.5 is not.
    const bool whole = Value.is_number_integer() ||
                       (Value.is_number_float() && std::floor(Value.get<double>()) == Value.get<double>());
    // The range is checked on the double before the cast, so the cast at the end never overflows.
    Expect(whole && Value.get<double>() >= INT32_MIN && Value.get<double>() <= INT32_MAX, "ціле число",
           "целое число", "a whole number");
    return static_cast<int32_t>(Value.get<double>());
}
