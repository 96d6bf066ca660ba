#pragma once
// What a drag onto the main window carries that the window can open.
#include <QString>

class QMimeData;

// The first local file with the extension ".orm" (any case) among the dragged items; empty when none.
QString DroppedEvaluationFile(const QMimeData& data);
