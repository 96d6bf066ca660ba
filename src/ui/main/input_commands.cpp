/*
 * Carries out add, apply and delete for the inputs tab by working on the shown evaluation through
 * TEvaluationHost and on the fields through TInputEditor. Apply splits into create (Button2Click)
 * when the name box is empty and change (Button5Click) when it names an input. Every success ends
 * in Done, which drops the editor's edited mark and flags the work as modified. The constructor
 * hands MayLeaveInput to the editor, so any switch of the shown input first asks what to do with
 * unapplied edits. For every stored input the name list, the correlation grid and the evaluation
 * data must change together, and deletions happen in the grid before the record goes, while its
 * position still holds.
 */
#include "ui/main/input_commands.h"

#include "model/constructors.h"
#include "model/input_order.h"
#include "model/list_operations.h"
#include "text/language.h"
#include "qt/message_box.h"
#include "ui/common/status_message.h"
#include "qt/text_convert.h"
#include "ui/main/correlation_grid.h"
#include "ui/main/count_text.h"
#include "ui/main/evaluation_host.h"
#include "ui/main/input_dialog_hooks.h"
#include "ui/main/input_editor.h"
#include "ui/main/input_fields.h"
#include "ui/main/input_position.h"
#include "ui/main/labeled_edit.h"
#include "ui/main/nested_from_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>


namespace {
// The shared name-clash message, used both before storing and when the model itself refuses a
// duplicate name.
std::string NameUsedText()
{
    return Msg("Така змінна вже є.", "Такая переменная уже есть.", "This variable already exists.");
}

// An input without a name could be neither chosen in the name box nor deleted.
void CheckNamed(const QString& name)
{
    // A name of spaces counts as empty: "  " is refused just like "".
    if (name.trimmed().isEmpty())
        throw EOrmetaCreate(Msg("Змінна повинна мати назву.", "Переменная должна иметь название.", "The variable must have a name."));
}

// A built input holds exactly one of A, B or G, tried in that order. Each Add function gives null
// when the evaluation refuses the input, and that is reported as a name clash.
void StoreInput(TOrmetaCalc& calc, const TBuiltInput& built)
{
    const bool stored = built.A   ? AddTypeA(calc, *built.A) != nullptr
                        : built.B ? AddTypeB(calc, *built.B) != nullptr
                                  : AddTypeG(calc, *built.G) != nullptr;
    if (!stored)
        throw EOrmetaCreate(NameUsedText());
}

// Appended to create and change errors so the user knows the input was left as it was.
QString NotMadeSuffix()
{
    return Tr3(" Зміни не зроблені.", " Изменения не сделаны.", " No changes made.");
}
} // namespace

TInputCommands::TInputCommands(TEvaluationHost& host, TInputEditor& editor, QObject* parent)
    : QObject(parent), Host(host), Editor(editor)
{
    // The editor calls this before it shows another input; the check lives here because only the
    // commands can apply the fields.
    Editor.SetLeaveCheck([this] { return MayLeaveInput(); });
}

bool TInputCommands::MayLeaveInput()
{
    // Nothing typed since the input was shown, so leaving loses nothing and no question is asked.
    if (!Editor.HasUnappliedEdits())
        return true;
    // The input as the user knows it: its stored name, or the name typed for a new one.
    const QString name = Editor.EditedInputName().isEmpty() ? Editor.LabeledEdit1->text() : Editor.EditedInputName();
    switch (AskYesNoCancel(&Editor, Tr3("Застосувати зміни до «%1»?", "Применить изменения к «%1»?",
                                        "Apply the changes to «%1»?")
                                        .arg(name))) {
    case TChoice::Yes:
        // A failed apply returns false and has already shown its error, so the user stays on the
        // fields to correct them.
        return ApplyFields();
    case TChoice::No:
        // Dropping the edits clears the editor's mark, so the next input can be shown without
        // asking again.
        Editor.ForgetEdits();
        return true;
    case TChoice::Cancel:
        break;
    }
    // Cancel, and any choice not listed, keeps the user on the current input.
    return false;
}

bool TInputCommands::InputsTabActive() const
{
    return Host.IsTabShown(Editor);
}

void TInputCommands::Done(const QString& message)
{
    // The edited mark is cleared before MarkModified, so the fields now match the stored record.
    Editor.ForgetEdits();
    Host.MarkModified();
    ShowStatus(&Editor, message);
}

int TInputCommands::InsertIntoGrid(const QString& name)
{
    // Called only after the input is stored, so InputPosition finds it; the position it returns is
    // where its row and column enter the grid.
    const int q = InputPosition(Host.ShownEvaluation(), ToStd(name));
    InsertCorrelationInput(Host.CorrelationGrid(), q, name);
    return q;
}

void TInputCommands::Button1Click()
{
    // Leaving the current fields for a new input must clear the unapplied-edit question first.
    if (!InputsTabActive() || !MayLeaveInput())
        return;
    // Cancelled: the fields go on showing what they showed.
    const QString symbol = AskNewSymbol(*Editor.NewDialog);
    if (symbol.isEmpty())
        return;
    Editor.Memo5->hide();
    Editor.AddStBut->setEnabled(true);
    // ClearFields leaves the three calibration counts alone, so they are emptied here.
    Editor.ClearFields();
    for (TLabeledEdit* field : {Editor.LE1, Editor.LE2, Editor.LE16})
        field->clear();
    Editor.SelectKind(TKindItem::TypeB);
    Editor.ClearGrids();
    // The empty name box is what later routes F3 to create rather than change.
    Editor.SetNameBoxText(QString());
    Editor.LabeledEdit1->setText(symbol);
    ShowStatus(&Editor, Tr3("Введіть параметри джерела (складової) невизначеності. Для підтвердження - кнопка "
                             "\"Підтвердити зміни\"",
                             "Введите параметры источника (составляющей) неопределенности. Для подтверждения - кнопка "
                             "\"Подтвердить изменения\"", "Enter the parameters of the uncertainty source (component). To confirm, press \"Confirm changes\""));
    Editor.SetDescriptionFieldsEnabled(true);
    Editor.Button6->setEnabled(true);
    Editor.LabeledEdit1->setFocus();
    // The new input exists only in the fields until it is applied.
    Editor.MarkEdited();
}

bool TInputCommands::Button6Click()
{
    // On another tab, F3 does nothing and reports no change.
    return InputsTabActive() && ApplyFields();
}

bool TInputCommands::ApplyFields()
{
    // F3 does not take the focus from a cell being typed in: its text counts as typed.
    Editor.CommitEdits();
    const TOrmetaCalc& calc = Host.ShownEvaluation();
    const QString name = Editor.NameBoxText();
    // No input named: the fields describe a new one, so they are created.
    if (name.isEmpty())
        return Button2Click();
    // A calculated input is edited in its own evaluation, never here.
    const int q = InputPosition(calc, ToStd(name));
    // The fields of a calculated input are read-only here, so apply only drops the edited mark and
    // counts as done.
    if (q >= 0 && InputAt(calc, q).Kind == InputKind::Nested) {
        Editor.ForgetEdits();
        return true;
    }
    return Button5Click();
}

bool TInputCommands::Button2Click()
{
    // Re-enabled first, because a calculated input shown before may have disabled the name and
    // description fields.
    Editor.SetDescriptionFieldsEnabled(true);
    try {
        TOrmetaCalc& calc = Host.ShownEvaluation();
        const QString name = Editor.LabeledEdit1->text();
        CheckNamed(name);
        // Checked before any record is built, so a clash throws before anything is stored.
        if (IsNameUsed(calc, ToStd(name)))
            throw EOrmetaCreate(NameUsedText());
        if (Editor.ChosenKind() == TKindItem::Calculated) {
            // A calculated input is stored as a nested evaluation, not through the field builder.
            CreateCalculated(ToStd(name));
        }
        else {
            const TBuiltInput built = BuildInputFromFields(Editor);
            // A builder or store error throws into the catch below, and the name list and grid are
            // not touched.
            StoreInput(calc, built);
            // Only a Type A input stays in the name box, as the record the fields now show.
            if (built.A)
                Editor.SetNameBoxText(name);
        }
        // Name list and grid follow only after the model has accepted the input, so all three stay
        // in step.
        Editor.AppendName(name);
        InsertIntoGrid(name);
        Done(Tr3("Зміни зроблені.", "Изменения сделаны.", "Changes made."));
        return true;
    }
    catch (const std::exception& error) {
        ShowMessage(&Editor, ToQt(error.what()) + NotMadeSuffix());
        return false;
    }
}

void TInputCommands::CreateCalculated(const std::string& name)
{
    // A nested file chosen earlier wins: the nested evaluation comes from that file instead of a
    // new empty one.
    if (HasNestedFile(Editor, Host.WorkFileName())) {
        AttachNestedFile(Host, Editor, name);
        return;
    }
    // From here on the input is calculated, and these fields belong to its own evaluation.
    for (QWidget* field : std::initializer_list<QWidget*>{Editor.Memo2, Editor.LabeledEdit1, Editor.LabeledEdit12,
                                                          Editor.Button6})
        field->setEnabled(false);
    const std::unique_ptr<TOrmetaCalc> nested =
        CreateCalc(ToStd(Editor.Memo2->toPlainText()), name, ToStd(Editor.LabeledEdit12->text()));
    // AddNested stores its own record and returns it, or null when the name is taken; the host is
    // then given the stored record, not the local one.
    TOrmetaCalc* stored = AddNested(Host.ShownEvaluation(), *nested);
    if (!stored)
        throw EOrmetaCreate(NameUsedText());
    Host.AddNestedEntries(*stored);
    // The kind box is locked, since a calculated input cannot change kind.
    Editor.ComboBox1->setEnabled(false);
}

bool TInputCommands::ConfirmDroppedObservations(const InputView& old)
{
    // The question arises only when a Type A input stays Type A.
    if (old.Kind != InputKind::TypeA || Editor.ChosenKind() != TKindItem::TypeA)
        return true;
    // A count field that is not an integer gives 0, which asks nothing here; the builder deals
    // with such text.
    const int kept = IntegerOf(Editor.LabeledEdit3->text()).value_or(0);
    const int stored = static_cast<int>(old.A->Observations.size());
    // Only a real drop asks. With 10 stored and 7 kept, 3 are dropped; with 0 kept, or 10 or more
    // kept, nothing is asked.
    if (kept < 1 || kept >= stored)
        return true;
    const int dropped = stored - kept;
    // CountForm picks the singular, few or many wording from the count, so 3 gives "the last 3
    // observations will be dropped".
    const QString what = ToQt(CountForm(dropped,
                                        {"останнє спостереження буде відкинуто", "последнее наблюдение будет отброшено",
                                         "the last observation will be dropped"},
                                        {"останні %1 спостереження буде відкинуто",
                                         "последние %1 наблюдения будут отброшены",
                                         "the last %1 observations will be dropped"},
                                        {"останні %1 спостережень буде відкинуто",
                                         "последние %1 наблюдений будут отброшены",
                                         "the last %1 observations will be dropped"}))
                             .replace(QStringLiteral("%1"), QString::number(dropped));
    return AskYesNo(&Editor, Tr3("Кількість спостережень зменшується з %1 до %2: %3. Продовжити?",
                                 "Количество наблюдений уменьшается с %1 до %2: %3. Продолжить?",
                                 "The number of observations goes down from %1 to %2: %3. Go on?")
                                 .arg(stored)
                                 .arg(kept)
                                 .arg(what));
}

// Changes an input by deleting its record and storing a newly built one under the new name. Every
// check and the build come before the first change, so an error thrown before the delete leaves
// the input and the grid as they were.
bool TInputCommands::Button5Click()
{
    try {
        TOrmetaCalc& calc = Host.ShownEvaluation();
        const QString oldName = Editor.NameBoxText();
        if (oldName.isEmpty())
            throw std::runtime_error(Msg("Не вказано змінну.", "Не указана переменная.", "No variable given."));
        const int oldPosition = InputPosition(calc, ToStd(oldName));
        // The name box may hold typed letters that name nothing; such text changes nothing.
        if (oldPosition < 0)
            throw std::runtime_error(Msg("Такої змінної немає.", "Такой переменной нет.", "There is no such variable."));
        // A nested evaluation is made by creating an input, never by turning another input into one.
        if (Editor.ChosenKind() == TKindItem::Calculated)
            throw std::runtime_error(
                Msg("Джерело не можна перетворити на таке, що обчислюється: видаліть його та "
                    "додайте нове.",
                    "Источник нельзя превратить в вычисляемый: удалите его и добавьте новый.",
                    "A source cannot be turned into a calculated one: delete it and add a new one."));
        const QString newName = Editor.LabeledEdit1->text();
        CheckNamed(newName);
        // Keeping its own name is allowed; only a rename onto another input's name is refused.
        if (newName != oldName && IsNameUsed(calc, ToStd(newName)))
            throw std::runtime_error(NameUsedText());
        // Built before the question, so fields that fail to convert raise their error without
        // asking about dropped observations.
        const TBuiltInput built = BuildInputFromFields(Editor);
        if (!ConfirmDroppedObservations(InputAt(calc, oldPosition)))
            return false;

        // The coefficients the user set go with the input to its new place.
        const QHash<QString, QString> coefficients = CorrelationTextsOf(Host.CorrelationGrid(), oldPosition);
        Editor.RemoveName(oldName);
        // Grid and name list lose the input while its old position still holds; the model record
        // is deleted last.
        RemoveCorrelationInput(Host.CorrelationGrid(), oldPosition);
        DeleteInput(calc, ToStd(oldName));
        StoreInput(calc, built);
        Editor.AppendName(newName);
        Editor.SetNameBoxText(newName);
        // The input's new position in input order may differ from the old one after a rename; the
        // saved texts are restored at the new place, and the old name is passed with them.
        RestoreCorrelationTexts(Host.CorrelationGrid(), InsertIntoGrid(newName), oldName, coefficients);
        Done(Tr3("Зміни зроблені.", "Изменения сделаны.", "Changes made."));
        return true;
    }
    catch (const std::exception& error) {
        ShowMessage(&Editor, ToQt(error.what()) + NotMadeSuffix());
        return false;
    }
}

void TInputCommands::Button3Click()
{
    // These run before the tab check, so F4 also undoes the locks a calculated input put on the
    // fields.
    Editor.SetDescriptionFieldsEnabled(true);
    Editor.Button6->setEnabled(true);
    Editor.ComboBox1->setEnabled(true);
    if (!InputsTabActive())
        return;
    try {
        TOrmetaCalc& calc = Host.ShownEvaluation();
        if (Editor.NameBoxText().isEmpty())
            throw EOrmetaDelete(Msg("Не вказано змінну. Нічого не видалено.", "Не указана переменная. Ничего не удалено.",
                                    "No variable given. Nothing deleted."));
        const QString name = Editor.LabeledEdit1->text();
        const int q = InputPosition(calc, ToStd(name));
        if (q < 0)
            throw EOrmetaDelete(Msg("Такої змінної немає. Нічого не видалено.",
                                    "Такой переменной нет. Ничего не удалено.",
                                    "There is no such variable. Nothing deleted."));
        const InputView input = InputAt(calc, q);
        // A nested evaluation holding nested ones of its own is refused, since the host's list can
        // only drop an entry with none.
        if (input.Kind == InputKind::Nested && CountNested(*input.N) > 0)
            throw EOrmetaDelete(
                Msg("Ця змінна містить змінні, що обчислюються (вкладені оцінювання). Щоб її видалити, спочатку "
                    "видаліть ці змінні. Нічого не видалено.",
                    "Эта переменная содержит вычисляемые переменные (вложенные оценивания). Чтобы ее удалить, "
                    "сначала удалите эти переменные. Ничего не удалено.", "This variable contains calculated variables (nested evaluations). To delete it, first delete those variables. Nothing deleted."));
        // The name field may name another input than the one the fields show: the user confirms the name.
        if (!AskYesNo(&Editor, Tr3("Видалити змінну «%1»?", "Удалить переменную «%1»?", "Delete the variable «%1»?").arg(name)))
            return;
        if (input.Kind == InputKind::Nested)
            Host.RemoveNestedEntry(*input.N);
        Editor.RemoveName(name);
        // The grid drops the row and column at the position found before the delete, while that
        // position still matches the model.
        RemoveCorrelationInput(Host.CorrelationGrid(), q);
        DeleteInput(calc, ToStd(name));
        // The fields showed the deleted input, so they and the name box are emptied.
        Editor.ClearFields();
        Editor.SetNameBoxText(QString());
        Done(Tr3("Змінну видалено.", "Переменная удалена.", "Variable deleted."));
    }
    catch (const std::exception& error) {
        // No "No changes made" suffix here, because the delete messages already say that nothing
        // was deleted.
        ShowMessage(&Editor, ToQt(error.what()));
    }
}
