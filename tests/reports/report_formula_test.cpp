// The model formula of the report: vectors in the PDF, print resolution in RTF, lines instead of a
// size too small to read.
#include "report_test_support.h"
#include "reports/engine/report.h"
#include "reports/engine/page_painter.h"
#include "reports/engine/report_export.h"
#include "reports/engine/rtf_writer.h"
#include "reports/report_formula.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrameWidth = 740; // the Formula frame, pixels at 96 dpi
constexpr double kFrameHeight = 166;

std::vector<TPreparedPage> FormulaSheet(std::shared_ptr<const TReportDrawing> drawing)
{
    TReport report;
    const QString page = PortraitPage(u"P"_s, uR"(<data name="Band" height="58" grows="true">
        <picture name="Formula" top="14" width="195.9" height="44"/></data>)"_s);
    if (!report.LoadFromXml(ReportXml(page), u"t.fr3"_s))
        return {};
    report.FindPicture(u"Formula"_s)->Drawing = std::move(drawing);
    report.Prepare();
    return report.PreparedPages();
}

TEST(ReportFormula, TermsAreCutBeforeTopLevelSignsOnly)
{
    const struct {
        const char* Formula;
        std::vector<QString> Terms;
    } cases[] = {
        {"a+b-c", {u"a"_s, u"+b"_s, u"-c"_s}},
        {"-a + (b-c)*d", {u"-a "_s, u"+ (b-c)*d"_s}},
        {"x*1e-5+y", {u"x*1e-5"_s, u"+y"_s}},
        {"k1e-y", {u"k1e"_s, u"-y"_s}}, // a name ending in e is no exponent
        {"a*-b", {u"a*-b"_s}},
        {"sqrt(a+b)/c", {u"sqrt(a+b)/c"_s}},
        {"{a-b}-c", {u"{a-b}"_s, u"-c"_s}}, // braces are brackets of the formula too
        {"[a]+{b}+c", {u"[a]"_s, u"+{b}"_s, u"+c"_s}},
        {"x*2е-3+y", {u"x*2е-3"_s, u"+y"_s}}, // Cyrillic exponent letters, as the calculation reads them
        {"1.5Е+2-y", {u"1.5Е+2"_s, u"-y"_s}},
        {"k1е-y", {u"k1е"_s, u"-y"_s}},
        {"", {QString()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Formula);
        EXPECT_EQ(TopLevelTerms(QString::fromUtf8(c.Formula)), c.Terms);
    }
}

TEST(ReportFormula, ALongFormulaWrapsInsteadOfShrinking)
{
    const auto shortOne = ReportFormulaDrawing(u"Y"_s, u"a+b"_s, "В");
    ASSERT_NE(shortOne, nullptr);
    EXPECT_LE(shortOne->Size.width(), kFrameWidth);

    QString sum = u"x0"_s;
    for (int i = 1; i < 150; ++i)
        sum += u"+x%1*y%1"_s.arg(i);
    const auto wrapped = ReportFormulaDrawing(u"Y"_s, sum, "В");
    ASSERT_NE(wrapped, nullptr);
    EXPECT_LE(wrapped->Size.width(), kFrameWidth);
    EXPECT_GT(wrapped->Size.height(), kFrameHeight); // many lines at a readable size: the frame grows
    const auto sheets = FormulaSheet(wrapped);
    ASSERT_FALSE(sheets.empty());
    ASSERT_EQ(sheets[0].Images.size(), 1u);
    const QRectF printed = sheets[0].Images[0].Rect;
    EXPECT_NEAR(printed.width(), wrapped->Size.width() * 25.4 / 96, 1e-6); // not scaled down
    EXPECT_NEAR(printed.height(), wrapped->Size.height() * 25.4 / 96, 1e-6);
    EXPECT_GT(sheets[0].Images[0].FrameRect.height(), 44);
}

// A formula of a thousand terms is longer than a sheet: it goes on over further sheets, cut only
// between its lines, and the pieces put together paint the whole of it.
TEST(ReportFormula, AFormulaLongerThanASheetGoesOnOverFurtherSheets)
{
    QString sum = u"x1"_s;
    for (int i = 2; i <= 1000; ++i)
        sum += u"+1.5*x%1"_s.arg(i);
    const auto drawing = ReportFormulaDrawing(u"Y"_s, sum, "В");
    ASSERT_FALSE(drawing->Breaks.empty());
    const auto sheets = FormulaSheet(drawing);
    ASSERT_GE(sheets.size(), 3u);

    const QSize pixels(static_cast<int>(std::ceil(drawing->Size.width())),
                       static_cast<int>(std::ceil(drawing->Size.height())));
    QImage whole(pixels, QImage::Format_RGB32);
    whole.fill(Qt::white);
    QImage stacked = whole;
    {
        QPainter painter(&whole);
        PaintDrawing(painter, *drawing, QRectF(QPointF(), drawing->Size));
    }
    QPainter painter(&stacked);
    double top = 0;
    for (const auto& sheet : sheets) {
        ASSERT_EQ(sheet.Images.size(), 1u);
        const TPreparedImage& piece = sheet.Images[0];
        EXPECT_LE(piece.Rect.bottom(), 279.4 - 10 + 1e-6); // within the printable part of the Letter sheet
        painter.save();
        painter.translate(0, top);
        PaintDrawing(painter, *piece.Drawing, QRectF(QPointF(), piece.Drawing->Size));
        painter.restore();
        top += piece.Drawing->Size.height();
    }
    painter.end();
    EXPECT_NEAR(top, drawing->Size.height(), 1e-6);
    EXPECT_TRUE(stacked == whole);
}

TEST(ReportFormula, PdfKeepsItAsVectorsAndRtfGetsPrintResolution)
{
    const auto sheets = FormulaSheet(ReportFormulaDrawing(u"C"_s, u"Cg*Vk/Va"_s, "мг/дм3"));
    ASSERT_FALSE(sheets.empty());
    QTemporaryDir dir;
    const QString path = dir.filePath(u"formula.pdf"_s);
    QString error;
    ASSERT_TRUE(WritePdfFile(sheets, path, error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_FALSE(pdf.contains("/Subtype /Image"));
    EXPECT_TRUE(pdf.contains("/FontFile")); // the glyphs are embedded as text

    const QString rtf = QString::fromLatin1(RtfDocument(sheets));
    const auto match = QRegularExpression(u"\\\\picw(\\d+)\\\\pich\\d+\\\\picwgoal(\\d+)"_s).match(rtf);
    ASSERT_TRUE(match.hasMatch());
    const double inches = match.captured(2).toDouble() / 1440;
    EXPECT_GE(match.captured(1).toDouble() / inches, 299);
}

} // namespace
