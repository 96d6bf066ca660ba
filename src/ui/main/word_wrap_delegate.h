#pragma once
// Cells that wrap between words only: a unit such as "мг/дм3" stays whole, where the platform's line
// breaking would cut it after the slash. The cell's text itself is left as it is; only what is laid
// out for showing holds a word joiner after each slash.
#include <QStyledItemDelegate>

class TWordWrapDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The text as shown: a word joiner (U+2060) after every slash.
    static QString Unbroken(const QString& text);

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
