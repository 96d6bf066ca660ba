#pragma once
// Ctrl+V on a grid of numbers: a block copied from a spreadsheet or a text editor, read by the one table
// reader, goes into the grid from its current cell. A block with a cell that is not a number is refused
// whole, with a message naming that cell; nothing of it reaches the grid.
#include "files/number_table.h"

#include <QStringList>

#include <functional>
#include <vector>

class QAbstractItemView;
class QWidget;

// Puts a block into the grid, growing it as needed; raises EConvertError to refuse it.
using TBlockPlacement = std::function<void(const TNumberTable& block)>;

// Watches the grid for the paste key while no cell is being typed in (a cell's own editor pastes text
// into that cell, as a spreadsheet does).
void WatchGridPaste(QAbstractItemView* grid, TBlockPlacement place);

// The values of a block in reading order, row by row: the grids that hold a list take them so.
std::vector<double> ValuesInReadingOrder(const TNumberTable& block);

// Whether pasted values may replace the texts they land on: asks when any of them is not empty.
bool MayReplaceTexts(QWidget* parent, const QStringList& replaced);
