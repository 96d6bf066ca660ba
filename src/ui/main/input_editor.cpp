/*
 * The inputs tab editor: a name column with the name box, description fields and commands, beside
 * four stacked groups for Type A, Type B, calculated and calibration inputs, of which only the
 * chosen kind's group is visible. ShowNamedInput fills the fields from the input the name box
 * names, and WatchUserEdits marks the fields edited on user actions only, recording the name they
 * belonged to. Before any other input is shown, LeaveEditedInput puts that name back in the box
 * and runs the leave check set by the commands, which may apply, drop or keep the edits. The
 * value, calibration, chart, new-input and colony dialogs are owned here and opened from the group
 * buttons. Field checks run when a field is left.
 */
#include "ui/main/input_editor.h"

#include "model/input_order.h"
#include "model/list_operations.h"
#include "text/convert_error.h"
#include "text/editing_number.h"
#include "text/number_format.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "ui/common/grid_edit.h"
#include "ui/common/grid_paste.h"
#include "ui/dialogs/TCalibM.h"
#include "ui/dialogs/TLSFF.h"
#include "ui/dialogs/TNewDialog.h"
#include "ui/dialogs/TOKBottomDlg1.h"
#include "ui/dialogs/TValuesF.h"
#include "ui/main/count_text.h"
#include "ui/main/evaluation_host.h"
#include "ui/main/input_dialog_hooks.h"
#include "ui/main/input_fields.h"
#include "ui/main/input_position.h"
#include "ui/main/labeled_edit.h"
#include "ui/main/nested_from_file.h"
#include "ui/main/type_b_fields.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Keeps the name box and the description fields from shrinking below a usable width.
constexpr int kNameColumnWidth = 280;

QComboBox* DropDown(const QString& name, const QString& hint, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setToolTip(hint);
    return box;
}

QPushButton* Button(const QString& name, const QString& caption, const QString& hint, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    return button;
}

// Caption above the field, as the fields of this tab are laid out.
void AddLabeled(QVBoxLayout* layout, TLabeledEdit* field)
{
    layout->addWidget(field->EditLabel());
    layout->addWidget(field);
}

void AddLabeled(QVBoxLayout* layout, QLabel* label, QWidget* field)
{
    label->setBuddy(field);
    layout->addWidget(label);
    layout->addWidget(field);
}

// A read-only, frameless text painted in the window colour, so it reads as a label of several
// lines.
QPlainTextEdit* Note(const QString& name, const QStringList& lines, QWidget* parent)
{
    auto* note = new QPlainTextEdit(lines.join(u'\n'), parent);
    note->setObjectName(name);
    note->setReadOnly(true);
    note->setFrameShape(QFrame::NoFrame);
    note->setBackgroundRole(QPalette::Window);
    return note;
}

// Numbers go into fields in the editing format, the same one the field parser reads back.
QString Number(double value)
{
    return ToQt(FormatForEditing(value));
}
} // namespace

TInputEditor::TInputEditor(TEvaluationHost& host, QWidget* dialogParent, QWidget* parent)
    : QWidget(parent), Host(host)
{
    // Parented to the dialog parent, not to this widget, so they open as windows of their own.
    ValuesF = new TValuesF(dialogParent);
    CalibM = new TCalibM(dialogParent);
    LSFF = new TLSFF(dialogParent);
    OKBottomDlg1 = new TOKBottomDlg1(dialogParent);
    NewDialog = new TNewDialog(dialogParent);

    // All four groups sit in cell (0, 0) of one grid; ShowKindGroup decides which one is visible.
    auto* kinds = new QGridLayout;
    // The four kind groups share one place; exactly one is visible.
    for (QGroupBox* group : {CreateTypeAGroup(), CreateTypeBGroup(), CreateCalculatedGroup(), CreateCalibrationGroup()})
        kinds->addWidget(group, 0, 0);
    // The empty row below soaks up spare height, so the visible group stays at the top.
    kinds->setRowStretch(1, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(CreateNameColumn());
    layout->addLayout(kinds, 1);

    // textActivated fires on picking from the list, on Enter over a name, and when focus leaves
    // the box.
    connect(ComboBox2, &QComboBox::textActivated, this, [this](const QString& name) {
        // The box also "activates" the name it already shows when it loses the focus.
        if (Edited && name == EditedName)
            return;
        if (!LeaveEditedInput())
            return;
        // The blank item is an input without a name (from an older file): that input, not the first.
        if (name.isEmpty())
            ShowNamedInput();
        else
            ComboBox2Change();
    });
    // Typing a whole name switches to it at once; a shorter prefix like "te" on the way to "temp"
    // switches nothing.
    connect(ComboBox2->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        // The letters typed on the way to a name stay in the box until they name an input (or Enter
        // or leaving the box gives way to the first name).
        if ((Edited && text == EditedName) || !NamesInput(text))
            return;
        if (LeaveEditedInput())
            ComboBox2Change();
    });
    // Enter on letters that name no input: the box activates nothing, so they give way here.
    connect(ComboBox2->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (!NamesInput(NameBoxText()) && LeaveEditedInput())
            ComboBox2Change();
    });
    // Focus leaving the box is caught in eventFilter and handled by ComboBox2Exit.
    ComboBox2->installEventFilter(this);
    connect(ComboBox1, &QComboBox::activated, this, &TInputEditor::ComboBox1Change);
    connect(ComboBox3, &QComboBox::activated, this, &TInputEditor::ComboBox3Change);
    connect(ComboBox8, &QComboBox::activated, this, &TInputEditor::ComboBox8Change);
    connect(ComboBox4, &QComboBox::activated, this, &TInputEditor::ComboBox4Change);
    connect(LabeledEdit3, &TLabeledEdit::Exited, this, &TInputEditor::LabeledEdit3Exit);
    connect(LabeledEdit5, &TLabeledEdit::Exited, this, &TInputEditor::LabeledEdit5Change);
    connect(LE1, &TLabeledEdit::Exited, this, &TInputEditor::LE1Exit);
    connect(LE2, &TLabeledEdit::Exited, this, &TInputEditor::LE2Exit);
    connect(LE16, &TLabeledEdit::Exited, this, &TInputEditor::LE16Exit);
    connect(EnterVal, &QPushButton::clicked, this, &TInputEditor::EnterValClick);
    connect(BMatrix, &QPushButton::clicked, this, &TInputEditor::BMatrixClick);
    connect(LSFBtn, &QPushButton::clicked, this, &TInputEditor::LSFBtnClick);
    connect(CColon, &QPushButton::clicked, this, &TInputEditor::CColonClick);
    connect(AddStBut, &QPushButton::clicked, this, &TInputEditor::AddStButClick);

    // Starting state: experimental Type A with its prior fields hidden, and the first distribution
    // with bounds, with their captions set.
    ComboBox4->setCurrentIndex(0);
    ComboBox4Change();
    ComboBox3->setCurrentIndex(0);
    ComboBox8->setCurrentIndex(0);
    ApplyTypeBFields(true);
    // Connected last, so the filling above is never taken for user edits.
    WatchUserEdits();
}

void TInputEditor::WatchUserEdits()
{
    // Only what the user does: the window's own filling uses setText and setCurrentIndex.
    for (TLabeledEdit* field : {LabeledEdit1, LabeledEdit12, LabeledEdit2, LabeledEdit3, LabeledEdit4, LabeledEdit5,
                                LabeledEdit6, LabeledEdit7, LabeledEdit14, LE1, LE2, LE16})
        connect(field, &QLineEdit::textEdited, this, &TInputEditor::MarkEdited);
    // With undo switched off during setPlainText, a programmatic fill does not mark the fields
    // edited.
    connect(Memo2, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText, the window's own filling, switches undo off while it replaces the text.
        if (Memo2->document()->isUndoRedoEnabled())
            MarkEdited();
    });
    // activated, unlike currentIndexChanged, comes only from the user, so the window's own
    // setCurrentIndex marks nothing.
    for (QComboBox* box : {ComboBox1, ComboBox3, ComboBox4, ComboBox8})
        connect(box, &QComboBox::activated, this, &TInputEditor::MarkEdited);
    for (QCheckBox* box : {CheckBox1, CheckBoxAppr})
        connect(box, &QCheckBox::clicked, this, &TInputEditor::MarkEdited);
    // The delegate commits only when a typed cell edit ends, so typing into SG4 marks the fields
    // edited; setItem from code does not.
    connect(SG4->itemDelegate(), &QAbstractItemDelegate::commitData, this, &TInputEditor::MarkEdited);
    // A pasted block that grows a grid changes the counts the grid is laid out by.
    connect(ValuesF, &TValuesF::CountGrown, this, [this](int n) {
        LabeledEdit3->setText(QString::number(n));
        MarkEdited();
    });
    connect(CalibM, &TCalibM::DimensionsGrown, this, [this](int readings, int standards) {
        LE1->setText(QString::number(readings));
        LE2->setText(QString::number(standards));
        MarkEdited();
    });
    WatchGridPaste(SG4, [this](const TNumberTable& block) { PasteSamples(block); });
}

// Pastes a block into SG4 from the current row down, reading it in reading order. Example: current
// row 2 and four values fill rows 2 to 5, so end is 6; LE16 and the row count rise to 6 if they
// were lower, and row 5 becomes current. Texts that would be overwritten are shown for
// confirmation first, and refusing leaves the grid as it was.
void TInputEditor::PasteSamples(const TNumberTable& block)
{
    const std::vector<double> values = ValuesInReadingOrder(block);
    // With no current row (-1) the paste starts at the top.
    const int first = std::max(SG4->currentRow(), 0);
    const int end = first + static_cast<int>(values.size());
    QStringList replaced;
    for (int row = first; row < std::min(end, SG4->rowCount()); ++row)
        if (const QTableWidgetItem* item = SG4->item(row, 0))
            replaced << item->text();
    if (!MayReplaceTexts(this, replaced))
        return;
    // LE16 is only ever raised here; a count already above end stays.
    if (end > IntegerOf(LE16->text()).value_or(0))
        LE16->setText(QString::number(end));
    if (end > SG4->rowCount())
        SetSampleRows(end);
    for (int row = first; row < end; ++row)
        SG4->setItem(row, 0, new QTableWidgetItem(Number(values[static_cast<size_t>(row - first)])));
    SG4->setCurrentCell(end - 1, 0);
    MarkEdited();
}

void TInputEditor::MarkEdited()
{
    // Only the first edit records the name, so later edits keep the name of the input the edits
    // belong to, even after the box text changes.
    if (!Edited)
        EditedName = NameBoxText();
    Edited = true;
}

bool TInputEditor::LeaveEditedInput()
{
    // With no leave check set, or nothing edited, any switch goes ahead.
    if (!Edited || !MayLeave)
        return true;
    // Example: editing "x" and picking "y" puts "x" back in the box for the check; on success the
    // edited mark is cleared and "y" returns. On refusal the box stays at "x".
    const QString target = NameBoxText();
    // The apply command changes the input the name box names.
    SetNameBoxText(EditedName);
    const bool mayLeave = MayLeave();
    if (mayLeave) {
        Edited = false;
        SetNameBoxText(target);
    }
    return mayLeave;
}

void TInputEditor::CommitEdits()
{
    // An open cell editor's text is written into its cell before the grid is read.
    CommitGridEdit(SG4);
}

void TInputEditor::ShowGridWindow(QDialog& window, const std::function<void()>& show)
{
    // The window's first table, if it has one; a window without one is shown unwatched.
    auto* grid = window.findChild<QTableWidget*>();
    QMetaObject::Connection watch;
    if (grid)
        watch = connect(grid->model(), &QAbstractItemModel::dataChanged, this, &TInputEditor::MarkEdited);
    ShowInputWindow(window, show);
    // Disconnected once the window closes, so a later programmatic fill of the same grid marks
    // nothing.
    disconnect(watch);
}

QWidget* TInputEditor::CreateNameColumn()
{
    auto* column = new QWidget(this);
    column->setMinimumWidth(kNameColumnWidth);

    auto* choice = new QGroupBox(tr("Вибір змінної"), column);
    ComboBox2 = DropDown(u"ComboBox2"_s, tr("Перелік існуючих джерел невизначеності."), choice);
    // Editable for typing names, but NoInsert keeps typed text out of the list, so the list holds
    // only stored inputs.
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    auto* choiceLayout = new QVBoxLayout(choice);
    choiceLayout->addWidget(ComboBox2);

    LabeledEdit1 = new TLabeledEdit(u"LabeledEdit1"_s, tr("Змінна:"), column);
    LabeledEdit1->setToolTip(tr("Позначення змінної джерела невизначеності"));
    LabeledEdit12 = new TLabeledEdit(u"LabeledEdit12"_s, tr("Одиниця вимірювання:"), column);
    Memo2 = new QPlainTextEdit(column);
    Memo2->setObjectName(u"Memo2"_s);
    Memo2->setToolTip(tr("Текстовий опис джерела невизначеності"));
    ComboBox1 = DropDown(u"ComboBox1"_s, tr("Тип оцінювання невизначеності"), column);
    // The item order is the TKindItem order, since SelectKind and ChosenKind convert between item
    // index and kind by cast.
    ComboBox1->addItems({tr("Тип А"), tr("Тип В"), tr("обчислюється"), tr("калібрувальна")});

    auto* commands = new QGroupBox(tr("Керування джерелами (складовими)"), column);
    Button1 = Button(u"Button1"_s, tr("Додати нову..."), tr("Додання нового джерела невизначеності"), commands);
    Button6 = Button(u"Button6"_s, tr("Підтвердити зміни"),
                     tr("Підтвердження змін для поточного джерела невизначеності"), commands);
    Button3 = Button(u"Button3"_s, tr("Видалити"), tr("Видалення джерела невизначеності"), commands);
    auto* commandsLayout = new QGridLayout(commands);
    commandsLayout->addWidget(Button1, 0, 0);
    commandsLayout->addWidget(Button3, 0, 1);
    commandsLayout->addWidget(Button6, 1, 0, 1, 2);

    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(choice);
    AddLabeled(layout, LabeledEdit1);
    AddLabeled(layout, LabeledEdit12);
    AddLabeled(layout, new QLabel(tr("Текстовий опис:"), column), Memo2);
    AddLabeled(layout, new QLabel(tr("Тип:"), column), ComboBox1);
    layout->addWidget(commands);
    return column;
}

QGroupBox* TInputEditor::CreateTypeAGroup()
{
    GroupBox3 = new QGroupBox(tr("По типу А"), this);
    GroupBox3->setObjectName(u"GroupBox3"_s);
    ComboBox4 = DropDown(u"ComboBox4"_s, tr("Спосіб оцінювання невизначеності за типом А"), GroupBox3);
    // Index 0 is experimental and 1 is prior-estimated; ComboBox4Change and ShowTypeA rely on that
    // order.
    ComboBox4->addItems({tr("Експериментальне"), tr("Попередньо оцінене")});
    LabeledEdit3 = new TLabeledEdit(u"LabeledEdit3"_s, tr("Кількість спостережень:"), GroupBox3);
    EnterVal = Button(u"EnterVal"_s, tr("Ввести значення"), tr("Натисніть для введення результатів спостережень"),
                      GroupBox3);
    CColon = Button(u"CColon"_s, tr("Підрахунок КУО"), tr("Натисніть для введення підрахованої кількості"), GroupBox3);
    LabeledEdit2 = new TLabeledEdit(u"LabeledEdit2"_s, tr("Стандартне відхилення:"), GroupBox3);
    LabeledEdit4 = new TLabeledEdit(u"LabeledEdit4"_s, tr("Число ступенів вільності:"), GroupBox3);
    // Infinity is the default degrees of freedom, the text ShowDof writes for a stored value of 0
    // or less.
    LabeledEdit4->setText(InfinityText());
    CheckBox1 = new QCheckBox(tr("Нормувати значення"), GroupBox3);
    CheckBox1->setObjectName(u"CheckBox1"_s);

    auto* count = new QHBoxLayout;
    count->addWidget(LabeledEdit3);
    count->addWidget(EnterVal);
    count->addWidget(CColon);
    auto* layout = new QVBoxLayout(GroupBox3);
    AddLabeled(layout, new QLabel(tr("Оцінювання невизначеності:"), GroupBox3), ComboBox4);
    layout->addWidget(LabeledEdit3->EditLabel());
    layout->addLayout(count);
    AddLabeled(layout, LabeledEdit2);
    AddLabeled(layout, LabeledEdit4);
    layout->addWidget(CheckBox1);
    layout->addStretch();
    return GroupBox3;
}

QGroupBox* TInputEditor::CreateTypeBGroup()
{
    GroupBox4 = new QGroupBox(tr("По типу В"), this);
    GroupBox4->setObjectName(u"GroupBox4"_s);
    ComboBox3 =
        DropDown(u"ComboBox3"_s, tr("Тип апріорного розподілу імовірностей джерела невизначеності"), GroupBox4);
    ComboBox3->addItems(
        {tr("Нормальний"), tr("Рівномірний"), tr("Трикутний"), tr("Трапецієподібний"), tr("U-розподіл")});
    Label15 = new QLabel(tr("Параметри розподілів:"), GroupBox4);
    Label15->setObjectName(u"Label15"_s);
    ComboBox8 = DropDown(u"ComboBox8"_s, tr("Спосіб задання параметрів розподілу"), GroupBox4);
    // Index 1 is the centre and half-width form, which ApplyTypeBFields and ShowTypeB read as a
    // flag.
    ComboBox8->addItems({tr("Верхня/нижня межа"), tr("Центр/півширина")});

    auto* parameters = new QGroupBox(tr("Параметри розподілу"), GroupBox4);
    // Empty captions; ApplyTypeBFields gives each parameter field its caption and visibility for
    // the chosen distribution.
    LabeledEdit5 = new TLabeledEdit(u"LabeledEdit5"_s, QString(), parameters);
    LabeledEdit6 = new TLabeledEdit(u"LabeledEdit6"_s, QString(), parameters);
    LabeledEdit7 = new TLabeledEdit(u"LabeledEdit7"_s, QString(), parameters);
    auto* parametersLayout = new QVBoxLayout(parameters);
    for (TLabeledEdit* field : {LabeledEdit5, LabeledEdit6, LabeledEdit7})
        AddLabeled(parametersLayout, field);
    LabeledEdit14 = new TLabeledEdit(u"LabeledEdit14"_s, tr("Число ступенів вільності"), GroupBox4);
    LabeledEdit14->setText(InfinityText());

    auto* layout = new QVBoxLayout(GroupBox4);
    AddLabeled(layout, new QLabel(tr("Вид розподілу:"), GroupBox4), ComboBox3);
    AddLabeled(layout, Label15, ComboBox8);
    layout->addWidget(parameters);
    AddLabeled(layout, LabeledEdit14);
    layout->addStretch();
    return GroupBox4;
}

QGroupBox* TInputEditor::CreateCalculatedGroup()
{
    GroupBox13 = new QGroupBox(tr("Джерело невизначеності обчислюється"), this);
    GroupBox13->setObjectName(u"GroupBox13"_s);
    Memo4 = Note(u"Memo4"_s,
                 {tr("Це джерело невизначеності оцінюється згідно"), tr("своєї математичної моделі та власних джерел"),
                  tr("невизначеності."), tr("Перемикатися між змінними можна за допомогою "), tr("панелі зліва  "),
                  u"<------------"_s},
                 GroupBox13);
    AddStBut = Button(u"AddStBut"_s, tr("Завантажити стандартне з файлу..."),
                      tr("Завантажити вкладене оцінювання з файлу невизначеності"), GroupBox13);
    // The third line starts empty and the note stays hidden until a nested file has been chosen.
    Memo5 = Note(u"Memo5"_s, {tr("Завантаження джерела невизначеності "), tr("відбудеться з наступного файлу:"), {}},
                 GroupBox13);
    Memo5->hide();

    auto* button = new QHBoxLayout;
    button->addWidget(AddStBut);
    button->addStretch();
    auto* layout = new QVBoxLayout(GroupBox13);
    layout->addWidget(Memo4);
    layout->addLayout(button);
    layout->addWidget(Memo5);
    layout->addStretch();
    return GroupBox13;
}

QGroupBox* TInputEditor::CreateCalibrationGroup()
{
    GroupBox14 = new QGroupBox(tr("Невизначеність, що вноситься калібруванням"), this);
    GroupBox14->setObjectName(u"GroupBox14"_s);
    LE1 = new TLabeledEdit(u"LE1"_s, tr("кількість вимірювань для калібрування"), GroupBox14);
    LE2 = new TLabeledEdit(u"LE2"_s, tr("кількість стандартних зразків для калібрування"), GroupBox14);
    BMatrix = Button(u"BMatrix"_s, tr("задати дані калібрування"), QString(), GroupBox14);
    LE16 = new TLabeledEdit(u"LE16"_s, tr("кількість вимірювань"), GroupBox14);
    LE16->setToolTip(tr("Кількість вимірювань зразка, невизначеність вимірювання якого оцінюється"));
    Label14 = new QLabel(tr("Результати"), GroupBox14);
    Label14->setObjectName(u"Label14"_s);
    // One column of sample measurements, one row to start with; LE16 and pastes set the row count.
    SG4 = new QTableWidget(1, 1, GroupBox14);
    SG4->setObjectName(u"SG4"_s);
    SG4->horizontalHeader()->hide();
    SG4->horizontalHeader()->setStretchLastSection(true);
    LSFBtn = Button(u"LSFBtn"_s, tr("результат калібрування"), tr("Графік калібрування, побудований за МНК"),
                    GroupBox14);
    CheckBoxAppr = new QCheckBox(tr("Квадратична апроксимація"), GroupBox14);
    CheckBoxAppr->setObjectName(u"CheckBoxAppr"_s);
    CheckBoxAppr->setToolTip(tr("Апроксимація квадратичною залежністю"));

    auto* fields = new QVBoxLayout;
    for (TLabeledEdit* field : {LE1, LE2})
        AddLabeled(fields, field);
    fields->addWidget(BMatrix);
    AddLabeled(fields, LE16);
    fields->addWidget(CheckBoxAppr);
    fields->addWidget(LSFBtn);
    fields->addStretch();
    auto* sample = new QVBoxLayout;
    AddLabeled(sample, Label14, SG4);
    auto* layout = new QHBoxLayout(GroupBox14);
    layout->addLayout(fields, 1);
    layout->addLayout(sample);
    return GroupBox14;
}

QString TInputEditor::InfinityText()
{
    return Tr3("Безмежність", "Бесконечность", "Infinity");
}

QString TInputEditor::NameBoxText() const
{
    // The current text of the editable box, which may be typed letters naming no input.
    return ComboBox2->currentText();
}

bool TInputEditor::NamesInput(const QString& text) const
{
    // True only for an exact name of an input in the shown evaluation.
    return InputPosition(Host.ShownEvaluation(), ToStd(text)) >= 0;
}

void TInputEditor::SetNameBoxText(const QString& text)
{
    // Signals are blocked so that filling the box from code is never taken for a user choice of
    // input.
    const QSignalBlocker quiet(ComboBox2);
    ComboBox2->setEditText(text);
}

QStringList TInputEditor::Names() const
{
    QStringList names;
    for (int k = 0; k < ComboBox2->count(); ++k)
        names << ComboBox2->itemText(k);
    return names;
}

// Adding the first item to an empty box makes it current and changes the shown text, so the text
// is saved and put back.
void TInputEditor::AppendName(const QString& name)
{
    const QString text = NameBoxText();
    const QSignalBlocker quiet(ComboBox2);
    ComboBox2->addItem(name);
    ComboBox2->setEditText(text);
}

void TInputEditor::RemoveName(const QString& name)
{
    // Exact, case-sensitive match, so "T" and "t" stay separate inputs; an absent name is ignored.
    const int k = ComboBox2->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (k < 0)
        return;
    const QString text = NameBoxText();
    const QSignalBlocker quiet(ComboBox2);
    // Removing the current item moves the box to another item; the shown text is put back
    // afterwards.
    ComboBox2->removeItem(k);
    ComboBox2->setEditText(text);
}

void TInputEditor::Reset()
{
    // Cleared without the leave check, since the evaluation the edits belonged to is no longer
    // shown.
    Edited = false;
    ClearFields();
    ClearGrids();
    SetDescriptionFieldsEnabled(true);
    Button6->setEnabled(true);
    SelectKind(TKindItem::TypeB);
    Memo5->hide();
    NestedFileName.clear();
    const QSignalBlocker quiet(ComboBox2);
    ComboBox2->clear();
    // Listed in input order, the same order as the positions InputPosition gives.
    for (const InputView& input : InputsInOrder(Host.ShownEvaluation()))
        ComboBox2->addItem(ToQt(input.Name()));
    // Nothing is shown until the user picks a name.
    ComboBox2->setEditText(QString());
}

void TInputEditor::ClearFields()
{
    Memo2->clear();
    // The calibration counts LE1, LE2 and LE16 are not cleared here; adding a new input clears
    // them itself.
    for (TLabeledEdit* field : {LabeledEdit1, LabeledEdit12, LabeledEdit2, LabeledEdit14, LabeledEdit3, LabeledEdit4,
                                LabeledEdit5, LabeledEdit6, LabeledEdit7})
        field->clear();
    CheckBoxAppr->setChecked(false);
}

void TInputEditor::ClearGrids()
{
    // Back to one empty sample row, and both grid windows emptied.
    SG4->clearContents();
    SG4->setRowCount(1);
    ValuesF->Clear();
    CalibM->Clear();
}

void TInputEditor::SetDescriptionFieldsEnabled(bool enabled)
{
    for (QWidget* field : std::initializer_list<QWidget*>{Memo2, LabeledEdit1, LabeledEdit12})
        field->setEnabled(enabled);
}

void TInputEditor::SetSampleRows(int n)
{
    // A count of 0 or less, or text that is not a count, still leaves one row.
    const int rows = std::max(n, 1);
    // Rows that are dropped and come back later come back empty.
    for (int row = rows; row < SG4->rowCount(); ++row)
        delete SG4->takeItem(row, 0);
    SG4->setRowCount(rows);
}

void TInputEditor::ShowKindGroup(TKindItem kind)
{
    GroupBox3->setVisible(kind == TKindItem::TypeA);
    GroupBox4->setVisible(kind == TKindItem::TypeB);
    GroupBox13->setVisible(kind == TKindItem::Calculated);
    GroupBox14->setVisible(kind == TKindItem::Calibration);
}

void TInputEditor::SelectKind(TKindItem kind)
{
    // Re-enabled because ShowCalculated locks the kind box.
    ComboBox1->setEnabled(true);
    ComboBox1->setCurrentIndex(static_cast<int>(kind));
    ShowKindGroup(kind);
}

TKindItem TInputEditor::ChosenKind() const
{
    const int item = ComboBox1->currentIndex();
    // Indices 0 to 2 map to the first three kinds; 3, and -1 for no selection, give Calibration.
    return item >= 0 && item <= 2 ? static_cast<TKindItem>(item) : TKindItem::Calibration;
}

void TInputEditor::ComboBox1Change()
{
    ShowKindGroup(ChosenKind());
}

void TInputEditor::ApplyTypeBFields(bool bySelector)
{
    // The TTypeBFields result gives the caption and visibility of each of the three fields, and
    // whether the form selector shows, from the distribution, the half-width flag and bySelector.
    const TTypeBFields shown = TypeBFields(ComboBox3->currentIndex(), ComboBox8->currentIndex() == 1, bySelector);
    const std::array<TLabeledEdit*, 3> fields = {LabeledEdit5, LabeledEdit6, LabeledEdit7};
    for (size_t k = 0; k < fields.size(); ++k) {
        fields[k]->EditLabel()->setText(shown.Fields[k].Label);
        fields[k]->setVisible(shown.Fields[k].Visible);
    }
    Label15->setVisible(shown.ModeVisible);
    ComboBox8->setVisible(shown.ModeVisible);
    // Lets listeners know that the field captions have changed.
    emit CaptionsChanged();
}

void TInputEditor::ComboBox3Change()
{
    // Values typed for another distribution mean something else, so a new distribution starts with
    // empty parameters.
    for (TLabeledEdit* field : {LabeledEdit5, LabeledEdit6, LabeledEdit7})
        field->clear();
    ApplyTypeBFields(true);
}

void TInputEditor::ComboBox8Change()
{
    ApplyTypeBFields(false);
}

void TInputEditor::ComboBox4Change()
{
    // Index 0 (experimental) hides the prior deviation and degrees of freedom; choosing the prior
    // form empties them for new values.
    const bool prior = ComboBox4->currentIndex() != 0;
    LabeledEdit2->setVisible(prior);
    LabeledEdit4->setVisible(prior);
    if (prior) {
        LabeledEdit2->clear();
        LabeledEdit4->clear();
    }
}

bool TInputEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ComboBox2 && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus going to another window, or to the box's own popup list, is not counted as leaving
        // the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            ComboBox2Exit();
    }
    return QWidget::eventFilter(watched, event);
}

void TInputEditor::ComboBox2Exit()
{
    // An input being added has an empty name box: leaving the box must not show another input over it.
    if (Edited || ComboBox2->count() == 0)
        return;
    // An emptied box, or letters that name no input, give way to the first name, as Enter does.
    if (!NamesInput(NameBoxText()))
        ComboBox2Change();
}

void TInputEditor::ComboBox2Change()
{
    // An emptied box with names listed shows the first name.
    if (NameBoxText().isEmpty() && ComboBox2->count() > 0)
        SetNameBoxText(ComboBox2->itemText(0));
    ShowNamedInput();
}

void TInputEditor::ShowNamedInput()
{
    // Every input kind starts from enabled description fields and apply button, since only the
    // calculated kind locks them.
    SetDescriptionFieldsEnabled(true);
    Button6->setEnabled(true);
    ValuesF->Clear();
    CalibM->Clear();

    // Cleared before filling, so the programmatic fill starts from an unedited state.
    Edited = false;
    const TOrmetaCalc& calc = Host.ShownEvaluation();
    const int position = InputPosition(calc, ToStd(NameBoxText()));
    if (position < 0) {
        // A text that names no input gives way to the first name; a list that names none empties the box.
        const bool firstTried = ComboBox2->count() > 0 && NameBoxText() == ComboBox2->itemText(0);
        SetNameBoxText(ComboBox2->count() > 0 && !firstTried ? ComboBox2->itemText(0) : QString());
        if (!NameBoxText().isEmpty())
            ComboBox2Change();
        return;
    }
    try {
        const InputView input = InputAt(calc, position);
        switch (input.Kind) {
        case InputKind::TypeA:
            ShowTypeA(*input.A);
            break;
        case InputKind::TypeB:
            ShowTypeB(*input.B);
            break;
        case InputKind::Nested:
            ShowCalculated(*input.N);
            break;
        case InputKind::TypeG:
            ShowCalibration(*input.G);
            break;
        }
    }
    catch (const EConvertError& error) {
        ShowMessage(this, ToQt(error.what()));
    }
}

void TInputEditor::ShowHead(const std::string& description, const std::string& name, const std::string& unit)
{
    Memo2->setPlainText(ToQt(description));
    LabeledEdit1->setText(ToQt(name));
    LabeledEdit12->setText(ToQt(unit));
}

void TInputEditor::ShowDof(TLabeledEdit* field, int32_t dof)
{
    // 0 or below is stored for infinite degrees of freedom and shown as the Infinity text.
    field->setText(dof <= 0 ? InfinityText() : QString::number(dof));
}

void TInputEditor::ShowTypeA(const TOrmetaTypeA& input)
{
    // Set first, along with the head fields and the kind, before the counts and observations.
    CheckBox1->setChecked(input.Normalized);
    ShowHead(input.Description, input.Name, input.Unit);
    SelectKind(TKindItem::TypeA);
    LabeledEdit3->setText(QString::number(input.Count));
    ValuesF->SetObservations(input.Observations);
    // Visibility is set here rather than through ComboBox4Change, which would empty the prior
    // fields before they are filled.
    ComboBox4->setCurrentIndex(input.HasPriorSD ? 1 : 0);
    LabeledEdit2->setVisible(input.HasPriorSD);
    LabeledEdit4->setVisible(input.HasPriorSD);
    if (input.HasPriorSD) {
        LabeledEdit2->setText(Number(input.PriorSD));
        ShowDof(LabeledEdit4, input.Dof);
    }
}

void TInputEditor::ShowTypeB(const TOrmetaTypeB& input)
{
    ShowHead(input.Description, input.Name, input.Unit);
    ShowDof(LabeledEdit14, input.Dof);
    SelectKind(TKindItem::TypeB);
    const int item = DistributionItem(input.Distribution);
    ComboBox3->setCurrentIndex(item);
    const auto distribution = static_cast<TDistributionItem>(item);
    const bool twoBounds = distribution == TDistributionItem::Uniform || distribution == TDistributionItem::Triangular;
    // Only these distributions have a choice of parameter form; for the others the selector keeps
    // its index.
    if (twoBounds || distribution == TDistributionItem::Normal)
        ComboBox8->setCurrentIndex(input.HalfWidthForm ? 1 : 0);
    // Visibility is settled before the values go in, so hidden fields can be left empty.
    ApplyTypeBFields(false);
    const std::array<double, 3> values =
        twoBounds ? std::array<double, 3>{input.ParamA, input.ParamB, 0} : std::array{input.ParamP, input.ParamA, input.ParamB};
    const std::array<TLabeledEdit*, 3> fields = {LabeledEdit5, LabeledEdit6, LabeledEdit7};
    for (size_t k = 0; k < fields.size(); ++k)
        fields[k]->setText(fields[k]->isHidden() ? QString() : Number(values[k]));
}

void TInputEditor::ShowCalculated(const TOrmetaCalc& nested)
{
    AddStBut->setEnabled(false);
    Memo5->hide();
    // A calculated input is edited in its own evaluation, so its name, description and apply are
    // locked here.
    SetDescriptionFieldsEnabled(false);
    Button6->setEnabled(false);
    ShowHead(nested.ModelDescription, nested.OutputName, nested.OutputUnit);
    // The index is set directly, since SelectKind would unlock the kind box.
    ComboBox1->setCurrentIndex(static_cast<int>(TKindItem::Calculated));
    ComboBox1->setEnabled(false);
    ShowKindGroup(TKindItem::Calculated);
}

void TInputEditor::ShowCalibration(const TOrmetaTypeG& input)
{
    ShowHead(input.Description, input.Name, input.Unit);
    SelectKind(TKindItem::Calibration);
    LE1->setText(QString::number(input.Repeats));
    LE2->setText(QString::number(input.Standards));
    LE16->setText(QString::number(input.Count));
    SG4->clearContents();
    SetSampleRows(input.Count);
    // Rows are filled up to whichever is smaller, Count or the stored measurements; any rows
    // beyond stay empty.
    for (int row = 0; row < input.Count && row < static_cast<int>(input.Measurements.size()); ++row)
        SG4->setItem(row, 0, new QTableWidgetItem(Number(input.Measurements[static_cast<size_t>(row)])));
    CheckBoxAppr->setChecked(input.IsQuadratic);
    // Dimensions are set before the matrix, so the matrix fills a grid of the right size.
    CalibM->SetDimensions(input.Repeats, input.Standards);
    CalibM->SetMatrix(input.CalibrationData);
}

void TInputEditor::LabeledEdit3Exit()
{
    LabeledEdit3->CheckEntry([](const QString& text) -> std::optional<QString> {
        // Whole numbers of 1 or more are accepted; "0", "-3" and "abc" are refused with their own
        // message.
        const std::optional<int> n = IntegerOf(text);
        if (!n)
            return Tr3("Не число. Змініть значення.", "Не число. Измените значение.",
                       "Not a number. Change the value.");
        if (*n <= 0)
            return Tr3("Кількість спостережень задано некоректно. Змініть значення.",
                       "Количество наблюдений указано некоректно. Измените значение.",
                       "The number of observations is not valid. Change the value.");
        return std::nullopt;
    });
}

void TInputEditor::LabeledEdit5Change()
{
    // Under the normal distribution the first field is a probability, strictly inside (0, 1): 0.95
    // passes, while 0 and 1 are refused.
    const bool probability = ComboBox3->currentIndex() == static_cast<int>(TDistributionItem::Normal);
    LabeledEdit5->CheckEntry([probability](const QString& text) -> std::optional<QString> {
        try {
            const double value = ParseNumber(ToStd(text));
            if (probability && !(value > 0 && value < 1))
                return Tr3("Значення має бути від 0 до 1!", "Должно быть значение от 0 до 1!",
                           "The value must be between 0 and 1!");
            return std::nullopt;
        }
        catch (const EConvertError& error) {
            return ToQt(error.what());
        }
    });
}

void TInputEditor::CheckPositiveCount(TLabeledEdit* field, const QString& message)
{
    field->CheckEntry([&message](const QString& text) -> std::optional<QString> {
        // Text that is not an integer counts as 0 and is refused with the given message.
        if (IntegerOf(text).value_or(0) <= 0)
            return message;
        return std::nullopt;
    });
}

void TInputEditor::LE1Exit()
{
    CheckPositiveCount(LE1, Tr3("Занадто мало вимірів", "Слишком мало измерений", "Too few measurements"));
}

void TInputEditor::LE2Exit()
{
    CheckPositiveCount(LE2, Tr3("Занадто мало стандартів", "Слишком мало стандартов", "Too few standards"));
}

void TInputEditor::LE16Exit()
{
    CheckPositiveCount(LE16, Tr3("Занадто мало вимірювань", "Слишком мало измерений", "Too few measurements"));
    // The rows follow the count even when it was refused; refused text gives one row.
    SetSampleRows(IntegerOf(LE16->text()).value_or(0));
}

void TInputEditor::EnterValClick()
{
    try {
        // Throws on text that is not an integer; the catch shows the message naming the field.
        const int n = ReadCount(LabeledEdit3->FieldName(), LabeledEdit3->text());
        // A count below 1 has just been refused by the field's own check; there is nothing to enter.
        if (n < 1)
            return;
        // The count is set first, so the window opens with that many observation rows.
        ValuesF->SetObservationCount(n);
        ShowGridWindow(*ValuesF, [this] { ValuesF->Edit(); });
    }
    catch (const EConvertError& error) {
        ShowMessage(this, ToQt(error.what()));
    }
}

void TInputEditor::BMatrixClick()
{
    // Both counts must be whole numbers of at least 1 before the matrix window opens.
    const std::optional<int> m = IntegerOf(LE1->text());
    const std::optional<int> k = IntegerOf(LE2->text());
    if (!m || !k || *m < 1 || *k < 1) {
        ShowMessage(this, Tr3("Помилка. Невірно задана кількість вимірювань або стандартних зразків.",
                              "Ошибка. Неправильно задано количество измерений или стандартных образцов.",
                              "Error. The number of measurements or of reference samples is not valid."));
        return;
    }
    try {
        CalibM->SetDimensions(*m, *k);
        const TOrmetaCalc& calc = Host.ShownEvaluation();
        const std::string name = ToStd(NameBoxText());
        // If a stored calibration input has the boxed name, its matrix is loaded; for a new input
        // the window keeps the dimensions just set.
        for (const auto& input : calc.TypeG) {
            if (input->Name == name)
                CalibM->SetMatrix(input->CalibrationData);
        }
        ShowGridWindow(*CalibM, [this] { CalibM->Edit(); });
    }
    catch (const EConvertError& error) {
        ShowMessage(this, ToQt(error.what()));
    }
}

// The chart shows the calibration as its fields hold it, before F3 as after; fields that give no curve
// are said instead of an empty chart.
void TInputEditor::LSFBtnClick()
{
    try {
        // Built from the current field texts, so an unapplied edit shows in the chart; field
        // errors throw into the catch below.
        const std::unique_ptr<TOrmetaTypeG> entered = BuildCalibrationFromFields(*this);
        LSFF->Draw(entered.get());
    }
    catch (const std::exception& error) {
        ShowMessage(this, Tr3("Графік калібрування неможливо побудувати: ", "График калибровки невозможно построить: ",
                              "The calibration chart cannot be drawn: ") +
                              ToQt(error.what()));
        return;
    }
    ShowInputWindow(*LSFF, [this] { LSFF->exec(); });
}

void TInputEditor::CColonClick()
{
    // A cancelled dialog gives nothing, and the fields stay as they were.
    const std::optional<TColonyCountEntry> entry = AskColonyCount(*OKBottomDlg1);
    if (!entry)
        return;
    // Marked before the fill, since setText from code does not trigger the edit watch.
    MarkEdited();
    LabeledEdit3->setText(u"1"_s);
    // A colony count is one observation with a prior deviation, so the prior form and its fields
    // are shown.
    ComboBox4->setCurrentIndex(1);
    LabeledEdit2->setText(entry->StdDeviation);
    LabeledEdit2->setVisible(true);
    LabeledEdit4->setText(entry->Dof);
    LabeledEdit4->setVisible(true);
    ValuesF->SetObservationTexts({entry->Observation});
}

void TInputEditor::AddStButClick()
{
    // Given the work file's name along with the editor; the chosen file is used by a later create
    // of a calculated input.
    ChooseNestedFile(*this, Host.WorkFileName());
}
