#include "reports/engine/report_export.h"

#include "files/file_replace.h"
#include "reports/engine/page_painter.h"
#include "reports/engine/rtf_writer.h"
#include "qt/text_convert.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>

namespace {

QString WriteFailure(const QString& path, const QString& reason)
{
    return Tr3("Не вдалося записати файл «%1»: %2", "Не удалось записать файл «%1»: %2",
               "Cannot write the file «%1»: %2")
        .arg(QFileInfo(path).absoluteFilePath(), reason);
}

// The document is made in memory and handed whole to ReplaceFile, which checks every write and the
// close before it renames: a full disk can no more leave a cut report in the old one's place.
bool ReplaceWith(const QByteArray& document, const QString& path, QString& error)
{
    try {
        ReplaceFile(ToStd(path), document.toStdString());
        return true;
    }
    catch (const EFileReplace& failure) {
        error = WriteFailure(path, ToQt(failure.what()));
        return false;
    }
}

} // namespace

bool WritePdfFile(const std::vector<TPreparedPage>& pages, const QString& path, QString& error)
{
    QByteArray document;
    {
        QBuffer buffer(&document);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QString::fromLatin1(ReportCreator()));
        writer.setResolution(600);
        if (!PaintPagesOnDevice(writer, pages)) {
            error = WriteFailure(path, Tr3("звіт не має сторінок", "в отчете нет страниц", "the report has no pages"));
            return false;
        }
    }
    return ReplaceWith(document, path, error);
}

bool WriteRtfFile(const std::vector<TPreparedPage>& pages, const QString& path, QString& error)
{
    return ReplaceWith(RtfDocument(pages), path, error);
}
