#pragma once
// Writing prepared sheets to files. The target is replaced only by a complete file; on failure error
// receives a message (current language) naming the file.
#include "ormeta_version.h"
#include "reports/engine/prepared_page.h"

#include <QString>

#include <vector>

// The creator named in every exported file: "Ormeta" and the version.
inline QByteArray ReportCreator()
{
    return QByteArray("Ormeta ") + kOrmetaVersion;
}

bool WritePdfFile(const std::vector<TPreparedPage>& pages, const QString& path, QString& error);
bool WriteRtfFile(const std::vector<TPreparedPage>& pages, const QString& path, QString& error);
