#pragma once
// The import of observations: the columns of a CSV or text file in a preview, with the separator and the
// decimal mark found in it; the user ticks one column per input, and the window shows what the ticked
// columns give (mean, standard uncertainty of the mean, correlation coefficients of simultaneous
// observations) for confirmation before they become Type A inputs.
#include "files/number_table.h"
#include "model/records.h"

#include <QDialog>

#include <memory>

class QDialogButtonBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTableWidget;

class TImportObservations : public QDialog {
    Q_OBJECT
  public:
    explicit TImportObservations(QWidget* parent = nullptr);

    // Shows the table read from the file modally, every column ticked. The ticked columns as an
    // evaluation of Type A inputs with their correlation coefficients, or nothing when the user went back.
    std::unique_ptr<TOrmetaCalc> Ask(const TNumberTable& table, const QString& fileName);

  private:
    void ShowTable();
    // The confirmation text of the ticked columns, or why they cannot be imported (then OK is off).
    void ShowSummary();
    std::unique_ptr<TOrmetaCalc> Imported() const;

    QLabel* Label1;
    QTableWidget* Preview;
    QListWidget* Columns;
    QPlainTextEdit* Summary;
    QDialogButtonBox* Buttons;
    TNumberTable Table;
    QString FileName;
};
