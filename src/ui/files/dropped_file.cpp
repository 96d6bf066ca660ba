#include "ui/files/dropped_file.h"

#include "ui/files/evaluation_file_name.h"

#include <QMimeData>
#include <QUrl>

QString DroppedEvaluationFile(const QMimeData& data)
{
    for (const QUrl& url : data.urls()) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && HasEvaluationExtension(path))
            return path;
    }
    return {};
}
