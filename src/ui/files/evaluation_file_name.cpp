#include "ui/files/evaluation_file_name.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString TextExtension = u".ormj"_s;
const QString BinaryExtension = u".orm"_s;

// The evaluation extension the name ends in, compared in any letter case; empty for none.
QString ExtensionOf(const QString& name)
{
    for (const QString& extension : {TextExtension, BinaryExtension})
        if (name.endsWith(extension, Qt::CaseInsensitive))
            return extension;
    return {};
}
} // namespace

bool HasEvaluationExtension(const QString& name)
{
    return !ExtensionOf(name).isEmpty();
}

QString SaveTargetName(const QString& name)
{
    // Exactly as written: a name in capitals is not taken for the extension the program writes.
    return name.endsWith(TextExtension) || name.endsWith(BinaryExtension) ? name : name + TextExtension;
}

QString WithEvaluationExtension(const QString& name)
{
    const QString chosen = ExtensionOf(name);
    if (!chosen.isEmpty())
        return name.left(name.size() - chosen.size()) + chosen;
    const qsizetype nameStart = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(QDir::separator())) + 1;
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > nameStart ? name.left(dot) + TextExtension : name + TextExtension;
}
