#pragma once
// The commands of the inputs tab: add (F2), apply (F3: create or change) and delete (F4). They turn
// the editor's fields into input records of the shown evaluation and keep the name list, the
// correlation grid and, for calculated inputs, the evaluation list and Evaluations in step with them.
#include <QObject>

struct InputView;
class TInputEditor;
class TEvaluationHost;

class TInputCommands : public QObject {
    Q_OBJECT
  public:
    TInputCommands(TEvaluationHost& host, TInputEditor& editor, QObject* parent);

    void Button1Click();
    // Apply (F3): true when the input was created or changed.
    bool Button6Click();
    void Button3Click();
    // Before the fields show something else: edits not applied yet are applied ("Так", staying when
    // they fail their checks), dropped ("Ні") or kept by staying ("Скасувати"). True when leaving.
    bool MayLeaveInput();

  private:
    // Creates or changes the input the name box names from the fields.
    bool ApplyFields();
    bool Button2Click();
    bool Button5Click();
    // Lowering the number of observations of a Type A input drops the last ones: the user confirms.
    bool ConfirmDroppedObservations(const InputView& old);
    void CreateCalculated(const std::string& name);
    // The input's row and column come into the correlation grid at its place in input order.
    int InsertIntoGrid(const QString& name);
    bool InputsTabActive() const;
    void Done(const QString& message);

    TEvaluationHost& Host;
    TInputEditor& Editor;
};
