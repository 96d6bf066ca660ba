/*
 * Builds .orm names for Save and Save As. Only a dot after the last path separator counts as an
 * extension.
 */
#include "ui/files/orm_file_name.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString OrmExtension = u".orm"_s;
} // namespace

QString SaveTargetName(const QString& name)
{
    return name.endsWith(OrmExtension, Qt::CaseSensitive) ? name : name + OrmExtension;
}

QString WithOrmExtension(const QString& name)
{
    const qsizetype nameStart = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(QDir::separator())) + 1;
    const qsizetype dot = name.lastIndexOf(u'.');
    // For example, "dir.v2/calc" has its dot before the name start and becomes "dir.v2/calc.orm".
    return dot > nameStart ? name.left(dot) + OrmExtension : name + OrmExtension;
}
