/*
 * Every displayed cell text goes through Unbroken after the base class has filled the style
 * option.
 */
#include "ui/main/word_wrap_delegate.h"

QString TWordWrapDelegate::Unbroken(const QString& text)
{
    return QString(text).replace(u'/', QStringLiteral(u"/\u2060"));
}

void TWordWrapDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = Unbroken(option->text);
}
