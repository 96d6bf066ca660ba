#pragma once
// What the tabs and input commands need of the main window, and no more: the evaluation shown, the
// correlation grid that holds its coefficients while it is shown, its place in the evaluation list,
// and the mark that the open work changed. The main window implements it.
#include "model/records.h"

#include <QString>

class TCorrelationGrid;
class QWidget;

class TEvaluationHost {
  public:
    virtual TOrmetaCalc& ShownEvaluation() = 0;
    // The coefficients of the shown evaluation as the user edits them.
    virtual TCorrelationGrid& CorrelationGrid() = 0;
    // Whether the tab is the one in front.
    virtual bool IsTabShown(const QWidget& tab) const = 0;
    // The file the open work was read from or saved to; empty after New.
    virtual QString WorkFileName() const = 0;
    // A nested evaluation just stored in the shown one enters the evaluation list, with its own nested
    // ones, children before their parent.
    virtual void AddNestedEntries(TOrmetaCalc& nested) = 0;
    // A nested evaluation without nested ones of its own, about to be deleted, leaves the list.
    virtual void RemoveNestedEntry(const TOrmetaCalc& nested) = 0;
    // Every change of the open work since the last New, Open or Save calls this.
    virtual void MarkModified() = 0;
    // A change that leaves the results standing: settings judged against the result (the tolerance limits).
    virtual void MarkSettingsModified() = 0;

  protected:
    ~TEvaluationHost() = default;
};
