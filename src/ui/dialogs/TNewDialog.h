#pragma once
// The new-variable window: asks for the symbol of a new input quantity when the user starts adding one.
// OK (or Enter) goes on only with a symbol typed; the field cannot be left empty by moving the focus
// either. Cancel, Esc and the title-bar button go back and add nothing. Whether the symbol is usable
// and unique is checked when the input is applied.
//
// Use by the add command (one window for the whole run, parented to the main window):
//   const QString symbol = newDialog->Ask();   // empty: cancelled; else into the editor's name field
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TNewDialog : public QDialog {
    Q_OBJECT
public:
    explicit TNewDialog(QWidget* parent = nullptr);

    // Shows the window modally with the focus in the field and gives what was typed, or an empty text
    // when the user cancelled; the field is empty again for the next use.
    QString Ask();

    // The button and Enter: a blank field is refused with a message, the focus stays in it.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};
