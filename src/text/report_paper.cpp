/*
 * Maps the report paper between its enum value, its portrait sheet size in millimetres and its
 * name, and stores that name under "[Report] Paper" in the settings file.
 */
#include "text/report_paper.h"

#include "text/settings.h"

TPaperSize PaperSize(TReportPaper paper)
{
    return paper == TReportPaper::Letter ? TPaperSize{215.9, 279.4} : TPaperSize{210, 297};
}

std::string PaperName(TReportPaper paper)
{
    return paper == TReportPaper::Letter ? "Letter" : "A4";
}

bool PaperFromName(const std::string& name, TReportPaper& paper)
{
    for (const TReportPaper known : {TReportPaper::A4, TReportPaper::Letter})
        if (name == PaperName(known)) {
            paper = known;
            return true;
        }
    return false;
}

TReportPaper ReadReportPaper()
{
    TReportPaper paper = TReportPaper::A4;
    // PaperFromName assigns only on a match, so a missing or unknown name such as "a4" leaves the
    // paper at A4.
    PaperFromName(ReadSettingString("Report", "Paper", "A4"), paper);
    return paper;
}

bool WriteReportPaper(TReportPaper paper)
{
    return WriteSettingString("Report", "Paper", PaperName(paper));
}
