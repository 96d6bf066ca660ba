// The Monte Carlo page's own template: one without an object the page fills is refused as damaged,
// naming the object in the language of the moment, and nothing is appended.
#include "report_test_support.h"
#include "reports/montecarlo/monte_carlo_page.h"
#include "text/language.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

TEST(MonteCarloPage, TemplateWithoutAnObjectItFillsIsDamaged)
{
    // The page refuses before it draws anything from the result, so an empty result serves.
    const QString objects[] = {u"<text name=\"McTitle\" left=\"0\" top=\"0\" width=\"100\" height=\"8\"/>"_s,
                               u"<picture name=\"McPicture\" left=\"0\" top=\"12\" width=\"100\" height=\"50\"/>"_s};
    const QString names[] = {u"McTitle"_s, u"McPicture"_s};
    for (size_t missing = 0; missing < std::size(names); ++missing) {
        SCOPED_TRACE(names[missing].toStdString());
        QString content;
        for (size_t i = 0; i < std::size(objects); ++i)
            if (i != missing)
                content += objects[i];
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QFile file(folder.filePath(QLatin1StringView(kMonteCarloTemplate)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ReportXml(PortraitPage(u"PageMC"_s, u"<data name=\"McData\" height=\"70\">"_s + content +
                                                           u"</data>"_s)));
        file.close();

        SetCurrentLanguage(TLanguage::English);
        MessageRecorder recorder;
        TReport report;
        const bool appended = AppendMonteCarloPage(report, folder.path(), "y", "mg", TMonteCarloResult{}, {});
        SetCurrentLanguage(TLanguage::Ukrainian);
        EXPECT_FALSE(appended);
        EXPECT_EQ(recorder.Messages,
                  QStringList{u"The report template «data_report_mc.fr3» is damaged: The report template has no "
                              u"field %1."_s.arg(names[missing])});
        EXPECT_TRUE(report.PreparedPages().empty());
    }
}

} // namespace
