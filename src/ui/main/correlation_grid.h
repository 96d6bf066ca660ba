#pragma once
// The correlation grid StringGrid2, the working copy of an evaluation's Correlation matrix. The
// input names are its header labels; coefficient [i][j] (inputs i and j in input order) is the cell
// in row j, column i. The grid keeps only the texts that differ from an unset pair ("0", and "1" on
// the diagonal): ten thousand inputs cost no more than their names.
#include "model/records.h"

#include <QHash>
#include <QString>
#include <QTableView>

class TCorrelationCells;

class TCorrelationGrid : public QTableView {
  public:
    explicit TCorrelationGrid(QWidget* parent);

    int rowCount() const;
    int columnCount() const;
    // The text of the cell, as shown.
    QString CellText(int row, int column) const;
    void SetCellText(int row, int column, const QString& text);
    QString HeaderName(int k) const;

    // One row and one column per name; the cells hold the texts given (keyed by CellKey) and read
    // as unset elsewhere.
    void Reset(const QStringList& names, QHash<quint64, QString> texts);
    // Input q comes in at q, or leaves, with its row and column; every other pair keeps its text.
    void Insert(int q, const QString& name);
    void Remove(int q);
    // The texts of the cells set, by CellKey.
    const QHash<quint64, QString>& SetTexts() const;

    static quint64 CellKey(int row, int column);

  private:
    // Widths follow the contents where measuring them is cheap.
    void FitColumns();

    TCorrelationCells* Cells;
};

TCorrelationGrid* CreateCorrelationGrid(QWidget* parent);
// One row and one column per input, named, with the coefficients written for editing.
void FillCorrelationGrid(TCorrelationGrid& grid, const TOrmetaCalc& calc);
// The text of coefficient [i][j] of an evaluation as the grid shows it; one the matrix lacks is 0
// (1 on the diagonal).
QString CorrelationCoefficientText(const TOrmetaCalc& calc, int i, int j);
// The name of input k in the grid, and the text of coefficient [i][j].
QString CorrelationHeaderName(const TCorrelationGrid& grid, int k);
QString CorrelationCellText(const TCorrelationGrid& grid, int i, int j);
// n x n from the cells (an empty cell is 0), or no matrix when every pair is 0 and the diagonal 1; a
// cell that is not a number raises EConvertError.
TMatDouble ReadCorrelationGrid(const TCorrelationGrid& grid, int n);
void ClearCorrelationGrid(TCorrelationGrid& grid);

// Input q joins the grid: its row and column come in at q, every other pair keeps its coefficient,
// its own cells read "0" and its diagonal "1".
void InsertCorrelationInput(TCorrelationGrid& grid, int q, const QString& name);
// Input q leaves the grid with its row and column.
void RemoveCorrelationInput(TCorrelationGrid& grid, int q);

// The coefficient texts of input q, keyed by the name of the other input (its own diagonal under its
// own name), so that an input moved to another place can take them along.
QHash<QString, QString> CorrelationTextsOf(const TCorrelationGrid& grid, int q);
// Writes such texts back for input q, now named as in the grid; ownName is the name they were kept under.
void RestoreCorrelationTexts(TCorrelationGrid& grid, int q, const QString& ownName, const QHash<QString, QString>& texts);
