#pragma once
// What the file commands need of the main window: the open work as one evaluation tree, the file it
// belongs to and whether it changed since. The main window implements it.
#include "model/records.h"

#include <QString>

#include <memory>

class TOpenWork {
  public:
    // The main evaluation, after the shown evaluation's record has taken the window's texts and
    // correlation grid: the whole tree as Save writes it.
    virtual const TOrmetaCalc& StoredTree() = 0;
    // The tree read by Open becomes the open work.
    virtual void LoadEvaluationTree(std::unique_ptr<TOrmetaCalc> main) = 0;
    // New: one empty main evaluation.
    virtual void ResetToNewEvaluation() = 0;
    // The file Save writes to; empty after New.
    virtual QString WorkFileName() const = 0;
    virtual void SetWorkFileName(const QString& name) = 0;
    virtual bool IsModified() const = 0;
    // New, Open and Save make the open work unchanged.
    virtual void ClearModified() = 0;

  protected:
    ~TOpenWork() = default;
};
