#pragma once
// The names evaluation files are written under: .ormj (text) for new work, .orm kept where the user
// chose it.
#include <QString>

// A path that names an evaluation file by its extension, .orm or .ormj in any letter case.
bool HasEvaluationExtension(const QString& name);
// Save: the name itself when it ends in ".orm" or ".ormj" (exactly, case-sensitive), otherwise the name
// with ".ormj" appended.
QString SaveTargetName(const QString& name);
// Save As: a name ending in ".orm" or ".ormj" in any letter case keeps that extension, in lower case;
// any other extension is replaced by ".ormj", and a name without one gets ".ormj". A dot that starts the file name (a hidden file)
// is part of the name, not an extension.
QString WithEvaluationExtension(const QString& name);
