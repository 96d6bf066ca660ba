/*
 * A modal dialog that shows prepared report pages one at a time on a scrollable grey sheet, and
 * prints or exports them. The page index Current and the zoom value Zoom are the shared state.
 * Every way of moving (buttons, spin box, keys) goes through ShowPage, every zoom change through
 * SetZoom, and both end in UpdateSheet, which hands the current page and Scale() to the sheet
 * widget. Zoom holds a percentage, or 0 to fit the page width, or -1 to show the whole page; the
 * two fitting modes are worked out again on each resize. Printing works on all pages or on a
 * chosen range, and export always works on all of them.
 */
#include "reports/engine/TReportPreview.h"

#include "reports/engine/page_painter.h"
#include "reports/engine/report_export.h"
#include "ui/common/file_dialog.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The sheet widget is this much larger than the page on every edge, and fitting zoom subtracts it
// twice from the viewport.
constexpr int kSheetMargin = 12; // grey border around the sheet, pixels
}

// The current sheet drawn on grey, sized to the zoom.
class TPreviewSheet : public QWidget {
public:
    explicit TPreviewSheet(QWidget* parent) : QWidget(parent) {}
    // scale is pixels per millimetre, as Scale() returns it; the fixed size is what makes the
    // scroll area's scroll bars follow the zoom.
    void SetPage(const TPreparedPage* page, double scale)
    {
        Page = page;
        Scale = scale;
        const QSize size = page ? QSize(qRound(page->Width * scale), qRound(page->Height * scale)) : QSize();
        setFixedSize(size + QSize(2 * kSheetMargin, 2 * kSheetMargin));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        if (!Page)
            return;
        const QRectF sheet(kSheetMargin, kSheetMargin, Page->Width * Scale, Page->Height * Scale);
        // A translucent shadow 3 pixels down and right, painted first so the sheet covers all of
        // it but the offset edge.
        painter.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 80));
        // paper is true, so a white sheet is painted under the page's content.
        PaintPreparedPage(painter, *Page, sheet, true);
    }

private:
    const TPreparedPage* Page = nullptr;
    double Scale = 1;
};

TReportPreview::TReportPreview(std::vector<TPreparedPage> pages, QWidget* parent)
    : QDialog(parent), Pages(std::move(pages))
{
    setWindowTitle(tr("Перегляд звіту"));
    setObjectName(QStringLiteral("ReportPreview"));
    setModal(true);

    auto* toolbar = new QHBoxLayout;
    // Makes a flat icon button in the toolbar; slot may be a lambda or a member function pointer,
    // as connect takes either.
    auto addButton = [&](const QString& name, QStyle::StandardPixmap icon, const QString& hint, auto slot) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setIcon(style()->standardIcon(icon));
        button->setToolTip(hint);
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, slot);
        toolbar->addWidget(button);
        return button;
    };
    addButton(QStringLiteral("FirstPage"), QStyle::SP_MediaSkipBackward, tr("Перша сторінка"), [this] { ShowPage(0); });
    // ShowPage clamps the index, so this button on the first page and NextPage on the last do
    // nothing.
    addButton(QStringLiteral("PriorPage"), QStyle::SP_MediaSeekBackward, tr("Попередня сторінка"),
              [this] { ShowPage(Current - 1); });
    PageNumber = new QSpinBox(this);
    PageNumber->setObjectName(QStringLiteral("PageNumber"));
    // At least 1, so the range stays valid for an empty report; the spin box counts from 1 while
    // Current counts from 0.
    PageNumber->setRange(1, std::max<int>(1, static_cast<int>(Pages.size())));
    // valueChanged also fires when ShowPage itself sets the value; ShowPage's early return ends
    // that round trip.
    connect(PageNumber, &QSpinBox::valueChanged, this, [this](int value) { ShowPage(value - 1); });
    toolbar->addWidget(PageNumber);
    PageTotal = new QLabel(tr("із %1").arg(Pages.size()), this);
    toolbar->addWidget(PageTotal);
    addButton(QStringLiteral("NextPage"), QStyle::SP_MediaSeekForward, tr("Наступна сторінка"),
              [this] { ShowPage(Current + 1); });
    addButton(QStringLiteral("LastPage"), QStyle::SP_MediaSkipForward, tr("Остання сторінка"),
              [this] { ShowPage(static_cast<int>(Pages.size()) - 1); });
    toolbar->addSpacing(16);

    ZoomBox = new QComboBox(this);
    ZoomBox->setObjectName(QStringLiteral("ZoomBox"));
    // Item data carries the zoom value that SetZoom stores and Scale reads; the two fitting items
    // carry 0 and -1.
    for (int percent : {50, 75, 100, 150, 200})
        ZoomBox->addItem(QStringLiteral("%1 %").arg(percent), percent);
    ZoomBox->addItem(tr("За шириною сторінки"), 0);
    ZoomBox->addItem(tr("Сторінка цілком"), -1);
    // Index 2 is the 100 % item; the connection is made afterwards, so this does not call SetZoom.
    ZoomBox->setCurrentIndex(2);
    connect(ZoomBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetZoom(ZoomBox->itemData(index).toInt()); });
    toolbar->addWidget(ZoomBox);
    toolbar->addSpacing(16);

    auto addAction = [&](const QString& name, const QString& text, auto slot) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, slot);
        toolbar->addWidget(button);
    };
    addAction(QStringLiteral("PrintButton"), tr("Друк..."), &TReportPreview::PrintReport);
    addAction(QStringLiteral("PdfButton"), tr("Експорт у PDF..."), &TReportPreview::ExportPdf);
    addAction(QStringLiteral("RtfButton"), tr("Експорт у RTF..."), &TReportPreview::ExportRtf);
    toolbar->addStretch();
    addAction(QStringLiteral("CloseButton"), tr("Закрити"), &TReportPreview::accept);

    Scroll = new QScrollArea(this);
    Scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Scroll->setBackgroundRole(QPalette::Dark);
    Sheet = new TPreviewSheet(Scroll);
    Scroll->setWidget(Sheet);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addWidget(Scroll, 1);
    resize(1000, 820);
    // First sizing of the sheet; resizeEvent redoes it for the fitting modes once the viewport has
    // its real size.
    UpdateSheet();
}

// Returns pixels per millimetre. natural is one screen millimetre at 100 %: at 96 dpi, 96 / 25.4 ≈
// 3.78, so 150 % gives about 5.67. Percent zoom is floored at 10 %; an empty report also takes
// this branch, so the fitting code below never indexes an empty list.
double TReportPreview::Scale() const
{
    const double natural = logicalDpiX() / 25.4;
    if (Pages.empty() || Zoom > 0)
        return natural * std::max(Zoom, 10) / 100.0;
    const TPreparedPage& page = Pages[static_cast<size_t>(Current)];
    // room is the viewport less the grey margins: an 800-pixel-wide viewport leaves 776, and a 210
    // mm page then gets 776 / 210 ≈ 3.70 px/mm. Whole-page mode takes the smaller of the width and
    // height ratios, and 0.5 px/mm is the floor for very small windows.
    const QSize room = Scroll->viewport()->size() - QSize(2 * kSheetMargin, 2 * kSheetMargin);
    const double byWidth = room.width() / page.Width;
    return std::max(0.5, Zoom == 0 ? byWidth : std::min(byWidth, room.height() / page.Height));
}

void TReportPreview::ShowPage(int index)
{
    if (Pages.empty())
        return;
    index = std::clamp(index, 0, static_cast<int>(Pages.size()) - 1);
    // Nothing changed: this also ends the re-entry from setValue below, which comes back through
    // valueChanged with the same index.
    if (index == Current && PageNumber->value() == index + 1)
        return;
    Current = index;
    PageNumber->setValue(index + 1);
    UpdateSheet();
    // A newly shown page starts at its top.
    Scroll->verticalScrollBar()->setValue(0);
}

void TReportPreview::SetZoom(int percent)
{
    Zoom = percent;
    // Keeps the combo box in step when the zoom is set from elsewhere; a value with no item leaves
    // the box as it is. Setting the index re-enters SetZoom with the same value, which then finds
    // that index already current.
    const int index = ZoomBox->findData(percent);
    if (index >= 0 && index != ZoomBox->currentIndex())
        ZoomBox->setCurrentIndex(index);
    UpdateSheet();
}

void TReportPreview::UpdateSheet()
{
    Sheet->SetPage(Pages.empty() ? nullptr : &Pages[static_cast<size_t>(Current)], Scale());
}

void TReportPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Only the fitting modes (0 and -1) depend on the viewport size.
    if (Zoom <= 0)
        UpdateSheet();
}

void TReportPreview::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        ShowPage(Current + 1);
        break;
    case Qt::Key_PageUp:
        ShowPage(Current - 1);
        break;
    case Qt::Key_Home:
        ShowPage(0);
        break;
    case Qt::Key_End:
        ShowPage(static_cast<int>(Pages.size()) - 1);
        break;
    // Other keys, Escape among them, keep the dialog's usual handling.
    default:
        QDialog::keyPressEvent(event);
    }
}

void TReportPreview::PrintReport()
{
    if (Pages.empty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, static_cast<int>(Pages.size()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::vector<TPreparedPage> chosen = Pages;
    // The range is counted from 1 and includes both ends: pages 2 to 3 copy Pages[1] and Pages[2].
    if (printer.printRange() == QPrinter::PageRange)
        chosen.assign(Pages.begin() + printer.fromPage() - 1, Pages.begin() + printer.toPage());
    // Printing to a file is a PDF export: written whole and checked, never over the old file part way.
    if (const QString file = printer.outputFileName(); !file.isEmpty()) {
        QString error;
        if (!WritePdfFile(chosen, file, error))
            ShowMessage(this, error);
        return;
    }
    // Otherwise the chosen pages go straight to the printer, each sheet with its own size and
    // orientation.
    if (!PaintPagesOnDevice(printer, chosen))
        ShowMessage(this,
                    Tr3("Не вдалося надрукувати звіт.", "Не удалось напечатать отчет.", "Cannot print the report."));
}

QString TReportPreview::ExportName(const QString& title, const QString& filter, const QString& suffix)
{
    QString path = AskSaveFileName(this, title, filter);
    // The extension is added only when the typed name has none: "report" becomes "report.pdf",
    // while "report.txt" stays as typed. An empty path passes through, and the callers then do
    // nothing.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += u'.' + suffix;
    return path;
}

void TReportPreview::ExportPdf()
{
    const QString path = ExportName(tr("Експорт у PDF"), tr("Документи PDF (*.pdf)"), QStringLiteral("pdf"));
    QString error;
    // Exports every page, not just the one shown; a failure comes back as text from the writer and
    // is shown to the user.
    if (!path.isEmpty() && !WritePdfFile(Pages, path, error))
        ShowMessage(this, error);
}

void TReportPreview::ExportRtf()
{
    const QString path = ExportName(tr("Експорт у RTF"), tr("Документи RTF (*.rtf)"), QStringLiteral("rtf"));
    QString error;
    if (!path.isEmpty() && !WriteRtfFile(Pages, path, error))
        ShowMessage(this, error);
}
