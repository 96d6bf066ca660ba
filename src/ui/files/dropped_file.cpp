#include "ui/files/dropped_file.h"

#include <QMimeData>
#include <QUrl>

using namespace Qt::StringLiterals;

QString DroppedEvaluationFile(const QMimeData& data)
{
    for (const QUrl& url : data.urls()) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && path.endsWith(u".orm"_s, Qt::CaseInsensitive))
            return path;
    }
    return {};
}
