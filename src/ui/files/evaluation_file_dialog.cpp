/*
 * Builds translated name filters and passes them to the shared open and save file-name helpers.
 * Open shows both evaluation extensions in one filter, plus all files. Save offers the text format
 * first, then the binary one.
 */
#include "ui/files/evaluation_file_dialog.h"

#include "ui/common/file_dialog.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {
QString EvaluationFilter()
{
    return QCoreApplication::translate("EvaluationFileDialog", "Файли невизначеності") + u" (*.ormj *.orm)"_s;
}

// The text format first: new work is kept as text unless the user names an .orm file.
QString SaveFilter()
{
    // In a Qt filter string ";;" separates entries, so the save dialog gets two choices.
    return QCoreApplication::translate("EvaluationFileDialog", "Текстові файли невизначеності") + u" (*.ormj);;"_s +
           QCoreApplication::translate("EvaluationFileDialog", "Двійкові файли невизначеності (для старих програм)") +
           u" (*.orm)"_s;
}
} // namespace

QString AskOpenEvaluationFile(QWidget* parent)
{
    // The first filter is the default, so evaluation files are shown before "all files".
    return AskOpenFileName(parent, QCoreApplication::translate("EvaluationFileDialog", "Відкрити файл невизначеності"),
                           EvaluationFilter() + u";;"_s +
                               QCoreApplication::translate("EvaluationFileDialog", "Будь-які файли") + u" (*)"_s);
}

QString AskSaveEvaluationFile(QWidget* parent)
{
    return AskSaveFileName(parent, QCoreApplication::translate("EvaluationFileDialog", "Зберегти файл невизначеності"),
                           SaveFilter());
}
