/*
 * Holds one parsed template and everything a preparation needs, and turns them into prepared
 * sheets. Loading replaces any earlier template and then indexes each named band and object
 * reachable from its pages in one map, which the Find methods answer from. Data sets, record
 * counters, callbacks and the optional paper size stay here. On each Prepare they reach the
 * builder through a build context; Prepare builds the visible pages into the shared sheet list,
 * collects errors and finally resolves page numbers.
 */
#include "reports/engine/report.h"

#include "model/records.h"
#include "reports/engine/report_builder.h"
#include "reports/engine/template_loader.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

void IndexBand(TReportBand& band, std::map<QString, TReportObject*>& index);

void IndexObject(TReportObject& object, std::map<QString, TReportObject*>& index)
{
    // Unnamed objects are not indexed; when two share a name, the one indexed last wins.
    if (!object.Name.isEmpty())
        index[object.Name] = &object;
}

void IndexBand(TReportBand& band, std::map<QString, TReportObject*>& index)
{
    IndexObject(band, index);
    for (auto& object : band.Objects)
        IndexObject(*object, index);
    // Header and footer bands are indexed with their own objects, and details recurse, so nested
    // data bands at any depth are found.
    for (auto* part : {band.HeaderBand.get(), band.FooterBand.get()})
        if (part)
            IndexBand(*part, index);
    for (auto& detail : band.Details)
        IndexBand(*detail, index);
}

template <typename T>
T* FindOf(const std::map<QString, TReportObject*>& index, const QString& name, TObjectKind kind)
{
    const auto found = index.find(name);
    // A name of another kind gives null, so the cast is only reached for the kind asked for.
    return found != index.end() && found->second->Kind == kind ? static_cast<T*>(found->second) : nullptr;
}

} // namespace

TReport::TReport(QWidget* messageParent) : MessageParent(messageParent) {}

TReport::~TReport() = default;

bool TReport::LoadFromFile(const QString& path)
{
    Template.reset();
    // Objects points into the template, so it is emptied with it; after a failed open IsLoaded is
    // false and Prepare only reports a missing template.
    Objects.clear();
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(MessageParent, Tr3("Не вдалося відкрити шаблон звіту «%1» (%2). Звіт не сформовано.",
                                       "Не удалось открыть шаблон отчета «%1» (%2). Отчет не сформирован.",
                                       "Cannot open the report template «%1» (%2). No report made.")
                                       .arg(name, QFileInfo(path).absoluteFilePath()));
        return false;
    }
    // Messages name the file by its file name only.
    return LoadFromXml(file.readAll(), name);
}

bool TReport::LoadFromXml(const QByteArray& xml, const QString& sourceName)
{
    Template.reset();
    Objects.clear();
    try {
        Template = ParseReportTemplate(xml);
    }
    catch (const ETemplateError& error) {
        // Only ETemplateError becomes a message; any other exception leaves the call with no
        // template.
        ShowMessage(MessageParent, Tr3("Шаблон звіту «%1» пошкоджений: %2. Звіт не сформовано.",
                                       "Шаблон отчета «%1» поврежден: %2. Отчет не сформирован.",
                                       "The report template «%1» is damaged: %2. No report made.")
                                       .arg(sourceName, error.Message));
        return false;
    }
    IndexObjects();
    return true;
}

void TReport::IndexObjects()
{
    // Pages themselves are not indexed; FindPage searches them by name.
    for (auto& page : Template->Pages) {
        for (auto* band : {page->ReportTitle.get(), page->PageHeader.get(), page->PageFooter.get()})
            if (band)
                IndexBand(*band, Objects);
        for (auto& band : page->DataBands)
            IndexBand(*band, Objects);
        for (auto& object : page->PageObjects)
            IndexObject(*object, Objects);
    }
}

TReportObject* TReport::FindObject(const QString& name) const
{
    const auto found = Objects.find(name);
    return found != Objects.end() ? found->second : nullptr;
}

TReportText* TReport::FindText(const QString& name) const
{
    return FindOf<TReportText>(Objects, name, TObjectKind::Text);
}

TReportPicture* TReport::FindPicture(const QString& name) const
{
    return FindOf<TReportPicture>(Objects, name, TObjectKind::Picture);
}

TReportCrossTab* TReport::FindCrossTab(const QString& name) const
{
    return FindOf<TReportCrossTab>(Objects, name, TObjectKind::CrossTab);
}

TReportBand* TReport::FindBand(const QString& name) const
{
    return FindOf<TReportBand>(Objects, name, TObjectKind::Band);
}

TReportPage* TReport::FindPage(const QString& name) const
{
    if (Template)
        for (auto& page : Template->Pages)
            if (page->Name == name)
                return page.get();
    return nullptr;
}

int TReport::PageCount() const
{
    return Template ? static_cast<int>(Template->Pages.size()) : 0;
}

TReportPage* TReport::Page(int index) const
{
    // Null for an index out of range or when no template is loaded.
    return index >= 0 && index < PageCount() ? Template->Pages[static_cast<size_t>(index)].get() : nullptr;
}

bool TReport::SetPageVisible(const QString& name, bool visible)
{
    TReportPage* page = FindPage(name);
    if (page)
        page->Visible = visible;
    return page != nullptr;
}

void TReport::SetDataSet(const QString& name, TReportDataSet dataSet)
{
    DataSets[name] = std::move(dataSet);
}

int TReport::RecNo(const QString& dataSet) const
{
    const auto found = RecNos.find(dataSet);
    // The builder writes these counters as it walks, so callbacks can read the current record;
    // after a walk the value at which IsEof answered true stays.
    return found != RecNos.end() ? found->second : 0;
}

void TReport::CloseWith(const QString& text)
{
    if (Pages.empty())
        return;
    TPreparedPage& last = Pages.back();
    constexpr double kHeight = 6;
    constexpr double kMargin = 10;
    // Sheet coordinates: the mark goes 4 mm below the lowest text, picture or picture frame, and
    // an empty sheet counts from the 10 mm margin.
    double bottom = kMargin;
    for (const auto& field : last.Texts)
        bottom = std::max(bottom, field.Rect.bottom());
    for (const auto& image : last.Images)
        bottom = std::max(bottom, std::max(image.Rect.bottom(), image.FrameRect.bottom()));
    // Capped so the 6 mm line ends 10 mm above the sheet's foot: on a 279.4 mm sheet, content
    // ending at 100 puts it at 104, and content ending at 270 puts it at 263.4.
    const double top = std::min(bottom + 4, last.Height - kMargin - kHeight);
    TPreparedText mark;
    mark.Rect = QRectF(kMargin, top, last.Width - 2 * kMargin, kHeight);
    mark.Text = text;
    mark.Font.Size = 10;
    mark.Font.Italic = true;
    mark.HAlign = THorzAlign::Center;
    mark.WordWrap = false;
    last.Texts.push_back(mark);
}

bool TReport::Prepare(bool append)
{
    // Appended sheets follow the earlier ones, and page numbers then count all of them.
    if (!append)
        Pages.clear();
    PrepareErrors.clear();
    if (!Template)
        PrepareErrors << Tr3("Шаблон звіту не завантажено.", "Шаблон отчета не загружен.", "No report template loaded.");
    // Day, month and year in digits read the same in both report languages, whatever the system's locale.
    const TBuildContext context{DataSets, RecNos, BeforePrint, VariableValue,
                                QDate::currentDate().toString(u"dd.MM.yyyy"_s)};
    // One try for all pages: the first error ends the preparation, and the sheets built so far, a
    // partly filled one included, stay in Pages.
    try {
        if (Template)
            for (auto& page : Template->Pages) {
                // The override is written into the template page, so it stays there after this
                // call.
                if (Paper)
                    std::tie(page->PaperWidth, page->PaperHeight) = *Paper;
                if (page->Visible)
                    BuildReportPage(*page, context, Pages);
            }
    }
    catch (const EReportLimit& error) {
        PrepareErrors << error.Message;
    }
    catch (const EFormula& error) {
        PrepareErrors << ToQt(error.Text);
    }
    catch (const std::exception& error) {
        PrepareErrors << QString::fromUtf8(error.what());
    }
    // Run even after an error, over every sheet in the list.
    ResolvePageNumbers(Pages);
    if (PrepareErrors.isEmpty())
        return true;
    ShowMessage(MessageParent,
                Tr3("Під час підготовки звіту сталися помилки:\n%1", "При подготовке отчета произошли ошибки:\n%1",
                    "Errors occurred while preparing the report:\n%1")
                    .arg(PrepareErrors.join(u'\n')));
    return false;
}
