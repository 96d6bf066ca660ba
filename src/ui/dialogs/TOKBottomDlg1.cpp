/*
 * Asks for a counted number and turns it into a colony count entry. Ask clears the previous entry
 * and the field, then shows the window. OKBtnClick stores what EntryFor makes of the text and
 * closes the window. Ask then returns that entry, or nothing after Cancel or a refused count.
 */
#include "ui/dialogs/TOKBottomDlg1.h"

#include "text/number_format.h"
#include "text/settings.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "ui/common/window_placement.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kClientWidth = 260;
constexpr int kClientHeight = 141;
constexpr int kFixed = 2;
constexpr int kGroupedFixed = 3;

// sqrt(N) as numbers are shown, but never with thousands grouping: the field is read back with
// ParseNumber when the input is applied, which would take "2,000" for 2 and refuse "2 000".
QString StdDeviationText(double value)
{
    TNumberFormat format = ReadNumberFormat();
    // Grouped fixed becomes plain fixed; every other format setting passes unchanged.
    if (format.Format == kGroupedFixed)
        format.Format = kFixed;
    return ToQt(FormatNumber(value, format, RegionalSeparators()));
}
} // namespace

TOKBottomDlg1::TOKBottomDlg1(QWidget* parent)
    : QDialog(parent), Bevel1(new QFrame(this)), Label1(new QLabel(Bevel1)), LabeledEdit1(new QLineEdit(Bevel1)),
      OKBtn(new QPushButton(this)), CancelBtn(new QPushButton(this))
{
    setObjectName(QStringLiteral("TOKBottomDlg1"));
    setWindowTitle(tr("Вкажіть кількість"));

    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::StyledPanel);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Label1->setText(tr("Вкажіть підраховану кількість:"));
    Label1->setBuddy(LabeledEdit1);
    LabeledEdit1->setObjectName(QStringLiteral("LabeledEdit1"));
    auto* field = new QVBoxLayout(Bevel1);
    field->addStretch();
    field->addWidget(Label1);
    field->addWidget(LabeledEdit1);
    field->addStretch();

    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setText(tr("ОК"));
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &TOKBottomDlg1::OKBtnClick);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setText(tr("Повернутися"));
    // Enter therefore goes to OK even while Cancel has the focus.
    CancelBtn->setAutoDefault(false);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Bevel1, 1);
    layout->addLayout(buttons);
    resize(kClientWidth, kClientHeight);
    // The window is fixed at no less than the client size, and is widened to TitleRoom's width
    // when the title needs more room.
    setFixedSize(sizeHint().expandedTo(QSize(std::max(kClientWidth, TitleRoom(*this)), kClientHeight)));
}

std::optional<TColonyCountEntry> TOKBottomDlg1::Ask()
{
    Entry.reset();
    LabeledEdit1->clear();
    LabeledEdit1->setFocus();
    CentreOnScreenOf(this, parentWidget());
    exec();
    return Entry;
}

std::optional<TColonyCountEntry> TOKBottomDlg1::EntryFor(const QString& typed)
{
    const QString text = typed.trimmed();
    bool isInteger = false;
    // The text is trimmed, then parsed in base 10 only: "16" gives 16, while "0", "-3", "2.5",
    // "abc" and an empty field all give nullopt.
    const int count = text.toInt(&isInteger, 10);
    if (!isInteger || count <= 0)
        return std::nullopt;
    // The entry holds the trimmed text, the square root of the count in the current number format
    // (16 gives 4), and the word for infinity in the current language.
    return TColonyCountEntry{text, StdDeviationText(std::sqrt(static_cast<double>(count))),
                             Tr3("Безмежність", "Бесконечность", "Infinity")};
}

void TOKBottomDlg1::OKBtnClick()
{
    Entry = EntryFor(LabeledEdit1->text());
    if (!Entry) {
        // A refused count shows this message and then closes the window as Cancel does, so Entry
        // stays empty and Ask returns nothing.
        ShowMessage(this, Tr3("Введіть ціле додатне число!", "Вы должны ввести целое число!",
                              "Enter a positive whole number!"));
        reject();
        return;
    }
    accept();
}
