#pragma once
// The budget grid StringGrid3: a view of the core's budget table, the titles as its header and one
// row per input and the output quantity. The texts stay in the table; the view creates nothing per
// cell, so ten thousand inputs cost no more than their texts. Its selection model is the ordinary one
// of a table view.
#include "engine/budget_table.h"

#include <QString>
#include <QTableView>

class TBudgetCells;

class TBudgetGrid : public QTableView {
  public:
    explicit TBudgetGrid(QWidget* parent);

    int rowCount() const;
    int columnCount() const;
    // The text of the cell and of a column's title, as shown.
    QString CellText(int row, int column) const;
    QString TitleText(int column) const;

    // The whole table: titles and rows.
    void ShowTable(TBudgetTable table);
    // The titles and that many empty rows.
    void ShowFrame(const TBudgetRow& titles, int rows);

    // Columns as wide as their texts need (wrapping between words where the room is short) and rows
    // as high as their wrapped texts, measured on the rows where measuring is cheap.
    void FitColumns();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The title row high enough for its wrapped titles.
    void FitTitleHeight();
    void FitRows();

    TBudgetCells* Cells;
};
