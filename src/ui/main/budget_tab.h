#pragma once
// The budget tab: the level of confidence, the coverage method, the budget table and the result
// fields of the shown evaluation.
#include "model/records.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class TBudgetGrid;
class TLabeledEdit;

// The coverage method code for a text of ComboBox7, in either language; 0 for the automatic item.
uint8_t CoverageMethodFromText(const QString& text);

class QScrollArea;

class TBudgetTab : public QWidget {
    Q_OBJECT
  public:
    explicit TBudgetTab(QWidget* parent);

    // "0.9545" and the automatic method.
    void ResetEntries();
    // Empties every result field (standard, expanded and relative uncertainties, coverage factor and
    // its explanation, degrees of freedom, which is hidden) and the budget table down to its title
    // row and one empty row.
    void ClearResults();
    // The state of a new evaluation: entries reset, results cleared, the table hidden.
    void ResetForNew();
    // A panel under the table that shares the table's room by a splitter and scrolls when it is short of
    // it, so that neither the rows nor the panel's texts are cut at the window's default size.
    void AddPanelUnderTable(QWidget* panel);
    // The table frame: visible, titles of the current language, one row per input and the output row.
    void ShowTableFrame(int inputCount);
    // Fills the rows, the result fields and the captions from a calculated evaluation.
    void ShowResults(const TOrmetaCalc& calc);
    // Labels of the relative uncertainties in the current language.
    void SetRelativeCaptions();

    // ParseNumber of the level of confidence (EConvertError when it is not a number).
    double ConfidenceLevel() const;
    uint8_t CoverageMethod() const;

    // Whether the level of confidence is a number strictly between 0 and 1.
    bool LevelValid() const;
    // Leaving the level of confidence: a level not valid shows why and puts the focus back.
    void LabeledEdit8Exit();

    TLabeledEdit* LabeledEdit8;
    QComboBox* ComboBox7;
    TBudgetGrid* StringGrid3;
    // Under the budget: the warnings of the evaluation tree (results that stand with a remark), one a
    // line, in the language of the moment; hidden when there is none.
    QLabel* WarningsLabel;
    TLabeledEdit* LabeledEdit9;
    TLabeledEdit* LabeledEdit10;
    TLabeledEdit* LabeledEdit11;
    TLabeledEdit* LabeledEdit15;
    QLabel* Label12;
    TLabeledEdit* ResultStatementEdit; // the result as GUM 7.2.6 states it
    QGroupBox* NewBox;
    TLabeledEdit* LabeledEdit17;
    TLabeledEdit* LabeledEdit18;

  signals:
    // The relative uncertainties' captions were written anew, without their Alt+letters.
    void CaptionsChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QScrollArea* PanelScroll = nullptr;
    // Why the level of confidence is refused, in the current language; nullopt for a valid one.
    std::optional<QString> LevelRefusal() const;
    void ShowWarnings(const TOrmetaCalc& calc);
};
