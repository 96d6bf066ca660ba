#pragma once
// The print options of the report: which parts to print, and the laboratory's details printed on it.
// One window for the whole run; the check boxes keep their state from one report to the next. The
// details open as the evaluation keeps them, else as last used (the settings file), and are written
// back to the settings file on "ОК".
//
//   if (PrintForm->Ask()) { PrintForm->cSources->isChecked() ... }
#include "text/laboratory_details.h"
#include "text/report_paper.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TPrintForm : public QDialog {
    Q_OBJECT
public:
    explicit TPrintForm(QWidget* parent = nullptr);

    // Shows the window modally over its parent; true when the user confirmed with "ОК".
    // monteCarloResult: a Monte Carlo result of the evaluation exists (the page can be printed);
    // kept: the report's details the evaluation keeps.
    bool Ask(bool monteCarloResult = false, const TReportDetails& kept = {});
    // The laboratory's details as typed, blanks trimmed.
    TLaboratoryDetails Details() const;
    TReportPaper Paper() const;

    QCheckBox* cSources;
    QCheckBox* cIncl;
    QCheckBox* cPareto;
    // The Monte Carlo page: checked when a new Monte Carlo result of the evaluation exists; without one,
    // the report runs the method.
    QCheckBox* cMonteCarlo;
    // The laboratory's name and address, the report number, the customer, the item, the operator, the
    // approver, the dates of measurement and of issue, the environmental conditions and remarks.
    QLineEdit* eLabName;
    QLineEdit* eLabAddress;
    QLineEdit* eReportNumber;
    QLineEdit* eCustomer;
    QLineEdit* eItem;
    QLineEdit* eOperator;
    QLineEdit* eApprover;
    QLineEdit* eMeasured;
    QLineEdit* eIssued;
    QLineEdit* eConditions;
    QLineEdit* eRemarks;
    // The paper of the report, A4 or Letter (kept in the settings file).
    QComboBox* cPaper;

private:
    QPushButton* sSpeedButton1;
    QPushButton* sSpeedButton2;
    bool MonteCarloResultShown = false;
};
