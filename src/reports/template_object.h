#pragma once
// The objects of a loaded template that the program fills by name: a template without one is damaged.
#include "reports/engine/report.h"

#include <QString>

// Throws std::runtime_error saying, in the current language, that the report template has no name.
[[noreturn]] void ThrowMissingTemplateObject(const QString& name);

// The object name of report as find finds it (&TReport::FindText, FindPicture, ...); throws as above
// when the template lacks it.
template <class Object>
Object& TemplateObject(const TReport& report, Object* (TReport::*find)(const QString&) const, const QString& name)
{
    Object* object = (report.*find)(name);
    if (object == nullptr)
        ThrowMissingTemplateObject(name);
    return *object;
}
