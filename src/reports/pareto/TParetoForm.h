#pragma once
// The Pareto chart of the contributions of the evaluation last calculated: one window for the whole
// run, filled by the Calculate command and shown (modally) by the Pareto command. The report draws the
// same chart (ParetoDrawing).
//
//   ParetoForm->FillParetoChart(calc, totalContribution);   after a successful calculation
//   ParetoForm->ShowModal();                                  the Pareto command
#include "model/records.h"
#include "reports/pareto/pareto_layout.h"

#include <QDialog>

#include <vector>

class QPushButton;

class TParetoForm : public QDialog {
    Q_OBJECT
public:
    explicit TParetoForm(QWidget* parent = nullptr);

    // Replaces the bars by those of calc (see ParetoBars and LayOutPareto).
    void FillParetoChart(const TOrmetaCalc& calc, double totalContribution);
    const std::vector<TParetoBar>& Bars() const { return CurrentBars; }
    const TParetoLayout& Layout() const { return CurrentLayout; }
    // Centred over the parent; returns when the user closes the window.
    void ShowModal();

private:
    QWidget* Chart1; // paints CurrentLayout at its own size
    QPushButton* Button1;
    std::vector<TParetoBar> CurrentBars;
    TParetoLayout CurrentLayout;
};
