/*
 * Builds the report's print-options dialog at fixed pixel positions and fills and reads its
 * laboratory-detail edits through one table. kDetailEdits pairs each edit member with its object
 * name, caption and TLaboratoryDetails field. The constructor, Ask and Details all walk that table
 * in the same order, so a new detail needs one row there plus its member. Ask loads the paper and
 * the details, shows the dialog modally and, on OK, writes both back to the settings file.
 */
#include "reports/TPrintForm.h"

#include "text/report_paper.h"
#include "text/settings.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "ui/common/window_placement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The pixel height given to each row of the details form, used to size the group box.
constexpr int kDetailRow = 27;
// Wide enough for a laboratory's name or address to show whole beside the longest caption.
constexpr int kContentWidth = 560;

// The edit box of each laboratory detail, in the window's order.
struct TDetailEdit {
    // A pointer to member: the same entry names the matching edit of whichever TPrintForm uses it,
    // and the constructor assigns it.
    QLineEdit* TPrintForm::*Edit;
    const char* Name;
    const char* Caption;
    // The TLaboratoryDetails string that this edit shows in Ask and is read back into by Details.
    std::string TLaboratoryDetails::*Detail;
};
// Captions are marked with QT_TRANSLATE_NOOP so that the translation tools collect them. They are
// translated at run time by tr() in the constructor, in the form's row order.
constexpr TDetailEdit kDetailEdits[] = {
    {&TPrintForm::eLabName, "eLabName", QT_TRANSLATE_NOOP("TPrintForm", "Лабораторія:"), &TLaboratoryDetails::Name},
    {&TPrintForm::eLabAddress, "eLabAddress", QT_TRANSLATE_NOOP("TPrintForm", "Адреса:"), &TLaboratoryDetails::Address},
    {&TPrintForm::eReportNumber, "eReportNumber", QT_TRANSLATE_NOOP("TPrintForm", "Номер звіту:"),
     &TLaboratoryDetails::ReportNumber},
    {&TPrintForm::eCustomer, "eCustomer", QT_TRANSLATE_NOOP("TPrintForm", "Замовник:"), &TLaboratoryDetails::Customer},
    {&TPrintForm::eItem, "eItem", QT_TRANSLATE_NOOP("TPrintForm", "Об'єкт вимірювання:"), &TLaboratoryDetails::Item},
    {&TPrintForm::eOperator, "eOperator", QT_TRANSLATE_NOOP("TPrintForm", "Виконавець:"),
     &TLaboratoryDetails::Operator},
    {&TPrintForm::eApprover, "eApprover", QT_TRANSLATE_NOOP("TPrintForm", "Затвердив:"), &TLaboratoryDetails::Approver},
    {&TPrintForm::eMeasured, "eMeasured", QT_TRANSLATE_NOOP("TPrintForm", "Дата вимірювання:"),
     &TLaboratoryDetails::MeasuredDate},
    {&TPrintForm::eIssued, "eIssued", QT_TRANSLATE_NOOP("TPrintForm", "Дата видачі:"), &TLaboratoryDetails::IssuedDate},
    {&TPrintForm::eConditions, "eConditions", QT_TRANSLATE_NOOP("TPrintForm", "Умови навколишнього середовища:"),
     &TLaboratoryDetails::Conditions},
    {&TPrintForm::eRemarks, "eRemarks", QT_TRANSLATE_NOOP("TPrintForm", "Примітки:"), &TLaboratoryDetails::Remarks},
};

} // namespace

TPrintForm::TPrintForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), cSources(new QCheckBox(this)),
      cIncl(new QCheckBox(this)), cPareto(new QCheckBox(this)), cMonteCarlo(new QCheckBox(this)),
      sSpeedButton1(new QPushButton(this)), sSpeedButton2(new QPushButton(this))
{
    setObjectName(QStringLiteral("TPrintForm"));
    setWindowTitle(tr("Друк звіту"));

    cSources->setObjectName(QStringLiteral("cSources"));
    cSources->setText(tr("Друкувати детально джерела невизначеності"));
    cSources->setChecked(true);
    cIncl->setObjectName(QStringLiteral("cIncl"));
    cIncl->setText(tr("Друкувати детально вкладені оцінювання"));
    cPareto->setObjectName(QStringLiteral("cPareto"));
    cPareto->setText(tr("Друкувати діаграму Парето"));
    cPareto->setChecked(true);
    cMonteCarlo->setObjectName(QStringLiteral("cMonteCarlo"));
    cMonteCarlo->setText(tr("Друкувати сторінку методу Монте-Карло"));
    // The check boxes stack 22 pixels apart from y = 8. After four of them, top is 96, where the
    // paper row goes.
    int top = 8;
    for (QCheckBox* box : {cSources, cIncl, cPareto, cMonteCarlo}) {
        box->setGeometry(8, top, kContentWidth, 19);
        top += 22;
    }
    auto* paperLabel = new QLabel(tr("Папір:"), this);
    paperLabel->setGeometry(8, top, 80, 22);
    cPaper = new QComboBox(this);
    cPaper->setObjectName(QStringLiteral("cPaper"));
    // Each item's data holds the paper enum as an int. Ask finds the item by that data, and Paper
    // casts it back.
    for (const TReportPaper paper : {TReportPaper::A4, TReportPaper::Letter})
        cPaper->addItem(ToQt(PaperName(paper)), static_cast<int>(paper));
    cPaper->setGeometry(96, top, 120, 22);
    top += 28;

    auto* details = new QGroupBox(tr("Дані лабораторії для звіту"), this);
    auto* form = new QFormLayout(details);
    for (const auto& field : kDetailEdits) {
        auto* edit = new QLineEdit(details);
        edit->setObjectName(QLatin1StringView(field.Name));
        // The edit members get their values only here, so no code before this loop may use them.
        this->*field.Edit = edit;
        form->addRow(tr(field.Caption), edit);
    }
    // Worked example with eleven rows: the group box is 30 + 27·11 = 327 high and starts at 96 +
    // 28 = 124. So the buttons sit at 124 + 327 + 12 = 463, and the window is 576 by 498.
    const int detailsHeight = 30 + kDetailRow * static_cast<int>(std::size(kDetailEdits));
    details->setGeometry(8, top, kContentWidth, detailsHeight); // under the check boxes

    const int buttonsTop = top + detailsHeight + 12;
    sSpeedButton1->setObjectName(QStringLiteral("sSpeedButton1"));
    sSpeedButton1->setText(tr("ОК"));
    // The buttons are centred on the 560-pixel content width: OK spans 183 to 264 and Cancel spans
    // 296 to 377.
    sSpeedButton1->setGeometry(kContentWidth / 2 - 97, buttonsTop, 81, 25);
    sSpeedButton1->setDefault(true);
    connect(sSpeedButton1, &QPushButton::clicked, this, &QDialog::accept);
    sSpeedButton2->setObjectName(QStringLiteral("sSpeedButton2"));
    sSpeedButton2->setText(tr("Скасувати"));
    sSpeedButton2->setGeometry(kContentWidth / 2 + 16, buttonsTop, 81, 25);
    connect(sSpeedButton2, &QPushButton::clicked, this, &QDialog::reject);
    // Adds an 8-pixel margin on each side of the content width and room below the buttons.
    setFixedSize(kContentWidth + 16, buttonsTop + 35);
}

// Each call reloads the paper and the details from the settings and the evaluation, so text left
// in the edits by a cancelled call is overwritten.
bool TPrintForm::Ask(bool monteCarloResult, const TReportDetails& kept)
{
    // A new result turns the page on; the user's choice stays for the same result. Without a result
    // the page can still be chosen: the report runs the method itself.
    if (monteCarloResult && !MonteCarloResultShown)
        cMonteCarlo->setChecked(true);
    // Remembered so that the next call with the same result keeps whatever the user chose for the
    // Monte Carlo page.
    MonteCarloResultShown = monteCarloResult;
    // The item is matched by its enum data, not by its displayed name.
    cPaper->setCurrentIndex(cPaper->findData(static_cast<int>(ReadReportPaper())));
    const TLaboratoryDetails stored = WithReportDetails(ReadLaboratoryDetails(), kept);
    for (const auto& field : kDetailEdits)
        (this->*field.Edit)->setText(ToQt(stored.*field.Detail));
    // Centred anew on every call, because the parent window may have moved since the last report.
    CentreOver(this, parentWidget());
    if (exec() != QDialog::Accepted)
        return false;
    // Both settings are written only on OK. The details are written first; if they fail, the paper
    // is not attempted. A failed write is reported but still returns true, because the user
    // confirmed and the report goes ahead.
    if (!WriteLaboratoryDetails(Details()) || !WriteReportPaper(Paper()))
        ShowMessage(this, Tr3("Дані лабораторії не вдалося зберегти у файлі налаштувань «%1».",
                              "Данные лаборатории не удалось сохранить в файле настроек «%1».",
                              "The laboratory data could not be saved in the settings file «%1».")
                              .arg(ToQt(SettingsFilePath())));
    return true;
}

TReportPaper TPrintForm::Paper() const
{
    // Reads back the enum stored as item data when the combo box was filled.
    return static_cast<TReportPaper>(cPaper->currentData().toInt());
}

TLaboratoryDetails TPrintForm::Details() const
{
    TLaboratoryDetails details;
    for (const auto& field : kDetailEdits)
        details.*field.Detail = ToStd((this->*field.Edit)->text().trimmed());
    return details;
}
