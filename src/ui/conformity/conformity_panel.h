#pragma once
// The "Conformity" panel of the budget tab: the tolerance limits (either may be empty), the decision
// rule, its guard factor r and the process distribution of the shown evaluation, stored in its record
// as they are typed; under them the statement in words and the picture of the calculated result.
#include "conformity/conformity.h"

#include <QGroupBox>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class TConformityPictureView;
class TEvaluationHost;

class TConformityPanel : public QGroupBox {
    Q_OBJECT
  public:
    // Empty until ShowSettings: the host may have no evaluation yet.
    TConformityPanel(TEvaluationHost& host, QWidget* parent);

    // The settings of the shown evaluation into the fields; no statement until it is calculated. The panel
    // takes room on the tab only for an evaluation with settings, or once the user has opened it.
    void ShowSettings();
    // Shown with the focus in the lower limit, from now on for every evaluation.
    void Reveal();
    // The shown evaluation was calculated: the statement and the picture of its result.
    void ShowAssessment();
    // The result is gone (the work changed): the fields stay, the statement and the picture go.
    void ClearAssessment();

    QLineEdit* LowerEdit;
    QLineEdit* UpperEdit;
    QComboBox* RuleBox;
    QLineEdit* GuardEdit;
    QLineEdit* MeanEdit;
    QLineEdit* DeviationEdit;
    QLabel* StatementLabel;
    QLabel* MessageLabel; // why the fields or the result admit no assessment, naming the field
    TConformityPictureView* Picture;

  private:
    // The fields as settings: nullopt when no limit and no process is typed. Raises EConformity naming
    // the field that cannot be read or used.
    std::optional<TConformitySetup> ReadFields() const;
    // Typed values into the record (marking the work modified when they change it), then the assessment.
    void Apply();
    void ShowFailure(const QString& text);
    void Refresh();

    TEvaluationHost& Host;
    bool Calculated = false;
    bool Revealed = false;
};
