/*
 * A modal options window for how numbers are printed: fixed notation with a maximum count of
 * digits after the point, or exponential notation with a count of digits after the point. Each
 * time it is shown it reads the stored number format and sets the radio buttons and the matching
 * field from it, and the radio buttons enable only the field of the chosen form. Confirming checks
 * the chosen field and writes to the settings only the members that differ from what is stored. It
 * then closes with accept; a failed write leaves the window open with the message.
 */
#include "ui/main/TfmOptions.h"

#include "text/number_format.h"
#include "text/settings.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "ui/main/labeled_edit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
// Settings section for the number format; its keys are Format, Digits and Precision, written one
// by one in Button1Click.
const std::string Section = "OutFormat";
constexpr int FormExponential = 1;
constexpr int FormFixed = 2;
constexpr int MaxDigits = 18;

// Writes one integer key of the number format section. A failed write becomes an exception
// carrying the settings file's path, which Button1Click catches and shows.
void Write(const std::string& key, int value)
{
    if (!WriteSettingInt(Section, key, value))
        throw std::runtime_error(ToStd(Tr3("Не вдалося записати файл налаштувань ",
                                           "Не удалось записать файл настроек ", "Cannot write the settings file ")) +
                                 SettingsFilePath());
}

// The digit count of a field; false when the text is not a whole number.
bool ReadDigits(const TLabeledEdit& field, int& digits)
{
    // toInt fails on empty, non-numeric or fractional text, so a cleared field or "3.5" reports
    // false; spaces around the number are ignored.
    bool isNumber = false;
    digits = field.text().trimmed().toInt(&isNumber);
    return isNumber;
}
} // namespace

TfmOptions::TfmOptions(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"fmOptions"_s);
    setWindowTitle(tr("Опції"));

    auto* group = new QGroupBox(tr("Формат чисел"), this);
    RadioButton2 = new QRadioButton(tr("Виводити числа в звичайній формі"), group);
    RadioButton2->setObjectName(u"RadioButton2"_s);
    LabeledEdit1 = new TLabeledEdit(u"LabeledEdit1"_s, tr("Макс. кількість знаків після коми"), group);
    LabeledEdit1->setToolTip(tr("Максимальна кількість знаків після коми в виведених числах"));
    RadioButton1 = new QRadioButton(tr("Виводити числа в експоненційній формі"), group);
    RadioButton1->setObjectName(u"RadioButton1"_s);
    RadioButton1->setToolTip(tr("Виводити числа в \"науковій\" чи \"нормованій\" формі: х.ххххЕ хх"));
    LabeledEdit2 = new TLabeledEdit(u"LabeledEdit2"_s, tr("Кількість знаків після коми"), group);
    LabeledEdit2->setToolTip(tr("Максимальна кількість знаків після коми в виведених нормованих числах"));
    for (TLabeledEdit* field : {LabeledEdit1, LabeledEdit2})
        field->setMaximumWidth(80);

    auto* grid = new QGridLayout(group);
    grid->addWidget(RadioButton2, 0, 0, 1, 2);
    grid->addWidget(LabeledEdit1->EditLabel(), 1, 0);
    grid->addWidget(LabeledEdit1, 1, 1);
    grid->addWidget(RadioButton1, 2, 0, 1, 2);
    grid->addWidget(LabeledEdit2->EditLabel(), 3, 0);
    grid->addWidget(LabeledEdit2, 3, 1);
    grid->setColumnMinimumWidth(0, 20);
    grid->setColumnStretch(2, 1);
    LabeledEdit1->EditLabel()->setIndent(20);
    LabeledEdit2->EditLabel()->setIndent(20);

    Button1 = new QPushButton(tr("Підтвердити зміни"), this);
    Button1->setObjectName(u"Button1"_s);
    Button1->setDefault(true);
    Button2 = new QPushButton(tr("Закрити вікно"), this);
    Button2->setObjectName(u"Button2"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Fixed form is the start state until showEvent loads the stored format.
    RadioButton2->setChecked(true);
    SelectForm(false);
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { SelectForm(true); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { SelectForm(false); });
    connect(Button1, &QPushButton::clicked, this, &TfmOptions::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// Keeps the two radio buttons exclusive by hand and enables only the field of the chosen form. The
// other field keeps its text but cannot be edited.
void TfmOptions::SelectForm(bool exponential)
{
    RadioButton1->setChecked(exponential);
    RadioButton2->setChecked(!exponential);
    LabeledEdit2->setEnabled(exponential);
    LabeledEdit1->setEnabled(!exponential);
}

void TfmOptions::showEvent(QShowEvent* event)
{
    // The base handler runs first, then the fields are refilled from the settings on every show,
    // so edits left in a window closed without confirming are replaced.
    QDialog::showEvent(event);
    FormShow();
}

void TfmOptions::FormShow()
{
    const TNumberFormat format = ReadNumberFormat();
    // A stored form other than the two known ones leaves the buttons and fields as they were.
    if (format.Format == FormExponential) {
        SelectForm(true);
        // The field shows digits after the point, one less than the stored precision: a precision
        // of 5 appears as 4, and Button1Click adds the one back.
        LabeledEdit2->setText(QString::number(format.Precision - 1));
    }
    else if (format.Format == FormFixed) {
        SelectForm(false);
        LabeledEdit1->setText(QString::number(format.Digits));
    }
}

void TfmOptions::Button1Click()
{
    const QString notANumber = Tr3("Неправильно введено кількість знаків!", "Неправильно введено количество знаков!",
                                   "The number of digits is not valid!");
    const QString outOfRange = Tr3("Кількість знаків не може бути меншою за 1 чи більшою за 18!",
                                   "Количество знаков не может быть меньше 1 или больше 18!",
                                   "The number of digits cannot be less than 1 or greater than 18!");
    const bool exponential = RadioButton1->isChecked();
    int digits = 0;
    // Only the field of the checked form is read; the other field's text is ignored.
    if (!ReadDigits(exponential ? *LabeledEdit2 : *LabeledEdit1, digits))
        return ShowMessage(this, notANumber);
    // The accepted range is 1 to 18 inclusive, checked before anything is read from or written to
    // the settings.
    if (digits < 1 || digits > MaxDigits)
        return ShowMessage(this, outOfRange);
    // Only what the user changed is written: a setting this window does not show keeps its value.
    // A change of form brings the other form's companion setting to its usual value.
    const TNumberFormat stored = ReadNumberFormat();
    const int form = exponential ? FormExponential : FormFixed;
    TNumberFormat wanted = stored;
    wanted.Format = form;
    if (exponential) {
        // Example: exponential with 4 digits after the point stores Precision 5, the inverse of
        // what FormShow displays.
        wanted.Precision = digits + 1;
        if (stored.Format != form)
            wanted.Digits = 2;
    }
    else {
        wanted.Digits = digits;
        if (stored.Format != form)
            wanted.Precision = 6;
    }
    try {
        // Member pointers pair each settings key with its field of TNumberFormat, so one loop
        // compares and writes all three.
        const std::pair<const char*, int TNumberFormat::*> keys[] = {
            {"Format", &TNumberFormat::Format}, {"Digits", &TNumberFormat::Digits},
            {"Precision", &TNumberFormat::Precision}};
        for (const auto& [key, member] : keys) {
            if (wanted.*member != stored.*member)
                Write(key, wanted.*member);
        }
        // Reached only when every needed write succeeded; an exception skips it and the window
        // stays open showing the error.
        accept();
    }
    catch (const std::exception& error) {
        ShowMessage(this, ToQt(error.what()));
    }
}
