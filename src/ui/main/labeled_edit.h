#pragma once
// An entry field with its caption; hiding the field hides the caption too. Exited is the check
// point of a field: it fires whenever the focus leaves the field for another control of the program.
#include <QLineEdit>

#include <functional>
#include <optional>

class QLabel;

class TLabeledEdit : public QLineEdit {
    Q_OBJECT
  public:
    // The refusal's message for an entry, or nothing when the entry is accepted.
    using EntryCheck = std::function<std::optional<QString>(const QString& text)>;

    TLabeledEdit(const QString& objectName, const QString& caption, QWidget* parent);

    QLabel* EditLabel() const { return Label; }
    void setVisible(bool visible) override;

    // The field's name as its caption shows it, without the closing colon.
    QString FieldName() const;
    // Nothing but blanks: no entry, so nothing to check and nothing to store.
    bool IsEmptyEntry() const;
    // The check of an Exited handler: an entry the check refuses is refused (below); an empty field
    // is left alone.
    void CheckEntry(const EntryCheck& check);
    // Shows the message once, naming the field, and puts the focus back into the field with its text
    // selected and its window active (so that shortcuts work at once), unless the field has left the
    // screen meanwhile (another tab). The mouse click that took the focus away does not act.
    void RefuseEntry(const QString& message);
    // A field that holds one number, such as a coefficient: clicked into, it selects its whole text,
    // so that "0.3" typed over the "0" shown replaces it instead of making "00.3". A drag that
    // selects part of the text keeps its selection.
    void SetSelectOnClick(bool select) { SelectsOnClick = select; }

  signals:
    void Exited();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QLabel* Label;
    Qt::FocusReason ExitReason = Qt::OtherFocusReason;
    bool SelectsOnClick = false;
    bool EnteredByClick = false; // the click that brought the focus in is not over yet
};
