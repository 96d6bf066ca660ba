/*
 * Asks for a variable symbol in a small, fixed-size modal window. Ask centres and shows the
 * window, returns the typed text only when accept let it through, and clears the field afterwards.
 * accept refuses a blank field. The event filter pulls the focus back into an empty field when it
 * moves elsewhere inside the dialog.
 */
#include "ui/dialogs/TNewDialog.h"

#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "ui/common/window_placement.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kClientWidth = 233;
constexpr int kClientHeight = 93;
} // namespace

TNewDialog::TNewDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Label1(new QLabel(this)), Edit1(new QLineEdit(this)), OKBtn(new QPushButton(this)),
      CancelBtn(new QPushButton(this))
{
    setObjectName(QStringLiteral("TNewDialog"));
    setWindowTitle(tr("Введіть позначення змінної"));

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setText(tr("Змінна:"));
    Label1->setBuddy(Edit1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->installEventFilter(this);

    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setText(tr("OK"));
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setText(tr("Скасувати"));
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* field = new QHBoxLayout;
    field->addWidget(Label1);
    field->addWidget(Edit1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addStretch();
    layout->addLayout(buttons);
    // The size is fixed at the nominal client size or more, wide enough for TitleRoom's width, and
    // never smaller than the layout needs.
    setFixedSize(sizeHint().expandedTo(QSize(std::max(kClientWidth, TitleRoom(*this)), kClientHeight)));
}

QString TNewDialog::Ask()
{
    CentreOnScreenOf(this, parentWidget());
    Edit1->setFocus();
    const bool confirmed = exec() == QDialog::Accepted;
    // The text is returned untrimmed; accept only checked that it is not all spaces.
    const QString symbol = confirmed ? Edit1->text() : QString();
    Edit1->clear();
    return symbol;
}

void TNewDialog::accept()
{
    if (!Edit1->text().trimmed().isEmpty()) {
        QDialog::accept();
        return;
    }
    ShowMessage(this, Tr3("Введіть позначення змінної.", "Введите обозначение переменной.",
                          "Enter the symbol of the variable."));
    Edit1->setFocus();
}

bool TNewDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only a truly empty field holds the focus; spaces alone let it leave, and accept refuses them
    // later. The isVisible check keeps a hidden window from taking the focus back.
    if (watched == Edit1 && event->type() == QEvent::FocusOut && Edit1->text().isEmpty() && isVisible()) {
        // Leaving for another window (or a menu) is not moving within the dialog.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, Edit1, [this] { Edit1->setFocus(Qt::OtherFocusReason); });
    }
    return QDialog::eventFilter(watched, event);
}
