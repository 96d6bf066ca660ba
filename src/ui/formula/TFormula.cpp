/*
 * A modal editor for the measurement model. It holds the output name, the formula text and the
 * unit. It also shows a zoomable picture of the formula and a keypad with buttons for the input
 * names. Both insert text at the formula's caret. SetModel fills the fields before the dialog is
 * shown. showEvent builds the name buttons and paints the picture, and hideEvent removes the
 * buttons. OK parses the formula, first for syntax and then against the input names, before
 * accepting. OutputName, Formula and Unit return the trimmed results. The zoom is a global, so it
 * carries over between openings and editors.
 */
#include "ui/formula/TFormula.h"

#include "formula/typed_parser.h"
#include "text/language.h"
#include "ui/common/decimal_separator.h"
#include "qt/message_box.h"
#include "qt/text_convert.h"
#include "ui/formula/formula_picture.h"
#include "ui/formula/formula_tree.h"
#include "ui/main/labeled_edit.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <string_view>

using namespace Qt::StringLiterals;

// This is shared by every editor. Starting from 13 and moving in steps of 3, it stays between 1
// and 67.
int FormulaZoom = 13;

namespace {
constexpr int ZoomStep = 3;
constexpr int LargestZoom = 66;
constexpr int KeySize = 25;
constexpr int VarButtonWidth = 105;
constexpr int VarButtonHeight = 25;
// The button's frame and margins around its caption.
constexpr int VarTextRoom = 12;
// Stands for the decimal separator among the keypad's captions.
constexpr char kDecimalKey[] = ",";
constexpr int VarColumnStep = 110;
constexpr int VarRowStep = 30;
constexpr int VarMargin = 5;
constexpr int PictureRoom = 15;

// Same pattern as the confirm dialog: a static runner that, when not empty, replaces exec().
TFormulaRunner& InstalledRunner()
{
    static TFormulaRunner runner;
    return runner;
}

QFrame* Bevel(QWidget* parent)
{
    auto* bevel = new QFrame(parent);
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Raised);
    bevel->setLineWidth(2);
    return bevel;
}
} // namespace

void SetFormulaRunner(TFormulaRunner runner)
{
    InstalledRunner() = std::move(runner);
}

int RunFormulaEditor(TFormula& editor)
{
    if (InstalledRunner())
        return InstalledRunner()(editor);
    return editor.exec();
}

TFormula::TFormula(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"Formula"_s);
    setWindowTitle(tr("Модель вимірювання"));

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(u"ScrollBox1"_s);
    // PictureTooHigh measures the picture against this fixed height.
    ScrollBox1->setFixedSize(709, 183);
    // There is no vertical scrolling, so a picture that is too high is made smaller instead.
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    // A click in the empty picture area goes to eventFilter, which puts the caret at the end of
    // the formula.
    ScrollBox1->viewport()->installEventFilter(this);
    Image = new QLabel;
    Image->setObjectName(u"Image"_s);
    Image->setToolTip(
        tr("Формула математичної моделі вимірювання (залежність результату вимірювання від вхідних величин)"));
    ScrollBox1->setWidget(Image);

    ZoomPlus = new QPushButton(u"  "_s + tr("Крупніше"), this);
    ZoomPlus->setObjectName(u"ZoomPlus"_s);
    ZoomPlus->setToolTip(tr("Формула крупніше"));
    ZoomMinus = new QPushButton(u"  "_s + tr("Дрібніше"), this);
    ZoomMinus->setObjectName(u"ZoomMinus"_s);
    ZoomMinus->setToolTip(tr("Формула дрібніше"));
    // The zoom buttons take no focus, so the formula field keeps it. CalcClick and BackClick need
    // that focus.
    for (QPushButton* zoom : {ZoomPlus, ZoomMinus})
        zoom->setFocusPolicy(Qt::NoFocus);

    // This is a placeholder that SetModel overwrites.
    VarEdit = new QLineEdit(Tr3("<головна>", "<главная>", "<main>"), this);
    VarEdit->setObjectName(u"VarEdit"_s);
    VarEdit->setToolTip(tr("Позначення результату вимірювання"));
    VarEdit->setMaximumWidth(160);
    EqLabel = new QLabel(u"="_s, this);
    EqLabel->setObjectName(u"EqLabel"_s);
    EditFormula = new QLineEdit(this);
    EditFormula->setObjectName(u"EditFormula"_s);
    // Not the line edit's 32767 characters: a model of thousands of inputs is longer.
    EditFormula->setMaxLength(std::numeric_limits<int>::max());
    EditFormula->setToolTip(tr("Поле задання формули"));
    LabeledEdit13 = new TLabeledEdit(u"LabeledEdit13"_s, tr("Одиниця вимірювання результату:"), this);

    GroupCalc = new QGroupBox(this);
    GroupCalc->setObjectName(u"GroupCalc"_s);
    VarBox = new QScrollArea(GroupCalc);
    VarBox->setObjectName(u"VarBox"_s);
    VarBox->setToolTip(tr("Тут розміщені позначення змінних джерел (складових) невизначеності"));
    VarBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click on a name button goes to the first ancestor that takes focus: the box must not, or the
    // formula field loses the caret the names are inserted at.
    VarBox->setFocusPolicy(Qt::NoFocus);
    // Hidden without inputs, but it keeps its place so that the keypad does not move.
    QSizePolicy keepPlace = VarBox->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    VarBox->setSizePolicy(keepPlace);
    VarPanel = new QWidget;
    VarBox->setWidget(VarPanel);
    auto* calcLayout = new QHBoxLayout(GroupCalc);
    calcLayout->addWidget(CreateKeypad());
    calcLayout->addWidget(VarBox, 1);

    bOK = new QPushButton(tr("ОК"), this);
    bOK->setObjectName(u"bOK"_s);
    bOK->setToolTip(tr("Підтвердити зміни до математичної моделі"));
    bOK->setDefault(true);
    bCancel = new QPushButton(tr("Скасувати"), this);
    bCancel->setObjectName(u"bCancel"_s);
    bCancel->setToolTip(tr("Повернутися до головного вікна без збереження змін"));

    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(ScrollBox1);
    auto* zoomColumn = new QVBoxLayout;
    zoomColumn->addWidget(ZoomPlus);
    zoomColumn->addWidget(ZoomMinus);
    zoomColumn->addStretch();
    pictureRow->addLayout(zoomColumn);
    auto* formulaRow = new QHBoxLayout;
    formulaRow->addWidget(VarEdit);
    formulaRow->addWidget(EqLabel);
    formulaRow->addWidget(EditFormula, 1);
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(LabeledEdit13->EditLabel());
    unitRow->addWidget(LabeledEdit13, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(bOK);
    buttonRow->addWidget(bCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pictureRow);
    layout->addLayout(formulaRow);
    layout->addLayout(unitRow);
    layout->addWidget(GroupCalc, 1);
    layout->addLayout(buttonRow);
    // The size is at least 776 by 476, and larger if the layout asks for more.
    setFixedSize(QSize(776, 476).expandedTo(layout->sizeHint()));

    connect(ZoomPlus, &QPushButton::clicked, this, &TFormula::ZoomPlusClick);
    connect(ZoomMinus, &QPushButton::clicked, this, &TFormula::ZoomMinusClick);
    // Both the formula and the output name appear in the picture, so either one repaints it.
    connect(EditFormula, &QLineEdit::textChanged, this, &TFormula::TextChanged);
    connect(VarEdit, &QLineEdit::textChanged, this, &TFormula::TextChanged);
    connect(bOK, &QPushButton::clicked, this, &TFormula::bOKClick);
    // Cancel skips every check that OK makes.
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QToolButton* TFormula::KeypadButton(const QString& caption, const QString& hint)
{
    auto* button = new QToolButton(this);
    button->setText(caption);
    button->setToolTip(hint);
    // The caret stays in the formula while the keypad is used.
    button->setFocusPolicy(Qt::NoFocus);
    // Only the "back" caption deletes. Every other caption is inserted as text.
    if (caption == u"back"_s)
        connect(button, &QToolButton::clicked, this, &TFormula::BackClick);
    else
        connect(button, &QToolButton::clicked, this, [this, caption] { CalcClick(caption); });
    return button;
}

QWidget* TFormula::CreateKeypad()
{
    struct TKey {
        const char* Caption;
        const char* Hint;
    };
    using TBlock = std::vector<std::vector<TKey>>;
    // Each block is a grid of rows of keys. An empty Hint means no tooltip. QT_TR_NOOP only marks
    // the hints, and tr translates them below.
    const TBlock digits = {
        {{"1", ""}, {"2", ""}, {"3", ""}, {"/", QT_TR_NOOP("поділити")}},
        {{"4", ""}, {"5", ""}, {"6", ""}, {"*", QT_TR_NOOP("помножити")}},
        {{"7", ""}, {"8", ""}, {"9", ""}, {"-", QT_TR_NOOP("відняти")}},
        {{"0", ""},
         {kDecimalKey, QT_TR_NOOP("Розділювач цілої та дрібної частини")},
         {"back", QT_TR_NOOP("Видалити символ перед курсором")},
         {"+", QT_TR_NOOP("додати")}},
    };
    const TBlock functions = {
        {{"sin", ""}, {"cos", ""}, {"tg", ""}, {"ctg", ""}},
        {{"exp", ""}, {"ln", ""}, {"log", ""}, {"sqrt", QT_TR_NOOP("Квадратний корінь")}},
        {{"asin", ""}, {"acos", ""}, {"atg", ""}, {"actg", ""}},
    };
    const TBlock brackets = {
        {{"(", ""}, {")", ""}},
        {{"^", QT_TR_NOOP("Возведення у стпепінь")}},
    };

    auto* keypad = new QWidget(this);
    auto* row = new QHBoxLayout(keypad);
    row->setContentsMargins(0, 0, 0, 0);
    std::vector<QToolButton*> keys;
    bool first = true;
    // A bevel separates the blocks, but none comes before the first.
    for (const TBlock* block : {&digits, &functions, &brackets}) {
        if (!first)
            row->addWidget(Bevel(keypad));
        first = false;
        auto* grid = new QGridLayout;
        grid->setSpacing(7);
        for (int r = 0; r < static_cast<int>(block->size()); ++r) {
            for (int c = 0; c < static_cast<int>((*block)[r].size()); ++c) {
                const TKey& key = (*block)[r][c];
                // The decimal key writes the separator that the calculation reads on this system.
                const QString caption = std::string_view(key.Caption) == kDecimalKey ? QString(QChar::fromLatin1(FormulaDecimalSeparator()))
                                                                   : QString::fromUtf8(key.Caption);
                QToolButton* button = KeypadButton(caption, *key.Hint ? tr(key.Hint) : QString());
                grid->addWidget(button, r, c);
                keys.push_back(button);
            }
        }
        // The largest block uses rows 0 to 3. Stretching the empty row 4 keeps every block's keys
        // packed at the top.
        grid->setRowStretch(4, 1);
        row->addLayout(grid);
    }
    // One size for every key, wide enough for the longest caption.
    int width = KeySize;
    for (const QToolButton* key : keys)
        width = std::max(width, key->sizeHint().width());
    for (QToolButton* key : keys)
        key->setFixedSize(width, KeySize);
    return keypad;
}

void TFormula::SetModel(const QString& name, const QString& formula, const QString& unit, const QStringList& inputNames)
{
    // FillVar builds the name buttons from this list, and bOKClick checks the formula against it.
    InputNames = inputNames;
    VarEdit->setText(name);
    EditFormula->setText(formula);
    LabeledEdit13->setText(unit);
    // The caret goes to the end. setVisible keeps it there through showing.
    EditFormula->setCursorPosition(static_cast<int>(formula.size()));
}

void TFormula::bOKClick()
{
    const QString text = EditFormula->text();
    const QString formula = text.trimmed();
    if (!formula.isEmpty()) {
        // This is where the trimmed text starts within the field, so that error positions point
        // into the field. For example, "  a+" gives 2.
        const int leading = static_cast<int>(text.indexOf(formula));
        const auto errorText = [](const TFormulaError& error) {
            return ToQt(Msg("Помилка в формулі на позиції ", "Ошибка в формуле на позиции ",
                            "Error in the formula at position ") +
                        std::to_string(error.Pos) + ". " + error.Text);
        };
        // The characters at fault are selected, so that they can be mended at once.
        const auto mark = [this, leading, &formula](const TFormulaError& error) {
            EditFormula->setFocus();
            // The selection starts at leading + Pos − 1, but never before leading. For example,
            // leading 2 and Pos 3 start at index 4.
            EditFormula->setSelection(leading + std::max(error.Pos - 1, 0), FormulaFaultLength(formula, error.Pos));
        };
        // This parse takes any name. A failure here always blocks OK, while failures of the second
        // parse can be overridden.
        const TParseResult form = ParseTypedFormula(ToStd(formula), {}, TNameCheck::AnyName);
        if (form.Error) {
            ShowMessage(this, errorText(*form.Error));
            mark(*form.Error);
            return;
        }
        // A name that is no input may be one still to be added, so the user decides; without any input
        // yet, the formula is being written first and every name is still to come.
        if (!InputNames.isEmpty()) {
            TSymbols symbols;
            for (const QString& name : InputNames)
                symbols.push_back(ToStd(name));
            const TParseResult named = ParseTypedFormula(ToStd(formula), symbols);
            if (named.Error) {
                mark(*named.Error);
                // "No" returns with the fault selected. "Yes" goes on to accept.
                if (!AskYesNo(this, errorText(*named.Error) +
                                        Tr3(".\nТакої вхідної величини ще немає. Залишити формулу і додати величину "
                                            "пізніше?",
                                            ".\nТакой входной величины ещё нет. Оставить формулу и добавить величину "
                                            "позже?",
                                            ".\nThere is no such input quantity yet. Keep the formula and add the "
                                            "quantity later?")))
                    return;
            }
        }
    }
    // An empty or blank formula is accepted without parsing.
    accept();
}

QString TFormula::OutputName() const
{
    return VarEdit->text().trimmed();
}

QString TFormula::Formula() const
{
    return EditFormula->text().trimmed();
}

QString TFormula::Unit() const
{
    return LabeledEdit13->text().trimmed();
}

void TFormula::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FillVar lays out the buttons by the viewport's current width, so it runs once the dialog is
    // shown.
    FillVar();
    PaintPicture();
    EditFormula->setFocus();
}

// Showing a dialog gives its focus widget a tab focus, which would select the whole formula: the
// caret or the selection that the caller set is put back.
void TFormula::setVisible(bool visible)
{
    // The caret or selection is read before QDialog::setVisible can change it.
    const bool selected = EditFormula->hasSelectedText();
    const int start = selected ? EditFormula->selectionStart() : EditFormula->cursorPosition();
    const int length = static_cast<int>(EditFormula->selectedText().size());
    QDialog::setVisible(visible);
    if (!visible)
        return;
    if (selected)
        EditFormula->setSelection(start, length);
    else
        EditFormula->setCursorPosition(start);
}

void TFormula::hideEvent(QHideEvent* event)
{
    // The buttons are rebuilt at the next show, from whatever InputNames and output name are set
    // then.
    RemVar();
    QDialog::hideEvent(event);
}

void TFormula::FillVar()
{
    RemVar();
    const int width = VarBox->viewport()->width();
    int left = VarMargin;
    int top = VarMargin;
    for (const QString& name : InputNames) {
        // The name equal to the output's text gets no button. The comparison is exact and not
        // trimmed.
        if (name == VarEdit->text())
            continue;
        // The row wraps once left passes width − 115. For example, with a width of 340, lefts 5,
        // 115 and 225 fit and 335 wraps, giving three buttons per row.
        if (left > width - (VarButtonWidth + 10)) {
            left = VarMargin;
            top += VarRowStep;
        }
        auto* button = new QToolButton(VarPanel);
        // A long name is shortened in the middle, where names differ least; the hint shows it whole.
        button->setText(button->fontMetrics().elidedText(name, Qt::ElideMiddle, VarButtonWidth - VarTextRoom));
        button->setToolTip(name);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(left, top, VarButtonWidth, VarButtonHeight);
        button->show();
        connect(button, &QToolButton::clicked, this, [this, name] { CalcClick(name); });
        VarButtons.push_back(button);
        left += VarColumnStep;
    }
    // The panel reaches one row step past the last row's top, so every row can be scrolled into
    // view.
    VarPanel->resize(width, top + VarRowStep);
    // With no buttons the box is hidden, but its size policy keeps its space.
    VarBox->setVisible(!VarButtons.empty());
}

void TFormula::RemVar()
{
    // Deleting a button also removes it from VarPanel.
    for (QToolButton* button : VarButtons)
        delete button;
    VarButtons.clear();
}

void TFormula::CalcClick(const QString& caption)
{
    // Text is inserted only while the formula field has focus. With the caret in the output name,
    // for example, the keys do nothing.
    if (focusWidget() != EditFormula)
        return;
    // insert replaces any selected text.
    EditFormula->insert(caption);
}

void TFormula::BackClick()
{
    if (focusWidget() != EditFormula)
        return;
    // With a selection, the character before its start is deleted, not the selection itself. With
    // the caret at 5, index 4 goes.
    const int start = EditFormula->hasSelectedText() ? EditFormula->selectionStart() : EditFormula->cursorPosition();
    if (start == 0)
        return;
    EditFormula->setSelection(start - 1, 1);
    EditFormula->del();
}

void TFormula::PaintPicture()
{
    // A blank formula is painted as a single space.
    const QString formula = EditFormula->text().trimmed().isEmpty() ? u" "_s : EditFormula->text();
    Image->setPixmap(QPixmap::fromImage(PaintFormula(VarEdit->text(), formula, FormulaZoom)));
    Image->adjustSize();
}

bool TFormula::PictureTooHigh() const
{
    // With the box 183 pixels high, a picture 168 pixels or taller counts as too high.
    return Image->height() >= ScrollBox1->height() - PictureRoom;
}

void TFormula::ZoomPlusClick()
{
    // There is no step up while the picture is already too high. After repainting, it steps back
    // down until the picture fits.
    if (FormulaZoom < LargestZoom && !PictureTooHigh())
        FormulaZoom += ZoomStep;
    PaintPicture();
    while (PictureTooHigh() && FormulaZoom > 1)
        ZoomMinusClick();
}

void TFormula::ZoomMinusClick()
{
    // From 13 the values go 10, 7, 4, 1 and then stop.
    if (FormulaZoom > 1)
        FormulaZoom -= ZoomStep;
    PaintPicture();
}

void TFormula::TextChanged()
{
    // SetModel changes the text before showing. showEvent paints then, so these calls are skipped.
    if (!isVisible())
        return;
    PaintPicture();
    // The picture only shrinks here and never grows back by itself.
    while (PictureTooHigh() && FormulaZoom > 1)
        ZoomMinusClick();
    // The end of the formula, where the user types, stays in view.
    QScrollBar* bar = ScrollBox1->horizontalScrollBar();
    if (bar->isVisible())
        bar->setValue(bar->maximum());
}

bool TFormula::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ScrollBox1->viewport() && event->type() == QEvent::MouseButtonPress) {
        EditFormula->setFocus();
        // The caret moves to the end without selecting. The event still goes on to QDialog.
        EditFormula->end(false);
    }
    return QDialog::eventFilter(watched, event);
}
