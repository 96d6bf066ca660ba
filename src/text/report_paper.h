#pragma once
// The paper the report is laid out on: "[Report] Paper=A4|Letter" in the settings file, A4 unless
// Letter is chosen.
#include <string>

enum class TReportPaper { A4, Letter };

struct TPaperSize {
    double Width;  // of the portrait sheet, mm
    double Height;
};

TPaperSize PaperSize(TReportPaper paper);
// "A4" or "Letter"; and back, nothing for any other text.
std::string PaperName(TReportPaper paper);
bool PaperFromName(const std::string& name, TReportPaper& paper);

TReportPaper ReadReportPaper();
// False when the settings file could not be written.
bool WriteReportPaper(TReportPaper paper);
