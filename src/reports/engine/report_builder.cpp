/*
 * Lays one template page out onto prepared sheets appended to the caller's list. A PageBuilder
 * keeps a cursor in millimetres below the printable top and the sheet still open. Each band is
 * laid into a block, and Place puts it at the cursor, opening a new sheet or splitting the block
 * when it does not fit. Opening a sheet prints the page header and the repeating headers of data
 * bands still being walked; closing it prints the page footer, whose height is kept out of the
 * room for bands. Data bands walk their data sets through the callbacks, and cross tabs are cut
 * into column and row pieces.
 */
#include "reports/engine/report_builder.h"

#include "reports/engine/band_layout.h"
#include "reports/engine/text_layout.h"
#include "qt/text_convert.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Slack for comparing millimetres, so a band that fits exactly is not pushed to a new sheet by
// rounding.
constexpr double kEpsilon = 1e-6;
// Counted over the whole sheet list, sheets from earlier pages and appended reports included.
constexpr size_t kMaxSheets = 10000;
// A data set whose IsEof never answers true is stopped at this counter.
constexpr int kMaxRecords = 1000000;

class PageBuilder {
public:
    PageBuilder(TReportPage& page, const TBuildContext& context, std::vector<TPreparedPage>& sheets)
        : Page(page), Context(context), Sheets(sheets), Width(page.PrintableWidth())
    {
        // Footer room is reserved from its Visible flag as it stands now, before any before-print
        // call: a 279.4 mm sheet with 10 mm margins and a 10 mm footer gives 249.4.
        Limit = Page.PrintableHeight() - (Page.PageFooter && Page.PageFooter->Visible ? Page.PageFooter->Height : 0);
    }

    void Build()
    {
        NewSheet();
        // Page objects go on the first sheet from the printable corner without moving the cursor,
        // so they take no room from the bands.
        const TLaidBlock onPage = LayObjects(Page.PageObjects, Width, Context);
        Emit(onPage, 0);
        if (Page.ReportTitle && Visible(*Page.ReportTitle))
            Place(LayBand(*Page.ReportTitle, Width, Context));
        for (auto& band : Page.DataBands)
            PrintDataBand(*band);
        FinishSheet();
    }

private:
    TReportPage& Page;
    const TBuildContext& Context;
    std::vector<TPreparedPage>& Sheets;
    double Width;
    double Limit = 0;  // bottom of the room for bands on a sheet, mm from the printable top
    double Y = 0;      // where the next band goes
    double BodyTop = 0; // below the page header: a sheet with Y here has nothing of its own yet
    std::vector<TReportBand*> RepeatedHeaders; // of the data bands being printed, outermost first

    bool Visible(TReportBand& band)
    {
        // The callback runs each time a band is checked, for example once per sheet for the page
        // header, so it decides afresh every time.
        if (Context.BeforePrint)
            Context.BeforePrint(band);
        return band.Visible;
    }

    // False while only headers stand on the sheet; a block that is too tall is then split here
    // rather than sent to yet another sheet.
    bool SheetHasBody() const { return Y > BodyTop + kEpsilon; }

    void NewSheet()
    {
        // Closes only the sheet this builder has open; at the first call Current is null and
        // earlier sheets are left alone.
        if (!Sheets.empty() && &Sheets.back() == Current)
            FinishSheet();
        if (Sheets.size() >= kMaxSheets)
            throw EReportLimit(Tr3("Звіт перевищив %1 сторінок; підготовку зупинено.",
                                   "Отчет превысил %1 страниц; подготовка остановлена.",
                                   "The report exceeded %1 pages; preparation stopped.")
                                   .arg(kMaxSheets));
        TPreparedPage sheet;
        sheet.Width = Page.SheetWidth();
        sheet.Height = Page.SheetHeight();
        sheet.Landscape = Page.Landscape;
        Sheets.push_back(std::move(sheet));
        // Taken after push_back; FinishSheet clears Current before each push, so it never refers
        // to a sheet the vector moved.
        Current = &Sheets.back();
        Y = 0;
        if (Page.PageHeader && Visible(*Page.PageHeader)) {
            const TLaidBlock header = LayBand(*Page.PageHeader, Width, Context);
            Emit(header, 0);
            Y = header.Height;
        }
        // Headers of data bands still being walked, outermost first, are stacked under the page
        // header.
        for (TReportBand* repeated : RepeatedHeaders)
            if (Visible(*repeated)) {
                const TLaidBlock header = LayBand(*repeated, Width, Context);
                Emit(header, Y);
                Y += header.Height;
            }
        BodyTop = Y;
    }

    void FinishSheet()
    {
        if (Current == nullptr)
            return;
        if (Page.PageFooter && Visible(*Page.PageFooter)) {
            const TLaidBlock footer = LayBand(*Page.PageFooter, Width, Context);
            // Placed so that its bottom meets the printable bottom, whatever height it was laid
            // out with.
            Emit(footer, Page.PrintableHeight() - footer.Height);
        }
        Current = nullptr;
    }

    TPreparedPage* Current = nullptr;

    // Copies the laid items onto the current sheet at y mm below the printable top.
    void Emit(const TLaidBlock& block, double y)
    {
        // Laid coordinates start at the printable corner; adding the margins gives sheet
        // coordinates. Items are copied, leaving the block unchanged.
        const QPointF offset(Page.MarginLeft, Page.MarginTop + y);
        for (auto text : block.Texts) {
            text.Rect.translate(offset);
            Current->Texts.push_back(std::move(text));
        }
        for (auto image : block.Images) {
            image.Rect.translate(offset);
            image.FrameRect.translate(offset);
            Current->Images.push_back(std::move(image));
        }
    }

    // Puts a laid band at the cursor: on this sheet if it fits, else on the next; a band taller than a
    // whole sheet is cut between its lines.
    void Place(TLaidBlock block)
    {
        std::vector<TLaidCrossTab> tables = std::move(block.CrossTabs);
        block.CrossTabs.clear();
        // Tables are taken out and the band is cut at the first table's top: a 40 mm band with a
        // table 12 mm down is placed as 12 mm, and the table follows at the cursor.
        if (!tables.empty())
            block.Height = std::min(block.Height, tables.front().Top);
        for (;;) {
            if (Y + block.Height <= Limit + kEpsilon) {
                Emit(block, Y);
                Y += block.Height;
                break;
            }
            // A sheet with content of its own is closed, and the block is tried again on a fresh
            // one.
            if (SheetHasBody()) {
                NewSheet();
                continue;
            }
            // Even a fresh sheet is too short: the part that fits is printed and the rest is
            // carried on until it fits.
            auto [head, tail] = SplitBlock(block, Limit - Y);
            Emit(head, Y);
            NewSheet();
            block = std::move(tail);
        }
        for (const auto& table : tables)
            PlaceCrossTab(table);
    }

    void PrintDataBand(TReportBand& band)
    {
        if (!Visible(band))
            return;
        if (band.DataSet.isEmpty()) {
            PrintRecord(band, true);
            PrintFooter(band);
            return;
        }
        const auto found = Context.DataSets.find(band.DataSet);
        if (found == Context.DataSets.end())
            throw EReportLimit(Tr3("Набір даних %1 смуги %2 не зареєстровано.",
                                   "Набор данных %1 полосы %2 не зарегистрирован.",
                                   "Data set %1 of band %2 is not registered.")
                                   .arg(band.DataSet, band.Name));
        const TReportDataSet& data = found->second;
        // Reset to 0 on every walk, so a detail band starts over for each record of its master.
        int& recNo = Context.RecNos[band.DataSet];
        recNo = 0;
        if (data.First)
            data.First(recNo);
        bool first = true;
        while (data.IsEof && !data.IsEof(recNo)) {
            PrintRecord(band, first);
            first = false;
            // Checked before the counter grows: records 0 to 1000000 print, 1000001 in all, before
            // the error.
            if (recNo >= kMaxRecords)
                throw EReportLimit(Tr3("Набір даних %1 не закінчується; підготовку зупинено.",
                                       "Набор данных %1 не заканчивается; подготовка остановлена.",
                                       "Data set %1 does not end; preparation stopped.")
                                       .arg(band.DataSet));
            ++recNo;
            if (data.Next)
                data.Next(recNo);
        }
        // An empty data set prints neither header nor footer, since the header comes with the
        // first record.
        if (!first)
            PrintFooter(band);
    }

    void PrintRecord(TReportBand& band, bool first)
    {
        TLaidBlock record = LayBand(band, Width, Context);
        if (first && band.HeaderBand && Visible(*band.HeaderBand)) {
            TLaidBlock header = LayBand(*band.HeaderBand, Width, Context);
            // The header stays with the first record.
            const double together = header.Height + std::min(record.Height, Limit - BodyTop - header.Height);
            if (Y + together > Limit + kEpsilon && SheetHasBody())
                NewSheet();
            Place(std::move(header));
            // Added after the header is placed, so it repeats only from the next sheet on.
            if (band.HeaderBand->Repeats)
                RepeatedHeaders.push_back(band.HeaderBand.get());
        }
        Place(std::move(record));
        for (auto& detail : band.Details)
            PrintDataBand(*detail);
    }

    // The footer still counts as the band's: a repeated header stands above it on a further sheet.
    void PrintFooter(TReportBand& band)
    {
        if (band.FooterBand && Visible(*band.FooterBand))
            Place(LayBand(*band.FooterBand, Width, Context));
        // Only this band's header is popped, and only when it is the innermost one repeating; a
        // band without a header compares null and pops nothing.
        if (!RepeatedHeaders.empty() && RepeatedHeaders.back() == band.HeaderBand.get())
            RepeatedHeaders.pop_back();
    }

    // A cross tab continues across first (further columns on further sheets), then down.
    void PlaceCrossTab(const TLaidCrossTab& laid)
    {
        const TReportCrossTab& table = *laid.Table;
        const int rows = table.RowCount();
        const int columns = table.ColumnCount();
        if (rows == 0 || columns == 0)
            return;
        std::vector<double> widths(static_cast<size_t>(columns), table.MinCellWidth);
        std::vector<double> heights(static_cast<size_t>(rows), table.CellHeight);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const auto lines = BreakTextLines(table.Cell(r, c), table.Font, 0, false);
                auto& width = widths[static_cast<size_t>(c)];
                // Each column is as wide as its widest text plus a gap on either side, never under
                // MinCellWidth: a 30 mm text with Gap 0.8 gives 31.6.
                width = std::max(width, LinesWidth(lines) + 2 * table.Gap);
                auto& height = heights[static_cast<size_t>(r)];
                height = std::max(height, LinesHeight(lines) + 2 * table.Gap);
            }
        const int headerRows = std::min(table.HeaderRows, rows);
        const int headerColumns = std::min(table.HeaderColumns, columns);
        // Pieces fit the width from the table's left edge to the printable right.
        const auto chunks = ColumnChunks(widths, headerColumns, Width - laid.Left);

        double headerHeight = 0;
        for (int r = 0; r < headerRows; ++r)
            headerHeight += heights[static_cast<size_t>(r)];
        // The band above has brought the cursor down to the table's top.
        int row = headerRows;
        do {
            // Room for body rows under the header rows, which every piece repeats.
            const double room = Limit - Y - headerHeight;
            int count = 0;
            for (double used = 0; row + count < rows && used + heights[static_cast<size_t>(row + count)] <= room + kEpsilon;
                 ++count)
                used += heights[static_cast<size_t>(row + count)];
            // No row fits under content already on the sheet: move to a fresh sheet and measure
            // again.
            if (count == 0 && row < rows && SheetHasBody()) {
                ContinueTable(laid);
                continue;
            }
            // On a sheet without content, at least one row is taken even if too tall, so the loop
            // moves on; with header rows only, count stays 0 and they print once.
            if (row < rows)
                count = std::max(count, 1);
            double height = 0;
            // Each column piece of the same rows goes on its own sheet, at the table's distance
            // below the headers, before the next rows: across first, then down.
            for (size_t k = 0; k < chunks.size(); ++k) {
                if (k > 0)
                    ContinueTable(laid);
                height = EmitCells(table, widths, heights, chunks[k], headerRows, row, count, laid.Left, Y);
            }
            Y += height;
            row += count;
            if (row < rows)
                ContinueTable(laid);
        } while (row < rows);
    }

    // A piece of a table on a further sheet keeps the distance from the page header that the table
    // has from the top of its band.
    void ContinueTable(const TLaidCrossTab& laid)
    {
        NewSheet();
        Y += laid.Top;
    }

    // Column indices per piece: the header columns, then as many further columns as fit across.
    static std::vector<std::vector<int>> ColumnChunks(const std::vector<double>& widths, int headerColumns, double room)
    {
        // Each piece takes at least one column past the headers even when too wide, so the loop
        // ends: with room 180, headers of 40 and columns of 50, each piece gets two further
        // columns.
        std::vector<std::vector<int>> chunks;
        double headerWidth = 0;
        std::vector<int> header;
        for (int c = 0; c < headerColumns; ++c) {
            header.push_back(c);
            headerWidth += widths[static_cast<size_t>(c)];
        }
        const int columns = static_cast<int>(widths.size());
        int column = headerColumns;
        do {
            std::vector<int> chunk = header;
            double used = headerWidth;
            while (column < columns &&
                   (chunk.size() == header.size() || used + widths[static_cast<size_t>(column)] <= room + kEpsilon)) {
                used += widths[static_cast<size_t>(column)];
                chunk.push_back(column++);
            }
            chunks.push_back(std::move(chunk));
        } while (column < columns);
        return chunks;
    }

    double EmitCells(const TReportCrossTab& table, const std::vector<double>& widths, const std::vector<double>& heights,
                     const std::vector<int>& columns, int headerRows, int firstRow, int count, double left, double top)
    {
        TLaidBlock block;
        std::vector<int> rows;
        for (int r = 0; r < headerRows; ++r)
            rows.push_back(r);
        for (int r = firstRow; r < firstRow + count; ++r)
            rows.push_back(r);
        double y = 0;
        for (int r : rows) {
            double x = left;
            const double height = heights[static_cast<size_t>(r)];
            for (int c : columns) {
                TPreparedText cell;
                cell.Rect = QRectF(x, y, widths[static_cast<size_t>(c)], height);
                cell.Text = table.Cell(r, c);
                cell.Font = table.Font;
                cell.HAlign = THorzAlign::Center;
                cell.VAlign = TVertAlign::Middle;
                cell.WordWrap = false;
                cell.Frame = FrameAll;
                cell.Gap = table.Gap;
                block.Texts.push_back(std::move(cell));
                x += widths[static_cast<size_t>(c)];
            }
            y += height;
        }
        Emit(block, top);
        return y;
    }
};

} // namespace

void BuildReportPage(TReportPage& page, const TBuildContext& context, std::vector<TPreparedPage>& sheets)
{
    // Each template page starts on a sheet of its own.
    PageBuilder(page, context, sheets).Build();
}

void ResolvePageNumbers(std::vector<TPreparedPage>& sheets)
{
    // Numbers count every sheet in the list, appended reports and other pages included: on the
    // third of five sheets, [Page#]/[TotalPages#] becomes 3/5.
    const QString total = QString::number(sheets.size());
    for (size_t i = 0; i < sheets.size(); ++i)
        for (auto& text : sheets[i].Texts) {
            if (!text.HasPageNumbers)
                continue;
            // The first run keeps the text with its expressions in Source, so a later run after
            // appending recomputes from it.
            if (text.Source.isEmpty())
                text.Source = text.Text;
            text.Text = QString(text.Source).replace("[Page#]"_L1, QString::number(i + 1)).replace("[TotalPages#]"_L1, total);
        }
}
