/*
 * Raises the error TemplateObject gives when a loaded report template lacks a named object.
 */
#include "reports/template_object.h"

#include "qt/text_convert.h"

#include <stdexcept>

void ThrowMissingTemplateObject(const QString& name)
{
    throw std::runtime_error(ToStd(
        Tr3("Шаблон звіту не має поля %1.", "В шаблоне отчета нет поля %1.", "The report template has no field %1.")
            .arg(name)));
}
