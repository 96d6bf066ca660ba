#pragma once
// Alt+letter for the window's menus, buttons and labelled fields, chosen from the texts in the
// language in use, so that no translation has to pick its letters by hand and no two controls of one
// scope share a letter.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QMenu;
class QMenuBar;
class QWidget;

// The texts, each with an '&' before a letter no other text took (taken grows), the shortest texts
// choosing first: the first letter of a word if one is free, else any free letter, else a free digit. A
// text with a mnemonic of its own keeps it; a text with none of these free stays without.
QStringList WithMnemonics(const QStringList& texts, QSet<QChar>& taken);
// The text without its mnemonic marker, as a message quotes a caption.
QString WithoutMnemonic(QString text);

// The menu bar's titles take letters first, then each menu's items among themselves.
QSet<QChar> AssignMenuMnemonics(QMenuBar& bar);
// Buttons and the captions of fields within one page, apart from the letters already taken. Of the
// exclusive groups one at most is shown at a time: each may reuse the letters of the others.
void AssignPageMnemonics(QWidget& page, QSet<QChar> taken, const QList<QWidget*>& exclusiveGroups = {});
