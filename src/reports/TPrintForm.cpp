#include "reports/TPrintForm.h"

#include "ui/common/window_placement.h"

#include <QCheckBox>
#include <QPushButton>

TPrintForm::TPrintForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), cSources(new QCheckBox(this)),
      cIncl(new QCheckBox(this)), cPareto(new QCheckBox(this)), cMonteCarlo(new QCheckBox(this)), sSpeedButton1(new QPushButton(this)),
      sSpeedButton2(new QPushButton(this))
{
    setObjectName(QStringLiteral("TPrintForm"));
    setWindowTitle(tr("Друк звіту"));
    setFixedSize(390, 157);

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
    cMonteCarlo->setEnabled(false);
    int top = 8;
    for (QCheckBox* box : {cSources, cIncl, cPareto, cMonteCarlo}) {
        box->setGeometry(8, top, 374, 19);
        top += 22;
    }

    sSpeedButton1->setObjectName(QStringLiteral("sSpeedButton1"));
    sSpeedButton1->setText(tr("ОК"));
    sSpeedButton1->setGeometry(96, 122, 81, 25);
    sSpeedButton1->setDefault(true);
    connect(sSpeedButton1, &QPushButton::clicked, this, &QDialog::accept);
    sSpeedButton2->setObjectName(QStringLiteral("sSpeedButton2"));
    sSpeedButton2->setText(tr("Відмінити"));
    sSpeedButton2->setGeometry(208, 122, 81, 25);
    connect(sSpeedButton2, &QPushButton::clicked, this, &QDialog::reject);
}

bool TPrintForm::Ask(bool monteCarloResult)
{
    // A new result turns the page on; the user's choice stays for the same result.
    if (monteCarloResult && !cMonteCarlo->isEnabled())
        cMonteCarlo->setChecked(true);
    cMonteCarlo->setEnabled(monteCarloResult);
    if (!monteCarloResult)
        cMonteCarlo->setChecked(false);
    CentreOver(this, parentWidget());
    return exec() == QDialog::Accepted;
}
