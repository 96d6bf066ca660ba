#pragma once
// The model formula of the report as a vector drawing: the output name, an equals sign, the formula
// and the unit, at the largest size from 14 down to 8 points that fits the template's Formula frame.
// A formula too wide even at 8 points is broken before its top-level plus and minus signs into lines
// at 10 points rather than shrunk below a readable size.
#include "reports/engine/report_template.h"

#include <QString>

#include <memory>
#include <string>

// unit follows the formula after ",  " unless it is blank (then a space follows).
std::shared_ptr<const TReportDrawing> ReportFormulaDrawing(const QString& name, const QString& formula,
                                                           const std::string& unit);

// The formula text cut before each plus or minus sign that stands outside brackets and is not a sign
// of its operand or of an exponent ("1e-5", "2е-3"), read as the typesetter reads it; the pieces
// joined give the text back.
std::vector<QString> TopLevelTerms(const QString& formula);
